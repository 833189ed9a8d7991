// The sources and buffers generated through the sound layer are deleted on the way out, whatever
// their owners did with them meanwhile, so that the audio library finds none left when the
// context and the device go.

#include <AL/al.h>
#include <array>
#include <cstdlib>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/sound/sound_device.h"
#include "frame/sound/sound_layer.h"
#include "sound_test_support.h"

namespace {

using SoundNamesTest = soundtest::SoundObjectsTest;

TEST_F(SoundNamesTest, DeletingTakesEveryNameStillThereAndOnlyThose) {
  std::array<ALuint, 2> sources {};
  std::array<ALuint, 3> buffers {};
  std::array<ALuint, 3> partlyDeleted {};
  std::array<ALuint, 2> staleNames {};
  std::array<ALuint, 1> givenOutAgain {};
  generateSoundSources(2, sources.data());
  generateSoundBuffers(3, buffers.data());
  generateSoundBuffers(3, partlyDeleted.data());
  generateSoundBuffers(2, staleNames.data());
  ASSERT_EQ(alGetError(), AL_NO_ERROR);
  // Buffers that sources hold, one of them playing: the library deletes no buffer in use.
  synthesizeTone(sources[0], 2000, buffers[0], 440.0);
  playSource(sources[0]);
  synthesizeTone(sources[1], 100, buffers[2], 220.0);
  // An owner that gives back part of its table (as the replay gives back the sample set but its
  // first buffer), and one that gives back all of it, whose names the library then hands out to
  // another table.
  alDeleteBuffers(2, partlyDeleted.data() + 1);
  alDeleteBuffers(2, staleNames.data());
  generateSoundBuffers(1, givenOutAgain.data());
  ASSERT_EQ(alGetError(), AL_NO_ERROR);

  deleteSoundNames();

  for (const ALuint source : sources) EXPECT_FALSE(alIsSource(source)) << source;
  for (const ALuint buffer : buffers) EXPECT_FALSE(alIsBuffer(buffer)) << buffer;
  EXPECT_FALSE(alIsBuffer(partlyDeleted[0]));
  EXPECT_FALSE(alIsBuffer(givenOutAgain[0]));
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
  // What was generated past the layer is not the layer's to delete.
  EXPECT_TRUE(alIsSource(source_));
  EXPECT_TRUE(alIsBuffer(buffer_));
}

// In a fresh process, with the library's warnings on standard error: the output opened as the
// program opens it, a sound playing whose names were generated through the layer or past it, and
// the output closed.
[[noreturn]] void playAndCloseTheOutput(bool pastTheLayer) {
  setenv("ALSOFT_DRIVERS", "null", 1);
  setenv("ALSOFT_LOGLEVEL", "2", 1);
  openSoundOutput();
  std::array<ALuint, 2> sources {};
  std::array<ALuint, 2> buffers {};
  if (pastTheLayer) {
    alGenSources(2, sources.data());
    alGenBuffers(2, buffers.data());
  } else {
    generateSoundSources(2, sources.data());
    generateSoundBuffers(2, buffers.data());
  }
  synthesizeTone(sources[0], 2000, buffers[0], 440.0);
  playSource(sources[0]);
  closeSoundOutput();
  std::exit(0);
}

TEST(SoundOutputClosing, LeavesTheLibraryNoSourceBufferOrDevice) {
  using testing::HasSubstr;
  EXPECT_EXIT(playAndCloseTheOutput(false), testing::ExitedWithCode(0),
              testing::Not(testing::ContainsRegex("Deleted|not closed")));
  // The library does say so when names are left: what it says reaches the check above.
  EXPECT_EXIT(playAndCloseTheOutput(true), testing::ExitedWithCode(0),
              testing::AllOf(HasSubstr("Deleted 2 Sources"), HasSubstr("Deleted 2 Buffers")));
}

}  // namespace
