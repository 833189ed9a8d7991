// Source operations: the settings they leave, and an error check with its own stop number after
// every OpenAL call but the plain stop.

#include <functional>
#include <gtest/gtest.h>

#include "frame/sound/sound_layer.h"
#include "sound_test_support.h"
#include "support/fatal_stop_catcher.h"

namespace {

// Every test starts with buffer_ holding a two-second tone and source_ holding no buffer.
class SoundSourcesTest : public soundtest::SoundObjectsTest {
 protected:
  void SetUp() override {
    SoundObjectsTest::SetUp();
    // Two seconds of sound, so that a started source is still playing when it is looked at.
    synthesizeTone(source_, 2000, buffer_, 440.0);
    // Detaching the buffer means that wherever a test later sees buffer_ attached, the operation
    // under test attached it.
    alSourcei(source_, AL_BUFFER, 0);
    ASSERT_EQ(alGetError(), AL_NO_ERROR);
  }

  // The getters preset -99, so a query that fails and writes nothing stands out against every
  // expected value.
  float sourceFloat(ALenum parameter) {
    float value = -99;
    alGetSourcef(source_, parameter, &value);
    return value;
  }
  std::array<float, 3> sourceVector(ALenum parameter) {
    std::array<float, 3> value {-99, -99, -99};
    alGetSource3f(source_, parameter, &value[0], &value[1], &value[2]);
    return value;
  }
  ALint sourceInt(ALenum parameter) {
    ALint value = -99;
    alGetSourcei(source_, parameter, &value);
    return value;
  }
  // Settings a reset must undo.
  void disturb() {
    // Every setting is moved away from its default, including the attached buffer and looping, so
    // a reset that misses one shows.
    alSourcef(source_, AL_PITCH, 1.7f);
    alSourcef(source_, AL_GAIN, 0.1f);
    alSource3f(source_, AL_POSITION, 4, 5, 6);
    alSource3f(source_, AL_VELOCITY, 1, 2, 3);
    alSourcei(source_, AL_LOOPING, AL_TRUE);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(buffer_));
  }
};

// The two resets differ only in the buffer and the gain: resetSource leaves no buffer at gain
// 0.75, while resetSourceWithBuffer attaches buffer_ at gain 1.0.
TEST_F(SoundSourcesTest, ResetsLeaveTheSourceDefaults) {
  disturb();
  resetSource(source_);
  EXPECT_EQ(sourceInt(AL_BUFFER), 0);
  EXPECT_EQ(sourceFloat(AL_PITCH), 1.0f);
  EXPECT_EQ(sourceFloat(AL_GAIN), 0.75f);
  EXPECT_EQ(sourceVector(AL_POSITION), (std::array<float, 3> {0, 0, 0}));
  EXPECT_EQ(sourceVector(AL_VELOCITY), (std::array<float, 3> {0, 0, 0}));
  EXPECT_EQ(sourceInt(AL_LOOPING), AL_FALSE);

  disturb();
  resetSourceWithBuffer(source_, buffer_);
  EXPECT_EQ(sourceInt(AL_BUFFER), static_cast<ALint>(buffer_));
  EXPECT_EQ(sourceFloat(AL_PITCH), 1.0f);
  EXPECT_EQ(sourceFloat(AL_GAIN), 1.0f);
  EXPECT_EQ(sourceVector(AL_POSITION), (std::array<float, 3> {0, 0, 0}));
  EXPECT_EQ(sourceVector(AL_VELOCITY), (std::array<float, 3> {0, 0, 0}));
  EXPECT_EQ(sourceInt(AL_LOOPING), AL_FALSE);
}

// With 80 and -125 the gain becomes 0.8 and x becomes -1.25, while y is kept from the given
// position. Depth kinds 0..5 give z = 0.5 * (kind + 1), and both 7 and -1 give 3.0. The position
// array is written back and also applied to the source.
TEST_F(SoundSourcesTest, SetUpSourceAtPlacesTheSourceByDepthKindAndKeepsY) {
  const struct {
    int32_t depthKind;
    float z;
  } cases[] = {{0, 0.5f}, {1, 1.0f}, {2, 1.5f}, {3, 2.0f}, {4, 2.5f}, {5, 3.0f}, {7, 3.0f}, {-1, 3.0f}};
  for (const auto& c : cases) {
    std::array<float, 3> position {9.0f, 1.5f, 9.0f};
    setUpSourceAt(source_, buffer_, 80, -125, c.depthKind, position);
    EXPECT_EQ(position, (std::array<float, 3> {-1.25f, 1.5f, c.z})) << c.depthKind;
    EXPECT_EQ(sourceVector(AL_POSITION), position) << c.depthKind;
    EXPECT_FLOAT_EQ(sourceFloat(AL_GAIN), 0.8f);
    EXPECT_EQ(sourceInt(AL_BUFFER), static_cast<ALint>(buffer_));
    EXPECT_EQ(sourceInt(AL_SOURCE_STATE), AL_INITIAL) << "placing does not start the source";
  }
}

TEST_F(SoundSourcesTest, PlayingASampleAttachesItsBufferAtTheGainAndStartsIt) {
  const struct {
    const char* name;
    void (*play)(ALuint, ALuint);
    float gain;
  } cases[] = {{"playSample", playSample, 1.0f},
               {"playSampleHalfGain", playSampleHalfGain, 0.5f},
               {"playSampleFullGain", playSampleFullGain, 1.0f},
               {"playSampleQuarterGain", playSampleQuarterGain, 0.25f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The gain is preset to 0.33 so that the gain read back can only come from the play function
    // under test.
    alSourcef(source_, AL_GAIN, 0.33f);
    c.play(source_, buffer_);
    EXPECT_EQ(sourceInt(AL_BUFFER), static_cast<ALint>(buffer_));
    EXPECT_EQ(sourceFloat(AL_GAIN), c.gain);
    EXPECT_EQ(sourceInt(AL_SOURCE_STATE), AL_PLAYING);
    stopSource(source_);
    EXPECT_EQ(sourceInt(AL_SOURCE_STATE), AL_STOPPED);
  }
  // buffer_ is still attached from the last case, so playSource starts the stopped source again
  // without attaching anything.
  playSource(source_);
  EXPECT_EQ(sourceInt(AL_SOURCE_STATE), AL_PLAYING);
}

// One case of the stop table: an operation and the stop its first failing call site raises.
struct StopCase {
  const char* name;
  std::function<void(ALuint source, ALuint buffer)> run;
  int32_t withoutContext;  // every call fails: the operation's first check
  int32_t badSource;       // an unknown source name
  int32_t badBuffer;       // an unknown buffer name (0: the operation takes no buffer)
};

// Each operation runs three times: once with no context, once with an unknown source and once with
// an unknown buffer. The first two give the same number because the operation's first checked call
// fails either way.
TEST_F(SoundSourcesTest, EveryCallSiteStopsWithItsOwnNumber) {
  std::array<float, 3> position {0, 1.5f, 0};
  const StopCase cases[] = {
      {"resetSource", [](ALuint s, ALuint) { resetSource(s); }, 4037, 4037, 0},
      {"resetSourceWithBuffer", resetSourceWithBuffer, 4043, 4043, 4048},
      {"setUpSourceAt", [&](ALuint s, ALuint b) { setUpSourceAt(s, b, 100, 0, 1, position); }, 4052, 4052, 4053},
      {"playSource", [](ALuint s, ALuint) { playSource(s); }, 4056, 4056, 0},
      {"playSample", playSample, 4057, 4057, 4058},
      {"playSampleHalfGain", playSampleHalfGain, 4061, 4061, 4062},
      {"playSampleFullGain", playSampleFullGain, 4065, 4065, 4066},
      {"playSampleQuarterGain", playSampleQuarterGain, 4069, 4069, 4070},
      {"synthesizeTone", [](ALuint s, ALuint b) { synthesizeTone(s, 10, b, 440.0); }, 4031, 4031, 4033},
      {"synthesizeTwoTones", [](ALuint s, ALuint b) { synthesizeTwoTones(s, 10, 10, 440.0, 550.0, 5, b); }, 4034, 4034,
       4036},
  };
  // No source or buffer name generated in these tests takes this value, so it serves as the
  // unknown name.
  constexpr ALuint Unknown = 0xFFFFFF;
  for (const StopCase& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // The guard's scope ends before the unknown-name runs, so those runs have a working context
      // and fail only on the bad name.
      soundtest::WithoutContext guard;
      EXPECT_FATAL_STOP(c.run(source_, buffer_), c.withoutContext);
    }
    EXPECT_FATAL_STOP(c.run(Unknown, buffer_), c.badSource);
    if (c.badBuffer != 0) {
      EXPECT_FATAL_STOP(c.run(source_, Unknown), c.badBuffer);
    }
    EXPECT_EQ(alGetError(), AL_NO_ERROR) << "the check that stopped has taken the error";
  }
}

TEST_F(SoundSourcesTest, ThePlainStopNeverFails) {
  {
    soundtest::WithoutContext guard;
    stopSource(source_);
  }
  // Neither a missing context nor an unknown source makes stopSource raise a stop.
  stopSource(0xFFFFFF);
  alGetError();  // the unchecked stop leaves its error to the next check
  SUCCEED();
}

}  // namespace
