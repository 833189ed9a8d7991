#include "intro/speech_bubbles.h"

#include <array>

#include "intro/scene_lists.h"

namespace intro {

namespace {

constexpr Rgba BubbleWhite {1.0f, 1.0f, 1.0f, 0.5f};
constexpr Rgba BubbleText {0.0f, 0.0f, 1.0f, 0.5f};
constexpr Rgba BubbleOutline {0.0f, 0.0f, 0.0f, 0.5f};
constexpr Rgba BoxWhite {1.0f, 1.0f, 1.0f, 0.9f};
constexpr Rgba BoxColour {0.8f, 0.4f, 0.6f, 1.0f};

struct Point {
  float x;
  float y;
};

}  // namespace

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
  if (!line2.empty()) {
    list.text(line1, true, left + 8, bottom + 35, BoxColour);
    list.text(line2, true, left + 8, bottom + 10, BoxColour);
  } else {
    list.text(line1, true, left + 8, bottom + 10, BoxColour);
  }
  list.begin(GridCommandKind::LineStrip, -5.0f, 5.0f);
  for (Point p :
       {Point {left, bottom}, Point {right, bottom}, Point {right, top}, Point {left, top}, Point {left, bottom}}) {
    list.add(p.x, p.y, BoxColour);
  }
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
