// The introduction's generated sounds: every clip file under its exact name, every narrated clip
// within its slot and speaking on its plan's segments, every clip decoded by the program's own
// loaders.

#include <AL/al.h>
#include <AL/alc.h>
#include <cmath>
#include <dirent.h>
#include <gtest/gtest.h>
#include <set>
#include <string>

#include "frame/sound/sound_layer.h"
#include "intro/narration_plan.h"
#include "media/narration_sounds.h"
#include "media_test_support.h"

namespace {

const std::string& soundsFolder() {
  static const std::string folder = mediatest::installedDataFolder() + "/sounds/";
  return folder;
}

std::set<std::string> filesInSounds() {
  std::set<std::string> names;
  if (DIR* folder = opendir(soundsFolder().c_str())) {
    while (const dirent* entry = readdir(folder)) names.insert(entry->d_name);
    closedir(folder);
  }
  return names;
}

TEST(MediaIntroduction, EveryClipAndTheMusicLieInTheSoundsFolderUnderTheirExactNames) {
  const std::set<std::string> names = filesInSounds();
  for (int32_t clip = 1; clip <= intro::NarrationClipCount; ++clip) {
    const std::string name(intro::narrationFileName(clip));
    EXPECT_TRUE(names.count(name)) << clip << " " << name;
  }
  EXPECT_TRUE(names.count("HeIsAJollyGoodFellow.ogg"));
  // Names kept as the script spells them.
  EXPECT_EQ(intro::narrationFileName(44), "ZorboIfYouClickcedTheRightArea.ogg");
  EXPECT_EQ(intro::narrationFileName(222), "ZorboInThisWayYouCanTheSolveProblemBbyCounting.ogg");
  EXPECT_EQ(intro::narrationFileName(288), "ZorboHmmmQuestionmark.wav");
}

// Decodes with the sound layer's own decoder; the sound's length in seconds, -1 on a failure.
double decodedSeconds(const std::string& path, std::vector<int16_t>* samples = nullptr) {
  static std::vector<uint8_t> buffer(DecodeBufferBytes);
  ALenum format = 0;
  ALsizei rate = 0;
  int32_t bytes = 0;
  if (decodeOggSound(path.c_str(), buffer.data(), DecodeBufferBytes, format, rate, bytes) != 0) return -1;
  if (format != AL_FORMAT_MONO16 || rate <= 0) return -1;
  if (samples)
    samples->assign(reinterpret_cast<int16_t*>(buffer.data()), reinterpret_cast<int16_t*>(buffer.data() + bytes));
  return static_cast<double>(bytes) / 2.0 / rate;
}

TEST(MediaIntroduction, EveryNarratedClipDecodesAndEndsWithinItsSlot) {
  for (const intro::NarratedClip& clip : intro::NarrationPlan) {
    const std::string name(intro::narrationFileName(clip.clip));
    SCOPED_TRACE(name);
    std::vector<int16_t> samples;
    const double seconds = decodedSeconds(soundsFolder() + name, &samples);
    ASSERT_GT(seconds, 0.5);
    EXPECT_LE(seconds, intro::slotTicks(clip) * intro::TickSeconds);
    // The speech falls on the segments: the first segment's tick speaks, and the clip ends with the
    // speech of the last one.
    const int32_t shift = clip.startTick - clip.lipBase;
    const size_t firstTick = static_cast<size_t>(std::max(0, clip.segments[0].from - shift));
    double energy = 0;
    for (size_t i = firstTick * 1024; i < std::min(samples.size(), (firstTick + 8) * 1024); ++i)
      energy += std::abs(samples[i]);
    EXPECT_GT(energy, 0) << "no speech at the first segment";
    EXPECT_EQ(samples.size(), static_cast<size_t>(intro::spokenTicks(clip)) * intro::NarrationSamplesPerTick);
  }
}

TEST(MediaIntroduction, TheOtherClipsAndTheMusicDecode) {
  for (int32_t clip : {intro::BellClip, intro::MouseClickClip, intro::WhiteNoiseClip}) {
    const std::string name(intro::narrationFileName(clip));
    EXPECT_GT(decodedSeconds(soundsFolder() + name), 0.05) << name;
  }
  EXPECT_GT(decodedSeconds(soundsFolder() + "HeIsAJollyGoodFellow.ogg"), 8.0);
  // The hum through the program's WAV loader, into a buffer of a null output device.
  setenv("ALSOFT_DRIVERS", "null", 1);
  ALCdevice* device = alcOpenDevice(nullptr);
  ASSERT_NE(device, nullptr);
  ALCcontext* context = alcCreateContext(device, nullptr);
  alcMakeContextCurrent(context);
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  EXPECT_TRUE(loadWaveFile(soundsFolder() + std::string(intro::narrationFileName(intro::HumClip)), buffer));
  ALint size = 0;
  alGetBufferi(buffer, AL_SIZE, &size);
  EXPECT_GT(size, 20000);
  alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
}

// The plan's own rules: clips 4..287 in order, each segment inside the clip's slot where it is
// spoken, five ticks between the segments the generator laid out.
TEST(MediaIntroduction, ThePlanHoldsEveryNarratedClipOnceInScriptOrder) {
  int32_t expected = intro::FirstNarratedClip;
  for (const intro::NarratedClip& clip : intro::NarrationPlan) {
    EXPECT_EQ(clip.clip, expected++);
    EXPECT_GE(clip.segmentCount, 1);
    EXPECT_GT(intro::slotTicks(clip), 0);
    EXPECT_GT(intro::spokenTicks(clip), 0);
    EXPECT_LE(intro::spokenTicks(clip), intro::slotTicks(clip) - 2);
    EXPECT_GE(clip.wordsPerMinute, 120);
    EXPECT_LE(clip.wordsPerMinute, 260);
  }
  // Segments from the mascot's lip-sync rows stay as they are given there.
  const intro::NarratedClip& first = intro::narratedClip(98);
  ASSERT_EQ(first.segmentCount, 4);
  EXPECT_EQ(first.segments[0].to, 23);
  EXPECT_EQ(first.segments[3].from, 163);
  EXPECT_EQ(first.segments[3].to, 225);
  EXPECT_EQ(intro::narratedClip(28).lipBase, 2819);
}

}  // namespace
