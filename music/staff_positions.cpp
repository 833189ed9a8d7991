#include "music/staff_positions.h"

#include <array>
#include <cmath>

namespace {

// Going up from A1, every C and F adds a natural step without a black key below it: below each
// bound the staff position is 5 x (note + k).
struct NoteBound {
  int32_t below;
  int32_t k;
};
constexpr std::array<NoteBound, 20> NoteBounds {{
    {0, 3},   {3, 4},   {8, 5},   {15, 6},  {20, 7},  {27, 8},  {32, 9},  {39, 10}, {44, 11},  {51, 12},
    {56, 13}, {63, 14}, {68, 15}, {75, 16}, {80, 17}, {87, 18}, {92, 19}, {99, 20}, {104, 21}, {111, 22},
}};

// The same steps seen from the staff: a = position div 5 at least the bound gives note a - k.
struct PositionBound {
  int32_t atLeast;
  int32_t k;
};
constexpr std::array<PositionBound, 19> PositionBounds {{
    {126, 22}, {120, 21}, {112, 20}, {106, 19}, {98, 18}, {92, 17}, {84, 16}, {78, 15}, {70, 14}, {64, 13},
    {56, 12},  {50, 11},  {42, 10},  {36, 9},   {28, 8},  {22, 7},  {14, 6},  {8, 5},   {0, 4},
}};

// The segments of the height scale: from the natural note `note` (its frequency 55 x 2^(note / 12),
// its height `height`) up to the frequency where the next segment starts, `perSemitone` per
// semitone: 5 across whole tones, 10 across the half steps B-C and E-F.
struct HeightSegment {
  double below;
  int32_t note;
  int32_t height;
  int32_t perSemitone;
};
constexpr std::array<HeightSegment, 19> HeightSegments {{
    {61.7354, 0, 0, 5},     {65.4064, 2, 10, 10},     {82.4069, 3, 20, 5},     {87.3071, 7, 40, 10},
    {123.4708, 8, 50, 5},   {130.8128, 14, 80, 10},   {164.8138, 15, 90, 5},   {174.6141, 19, 110, 10},
    {246.9416, 20, 120, 5}, {261.6256, 26, 150, 10},  {329.6276, 27, 160, 5},  {349.2282, 31, 180, 10},
    {493.8833, 32, 190, 5}, {523.2511, 38, 220, 10},  {659.2551, 39, 230, 5},  {698.4564, 43, 250, 10},
    {987.7666, 44, 260, 5}, {1046.5022, 50, 290, 10}, {1318.5102, 51, 300, 5},
}};

constexpr double LowestHeightFrequency = 55.0;

}  // namespace

int32_t staffPositionOf(int32_t note) {
  for (const NoteBound& bound : NoteBounds)
    if (note < bound.below) return 5 * (note + bound.k);
  return 5 * note;
}

int32_t semitoneOfStaffPosition(int32_t position) {
  const int32_t a = position / 5;
  for (const PositionBound& bound : PositionBounds)
    if (a >= bound.atLeast) return a - bound.k;
  return a;
}

float staffHeightOfFrequency(double frequency) {
  if (!(frequency >= LowestHeightFrequency)) return 0.0f;
  for (const HeightSegment& segment : HeightSegments) {
    if (frequency < segment.below) {
      // Semitones above the segment's natural: the logarithm of f / 55 less that of the natural's
      // ratio 2^(note / 12).
      const double semitones = 12.0 * (std::log2(frequency / LowestHeightFrequency) - segment.note / 12.0);
      return static_cast<float>(segment.height + segment.perSemitone * semitones);
    }
  }
  return 0.0f;
}
