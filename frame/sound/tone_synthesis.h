#pragma once
// The arithmetic of synthesized tones, apart from OpenAL: signed 16-bit mono samples at 44,100 Hz,
// written little-endian (low byte first) into a byte block.
//
// One tone of L ms at f Hz: n = L x 44.1 rounded (halves to even); samples 0..n are
// 28000 x sin(2 pi i f / 44100) rounded; then the cycle is finished: on through the rest of a
// positive half-wave and the following negative one, so the tone ends with the last negative
// sample before the wave rises through zero again. It starts at phase 0 and has no other envelope.
// Two tones: the first tone, then (silence x 44.1 rounded) + 1 zero samples when the silence is not
// 0, then the second tone from its own phase 0.

#include <cstdint>

inline constexpr double ToneAmplitude = 28000.0;

// The samples of one tone; returns the sample count, or -1 when they would not fit into
// capacitySamples (nothing beyond the block is written). A negative length counts as 0 ms.
int32_t writeSineTone(uint8_t* destination, int32_t capacitySamples, int32_t lengthMs, double frequency);

// The samples of two tones with a silence between them; the count, or -1 when they do not fit.
int32_t writeTwoTones(uint8_t* destination, int32_t capacitySamples, int32_t firstLengthMs, int32_t secondLengthMs,
                      double firstFrequency, double secondFrequency, int32_t silenceMs);

// The number of samples of a length in milliseconds at 44,100 Hz: L x 44.1 rounded, halves to even.
int64_t samplesOfMilliseconds(int32_t lengthMs);
