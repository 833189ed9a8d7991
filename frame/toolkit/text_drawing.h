#pragma once
// Text drawing with GLUT's bitmap fonts at a raster position in window pixels (origin bottom left;
// x, y give the left end of the baseline). The text colour is whatever colour the caller set last.
// Texts are at most 255 characters.
//
// Fonts are chosen by number: 2 is the 9 x 15 font (captions, status bar, almost all screen
// texts), 5 is Times Roman 24 (large headings).

#include <cstdint>
#include <string_view>

inline constexpr int32_t OrdinaryFont = 2;
inline constexpr int32_t LargeFont = 5;

// The freeglut font handle of a font number: 2 = 9 x 15, 3 = 8 x 13, 4 = Times Roman 10,
// 5 = Times Roman 24, 6 = Helvetica 10, 7 = Helvetica 12, 8 = Helvetica 18. The stroke fonts 0
// and 1 and unknown numbers give the 9 x 15 font: every text routine draws bitmap characters.
void* bitmapFontHandle(int32_t font);

// Whether a text anchored at (x, y) is left out by the routines that respect the open popup list.
bool textHiddenByPopup(double x, double y);

// depth -5, hidden under the open popup list
void drawText(int32_t font, std::string_view text, double x, double y);
// depth -11, hidden under the open popup list
void drawTextBehind(int32_t font, std::string_view text, double x, double y);
// Times Roman 24 whatever the font argument, depth -5, hidden under the open popup list
void drawLargeText(int32_t font, std::string_view text, double x, double y);
// Times Roman 24 whatever the font argument, at the given depth, never hidden
void drawLargeTextAtDepth(int32_t font, std::string_view text, int32_t depth, double x, double y);
// depth -2, never hidden
void drawTextInFront(int32_t font, std::string_view text, double x, double y);
// count underscores (an empty input line), depth -5, never hidden; count <= 0 draws nothing
void drawUnderscores(int32_t font, int32_t count, double x, double y);
