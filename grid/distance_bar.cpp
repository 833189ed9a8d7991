/*
 * Builds and draws the distance strip. distanceBarList empties the list, then adds in drawing
 * order a white quad at depth -6, one line command at depth -5 for the centre line and all ticks,
 * a width-3 line command for the thick ticks, and the labels; drawDistanceBar passes the list to
 * drawGridList.
 */
#include "grid/distance_bar.h"

namespace {

constexpr Rgba Black04 {0.0f, 0.0f, 0.0f, 0.4f};
constexpr Rgba DarkBlue04 {0.0f, 0.0f, 0.8f, 0.4f};

// x of tick n of a scale with d ticks per half-step, formed in extended precision.
float tickX(int32_t n, int32_t d) { return static_cast<float>(n * 41.4L / d + 28.0L); }

struct Label {
  const char* text;
  float x;
  bool large;
};

// clang-format off
constexpr Label Labels[25] = {
    {"-12", 13.0f, true},    {"-11", 54.4f, false},   {"-10", 95.8f, false},   {"-9", 140.2f, false},
    {"-8", 181.6f, false},   {"-7", 223.0f, true},    {"-6", 264.4f, false},   {"-5", 306.8f, false},
    {"-4", 348.2f, true},    {"-3", 390.6f, false},   {"-2", 432.0f, false},   {"-1", 474.4f, false},
    {"0", 519.8f, true},     {"+1", 557.2f, false},   {"+2", 597.6f, false},   {"+3", 639.0f, false},
    {"+4", 679.4f, true},    {"+5", 720.8f, false},   {"+6", 761.2f, false},   {"+7", 802.6f, true},
    {"+8", 844.0f, false},   {"+9", 885.4f, false},   {"+10", 923.8f, false},  {"+11", 965.2f, false},
    {"+12", 1006.6f, true},
};
// clang-format on

}  // namespace

int32_t fineTicksPerHalfStep(int32_t level) {
  switch (level) {
    case 6: return 2;
    case 7: return 3;
    case 8: return 4;
    case 9:
    case 10:
    case 11:
    case 12: return 5;
    default: return 0;
  }
}

void distanceBarList(const GridOwner& owner, GridDrawList& list) {
  // Resetting the list first makes a reused list start empty instead of appending to what it held.
  list = GridDrawList {};
  const float b = static_cast<float>(owner.distanceStripBottom);
  constexpr Rgba White {1.0f, 1.0f, 1.0f, 1.0f};
  list.begin(GridCommandKind::Quads, -6.0f);
  list.add(8.0f, b, White);
  list.add(1044.0f, b, White);
  list.add(1044.0f, b + 65.0f, White);
  list.add(8.0f, b + 65.0f, White);

  list.begin(GridCommandKind::Lines, -5.0f);
  list.add(28.0f, b + 22.0f, Black04);
  list.add(1024.0f, b + 22.0f, Black04);
  for (int32_t n = 0; n <= 24; ++n) {
    list.add(tickX(n, 1), b + 17.0f, Black04);
    list.add(tickX(n, 1), b + 27.0f, Black04);
  }
  const int32_t d = fineTicksPerHalfStep(*owner.gridLevel);
  // With d fine ticks per half-step there are 24 d + 1 ticks, both ends included: at level 9, d =
  // 5 gives 121 ticks from tickX(0, 5) = 28 to tickX(120, 5) = 1021.6, 242 vertices. Levels
  // without fine ticks skip the loop.
  for (int32_t n = 0; d > 0 && n <= 24 * d; ++n) {
    list.add(tickX(n, d), b + 21.0f, Black04);
    list.add(tickX(n, d), b + 24.0f, Black04);
  }

  list.begin(GridCommandKind::Lines, -5.0f, 3.0f);
  // Adding 12 turns a half-step into a tick number, so -12 is tick 0 at x 28 and +12 is tick 24 at
  // x 1021.6.
  for (int32_t halfStep : {-12, -7, -4, 0, 4, 7, 12}) {
    list.add(tickX(halfStep + 12, 1), b + 17.0f, Black04);
    list.add(tickX(halfStep + 12, 1), b + 27.0f, Black04);
  }

  for (const Label& label : Labels) {
    // Only the "0" label starts with '0', so the reference alone is dark blue.
    list.text(label.text, label.large, label.x, b + 2.0f, label.text[0] == '0' ? DarkBlue04 : Black04);
  }
}

void drawDistanceBar(const GridOwner& owner) {
  GridDrawList list;
  distanceBarList(owner, list);
  drawGridList(owner, list);
}
