#include "intro/speech_bubbles.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <utility>

#include "intro/scene_lists.h"

namespace intro {

namespace {

constexpr Rgba BubbleWhite {1.0f, 1.0f, 1.0f, 0.5f};
constexpr Rgba BubbleText {0.0f, 0.0f, 1.0f, 0.5f};
constexpr Rgba BubbleOutline {0.0f, 0.0f, 0.0f, 0.5f};
constexpr Rgba BoxWhite {1.0f, 1.0f, 1.0f, 0.9f};
constexpr Rgba BoxColour {0.8f, 0.4f, 0.6f, 1.0f};
// The depth of a bubble's lines (drawTextInFront's), which a text box's lines share.
constexpr float BoxLineDepth = -2.0f;

struct Point {
  float x;
  float y;
};

// The bitmap fonts as the window library draws them: each character a bitmap as wide as the step to
// the next one, standing `descent` pixels below the baseline and `height` pixels high.
constexpr int32_t BubbleCharacterWidth = 9;  // the 9 x 15 font
constexpr int32_t BubbleFontHeight = 16;
constexpr int32_t BubbleFontDescent = 4;
constexpr int32_t LargeFontHeight = 29;  // Times Roman 24
constexpr int32_t LargeFontDescent = 7;
// Times Roman 24, the characters ' ' (32) to '~' (126).
constexpr std::array<uint8_t, 95> LargeCharacterWidths {
    6,  8,  10, 13, 12, 19, 18, 8,  8,  8,  12, 14, 7,  14, 6,  7,  12, 12, 12, 12, 12, 12, 12, 12,
    12, 12, 6,  7,  13, 14, 13, 11, 22, 17, 16, 16, 17, 15, 14, 18, 19, 8,  11, 17, 14, 22, 18, 18,
    15, 18, 16, 13, 16, 18, 17, 23, 18, 16, 15, 8,  7,  8,  11, 13, 7,  11, 12, 11, 12, 11, 7,  12,
    13, 6,  6,  12, 6,  20, 13, 12, 12, 12, 8,  10, 7,  13, 11, 17, 13, 11, 10, 10, 6,  10, 13};
// Any other character counts as wide as the widest.
constexpr int32_t LargeWidestCharacter = 23;

// Half the width 5 of a text box's frame, in whole pixels: how far the frame reaches past the box.
constexpr int32_t BoxFrameReach = 3;

std::string_view withoutTrailingBlanks(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// A range of pixels on one axis of the window, from low to high.
struct Span {
  int32_t low;
  int32_t high;
  void cover(int32_t from, int32_t to) {
    low = std::min(low, from);
    high = std::max(high, to);
  }
};

// The shift closest to 0 that brings the span inside 0..limit, and also within first..last when
// both can be had. A span longer than the window keeps its low end in.
int32_t leastShift(Span span, int32_t limit, int32_t first = INT32_MIN, int32_t last = INT32_MAX) {
  const int32_t lowest = -span.low;
  const int32_t highest = limit - span.high;
  if (lowest > highest) return lowest;
  const int32_t from = std::max(lowest, first);
  const int32_t to = std::min(highest, last);
  if (from <= to) return std::clamp(0, from, to);
  return std::clamp(0, lowest, highest);
}

// The lines of a bubble that are drawn (none when line 1 is empty) widen its span across and deepen
// it downwards; line i stands 20 (i + 1) px below the top edge, 5 px right of the left edge.
void coverBubbleLines(const std::array<std::string_view, 3>& lines, int32_t x, int32_t top, Span& across,
                      Span& upwards) {
  if (lines[0].empty()) return;
  for (int32_t i = 0; i < 3; ++i) {
    if (lines[static_cast<size_t>(i)].empty()) continue;
    const int32_t baseline = top - 20 * (i + 1);
    across.cover(x + 5, x + 5 + bubbleTextWidth(lines[static_cast<size_t>(i)]));
    upwards.cover(baseline - BubbleFontDescent, baseline - BubbleFontDescent + BubbleFontHeight);
  }
}

// The tail on an edge that runs along one axis: it starts `tail` px from the edge's start and is 12
// px wide. Where the box moves by d, the tail's start moves by -d so that its tip stays; the tail
// stays on the edge (0..length - 12) for d in the range returned. `start` is where the tail starts
// in the window, already moved into it when the table put it outside.
struct TailRange {
  int32_t first;
  int32_t last;
};
TailRange tailRange(int32_t start, int32_t edgeStart, int32_t length) {
  return {start - edgeStart - (length - 12), start - edgeStart};
}

}  // namespace

int32_t bubbleTextWidth(std::string_view text) {
  return BubbleCharacterWidth * static_cast<int32_t>(withoutTrailingBlanks(text).size());
}

int32_t largeTextWidth(std::string_view text) {
  int32_t width = 0;
  for (const char c : withoutTrailingBlanks(text)) {
    const auto code = static_cast<unsigned char>(c);
    width += code >= 32 && code <= 126 ? LargeCharacterWidths[code - 32] : LargeWidestCharacter;
  }
  return width;
}

BubblePlacement placeSpeechBubble(BubbleTail side, int32_t x, int32_t y, int32_t width, int32_t height, int32_t tail,
                                  std::string_view line1, std::string_view line2, std::string_view line3) {
  // What moves with the box: the box, its lines, and the tail across its own edge.
  Span across {x, x + width};
  Span upwards {y, y + height};
  coverBubbleLines({line1, line2, line3}, x, y + height, across, upwards);
  if (side == BubbleTail::Right) {
    across.cover(x, x + width + 18);
    // The tail's start on the right edge, counted upwards in the window; its tip stays.
    const int32_t start = std::clamp(y + height - tail - 12, 0, IntroWindowHeight - 12);
    const TailRange range = tailRange(start, y, height);
    const int32_t dx = leastShift(across, IntroWindowWidth);
    const int32_t dy = leastShift(upwards, IntroWindowHeight, range.first, range.last);
    const int32_t placedTail = std::clamp(y + dy + height - 12 - start, 0, std::max(0, height - 12));
    return {x + dx, y + dy, dy == 0 && dx == 0 && start == y + height - tail - 12 ? tail : placedTail};
  }
  if (side == BubbleTail::Up) {
    upwards.cover(y, y + height + 50);
  } else {
    upwards.cover(y - 10, y + height);
  }
  const int32_t start = std::clamp(x + tail, 0, IntroWindowWidth - 12);
  const TailRange range = tailRange(start, x, width);
  const int32_t dx = leastShift(across, IntroWindowWidth, range.first, range.last);
  const int32_t dy = leastShift(upwards, IntroWindowHeight);
  const int32_t placedTail = std::clamp(start - (x + dx), 0, std::max(0, width - 12));
  return {x + dx, y + dy, dx == 0 && start == x + tail ? tail : placedTail};
}

BoxPlacement placeIntroTextBox(int32_t x, int32_t y, int32_t width, int32_t height, std::string_view line1,
                               std::string_view line2) {
  Span across {x - BoxFrameReach, x + width + BoxFrameReach};
  Span upwards {y - BoxFrameReach, y + height + BoxFrameReach};
  const bool twoLines = !line2.empty();
  const std::array<std::pair<std::string_view, int32_t>, 2> lines {{{line1, twoLines ? 35 : 10}, {line2, 10}}};
  for (const auto& [text, above] : lines) {
    if (text.empty()) continue;
    across.cover(x + 8, x + 8 + largeTextWidth(text));
    upwards.cover(y + above - LargeFontDescent, y + above - LargeFontDescent + LargeFontHeight);
  }
  return {x + leastShift(across, IntroWindowWidth), y + leastShift(upwards, IntroWindowHeight)};
}

void speechBubbleList(BubbleTail side, int32_t x, int32_t y, int32_t width, int32_t height, int32_t tail,
                      std::string_view line1, std::string_view line2, std::string_view line3, GridDrawList& list) {
  list = GridDrawList {};
  const float left = static_cast<float>(x);
  const float bottom = static_cast<float>(y);
  const float w = static_cast<float>(width);
  const float h = static_cast<float>(height);
  const float t = static_cast<float>(tail);
  auto at = [&](float dx, float dy) { return Point {left + dx, bottom + dy}; };

  std::array<Point, 3> triangle {};
  std::array<Point, 8> outline {};
  switch (side) {
    case BubbleTail::Down:
      triangle = {at(t, 0), at(t + 7, -10), at(t + 12, 0)};
      outline = {at(0, 0), at(t, 0), at(t + 7, -10), at(t + 12, 0), at(w, 0), at(w, h), at(0, h), at(0, 0)};
      break;
    case BubbleTail::Up:
      triangle = {at(t, h), at(t + 12, h), at(t + 7, h + 50)};
      outline = {at(0, 0), at(w, 0), at(w, h), at(t + 12, h), at(t + 7, h + 50), at(t, h), at(0, h), at(0, 0)};
      break;
    case BubbleTail::Right:
      triangle = {at(w, h - t - 12), at(w + 18, h - t - 7), at(w, h - t)};
      outline = {at(0, 0),     at(w, 0), at(w, h - t - 12), at(w + 18, h - t - 7),
                 at(w, h - t), at(w, h), at(0, h),          at(0, 0)};
      break;
  }

  // The box and its tail are translucent whatever the previous drawing left of the blending.
  list.state(GlSwitch::BlendOn);
  list.begin(GridCommandKind::Quads, -3.0f);
  for (Point p : {at(0, 0), at(w, 0), at(w, h), at(0, h)}) list.add(p.x, p.y, BubbleWhite);
  list.begin(GridCommandKind::Triangles, -3.0f);
  for (Point p : triangle) list.add(p.x, p.y, BubbleWhite);
  list.state(GlSwitch::BlendOff);

  if (!line1.empty()) {
    const std::string_view lines[3] = {line1, line2, line3};
    for (int32_t i = 0; i < 3; ++i) {
      if (lines[i].empty()) continue;
      const Point p = at(5, h - 20.0f * static_cast<float>(i + 1));
      list.textInFront(lines[i], p.x, p.y, BubbleText);
    }
  }

  list.begin(GridCommandKind::LineStrip, -2.0f);
  for (Point p : outline) list.add(p.x, p.y, BubbleOutline);
}

void introTextBoxList(int32_t x, int32_t y, int32_t width, int32_t height, std::string_view line1,
                      std::string_view line2, GridDrawList& list) {
  list = GridDrawList {};
  const float left = static_cast<float>(x);
  const float bottom = static_cast<float>(y);
  const float right = static_cast<float>(x + width);
  const float top = static_cast<float>(y + height);
  list.begin(GridCommandKind::Quads, -6.0f);
  list.add(left, bottom, BoxWhite);
  list.add(right, bottom, BoxWhite);
  list.add(right, top, BoxWhite);
  list.add(left, top, BoxWhite);
  // The lines stand at the depth of the bubbles' lines, in front of the mascot's body (-3, -4): the
  // mascot may pass in front of a box, never in front of its words.
  if (!line2.empty()) {
    list.largeTextAtDepth(line1, BoxLineDepth, left + 8, bottom + 35, BoxColour);
    list.largeTextAtDepth(line2, BoxLineDepth, left + 8, bottom + 10, BoxColour);
  } else {
    list.largeTextAtDepth(line1, BoxLineDepth, left + 8, bottom + 10, BoxColour);
  }
  list.begin(GridCommandKind::LineStrip, -5.0f, 5.0f);
  for (Point p :
       {Point {left, bottom}, Point {right, bottom}, Point {right, top}, Point {left, top}, Point {left, bottom}}) {
    list.add(p.x, p.y, BoxColour);
  }
}

void placedSpeechBubbleList(BubbleTail side, int32_t x, int32_t y, int32_t width, int32_t height, int32_t tail,
                            std::string_view line1, std::string_view line2, std::string_view line3,
                            GridDrawList& list) {
  const BubblePlacement placed = placeSpeechBubble(side, x, y, width, height, tail, line1, line2, line3);
  speechBubbleList(side, placed.x, placed.y, width, height, placed.tail, line1, line2, line3, list);
}

void placedIntroTextBoxList(int32_t x, int32_t y, int32_t width, int32_t height, std::string_view line1,
                            std::string_view line2, GridDrawList& list) {
  const BoxPlacement placed = placeIntroTextBox(x, y, width, height, line1, line2);
  introTextBoxList(placed.x, placed.y, width, height, line1, line2, list);
}

void drawSpeechBubbleTailDown(int32_t x, int32_t y, int32_t width, int32_t height, int32_t tail, std::string_view line1,
                              std::string_view line2, std::string_view line3) {
  drawListScene(DrawKind::BubbleDown, {x, y, width, height, tail}, {line1, line2, line3});
}

void drawSpeechBubbleTailUp(int32_t x, int32_t y, int32_t width, int32_t height, int32_t tail, std::string_view line1,
                            std::string_view line2, std::string_view line3) {
  drawListScene(DrawKind::BubbleUp, {x, y, width, height, tail}, {line1, line2, line3});
}

void drawSpeechBubbleTailRight(int32_t x, int32_t y, int32_t width, int32_t height, int32_t tail,
                               std::string_view line1, std::string_view line2, std::string_view line3) {
  drawListScene(DrawKind::BubbleRight, {x, y, width, height, tail}, {line1, line2, line3});
}

void drawIntroTextBox(int32_t x, int32_t y, int32_t width, int32_t height, std::string_view line1,
                      std::string_view line2) {
  drawListScene(DrawKind::TextBox, {x, y, width, height}, {line1, line2, ""});
}

}  // namespace intro
