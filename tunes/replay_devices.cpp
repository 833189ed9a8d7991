/*
 * Provides the real routines behind the replay's replaceable device table. It owns one OpenAL
 * source and two buffers, loads a slice of RecordingBuffer into the first buffer and plays it from
 * a sample offset. It also clears the accompaniment source, releases every source and buffer, and
 * starts or stops capture. Devices holds the table in use, and useReplayDevices and
 * useRealReplayDevices swap it. Source and Buffers hold names only after createRealSource runs,
 * and releaseRealAll deletes them.
 */
#include "tunes/replay_devices.h"

#include <AL/al.h>
#include <algorithm>
#include <array>

#include "frame/capture_device.h"
#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/sound/sound_layer.h"
#include "pitch/recording_buffer.h"
#include "tunes/play_along_sound.h"

namespace {

ALuint Source = 0;
std::array<ALuint, 2> Buffers {};

constexpr int32_t StopBufferDetach = 9262;

void createRealSource() {
  // Discards any earlier error. The set-up ends by discarding its own errors too.
  alGetError();
  generateSoundBuffers(static_cast<ALsizei>(Buffers.size()), Buffers.data());
  generateSoundSources(1, &Source);
  alSource3f(Source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  alSource3f(Source, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
  // No rolloff and a position relative to the listener at its origin, so distance never changes
  // the level.
  alSourcef(Source, AL_ROLLOFF_FACTOR, 0.0f);
  alSourcei(Source, AL_SOURCE_RELATIVE, AL_TRUE);
  alGetError();
}

void loadRealRecording(int32_t first, int32_t count) {
  // OpenAL refuses to change the buffer of a playing or paused source, so the source is stopped
  // first. A detach that still fails is a fatal stop.
  alSourceStop(Source);
  alGetError();
  alSourcei(Source, AL_BUFFER, 0);
  if (alGetError() != AL_NO_ERROR) stopProgram(0, StopBufferDetach);
  // The start is held inside the buffer and the length to 1..the samples left after it. For
  // example, first -5 becomes 0.
  const int32_t start = std::clamp(first, 0, RecordingBufferSamples - 1);
  const int32_t samples = std::clamp(count, 1, RecordingBufferSamples - start);
  alBufferData(Buffers[0], AL_FORMAT_MONO16, RecordingBuffer.data() + start,
               static_cast<ALsizei>(samples) * static_cast<ALsizei>(sizeof(int16_t)), CaptureRate);
  alGetError();
  alSourcei(Source, AL_BUFFER, static_cast<ALint>(Buffers[0]));
  alGetError();
}

void playRealFrom(int32_t sampleOffset) {
  alSourcei(Source, AL_SAMPLE_OFFSET, sampleOffset);
  alGetError();
  alSourcePlay(Source);
  alGetError();
}

void pauseReal() {
  alSourcePause(Source);
  alGetError();
}

void clearRealAccompaniment() {
  const ALuint accompaniment = SoundSources[static_cast<size_t>(AccompanimentSource)];
  alSourceStop(accompaniment);
  alGetError();
  alSourcei(accompaniment, AL_BUFFER, 0);
  alGetError();
}

void releaseRealAll() {
  // Stops sources 2 to 7, then deletes every sound source and every SoundBuffers entry but the
  // first.
  for (int32_t s = 2; s <= 7; ++s) stopSource(SoundSources[static_cast<size_t>(s)]);
  alDeleteSources(static_cast<ALsizei>(SoundSources.size()), SoundSources.data());
  alGetError();
  alDeleteBuffers(static_cast<ALsizei>(SoundBuffers.size() - 1), SoundBuffers.data() + 1);
  alGetError();
  alSourceStop(Source);
  alDeleteSources(1, &Source);
  alGetError();
  alDeleteBuffers(static_cast<ALsizei>(Buffers.size()), Buffers.data());
  alGetError();
}

const ReplayDevices RealDevices {createRealSource,       loadRealRecording, playRealFrom, pauseReal,
                                 clearRealAccompaniment, releaseRealAll,    startCapture, stopCapture};
ReplayDevices Devices = RealDevices;

}  // namespace

const ReplayDevices& replayDevices() { return Devices; }
void useReplayDevices(const ReplayDevices& devices) { Devices = devices; }
void useRealReplayDevices() { Devices = RealDevices; }
