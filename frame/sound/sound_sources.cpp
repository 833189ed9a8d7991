// The sound layer's tables and its source operations.

#include <AL/al.h>

#include "frame/fatal_stop.h"
#include "frame/sound/sound_layer.h"

// AL names of the sources, sample buffers and four tone buffers; they stay zero until
// loadSoundSamples generates them at steps 320 and 357.
std::array<ALuint, SoundSourceCount> SoundSources {};
std::array<ALuint, SampleCount> SoundBuffers {};
std::array<ALuint, 4> ToneBuffers {};
std::array<uint8_t, DecodeBufferBytes> DecodeBuffer {};

// alGetError reports and clears the error left by any earlier AL call, so a stop here can come
// from a call before the one just made.
void stopOnAlError(int32_t stopNumber) {
  if (alGetError() != AL_NO_ERROR) stopProgram(0, stopNumber);
}

namespace {

// Pitch, gain, position and velocity of a reset source; six stop numbers in call order.
void resetSourceSettings(ALuint source, float gain, int32_t firstStop) {
  // Uses stops firstStop through firstStop + 3, which is why resetSource goes on at 4042 after
  // starting at 4038.
  alSourcef(source, AL_PITCH, 1.0f);
  stopOnAlError(firstStop);
  alSourcef(source, AL_GAIN, gain);
  stopOnAlError(firstStop + 1);
  alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
  stopOnAlError(firstStop + 2);
  alSource3f(source, AL_VELOCITY, 0.0f, 0.0f, 0.0f);
  stopOnAlError(firstStop + 3);
}

void attachBuffer(ALuint source, ALuint buffer, int32_t stopNumber) {
  alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
  stopOnAlError(stopNumber);
}

// Detach, attach, gain and start with four consecutive stop numbers.
void playSampleAtGain(ALuint source, ALuint buffer, float gain, int32_t firstStop) {
  // Detaching with buffer 0 first lets the new buffer attach whatever the source held; the stops
  // run firstStop..firstStop + 3, so the wrappers below are spaced four apart (4057, 4061, 4065,
  // 4069).
  attachBuffer(source, 0, firstStop);
  attachBuffer(source, buffer, firstStop + 1);
  alSourcef(source, AL_GAIN, gain);
  stopOnAlError(firstStop + 2);
  alSourcePlay(source);
  stopOnAlError(firstStop + 3);
}

}  // namespace

void resetSource(ALuint source) {
  attachBuffer(source, 0, 4037);
  resetSourceSettings(source, 0.75f, 4038);
  alSourcei(source, AL_LOOPING, AL_FALSE);
  stopOnAlError(4042);
}

void resetSourceWithBuffer(ALuint source, ALuint buffer) {
  attachBuffer(source, 0, 4043);
  resetSourceSettings(source, 1.0f, 4044);
  attachBuffer(source, buffer, 4048);
  alSourcei(source, AL_LOOPING, AL_FALSE);
  stopOnAlError(4049);
}

// Kinds 0..4 give 0.5 x (kind + 1), so kind 2 gives 1.5; any other kind, negative ones included,
// gives 3.0.
float sourceDepthOfKind(int32_t depthKind) {
  switch (depthKind) {
    case 0: return 0.5f;
    case 1: return 1.0f;
    case 2: return 1.5f;
    case 3: return 2.0f;
    case 4: return 2.5f;
    default: return 3.0f;
  }
}

void setUpSourceAt(ALuint source, ALuint buffer, int32_t gainPercent, int32_t x, int32_t depthKind,
                   std::array<float, 3>& position) {
  attachBuffer(source, 0, 4052);
  attachBuffer(source, buffer, 4053);
  alSourcef(source, AL_GAIN, static_cast<float>(gainPercent) / 100.0f);
  stopOnAlError(4054);
  // x = 100 puts the source at 1.0; position[1] keeps whatever the caller's array holds, and since
  // the array is a reference the caller sees the new x and depth.
  position[0] = static_cast<float>(x) / 100.0f;
  position[2] = sourceDepthOfKind(depthKind);
  alSourcefv(source, AL_POSITION, position.data());
  stopOnAlError(4055);
}

void playSource(ALuint source) {
  alSourcePlay(source);
  stopOnAlError(4056);
}

void playSample(ALuint source, ALuint buffer) { playSampleAtGain(source, buffer, 1.0f, 4057); }
void playSampleHalfGain(ALuint source, ALuint buffer) { playSampleAtGain(source, buffer, 0.5f, 4061); }
void playSampleFullGain(ALuint source, ALuint buffer) { playSampleAtGain(source, buffer, 1.0f, 4065); }
void playSampleQuarterGain(ALuint source, ALuint buffer) { playSampleAtGain(source, buffer, 0.25f, 4069); }

void stopSource(ALuint source) { alSourceStop(source); }
