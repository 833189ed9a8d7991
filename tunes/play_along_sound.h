#pragma once
// The sound the tune engine makes, behind one replaceable set of routines: samples started on the
// engine's sources at a gain, sources stopped, and the accompaniment source paused and restarted
// at a sample offset. The real routines go to the sound layer (OpenAL); tests put in a recorder
// that notes which sample started on which source at which gain.

#include <cstdint>

// The engine's sources, numbers into SoundSources.
inline constexpr int32_t MelodySource = 2;
inline constexpr int32_t ChordSource = 3;
inline constexpr int32_t AccompanimentSource = 4;  // the accompaniment, or the replayed recording
inline constexpr int32_t ClickSource = 6;

struct PlayAlongSound {
  // Attaches sample n (SoundBuffers[n]) to the source at the gain (1, 0.5 or 0.25) and starts it.
  void (*playSample)(int32_t source, int32_t sample, float gain);
  void (*stopSource)(int32_t source);
  void (*pauseSource)(int32_t source);
  // Moves the source to the sample offset of its buffer and starts it.
  void (*playSourceFrom)(int32_t source, int32_t sampleOffset);
};

const PlayAlongSound& playAlongSound();
void usePlayAlongSound(const PlayAlongSound& sound);
void useRealPlayAlongSound();
