#pragma once
// What the screens draw around their widgets: coloured texts, lines, outlines, filled rectangles,
// the product heading with its rule and the control box at the bottom right. Lines and outlines
// are drawn at depth -6 unless a depth is given, under the texts at -5; texturing is turned off
// for them.

#include <cstdint>
#include <initializer_list>
#include <string_view>

// The drawing colour (red, green, blue, alpha).
struct DrawColour {
  float R, G, B, A;
  bool operator==(const DrawColour&) const = default;
};
inline constexpr DrawColour HeadingBlack {0.0f, 0.0f, 0.0f, 0.4f};
inline constexpr DrawColour PanelBlack {0.0f, 0.0f, 0.0f, 0.5f};
inline constexpr DrawColour BoxGreen {0.1f, 0.5f, 0.1f, 0.4f};
inline constexpr DrawColour RuleOlive {0.5f, 0.5f, 0.1f, 0.4f};
inline constexpr DrawColour LineRed {1.0f, 0.0f, 0.0f, 0.4f};
inline constexpr DrawColour PanelWhite {1.0f, 1.0f, 1.0f, 0.5f};

inline constexpr double ScreenLineDepth = -6;

// Makes the colour the current drawing colour.
void setColour(const DrawColour& colour);

// A text in the given font and colour (drawText: depth -5).
void drawColouredText(int32_t font, const DrawColour& colour, std::string_view text, double x, double y);

// A line from (x1, y1) to (x2, y2).
void drawLine(const DrawColour& colour, double x1, double y1, double x2, double y2, double z = ScreenLineDepth);

struct LinePoint {
  double X, Y;
};

// One connected line strip through the points.
void drawLineStrip(const DrawColour& colour, std::initializer_list<LinePoint> points, double z = ScreenLineDepth);

// A closed rectangle outline.
void drawOutline(const DrawColour& colour, double left, double bottom, double right, double top,
                 double z = ScreenLineDepth);

// A filled rectangle.
void drawFilledRectangle(const DrawColour& colour, double left, double bottom, double right, double top, double z);

// The white translucent panel that holds a screen's text, at depth -11.
void drawTextPanel(double left, double bottom, double right, double top);

// The progress bar of the waiting screens, y 100 to 120: its dark track from left to right at
// depth -9 and the bright bar from left to `end` at -6.
void drawProgressBar(double left, double right, double end);

// The heading text at (130, 680) and the olive rule under it from x 25 to 985 at y 675.
void drawProductHeading(int32_t font, std::string_view heading, const DrawColour& colour = HeadingBlack);

// The control box: "Control:" at (350, 185), its outline 345..983 x 130..178, and the line that
// explains the box's button at (350, 158).
void drawControlBox(int32_t font, std::string_view buttonLine);
