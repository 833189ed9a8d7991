#pragma once
// Note indices: semitones upward from A1 (55 Hz), 0..74; 3 = C2, 27 = C4 (middle C), 36 = A4,
// 51 = C6, 74 = B7. Names use sharps; frequencies are equal-tempered with A4 = 440 Hz, each
// 440 x 2^((i - 36) / 12) rounded to six significant digits.

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr int32_t NoteCount = 75;

// Whether a note index falls on a black key: A#, C#, D#, F# and G# (1, 4, 6, 9 and 11 mod 12).
// Negative indices are no key at all.
inline constexpr bool isBlackKey(int64_t noteIndex) {
  const int64_t pitchClass = noteIndex % 12;
  return pitchClass == 1 || pitchClass == 4 || pitchClass == 6 || pitchClass == 9 || pitchClass == 11;
}

extern const std::array<std::string_view, NoteCount> NoteNames;
extern const std::array<double, NoteCount> NoteFrequencies;
