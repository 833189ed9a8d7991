/*
 * Draws text as strokes. Each character maps to a glyph made of polylines on a grid where capitals
 * are 10 units high, built from point lists and arcs. drawStrokeText scales, aligns and flips
 * those polylines into canvas points and turns each one into a stroke shape. strokeTextWidth
 * measures with the same advances and gaps, so the alignment matches what is drawn. Characters
 * without a glyph draw as a box outline.
 */
#include "media/stroke_font.h"

#include <cmath>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Glyphs are designed on a grid with the baseline at y 0 and capitals 10 high, y upward.
struct Glyph {
  // Horizontal space the glyph takes, in grid units. Both text functions add a 2-unit gap after
  // each glyph.
  double advance;
  std::vector<std::vector<Point>> strokes;
};

// Turns a flat list x0, y0, x1, y1, ... into points. The list must hold an even count, because
// each step reads two values.
std::vector<Point> pts(std::initializer_list<double> xy) {
  std::vector<Point> points;
  for (auto it = xy.begin(); it != xy.end(); it += 2) points.push_back({*it, *(it + 1)});
  return points;
}

// An arc on the glyph grid (y upward), angles in degrees counter-clockwise.
std::vector<Point> garc(double cx, double cy, double rx, double ry, double a0, double a1) {
  std::vector<Point> points;
  // Always 17 points. When a1 is below a0 the angles run clockwise: 160 to -30, for example, makes
  // the top of '2'.
  const int32_t segments = 16;
  for (int32_t i = 0; i <= segments; ++i) {
    const double a = (a0 + (a1 - a0) * i / segments) * Pi / 180;
    points.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
  }
  return points;
}

// Appends b to a copy of a, so several arcs and lines form one continuous stroke.
std::vector<Point> join(std::vector<Point> a, const std::vector<Point>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Builds the glyph anew on each call. Unknown characters, which include most small letters, fall
// to the default closed rectangle, 6 wide and 10 high.
Glyph glyphOf(char c) {
  switch (c) {
    case ' ': return {4, {}};
    case '0': return {7, {garc(3, 5, 3, 5, 0, 360)}};
    case '1': return {5, {pts({0.5, 8, 2.5, 10, 2.5, 0}), pts({0.5, 0, 4.5, 0})}};
    case '2': return {7, {join(garc(3, 7, 3, 3, 160, -30), pts({0, 0, 6, 0}))}};
    case '3': return {7, {garc(3, 7.5, 2.7, 2.5, 150, -90), garc(3, 2.7, 3, 2.7, 90, -150)}};
    case '4': return {7, {pts({4.5, 0, 4.5, 10, 0, 3, 6, 3})}};
    case '5': return {7, {join(pts({5.5, 10, 1, 10, 0.5, 5.6}), garc(3, 3.2, 3, 3.2, 130, -150))}};
    // The lower loop runs from 180 to 540 degrees: one full turn that starts and ends at the left,
    // where the upper arc joins it.
    case '6': return {7, {join(garc(3.2, 6, 3, 4, 60, 180), garc(3, 3, 3, 3, 180, 540))}};
    case '7': return {7, {pts({0, 10, 6, 10, 2, 0})}};
    case '8': return {7, {garc(3, 7.6, 2.5, 2.4, 0, 360), garc(3, 2.7, 3, 2.7, 0, 360)}};
    case '9': return {7, {join(garc(3, 7, 3, 3, 0, 360), garc(2.8, 4, 3.2, 4, 0, -120))}};
    case 'A': return {7, {pts({0, 0, 3, 10, 6, 0}), pts({1.1, 3.5, 4.9, 3.5})}};
    case 'B':
      return {7,
              {join(join(pts({2.5, 5.2, 0, 5.2, 0, 10, 3, 10}), garc(3, 7.6, 2.5, 2.4, 90, -90)),
                    join(garc(3.2, 2.6, 2.8, 2.6, 90, -90), pts({0, 0, 0, 5.2})))}};
    case 'C': return {7, {garc(3.5, 5, 3.5, 5, 45, 315)}};
    case 'D': return {7, {join(pts({0, 0, 0, 10, 2, 10}), join(garc(2, 5, 4, 5, 90, -90), pts({0, 0})))}};
    case 'E': return {6, {pts({5.5, 10, 0, 10, 0, 0, 5.5, 0}), pts({0, 5, 4, 5})}};
    case 'F': return {6, {pts({5.5, 10, 0, 10, 0, 0}), pts({0, 5, 4, 5})}};
    case 'G': return {7, {join(garc(3.5, 5, 3.5, 5, 45, 360), pts({7, 5, 4, 5}))}};
    case 'H': return {7, {pts({0, 0, 0, 10}), pts({6, 0, 6, 10}), pts({0, 5, 6, 5})}};
    case 'I': return {3, {pts({1, 0, 1, 10})}};
    case 'J': return {6, {join(pts({5, 10, 5, 3}), garc(2.5, 3, 2.5, 3, 0, -180))}};
    case 'K': return {7, {pts({0, 0, 0, 10}), pts({6, 10, 0, 3.5}), pts({2, 5.5, 6, 0})}};
    case 'L': return {6, {pts({0, 10, 0, 0, 5.5, 0})}};
    case 'M': return {8, {pts({0, 0, 0, 10, 4, 3, 8, 10, 8, 0})}};
    case 'N': return {7, {pts({0, 0, 0, 10, 6, 0, 6, 10})}};
    case 'O': return {8, {garc(4, 5, 4, 5, 0, 360)}};
    case 'P': return {7, {join(pts({0, 0, 0, 10, 3, 10}), join(garc(3, 7.4, 3, 2.6, 90, -90), pts({0, 4.8})))}};
    case 'Q': return {8, {garc(4, 5, 4, 5, 0, 360), pts({4.5, 2.5, 8, -0.5})}};
    case 'R':
      return {
          7,
          {join(pts({0, 0, 0, 10, 3, 10}), join(garc(3, 7.4, 3, 2.6, 90, -90), pts({0, 4.8}))), pts({2.8, 4.8, 6, 0})}};
    case 'S': return {7, {join(garc(3, 7.5, 3, 2.5, 30, 270), garc(3, 2.5, 3, 2.5, 90, -150))}};
    case 'T': return {7, {pts({0, 10, 6, 10}), pts({3, 10, 3, 0})}};
    case 'U': return {7, {join(join(pts({0, 10, 0, 3}), garc(3, 3, 3, 3, 180, 360)), pts({6, 10}))}};
    case 'V': return {7, {pts({0, 10, 3, 0, 6, 10})}};
    case 'W': return {9, {pts({0, 10, 2, 0, 4.5, 8, 7, 0, 9, 10})}};
    case 'X': return {7, {pts({0, 0, 6, 10}), pts({0, 10, 6, 0})}};
    case 'Y': return {7, {pts({0, 10, 3, 5, 6, 10}), pts({3, 5, 3, 0})}};
    case 'Z': return {7, {pts({0, 10, 6, 10, 0, 0, 6, 0})}};
    case 'b': return {6, {pts({0, 11, 0, 0}), garc(2.3, 2.6, 2.3, 2.6, 0, 360)}};
    case 'm':
      return {9,
              {pts({0, 0, 0, 6.5}), join(garc(2, 4.5, 2, 2, 180, 0), pts({4, 0})),
               join(garc(6, 4.5, 2, 2, 180, 0), pts({8, 0}))}};
    case '#':
      return {7, {pts({2, -0.5, 2.6, 10}), pts({4.2, -0.5, 4.8, 10}), pts({0, 3, 6.5, 3.5}), pts({0, 6.5, 6.5, 7})}};
    case '+': return {7, {pts({0, 5, 6, 5}), pts({3, 2, 3, 8})}};
    case '-': return {6, {pts({0.5, 5, 5, 5})}};
    case '=': return {7, {pts({0.5, 3.5, 5.5, 3.5}), pts({0.5, 6.5, 5.5, 6.5})}};
    // Dots are strokes only 0.01 long, so the stroke's round caps alone make the visible dot.
    case '.': return {3, {pts({1, 0, 1, 0.01})}};
    case ':': return {3, {pts({1, 0, 1, 0.01}), pts({1, 6, 1, 6.01})}};
    case '!': return {3, {pts({1, 10, 1, 3}), pts({1, 0, 1, 0.01})}};
    case '?': return {7, {join(garc(3, 7, 3, 3, 160, -60), pts({3, 3})), pts({3, 0, 3, 0.01})}};
    case '/': return {6, {pts({0, -0.5, 5, 10.5})}};
    case '(': return {4, {garc(4, 5, 3, 6, 120, 240)}};
    case ')': return {4, {garc(0, 5, 3, 6, 60, -60)}};
    default: return {7, {pts({0, 0, 6, 0, 6, 10, 0, 10, 0, 0})}};
  }
}

}  // namespace

// Each glyph counts its advance plus a 2-unit gap, and the trailing gap is removed. For "10":
// (5+2) + (7+2) - 2 = 14 units, which is 28 pixels at height 20. Empty text measures 0.
double strokeTextWidth(std::string_view text, double height) {
  double units = 0;
  for (char c : text) units += glyphOf(c).advance + 2;
  if (!text.empty()) units -= 2;
  return units * height / 10;
}

void drawStrokeText(Canvas& canvas, std::string_view text, double x, double y, double height, double weight,
                    Rgba colour, TextAlign align) {
  const double width = strokeTextWidth(text, height);
  // Alignment shifts by the full measured width, so with Centre the given x ends up at the middle
  // of the drawn text.
  if (align == TextAlign::Centre) x -= width / 2;
  if (align == TextAlign::Right) x -= width;
  const double scale = height / 10;
  std::vector<Shape> strokes;
  for (char c : text) {
    const Glyph glyph = glyphOf(c);
    for (const std::vector<Point>& line : glyph.strokes) {
      std::vector<Point> placed;
      // Glyph y points upward, so it is subtracted from the baseline; the top of a capital lands
      // at y - height.
      for (const Point& p : line) placed.push_back({x + p.x * scale, y - p.y * scale});
      strokes.push_back(stroke(placed, weight));
    }
    // Advances by the same advance plus gap that strokeTextWidth counts.
    x += (glyph.advance + 2) * scale;
  }
  // All strokes are united into one shape and painted once, so overlapping strokes receive the
  // colour once. Text with no strokes, such as only spaces, paints nothing.
  if (!strokes.empty()) canvas.paint(unionOf(strokes), colour);
}
