/*
 * Routes the tune engine's sound through a replaceable table of four routines. The real routines
 * turn source and sample numbers into the sound layer's SoundSources and SoundBuffers names and
 * call it or OpenAL directly. Sound holds whichever table is in use until usePlayAlongSound or
 * useRealPlayAlongSound replaces it.
 */
#include "tunes/play_along_sound.h"

#include <AL/al.h>

#include "frame/sound/sound_layer.h"

namespace {

ALuint sourceName(int32_t source) { return SoundSources[static_cast<size_t>(source)]; }

void playOnSource(int32_t source, int32_t sample, float gain) {
  const ALuint buffer = SoundBuffers[static_cast<size_t>(sample)];
  // The gain only chooses a helper: at most 0.25 is quarter gain, at most 0.5 is half gain,
  // anything above is full. For example, 0.3 goes to the half-gain helper.
  if (gain <= 0.25f) {
    playSampleQuarterGain(sourceName(source), buffer);
  } else if (gain <= 0.5f) {
    playSampleHalfGain(sourceName(source), buffer);
  } else if (source == ClickSource) {
    playSample(sourceName(source), buffer);
  } else {
    playSampleFullGain(sourceName(source), buffer);
  }
}

void stopOnSource(int32_t source) { stopSource(sourceName(source)); }

// The accompaniment's own calls read the library's error state and go on.
void pauseOnSource(int32_t source) {
  alSourcePause(sourceName(source));
  alGetError();
}

void playOnSourceFrom(int32_t source, int32_t sampleOffset) {
  alSourcei(sourceName(source), AL_SAMPLE_OFFSET, sampleOffset);
  alGetError();
  alSourcePlay(sourceName(source));
  alGetError();
}

const PlayAlongSound RealSound {playOnSource, stopOnSource, pauseOnSource, playOnSourceFrom};
// playAlongSound returns a reference to this object, so a reference held by a caller sees each
// later replacement.
PlayAlongSound Sound = RealSound;

}  // namespace

const PlayAlongSound& playAlongSound() { return Sound; }
void usePlayAlongSound(const PlayAlongSound& sound) { Sound = sound; }
void useRealPlayAlongSound() { Sound = RealSound; }
