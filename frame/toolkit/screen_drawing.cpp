/*
 * Wraps immediate-mode OpenGL drawing around a DrawColour: every shape helper first switches
 * texturing off, sets the colour, then emits its vertices at the given depth, and texturing stays
 * off afterwards. The fixed-layout helpers at the end place headings, bars and boxes at set window
 * coordinates.
 */
#include "frame/toolkit/screen_drawing.h"

#include <GL/gl.h>

#include "frame/toolkit/text_drawing.h"

void setColour(const DrawColour& colour) { glColor4f(colour.R, colour.G, colour.B, colour.A); }

void drawColouredText(int32_t font, const DrawColour& colour, std::string_view text, double x, double y) {
  setColour(colour);
  // drawText draws in the current GL colour, so the colour must be set first.
  drawText(font, text, x, y);
}

void drawLine(const DrawColour& colour, double x1, double y1, double x2, double y2, double z) {
  glDisable(GL_TEXTURE_2D);
  setColour(colour);
  glBegin(GL_LINES);
  glVertex3d(x1, y1, z);
  glVertex3d(x2, y2, z);
  glEnd();
}

void drawLineStrip(const DrawColour& colour, std::initializer_list<LinePoint> points, double z) {
  glDisable(GL_TEXTURE_2D);
  setColour(colour);
  glBegin(GL_LINE_STRIP);
  for (const LinePoint& p : points) glVertex3d(p.X, p.Y, z);
  glEnd();
}

void drawOutline(const DrawColour& colour, double left, double bottom, double right, double top, double z) {
  // Five points, with the first repeated at the end, so the strip closes the rectangle.
  drawLineStrip(colour, {{left, bottom}, {right, bottom}, {right, top}, {left, top}, {left, bottom}}, z);
}

void drawFilledRectangle(const DrawColour& colour, double left, double bottom, double right, double top, double z) {
  glDisable(GL_TEXTURE_2D);
  setColour(colour);
  glBegin(GL_QUADS);
  glVertex3d(left, bottom, z);
  glVertex3d(right, bottom, z);
  glVertex3d(right, top, z);
  glVertex3d(left, top, z);
  glEnd();
}

void drawTextPanel(double left, double bottom, double right, double top) {
  // Drawn at depth -11, behind the other shapes drawn here.
  drawFilledRectangle(PanelWhite, left, bottom, right, top, -11);
}

void drawProgressBar(double left, double right, double end) {
  // The dark track spans the full width at depth -9; the bright fill from left to end lies in
  // front of it at -6, both from y 100 to 120.
  drawFilledRectangle(DrawColour {0.5f, 0.0f, 0.3f, 0.9f}, left, 100, right, 120, -9);
  drawFilledRectangle(DrawColour {1.0f, 0.0f, 0.3f, 0.9f}, left, 100, end, 120, -6);
}

void drawProductHeading(int32_t font, std::string_view heading, const DrawColour& colour) {
  drawColouredText(font, colour, heading, 130, 680);
  // The rule is drawn five pixels below the heading's baseline, across the width of the screen.
  drawLine(RuleOlive, 25, 675, 985, 675);
}

void drawControlBox(int32_t font, std::string_view buttonLine) {
  drawColouredText(font, BoxGreen, "Control:", 350, 185);
  // The outline sits just below the caption and holds the button line at y 158.
  drawOutline(BoxGreen, 345, 130, 983, 178);
  drawColouredText(font, HeadingBlack, buttonLine, 350, 158);
}
