/*
 * Draws line strips in immediate-mode OpenGL and ends these screens' frames, so a hook can see the
 * finished picture before the buffers swap.
 */
#include "test/results_drawing.h"

#include <GL/freeglut.h>
#include <GL/gl.h>

void drawLineStrip(const DrawColour& colour, std::initializer_list<LinePoint> points) {
  // Switched off so that a texture left enabled by earlier drawing does not colour the lines.
  glDisable(GL_TEXTURE_2D);
  setColour(colour);
  glBegin(GL_LINE_STRIP);
  for (const LinePoint& p : points) glVertex3d(p.X, p.Y, -6.0);
  glEnd();
}

void (*StatisticsFrameDrawn)() = nullptr;

void showStatisticsFrame() {
  glFlush();
  if (StatisticsFrameDrawn) StatisticsFrameDrawn();
  glutSwapBuffers();
}
