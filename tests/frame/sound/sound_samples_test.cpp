// The numbered sample set: file names and the loading steps 320..357.

#include "frame/sound/sound_samples.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>

#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/sound/sound_layer.h"
#include "sound_test_support.h"
#include "support/fatal_stop_catcher.h"

namespace {

// Each listed sample must have exactly its file name in the table, with sample 0 the empty name;
// the loop after the cases then requires every loaded sample to use a name no other loaded sample
// uses.
TEST(SampleFileNames, EverySampleHasItsFile) {
  const struct {
    int32_t sample;
    const char* name;
  } cases[] = {
      {0, ""},
      {1, "fluteC2.ogg"},
      {2, "fluteCis2.ogg"},
      {25, "fluteC4.ogg"},
      {34, "fluteA4.ogg"},
      {61, "fluteC7.ogg"},
      {62, "maleC2.ogg"},
      {86, "maleC4.ogg"},
      {95, "maleA4.ogg"},
      {110, "maleC6.ogg"},
      {111, "sinusC2.ogg"},
      {144, "sinusA4.ogg"},
      {159, "sinusC6.ogg"},
      {160, "ChordC.ogg"},
      {161, "ChordCm.ogg"},
      {162, "ChordC7.ogg"},
      {163, "ChordCX.ogg"},
      {164, "ChordCm7.ogg"},
      {165, "ChordCis.ogg"},
      {209, "ChordAm7.ogg"},
      {219, "ChordBm7.ogg"},
      {220, "CountNumClick.wav"},
      {223, "CountAaClick.wav"},
      {225, "CountLetClick.wav"},
      {226, "CountNumClick1.wav"},
      {241, "CountNumClick16.wav"},
      {242, "CountNumClickCount.wav"},
      {247, "CountNumClickLet.wav"},
      {248, "ZorboFeedbackHmmm.ogg"},
      {253, "ZorboFeedbackFantastic.ogg"},
      {254, "UnusedTune.wav"},
      {257, "ZorboSoLetUs.wav"},
      {258, "maleDes2.ogg"},
      {262, "maleBes2.ogg"},
      {266, "maleAs3.ogg"},
      {277, "maleBes5.ogg"},
      {278, "SinusDown.ogg"},
      {279, "emptySoundWav.wav"},
  };
  for (const auto& c : cases) EXPECT_EQ(SampleFileNameTable[static_cast<size_t>(c.sample)], c.name) << c.sample;
  std::set<std::string> distinct;
  for (int32_t n = 1; n < SampleCount; ++n)
    if (isLoadedSample(n)) {
      // insert() returns false in .second when the name is already in the set, so a duplicate
      // fails here and reports the later of the two sample numbers.
      EXPECT_TRUE(distinct.insert(SampleFileNameTable[static_cast<size_t>(n)]).second) << n;
    }
}

// A data folder whose every sample file is small and tells its sample by its length: sample n
// holds 100 + n frames.
int32_t framesOfSample(int32_t sample) { return 100 + sample; }

// Sample n's buffer must end up holding 2 * (100 + n) bytes, since both kinds are written as
// 16-bit mono: WAV samples as 11025 Hz frames of the constant value 100, Ogg samples as a 22050 Hz
// sine.
void writeSampleFolder(const std::string& folder) {
  for (int32_t n = 1; n < SampleCount; ++n) {
    if (!isLoadedSample(n)) continue;
    const std::string path = folder + SampleFileNameTable[static_cast<size_t>(n)];
    if (isWaveSample(n))
      soundtest::writeFile(path, soundtest::waveBytes({.rate = 11025,
                                                       .data = soundtest::sampleBytes(soundtest::Samples(
                                                           static_cast<size_t>(framesOfSample(n)), 100))}));
    else
      soundtest::writeOggFile(path, 1, 22050, soundtest::sineSamples(framesOfSample(n), 1, 22050, 440.0, 5000.0));
  }
}

// The samples each loading step 322..356 fills.
std::pair<int32_t, int32_t> samplesOfStep(int32_t step) {
  // Indexed by step - 322, so only steps 322..356 have an entry, one pair per step. Samples
  // 254..257 appear in no range, and step 356 fills only sample 279.
  const std::pair<int32_t, int32_t> ranges[] = {
      {1, 6},     {7, 12},    {13, 18},   {19, 24},   {25, 30},   {31, 36},   {37, 42},   {43, 61},   {62, 67},
      {68, 73},   {74, 79},   {80, 85},   {86, 91},   {92, 97},   {98, 103},  {104, 110}, {111, 116}, {117, 122},
      {123, 128}, {129, 134}, {135, 140}, {141, 146}, {147, 152}, {153, 159}, {160, 169}, {170, 179}, {180, 184},
      {185, 194}, {195, 204}, {205, 214}, {215, 219}, {220, 247}, {248, 253}, {258, 278}, {279, 279}};
  return ranges[step - 322];
}

// Each test opens the null output and gets a fresh, empty sounds folder, so no sample file or
// buffer content carries over between tests.
class SoundSamplesTest : public testing::Test {
 protected:
  void SetUp() override {
    soundtest::useNullSoundOutput();
    SoundsFolder = soundtest::freshFolder("sounds");
  }
  ALint bufferSize(int32_t sample) {
    // Starts at -1, so a query that writes nothing is told apart from an empty buffer, whose size
    // is 0.
    ALint size = -1;
    alGetBufferi(SoundBuffers[static_cast<size_t>(sample)], AL_SIZE, &size);
    return size;
  }
};

// Step 320 must come first because it generates the buffers and sources, and step 321 fills the
// full file paths; the later steps only read those paths.
TEST_F(SoundSamplesTest, EachStepFillsItsOwnSamplesAndTheLastOneResetsTheSources) {
  writeSampleFolder(SoundsFolder);
  loadSoundSamples(320);
  for (const ALuint buffer : SoundBuffers) ASSERT_TRUE(alIsBuffer(buffer));
  for (const ALuint source : SoundSources) ASSERT_TRUE(alIsSource(source));
  loadSoundSamples(321);
  EXPECT_EQ(SoundFileNames[0], "");
  EXPECT_EQ(SoundFileNames[34], SoundsFolder + "fluteA4.ogg");
  EXPECT_EQ(SoundFileNames[279], SoundsFolder + "emptySoundWav.wav");

  std::set<int32_t> filled;
  for (int32_t step = 322; step <= 356; ++step) {
    SCOPED_TRACE(step);
    loadSoundSamples(step);
    const auto [first, last] = samplesOfStep(step);
    for (int32_t n = first; n <= last; ++n) filled.insert(n);
    // The check is cumulative: after each step, every sample filled so far holds its file's length
    // and every other buffer is still 0. For example, after step 334 samples 1..91 are filled and
    // 92 onward are empty.
    for (int32_t n = 0; n < SampleCount; ++n) {
      // Each file's own length arrived in its own buffer; nothing else has been filled yet.
      const ALint expected = filled.count(n) ? 2 * framesOfSample(n) : 0;
      ASSERT_EQ(bufferSize(n), expected) << "sample " << n;
    }
  }
  // Sample 34 is Ogg: 134 frames at 22050 Hz. Sample 279 is WAV: 379 frames at 11025 Hz.
  EXPECT_EQ(soundtest::bufferShape(SoundBuffers[34]), (soundtest::BufferShape {2 * 134, 22050, 1, 16}));
  EXPECT_EQ(soundtest::bufferShape(SoundBuffers[279]), (soundtest::BufferShape {2 * 379, 11025, 1, 16}));

  // The gains are moved away from 0.75 first, so a 0.75 read afterwards can only come from step
  // 357 resetting the sources.
  for (const ALuint source : SoundSources) alSourcef(source, AL_GAIN, 0.2f);
  loadSoundSamples(357);
  for (const ALuint source : SoundSources) {
    float gain = 0;
    alGetSourcef(source, AL_GAIN, &gain);
    EXPECT_EQ(gain, 0.75f);
  }
  for (const ALuint buffer : ToneBuffers) EXPECT_TRUE(alIsBuffer(buffer));
  // Sample 0 and 254..257 stay empty.
  for (const int32_t n : {0, 254, 255, 256, 257}) EXPECT_EQ(bufferSize(n), 0) << n;
}

TEST_F(SoundSamplesTest, TheGeneratedDataFolderFillsEverySampleButTheUnusedOnes) {
  const std::string generated = std::string(ZELVARO_BUILD_DIR) + "/media/data/sounds/";
  // This runs only where the build has produced the real sound files; otherwise the test is
  // skipped rather than failed.
  if (!std::filesystem::exists(generated + "fluteA4.ogg")) GTEST_SKIP() << "no generated sounds in " << generated;
  SoundsFolder = generated;
  for (int32_t step = FirstSoundLoadingStep; step <= LastSoundLoadingStep; ++step) loadSoundSamples(step);
  for (int32_t n = 0; n < SampleCount; ++n) {
    if (isLoadedSample(n))
      EXPECT_GT(bufferSize(n), 0) << n;
    else
      EXPECT_EQ(bufferSize(n), 0) << n;
  }
}

TEST_F(SoundSamplesTest, AStepOutsideTheLoadingStepsIsAFatalStop) {
  // The cases are each side of the range 320..357 plus a negative step, and every one stops with
  // the same number.
  for (const int32_t step : {0, 319, 358, -320}) EXPECT_FATAL_STOP(loadSoundSamples(step), 5538) << step;
}

TEST_F(SoundSamplesTest, AnAudioErrorWhileGeneratingIsTheStepsStop) {
  // With no current context every OpenAL call fails, so the check after generating the buffers in
  // step 320 raises its stop.
  soundtest::WithoutContext guard;
  EXPECT_FATAL_STOP(loadSoundSamples(320), 5501);
}

TEST_F(SoundSamplesTest, AMissingSampleStopsWithTheLoadersStopAndItsPathInTheLog) {
  // Only the file paths are set, with no sample files written. The exit code is the stop number
  // modulo 250, so 4023 leaves the process with 23.
  loadSoundSamples(321);  // the folder is empty: "maleC4.ogg" is missing
  const std::string log = soundtest::freshFolder("log") + "debug.txt";
  // Step 334 loads male voice 86..91; 86 is "maleC4.ogg".
  EXPECT_EXIT(
      {
        if (openLog(log) != 0) std::_Exit(99);
        loadSoundSamples(334);
      },
      testing::ExitedWithCode(4023 % 250), "");
  // The log holds exactly one line ending in CR LF, with the stop number, the hint 0 and the full
  // path of the missing file.
  EXPECT_EQ(soundtest::readFile(log),
            "Calvenor: strange situation detected stopNumber=4023 errorHint=0 " + SoundsFolder + "maleC4.ogg\r\n");
  // A missing count click is the WAV loader's stop.
  EXPECT_FATAL_STOP(loadSoundSamples(353), 4005);
}

}  // namespace
