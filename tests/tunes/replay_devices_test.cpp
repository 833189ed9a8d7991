// The replay's real sound routines on OpenAL Soft's null output: the replay source at the listener
// with the recording in its buffer, its restart at a sample offset, and the accompaniment source
// cleared of a buffer another screen left on it.

#include "tunes/replay_devices.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <cstdlib>
#include <gtest/gtest.h>

#include "frame/sound/sound_layer.h"
#include "pitch/recording_buffer.h"
#include "tunes/play_along_sound.h"

namespace {

// A context on the null output, opened once per test process; false when none can be opened.
bool nullSoundOutput() {
  static ALCcontext* context = nullptr;
  static ALCdevice* device = nullptr;
  if (context) return alcMakeContextCurrent(context) == ALC_TRUE;
  setenv("ALSOFT_DRIVERS", "null", 1);
  device = alcOpenDevice(nullptr);
  if (!device) return false;
  context = alcCreateContext(device, nullptr);
  if (!context) return false;
  alcMakeContextCurrent(context);
  alGetError();
  std::atexit([] {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  });
  return true;
}

ALint sourceInt(ALuint source, ALenum what) {
  ALint value = -1;
  alGetSourcei(source, what, &value);
  return value;
}

TEST(ReplayDevicesTest, TheReplaySourcePlaysTheRecordingAndTheAccompanimentSourceNothingLeftOver) {
  if (!nullSoundOutput()) GTEST_SKIP() << "no OpenAL output";
  useRealReplayDevices();
  // Another screen left a buffer with sound on the accompaniment source.
  ALuint& accompaniment = SoundSources[static_cast<size_t>(AccompanimentSource)];
  alGenSources(1, &accompaniment);
  ALuint leftOver = 0;
  alGenBuffers(1, &leftOver);
  const std::vector<int16_t> tone(44100, 1000);
  alBufferData(leftOver, AL_FORMAT_MONO16, tone.data(), static_cast<ALsizei>(tone.size() * 2), 44100);
  alSourcei(accompaniment, AL_BUFFER, static_cast<ALint>(leftOver));
  ASSERT_EQ(alGetError(), AL_NO_ERROR);

  replayDevices().createSource();
  replayDevices().clearAccompaniment();
  EXPECT_EQ(sourceInt(accompaniment, AL_BUFFER), 0);
  for (size_t n = 0; n < 3 * 44100; ++n) RecordingBuffer[n] = static_cast<int16_t>(n % 200);
  replayDevices().loadRecording(0, 3 * 44100);
  replayDevices().playFrom(20 * 2048);
  // The source that plays now is the replay's: find it by its state.
  ALuint replay = 0;
  for (ALuint name = 1; name < 64; ++name) {
    if (alIsSource(name) && name != accompaniment && sourceInt(name, AL_SOURCE_STATE) == AL_PLAYING) replay = name;
  }
  ASSERT_NE(replay, 0u);
  EXPECT_EQ(sourceInt(replay, AL_SOURCE_RELATIVE), AL_TRUE);
  ALfloat rollOff = -1.0f;
  alGetSourcef(replay, AL_ROLLOFF_FACTOR, &rollOff);
  EXPECT_EQ(rollOff, 0.0f);
  const ALint buffer = sourceInt(replay, AL_BUFFER);
  ALint bytes = 0;
  alGetBufferi(static_cast<ALuint>(buffer), AL_SIZE, &bytes);
  EXPECT_EQ(bytes, 3 * 44100 * 2);
  EXPECT_GE(sourceInt(replay, AL_SAMPLE_OFFSET), 20 * 2048);
  replayDevices().pause();
  EXPECT_EQ(sourceInt(replay, AL_SOURCE_STATE), AL_PAUSED);
  // Starting the accompaniment source from an offset plays nothing.
  playAlongSound().playSourceFrom(AccompanimentSource, 20 * 2048);
  EXPECT_NE(sourceInt(accompaniment, AL_SOURCE_STATE), AL_PLAYING);
  // A second start detaches and loads again.
  replayDevices().loadRecording(0, 44100);
  EXPECT_EQ(sourceInt(replay, AL_SOURCE_STATE), AL_STOPPED);
  alGetBufferi(static_cast<ALuint>(sourceInt(replay, AL_BUFFER)), AL_SIZE, &bytes);
  EXPECT_EQ(bytes, 44100 * 2);
  alDeleteSources(1, &accompaniment);
  accompaniment = 0;
  alDeleteBuffers(1, &leftOver);
}

}  // namespace
