/*
 * Immediate-mode OpenGL drawing for the introduction's scene calls: drawSceneCall dispatches on
 * the call's kind and reads its integer values and texts by position, such as v[0..3] as a
 * rectangle or v[6] as a colour or depth switch. Some helpers set their colour, but lineColour
 * keeps the current one for unknown codes and the preparation panel leaves black at half alpha for
 * the Text calls after it, so the order of calls in a scene matters. Widened lines are reset to
 * width 1 and the red band turns depth testing back on, while culling and the alpha test stay on
 * after a 54 picture.
 */
#include "intro/scene_drawing.h"

#include <GL/gl.h>

#include "frame/globals.h"
#include "frame/sound/staff_notation.h"
#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_drawing.h"
#include "frame/toolkit/widget_drawing.h"
#include "grid/marker_pictures.h"
#include "grid/pitch_cell_highlight.h"
#include "intro/demo_state.h"
#include "intro/introduction_pictures.h"
#include "intro/introduction_screen.h"

namespace intro {

namespace {

// Corners run counter-clockwise from bottom left, OpenGL's default front-facing winding.
void quad(double left, double bottom, double right, double top, double depth) {
  glBegin(GL_QUADS);
  glVertex3d(left, bottom, depth);
  glVertex3d(right, bottom, depth);
  glVertex3d(right, top, depth);
  glVertex3d(left, top, depth);
  glEnd();
}

void drawSeparatorLine() {
  glColor4f(1, 0, 1, 0.4f);
  glBegin(GL_LINES);
  glVertex3d(1, 101, -11);
  glVertex3d(1100, 101, -11);
  glEnd();
}

void drawNavigationPanel(int32_t kind) {
  // Other kinds draw nothing; kind 1 is the labelled panel from x 880, kind 2 a bare frame from x
  // 1040.
  if (kind != 1 && kind != 2) return;
  const double left = kind == 1 ? 880 : 1040;
  glColor4f(0.1f, 0.5f, 0.1f, 0.4f);
  if (kind == 1) drawText(LessonScreenFont, "Navigation:", 885, 77);
  // The strip repeats its first corner to close the frame.
  glBegin(GL_LINE_STRIP);
  glVertex3d(left, 70, -6);
  glVertex3d(1117, 70, -6);
  glVertex3d(1117, 22, -6);
  glVertex3d(left, 22, -6);
  glVertex3d(left, 70, -6);
  glEnd();
  glColor4f(0, 0, 0, 0.4f);
  if (kind == 1) {
    drawText(LessonScreenFont, "Change Topic ....", 885, 50);
    drawText(LessonScreenFont, "Quit Introduction", 885, 28);
  }
}

// The white panel; its texts follow as Text drawings in the colour left here.
void drawPreparationPanel() {
  glColor4f(1, 1, 1, 0.5f);
  quad(100, 230, 940, 650, -11);
  glColor4f(0, 0, 0, 0.5f);
}

void drawProgressBar(int32_t progress, int32_t of) {
  // The fill scales progress / of to the 250-unit track: 3 of 12 fills 62.5 units; of = 0 gives an
  // empty bar instead of a division by zero.
  const double width = of != 0 ? static_cast<double>(progress) / of * 250.0 : 0.0;
  glColor4f(0.5f, 0, 0.3f, 0.9f);
  quad(615, 100, 865, 120, -9);
  glColor4f(1, 0, 0.3f, 0.9f);
  quad(615, 100, 615 + width, 120, -6);
}

void drawImages54(uint32_t texture, int32_t x, int32_t y, double depth) {
  glPushMatrix();
  glTranslated(x, y, 0);
  glColor4f(1, 1, 1, 0.4f);
  // Texturing is turned off at the end, but culling and the alpha test stay on for whatever draws
  // next.
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_CULL_FACE);
  glEnable(GL_ALPHA_TEST);
  // Texels with alpha 0.1 or less are dropped, so the picture's transparent parts leave what lies
  // behind visible.
  glAlphaFunc(GL_GREATER, 0.1f);
  glBindTexture(GL_TEXTURE_2D, texture);
  glBegin(GL_QUADS);
  // Texture t runs from 1 at the bottom to 0 at the top, so texture row 0 lands on the top edge of
  // the 512 × 512 quad.
  glTexCoord2d(0, 1);
  glVertex3d(0, 0, depth);
  glTexCoord2d(1, 1);
  glVertex3d(512, 0, depth);
  glTexCoord2d(1, 0);
  glVertex3d(512, 512, depth);
  glTexCoord2d(0, 0);
  glVertex3d(0, 512, depth);
  glEnd();
  glDisable(GL_TEXTURE_2D);
  glPopMatrix();
}

// The colour codes of the arrows for the scenes' plain lines: 1 red, 4 the arrows' mauve; other
// codes keep the current colour.
void lineColour(int32_t colour) {
  // Red keeps the scenes' alpha 0.4, while the mauve is opaque.
  if (colour == 1) glColor4f(1, 0, 0, 0.4f);
  if (colour == 4) glColor4f(0.8f, 0.4f, 0.6f, 1);
}

void drawLine(int32_t colour, double x1, double y1, double x2, double y2, int32_t width, double depth) {
  lineColour(colour);
  glLineWidth(static_cast<float>(width));
  glBegin(GL_LINES);
  glVertex3d(x1, y1, depth);
  glVertex3d(x2, y2, depth);
  glEnd();
  // Width is reset so later lines draw at the default width.
  glLineWidth(1);
}

void drawLineRow(int32_t colour, int32_t x, int32_t stepThousandths, int32_t count, int32_t y1, int32_t y2) {
  lineColour(colour);
  glLineWidth(3);
  glBegin(GL_LINES);
  for (int32_t i = 0; i < count; ++i) {
    const double lineX = x + i * (stepThousandths / 1000.0);
    glVertex3d(lineX, y1, -6);
    glVertex3d(lineX, y2, -6);
  }
  glEnd();
  glLineWidth(1);
}

void drawRedBand(int32_t left, int32_t bottom, int32_t right, int32_t top) {
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_TEXTURE_2D);
  // Depth testing is off so the band shows over earlier drawing whatever its depth, then back on;
  // blending stays on and texturing off.
  glDisable(GL_DEPTH_TEST);
  glColor4f(1, 0, 0, 0.4f);
  quad(left, bottom, right, top, -6);
  glEnable(GL_DEPTH_TEST);
}

// The grid layout over the pitch board: thirteen columns and four rows of pitch locations.
void drawGridLayoutLines() {
  glColor4f(1, 0, 0, 0.4f);
  glLineWidth(4);
  glBegin(GL_LINES);
  for (int32_t i = 0; i <= 13; ++i) {
    // Fourteen vertical lines at x = 25 + 76.9 i bound 13 columns, the last at 1024.7, where the
    // horizontal lines end.
    const double x = 25 + 76.9 * i;
    glVertex3d(x, 54, -5);
    glVertex3d(x, 659, -5);
  }
  for (int32_t j = 0; j <= 4; ++j) {
    const double y = 54 + 151.25 * j;
    glVertex3d(25, y, -5);
    glVertex3d(1024.7, y, -5);
  }
  glEnd();
  glLineWidth(1);
}

void drawRedFrame(int32_t left, int32_t bottom, int32_t right, int32_t top) {
  glColor4f(1, 0, 0, 0.4f);
  glLineWidth(5);
  glBegin(GL_LINE_STRIP);
  glVertex3d(left, bottom, -4);
  glVertex3d(right, bottom, -4);
  glVertex3d(right, top, -4);
  glVertex3d(left, top, -4);
  glVertex3d(left, bottom, -4);
  glEnd();
  glLineWidth(1);
}

// The accepted range of a distance: a translucent red band over the strip of the distance arrows.
void drawRangeBand(int32_t left, int32_t right) {
  drawRedBand(left, 400, right, 480);
  // Unlike a plain red band, the range band turns blending off again.
  glDisable(GL_BLEND);
}

}  // namespace

// The plain picture is entry 1 at depth -8; a choice uses entry 2 for kind 1, entry 3 for any
// other kind, at -6.
void drawImages54Picture(int32_t x, int32_t y) { drawImages54(IntroImages54Textures[1], x, y, -8); }

void drawImages54Choice(int32_t x, int32_t y, int32_t kind) {
  drawImages54(IntroImages54Textures[kind == 1 ? 2 : 3], x, y, -6);
}

void drawSceneCall(const DrawCall& call) {
  const auto& v = call.values;
  switch (call.kind) {
    case DrawKind::SeparatorLine: drawSeparatorLine(); break;
    case DrawKind::NavigationPanel: drawNavigationPanel(v[0]); break;
    case DrawKind::NavigationButtons:
      drawWidget(PreviousChapterButton);
      drawWidget(NextChapterButton);
      drawWidget(QuitIntroductionButton);
      break;
    case DrawKind::NarrowStatusBar: drawNarrowStatusBar(v[0], call.texts[0]); break;
    case DrawKind::LoopAnimation: drawLoopAnimation(v[0]); break;
    case DrawKind::PreparationPanel: drawPreparationPanel(); break;
    case DrawKind::PopupList: drawPopupList(); break;
    case DrawKind::ProgressBar: drawProgressBar(v[0], v[1]); break;
    case DrawKind::Text: drawText(v[0], call.texts[0], v[1], v[2]); break;
    case DrawKind::LargeText:
      // Only v[2] = 1 sets black; other values keep the current colour.
      if (v[2] == 1) glColor4f(0, 0, 0, 0.4f);
      drawLargeText(LessonScreenFont, call.texts[0], v[0], v[1]);
      break;
    case DrawKind::Ellipse:
      // v[6] = 1 draws the ellipse blue, any other value red.
      if (v[6] == 1) {
        glColor4f(0, 0, 1, 0.4f);
      } else {
        glColor4f(1, 0, 0, 0.4f);
      }
      drawEllipse(v[0], v[1], v[2], v[3], v[4], v[5]);
      break;
    case DrawKind::Arrow:
      // v[6] = 0 uses the plain arrow; any other value is passed on as the arrow's depth.
      if (v[6] == 0) {
        drawArrow(v[0], v[1], v[2], v[3], v[4], v[5]);
      } else {
        drawArrowAtDepth(v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
      }
      break;
    case DrawKind::Picture54: drawImages54Picture(v[0], v[1]); break;
    case DrawKind::Picture54Choice: drawImages54Choice(v[0], v[1], v[2]); break;
    case DrawKind::AreaMarker: drawAreaMarker(introductionGridOwner(), v[0], v[1], v[2]); break;
    case DrawKind::Line: drawLine(v[0], v[1], v[2], v[3], v[4], v[5], v[6]); break;
    case DrawKind::LineRow: drawLineRow(v[0], v[1], v[2], v[3], v[4], v[5]); break;
    case DrawKind::RedFrame: drawRedFrame(v[0], v[1], v[2], v[3]); break;
    case DrawKind::RangeBand: drawRangeBand(v[0], v[1]); break;
    case DrawKind::CellRange:
      // Cells v[0]..v[1] inclusive are highlighted one by one; v[1] < v[0] highlights none.
      for (int32_t cell = v[0]; cell <= v[1]; ++cell)
        drawPitchCellHighlight(introductionGridOwner(), cell, 2, v[2], v[3], 0);
      break;
    case DrawKind::RedBand: drawRedBand(v[0], v[1], v[2], v[3]); break;
    case DrawKind::GridLayoutLines: drawGridLayoutLines(); break;
    default: break;  // the list scenes are drawn from their lists (intro/scene_lists.h)
  }
}

}  // namespace intro
