#include "music/staff_positions.h"

#include <array>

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
