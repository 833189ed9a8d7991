#pragma once
// The instrument tones of the generated sounds, all at exact equal-tempered pitches: additive
// synthesis of harmonic partials (flute, plucked strings, brass, piano, organ, bowed strings) and
// a source-filter voice (a glottal spectrum shaped by vowel formants), mono at 44,100 Hz.

#include <cstdint>

#include "media/sound_files.h"

// The equal-tempered frequency of a note index (semitones above A1; A4 = index 36 = 440 Hz).
double equalTemperedFrequency(double noteIndex);

enum class Instrument { Flute, Sine, MaleVoice, Guitar, Trumpet, Piano, Organ, Violin };

// Length of the instrument samples: longer than the 40 frames (about 1.86 s) a voice sounds.
inline constexpr double VoiceSampleSeconds = 2.2;
// Length of the chord samples: longer than the 80 frames (about 3.72 s) a chord sounds.
inline constexpr double ChordSampleSeconds = 4.0;

// One note of an instrument: `seconds` of sound including its release, at peak level `level`.
Sound synthesizeNote(Instrument instrument, double frequency, double seconds, double level);

// Mixes `add` into `into` starting at sample `offset` (growing `into` when needed).
void mixInto(Sound& into, const Sound& add, size_t offset, double gain = 1.0);

// Scales the sound so that its largest magnitude is `peak`.
void normalize(Sound& sound, double peak);

// Chord kinds of the chord samples: 0 major, 1 minor, 2 seventh, 3 "X" (suspended fourth),
// 4 minor seventh. The chord is strummed on a guitar around the root's octave.
Sound synthesizeChord(int32_t root, int32_t kind);

// Semitones above the root of the chord kind's tones (three or four).
int32_t chordToneCount(int32_t kind);
int32_t chordTone(int32_t kind, int32_t tone);

// A deterministic noise source (xorshift), values in -1..1.
class NoiseSource {
 public:
  explicit NoiseSource(uint32_t seed) : state_(seed ? seed : 1u) {}
  float next();

 private:
  uint32_t state_;
};
