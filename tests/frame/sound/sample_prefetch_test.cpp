// Decoding the samples in the background during the start-up: the sound each load takes from the
// prefetch, the failures it holds until their sample loads, and the end of the program while the
// workers decode.

#include "frame/sound/sample_prefetch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/sound/sound_layer.h"
#include "frame/sound/sound_samples.h"
#include "sound_test_support.h"
#include "support/fatal_stop_catcher.h"

namespace {

std::string samplePath(int32_t sample) { return SoundsFolder + SampleFileNameTable[static_cast<size_t>(sample)]; }

// Every loaded sample of the set as a small file that tells its sample by its length (sample n
// holds 50 + n mono frames at 16,000 Hz), except the samples in `leaveOut`.
void writeSampleSet(const std::vector<int32_t>& leaveOut = {}) {
  for (int32_t n = 1; n < SampleCount; ++n) {
    if (!isLoadedSample(n) || std::find(leaveOut.begin(), leaveOut.end(), n) != leaveOut.end()) continue;
    const soundtest::Samples samples = soundtest::sineSamples(50 + n, 1, 16000, 330.0, 6000.0);
    if (isWaveSample(n))
      soundtest::writeFile(samplePath(n),
                           soundtest::waveBytes({.rate = 16000, .data = soundtest::sampleBytes(samples)}));
    else
      soundtest::writeOggFile(samplePath(n), 1, 16000, samples);
  }
}

// An Ogg Vorbis file with one byte of a page in its middle changed: the page fails its checksum,
// and the hole it leaves is a decoding error.
void writeDamagedOggFile(const std::string& path) {
  soundtest::writeOggFile(path, 1, 44100, soundtest::sineSamples(5 * 44100, 1, 44100, 440.0, 8000.0, 6));
  std::string whole = soundtest::readFile(path);
  std::vector<size_t> pages;
  for (size_t at = whole.find("OggS"); at != std::string::npos; at = whole.find("OggS", at + 4)) pages.push_back(at);
  ASSERT_GE(pages.size(), 6u);
  whole[pages[pages.size() / 2] + 100] ^= 0x55;
  soundtest::writeFile(path, whole);
}

class SamplePrefetchTest : public soundtest::SoundObjectsTest {
 protected:
  void SetUp() override {
    SoundObjectsTest::SetUp();
    SoundsFolder = folder_;
  }
  void TearDown() override {
    endSamplePrefetch();
    SoundObjectsTest::TearDown();
  }
};

// Samples of several formats, rates and lengths; the others of the set are missing.
struct SampleCase {
  int32_t sample;
  int32_t channels;
  int32_t rate;
  int32_t frames;
  int32_t harmonics;
};
constexpr SampleCase FormatCases[] {
    {1, 1, 22050, 1000, 0},  {34, 2, 44100, 3000, 0},   {160, 1, 48000, 5003, 2},
    {248, 2, 22050, 777, 1}, {278, 1, 44100, 88200, 6},
};

void writeFormatCases() {
  for (const SampleCase& c : FormatCases)
    soundtest::writeOggFile(samplePath(c.sample), c.channels, c.rate,
                            soundtest::sineSamples(c.frames, c.channels, c.rate, 523.25, 7000.0, c.harmonics));
}

TEST_F(SamplePrefetchTest, APrefetchedSampleHoldsTheSoundADirectDecodeGivesAndIsTakenOnce) {
  writeFormatCases();
  startSamplePrefetch();
  PrefetchedSound sound;
  // Only the very path the loading step will use is held.
  EXPECT_FALSE(takePrefetchedSound(SoundsFolder + "./fluteC2.ogg", sound));
  EXPECT_FALSE(takePrefetchedSound(SoundsFolder + "CountNumClick.wav", sound));
  for (const SampleCase& c : FormatCases) {
    SCOPED_TRACE(c.sample);
    const std::string path = samplePath(c.sample);
    ASSERT_TRUE(takePrefetchedSound(path, sound));
    ALenum format = 0;
    ALsizei rate = 0;
    int32_t byteCount = 0;
    openOggStream(path.c_str(), format, rate, byteCount);
    EXPECT_EQ(sound.stopNumber, 0);
    EXPECT_EQ(sound.format, format);
    EXPECT_EQ(sound.rate, rate);
    ASSERT_EQ(sound.byteCount, byteCount);
    ASSERT_EQ(sound.bytes.size(), static_cast<size_t>(byteCount));
    EXPECT_EQ(byteCount, c.frames * c.channels * 2);
    EXPECT_EQ(std::memcmp(sound.bytes.data(), DecodeBuffer.data(), sound.bytes.size()), 0);
    EXPECT_FALSE(takePrefetchedSound(path, sound));
  }
}

TEST_F(SamplePrefetchTest, TheWorkersDecodeAtMostEightSamplesBeyondTheLoading) {
  writeSampleSet();
  startSamplePrefetch();
  // Polls for up to a minute: the sanitizer run decodes slowly on a loaded machine.
  const auto waitingReaches = [](int32_t count) {
    for (int32_t tries = 0; tries < 12000 && prefetchedSoundsWaiting() != count; ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return prefetchedSoundsWaiting() == count;
  };
  // Nothing taken yet: the first eight are decoded, and the workers then wait.
  ASSERT_TRUE(waitingReaches(8));
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_EQ(prefetchedSoundsWaiting(), 8);
  // Taking the first lets one more be decoded; asking for one far ahead moves the lead with it.
  std::vector<int32_t> queued;  // the Ogg Vorbis samples, in the order the workers take them
  for (int32_t n = 1; n < SampleCount; ++n)
    if (isLoadedSample(n) && !isWaveSample(n)) queued.push_back(n);
  ASSERT_GT(queued.size(), 60u);
  PrefetchedSound sound;
  ASSERT_TRUE(takePrefetchedSound(samplePath(queued[0]), sound));
  EXPECT_TRUE(waitingReaches(8));
  // Entries 0..58 are decoded, two of them taken.
  ASSERT_TRUE(takePrefetchedSound(samplePath(queued[50]), sound));
  EXPECT_TRUE(waitingReaches(59 - 2));
}

TEST_F(SamplePrefetchTest, LoadOggFileUploadsThePrefetchedSoundAsADirectLoadDoes) {
  writeFormatCases();
  startSamplePrefetch();
  for (const SampleCase& c : FormatCases) {
    SCOPED_TRACE(c.sample);
    const std::string path = samplePath(c.sample);
    const soundtest::BufferShape expected {c.frames * c.channels * 2, c.rate, c.channels, 16};
    ASSERT_TRUE(loadOggFile(path, buffer_));
    EXPECT_EQ(soundtest::bufferShape(buffer_), expected);
    // The load took it from the prefetch; the next one decodes the file itself.
    PrefetchedSound sound;
    EXPECT_FALSE(takePrefetchedSound(path, sound));
    alBufferData(buffer_, AL_FORMAT_MONO16, DecodeBuffer.data(), 2, 8000);
    ASSERT_TRUE(loadOggFile(path, buffer_));
    EXPECT_EQ(soundtest::bufferShape(buffer_), expected);
  }
}

TEST_F(SamplePrefetchTest, TheLoadingStepsFillEverySampleAndLeaveNothingHeld) {
  writeSampleSet();
  startSamplePrefetch();
  for (int32_t step = FirstSoundLoadingStep; step <= LastSoundLoadingStep; ++step) loadSoundSamples(step);
  PrefetchedSound sound;
  for (int32_t n = 0; n < SampleCount; ++n) {
    ALint size = -1;
    alGetBufferi(SoundBuffers[static_cast<size_t>(n)], AL_SIZE, &size);
    EXPECT_EQ(size, isLoadedSample(n) ? 2 * (50 + n) : 0) << n;
    if (isLoadedSample(n)) {
      EXPECT_FALSE(takePrefetchedSound(samplePath(n), sound)) << n;
    }
  }
}

const struct BrokenCase {
  int32_t sample;
  const char* kind;
  int32_t stopNumber;
} BrokenCases[] {{86, "missing", 4023}, {90, "foreign", 4024}, {100, "damaged", 4025}};

void writeBrokenSample(const BrokenCase& c) {
  if (std::strcmp(c.kind, "foreign") == 0) soundtest::writeFile(samplePath(c.sample), "RIFF and nothing more");
  if (std::strcmp(c.kind, "damaged") == 0) writeDamagedOggFile(samplePath(c.sample));
}

TEST_F(SamplePrefetchTest, ABrokenSampleStopsWhenItLoadsNotWhenThePrefetchStarts) {
  writeSampleSet({86, 90, 100});
  for (const BrokenCase& c : BrokenCases) writeBrokenSample(c);
  FatalStopCatcher catcher;
  startSamplePrefetch();
  std::vector<int32_t> stopped;
  for (int32_t n = 1; n < SampleCount; ++n) {
    if (!isLoadedSample(n) || isWaveSample(n)) continue;
    try {
      loadOggFile(samplePath(n), buffer_);
      EXPECT_EQ(soundtest::bufferShape(buffer_).size, 2 * (50 + n)) << n;
    } catch (const FatalStop& stop) {
      stopped.push_back(n);
      const auto broken = std::find_if(std::begin(BrokenCases), std::end(BrokenCases),
                                       [&](const BrokenCase& c) { return c.sample == n; });
      ASSERT_NE(broken, std::end(BrokenCases)) << n << " stopped with " << stop.stopNumber;
      EXPECT_EQ(stop.stopNumber, broken->stopNumber) << broken->kind;
      EXPECT_EQ(stop.errorHint, 0);
      EXPECT_EQ(stop.text, samplePath(n));
    }
  }
  EXPECT_EQ(stopped, (std::vector<int32_t> {86, 90, 100}));
}

TEST_F(SamplePrefetchTest, ABrokenSampleEndsTheProgramAtItsStepWithItsLogLine) {
  // Step 334 loads male voice 86..91: sample 86 is missing, then damaged.
  for (const BrokenCase& c : {BrokenCases[0], BrokenCase {86, "damaged", 4025}}) {
    SCOPED_TRACE(c.kind);
    writeSampleSet({c.sample});
    writeBrokenSample(c);
    const std::string log = soundtest::freshFolder("log") + "debug.txt";
    EXPECT_EXIT(
        {
          if (openLog(log) != 0) std::_Exit(99);
          startSamplePrefetch();
          for (int32_t step = FirstSoundLoadingStep; step < 334; ++step) loadSoundSamples(step);
          std::fputs("steps up to 333 loaded\n", stderr);
          loadSoundSamples(334);
        },
        testing::ExitedWithCode(c.stopNumber % 250), "steps up to 333 loaded");
    EXPECT_EQ(soundtest::readFile(log),
              "Calvenor: strange situation detected stopNumber=" + std::to_string(c.stopNumber) + " errorHint=0 " +
                  samplePath(c.sample) + "\r\n");
  }
}

TEST_F(SamplePrefetchTest, TheProgramEndsCleanlyWhileTheWorkersDecode) {
  // Every Ogg sample is a few seconds long, so the workers are busy when the program ends.
  const std::string tone = folder_ + "tone.ogg";
  soundtest::writeOggFile(tone, 2, 44100, soundtest::sineSamples(3 * 44100, 2, 44100, 440.0, 8000.0, 4));
  const std::string bytes = soundtest::readFile(tone);
  for (int32_t n = 1; n < SampleCount; ++n)
    if (isLoadedSample(n) && !isWaveSample(n)) soundtest::writeFile(samplePath(n), bytes);
  // Ended at once, after the first sample was taken, and in the middle of the set.
  for (const int32_t taken : {0, 1, 40}) {
    SCOPED_TRACE(taken);
    EXPECT_EXIT(
        {
          startSamplePrefetch();
          PrefetchedSound sound;
          for (int32_t n = 1; n <= taken; ++n)
            if (!takePrefetchedSound(samplePath(n), sound)) std::_Exit(98);
          std::exit(0);
        },
        testing::ExitedWithCode(0), "");
  }
}

}  // namespace
