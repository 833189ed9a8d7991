/*
 * Holds the loop animation's textures and draws pictures as textured quads. drawLoopAnimation maps
 * a frame to a picture index, and drawEllipse feeds forEachEllipsePoint's vertices into one line
 * loop.
 */
#include "frame/toolkit/drawing_helpers.h"

std::array<GLuint, LoopAnimationPictureCount> LoopAnimationPictures {};

void advanceAnimationTick(int32_t& tick) {
  ++tick;
  // The tick wraps from 189 back to 0, so it takes 190 values.
  if (tick >= AnimationTickPeriod) tick = 0;
}

int32_t loopAnimationPictureIndex(int32_t frame) {
  if (frame < 0) return -1;
  // For example, frame 40 shows picture 2.
  return frame % LoopAnimationPictureCount;
}

void drawPictureQuad(GLuint texture, double left, double bottom, double right, double top, double z, bool blend) {
  // A texture of 0 means the picture is not loaded yet.
  if (texture == 0) return;
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_CULL_FACE);
  if (blend) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  glAlphaFunc(GL_GREATER, 0.1f);
  glEnable(GL_ALPHA_TEST);
  // Counter-clockwise, so that the quad faces the viewer with culling on.
  glBegin(GL_QUADS);
  // The bottom edge takes texture row t = 1, which puts the picture's first row at the top.
  glTexCoord2f(0.0f, 1.0f);
  glVertex3d(left, bottom, z);
  glTexCoord2f(1.0f, 1.0f);
  glVertex3d(right, bottom, z);
  glTexCoord2f(1.0f, 0.0f);
  glVertex3d(right, top, z);
  glTexCoord2f(0.0f, 0.0f);
  glVertex3d(left, top, z);
  glEnd();
  glDisable(GL_ALPHA_TEST);
  // Blending is switched off here even when this call did not switch it on.
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
}

void drawLoopAnimation(int32_t frame) {
  const int32_t index = loopAnimationPictureIndex(frame);
  if (index < 0) return;
  glPushMatrix();
  glTranslatef(175.0f, 150.0f, 0.0f);
  // Under GL_MODULATE this alpha of 0.4 scales the picture's alpha, so with the test at 0.1 any
  // pixel whose alpha is 0.25 or less is dropped.
  glColor4f(1.0f, 1.0f, 1.0f, 0.4f);
  drawPictureQuad(LoopAnimationPictures[static_cast<size_t>(index)], -115, -50, 115, 50, -6, false);
  glPopMatrix();
}

void drawEllipse(int32_t centreX, int32_t centreY, int32_t segments, double radiusX, double radiusY,
                 int32_t lineWidth) {
  glLineWidth(static_cast<float>(lineWidth));
  glBegin(GL_LINE_LOOP);
  forEachEllipsePoint(centreX, centreY, segments, radiusX, radiusY,
                      [](EllipsePoint point) { glVertex3d(point.X, point.Y, 0.0); });
  glEnd();
  // The width goes back to 1 for later line drawing.
  glLineWidth(1.0f);
}
