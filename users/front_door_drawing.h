#pragma once
// What the user selection screen and the about box draw alike: the product heading with its rule,
// outlined boxes, and the control box at the bottom right.

#include <cstdint>
#include <string_view>

// The drawing colour (red, green, blue, alpha).
struct DrawColour {
  float R, G, B, A;
};
inline constexpr DrawColour HeadingBlack {0.0f, 0.0f, 0.0f, 0.4f};
inline constexpr DrawColour PanelBlack {0.0f, 0.0f, 0.0f, 0.5f};
inline constexpr DrawColour BoxGreen {0.1f, 0.5f, 0.1f, 0.4f};
inline constexpr DrawColour RuleOlive {0.5f, 0.5f, 0.1f, 0.4f};

// Makes the colour the current drawing colour.
void setColour(const DrawColour& colour);

// A text in the given font and colour (drawText: depth -5).
void drawColouredText(int32_t font, const DrawColour& colour, std::string_view text, double x, double y);

// The heading text at (130, 680) and the rule under it from x 25 to 985 at y 675.
void drawProductHeading(int32_t font, std::string_view heading);

// A closed outline at depth -6.
void drawOutline(const DrawColour& colour, int32_t left, int32_t bottom, int32_t right, int32_t top);

// The control box: "Control:" at (350, 185), its outline 345..983 x 130..178, and the line that
// explains the box's button at (350, 158).
void drawControlBox(int32_t font, std::string_view buttonLine);
