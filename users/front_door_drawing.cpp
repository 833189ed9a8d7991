/*
 * Small OpenGL drawing helpers that several screens share: coloured text, the heading rule, closed
 * outlines and the control box, each of which sets the current colour before drawing.
 */
#include "users/front_door_drawing.h"

#include <GL/gl.h>

#include "frame/toolkit/text_drawing.h"

namespace {

// Lines are drawn at depth -6, one unit away from the text's -5.
constexpr double LineDepth = -6;

}  // namespace

void setColour(const DrawColour& colour) { glColor4f(colour.R, colour.G, colour.B, colour.A); }

void drawColouredText(int32_t font, const DrawColour& colour, std::string_view text, double x, double y) {
  setColour(colour);
  drawText(font, text, x, y);
}

void drawProductHeading(int32_t font, std::string_view heading) {
  drawColouredText(font, HeadingBlack, heading, 130, 680);
  // Texturing is turned off so the rule and the outlines show in plain colour.
  glDisable(GL_TEXTURE_2D);
  setColour(RuleOlive);
  glBegin(GL_LINES);
  glVertex3d(25, 675, LineDepth);
  glVertex3d(985, 675, LineDepth);
  glEnd();
}

void drawOutline(const DrawColour& colour, int32_t left, int32_t bottom, int32_t right, int32_t top) {
  glDisable(GL_TEXTURE_2D);
  setColour(colour);
  glBegin(GL_LINE_STRIP);
  glVertex3d(left, bottom, LineDepth);
  glVertex3d(right, bottom, LineDepth);
  glVertex3d(right, top, LineDepth);
  glVertex3d(left, top, LineDepth);
  // The fifth vertex repeats the first to close the strip.
  glVertex3d(left, bottom, LineDepth);
  glEnd();
}

void drawControlBox(int32_t font, std::string_view buttonLine) {
  drawColouredText(font, BoxGreen, "Control:", 350, 185);
  drawOutline(BoxGreen, 345, 130, 983, 178);
  drawColouredText(font, HeadingBlack, buttonLine, 350, 158);
}
