/*
 * Maps font numbers to freeglut bitmap fonts and draws texts at a raster position and depth, each
 * cut to 255 characters. The routines differ only in font choice, depth, and whether a text whose
 * anchor lies under the open popup list is skipped.
 */
#include "frame/toolkit/text_drawing.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <algorithm>
#include <array>
#include <string>

#include "frame/toolkit/popup_list.h"

namespace {

constexpr size_t TextCapacity = 255;

void drawBitmapText(void* font, std::string_view text, double x, double y, int32_t depth) {
  glDisable(GL_TEXTURE_2D);
  // The depth is passed as the raster z, so the depth test orders texts against the lines and
  // panels.
  glRasterPos3f(static_cast<float>(x), static_cast<float>(y), static_cast<float>(depth));
  for (char c : text.substr(0, TextCapacity)) {
    glutBitmapCharacter(font, static_cast<unsigned char>(c));
  }
}

void drawRespectingPopup(void* font, std::string_view text, double x, double y, int32_t depth) {
  // Only the anchor point is tested: a text that starts beside the list but runs under it is still
  // drawn.
  if (textHiddenByPopup(x, y)) return;
  drawBitmapText(font, text, x, y, depth);
}

}  // namespace

void* bitmapFontHandle(int32_t font) {
  // Entries 0 and 1 are also 9 x 15, so every number maps to a bitmap font.
  static const std::array<void*, 9> Handles {
      GLUT_BITMAP_9_BY_15,      GLUT_BITMAP_9_BY_15,        GLUT_BITMAP_9_BY_15,
      GLUT_BITMAP_8_BY_13,      GLUT_BITMAP_TIMES_ROMAN_10, GLUT_BITMAP_TIMES_ROMAN_24,
      GLUT_BITMAP_HELVETICA_10, GLUT_BITMAP_HELVETICA_12,   GLUT_BITMAP_HELVETICA_18,
  };
  // Negative numbers and numbers from 9 up fall back to 9 x 15.
  if (font < 0 || font >= static_cast<int32_t>(Handles.size())) return GLUT_BITMAP_9_BY_15;
  return Handles[static_cast<size_t>(font)];
}

bool textHiddenByPopup(double x, double y) { return popupCovers(x, y); }

void drawText(int32_t font, std::string_view text, double x, double y) {
  drawRespectingPopup(bitmapFontHandle(font), text, x, y, -5);
}

void drawTextBehind(int32_t font, std::string_view text, double x, double y) {
  drawRespectingPopup(bitmapFontHandle(font), text, x, y, -11);
}

// The font argument is ignored, and LargeFont is always used.
void drawLargeText(int32_t, std::string_view text, double x, double y) {
  drawRespectingPopup(bitmapFontHandle(LargeFont), text, x, y, -5);
}

void drawLargeTextAtDepth(int32_t, std::string_view text, int32_t depth, double x, double y) {
  drawBitmapText(bitmapFontHandle(LargeFont), text, x, y, depth);
}

void drawTextInFront(int32_t font, std::string_view text, double x, double y) {
  drawBitmapText(bitmapFontHandle(font), text, x, y, -2);
}

void drawUnderscores(int32_t font, int32_t count, double x, double y) {
  if (count <= 0) return;
  // The count is capped at 255, so asking for 300 draws 255 underscores.
  const std::string underscores(std::min(static_cast<size_t>(count), TextCapacity), '_');
  drawBitmapText(bitmapFontHandle(font), underscores, x, y, -5);
}
