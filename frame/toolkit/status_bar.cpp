/*
 * Holds the shared Alert, tool-tip and prompt lines and turns them, together with a screen's
 * picture number and status text, into a StatusBarLayout that drawLayout then draws relative to
 * the panel origin. The layout reads the lines as they are at draw time, so any handler's change
 * shows on the next frame. setAlert caps each of the three Alert lines at 255 characters and
 * traces only real changes.
 */
#include "frame/toolkit/status_bar.h"

#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/text_drawing.h"
#include "frame/trace.h"

std::string AlertLine1;
std::string AlertLine2;
std::string AlertLine3;
std::string ToolTipLine;
std::string PromptLine;
int32_t AlertFollowUp = 0;

std::array<GLuint, StatusBarPictureCount> StatusBarPictures {};

namespace {

constexpr size_t LineCapacity = 255;

// Empty texts are skipped, so RowCount counts shown rows. At most five rows are added (the Alert
// layout adds four; the status layout adds the status text, tool-tip, prompt and two help lines),
// which fits Rows.
void addRow(StatusBarLayout& layout, std::string_view text, int32_t y) {
  if (text.empty()) return;
  layout.Rows[static_cast<size_t>(layout.RowCount++)] = StatusBarRow {text, y};
}

void addAlertRows(StatusBarLayout& layout) {
  // The rows are 15 pixels apart: 68, 53, 38 and 23.
  addRow(layout, AlertLine1, 68);
  addRow(layout, AlertLine2, 53);
  addRow(layout, AlertLine3, 38);
  addRow(layout, AlertDismissHint, 23);
}

// The status text, then the tool-tip and the prompt on the rows 48 and 33 (each only when not
// empty), then the help lines shifted down one row for each of those shown.
void addStatusRows(StatusBarLayout& layout, std::string_view statusText) {
  addRow(layout, statusText, 68);
  int32_t shown = 0;
  // For example, with a tool-tip and no prompt, the tool-tip sits at 48, shown becomes 1, and the
  // help lines move to 33 and 18.
  for (const std::string* line : {&ToolTipLine, &PromptLine}) {
    if (line->empty()) continue;
    addRow(layout, *line, 48 - 15 * shown);
    ++shown;
  }
  addRow(layout, AlertLine2, 48 - 15 * shown);
  addRow(layout, AlertLine3, 33 - 15 * shown);
}

void drawFrame(int32_t frame, int32_t right) {
  if (frame == StatusFrameNone) return;
  glDisable(GL_TEXTURE_2D);
  glBegin(GL_LINE_STRIP);
  // The red frame runs along the top, down the right side and along the bottom. The black frame
  // runs along the top and right side to y 62, back along a rule at y 62, then down the left edge
  // of the texts to 0.
  if (frame == StatusFrameRed) {
    glColor4f(1.0f, 0.0f, 0.0f, 0.4f);
    glVertex3i(124, 82, -6);
    glVertex3i(right, 82, -6);
    glVertex3i(right, 0, -6);
    glVertex3i(124, 0, -6);
  } else {
    glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
    glVertex3i(124, 82, -6);
    glVertex3i(right, 82, -6);
    glVertex3i(right, 62, -6);
    glVertex3i(124, 62, -6);
    glVertex3i(124, 0, -6);
  }
  glEnd();
}

void drawLayout(const StatusBarLayout& layout) {
  glPushMatrix();
  // Translating to (12, 12) lets every frame, picture and row use coordinates relative to the
  // panel.
  glTranslatef(static_cast<float>(StatusBarOriginX), static_cast<float>(StatusBarOriginY), 0.0f);
  drawFrame(layout.Frame, layout.RightEdge);
  // Out-of-range picture numbers draw no picture but keep their rows.
  if (layout.PictureNo >= 0 && layout.PictureNo < StatusBarPictureCount) {
    glColor4f(1.0f, 1.0f, 1.0f, 0.4f);
    drawPictureQuad(StatusBarPictures[static_cast<size_t>(layout.PictureNo)], 0, 0, StatusBarPictureWidth,
                    StatusBarPictureHeight, -6, false);
  }
  glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
  for (int32_t i = 0; i < layout.RowCount; ++i) {
    const StatusBarRow& row = layout.Rows[static_cast<size_t>(i)];
    // The rows go through drawText, so a row whose anchor lies under the open popup list is
    // skipped.
    drawText(OrdinaryFont, row.Text, StatusBarTextX, row.Y);
  }
  glPopMatrix();
}

}  // namespace

void setAlert(std::string_view line1, std::string_view line2, std::string_view line3) {
  // The capped texts are compared, so setting the same overlong line again is not traced as a
  // change.
  const bool changed = AlertLine1 != line1.substr(0, LineCapacity) || AlertLine2 != line2.substr(0, LineCapacity) ||
                       AlertLine3 != line3.substr(0, LineCapacity);
  AlertLine1 = line1.substr(0, LineCapacity);
  AlertLine2 = line2.substr(0, LineCapacity);
  AlertLine3 = line3.substr(0, LineCapacity);
  // End-to-end tests read what the Alert and the help lines say from the test build's trace.
  if (TraceEnabled && changed) {
    traceLine("alert", "%s|%s|%s", AlertLine1.c_str(), AlertLine2.c_str(), AlertLine3.c_str());
  }
  glColor4f(0.9f, 0.9f, 0.9f, 0.4f);
}

StatusBarLayout statusBarLayout(int32_t pictureNo, std::string_view statusText, int32_t rightEdge, bool narrow) {
  StatusBarLayout layout;
  layout.PictureNo = pictureNo;
  layout.RightEdge = rightEdge;
  // narrow is tested first, so the narrow bar never gets the red frame. An Alert on a wider bar
  // forces picture 0 and the red box.
  if (narrow) {
    layout.Frame = StatusFrameBlack;
  } else if (alertShown()) {
    layout.PictureNo = 0;
    layout.Frame = StatusFrameRed;
  } else {
    // A right edge of 0 draws no frame while no Alert is shown.
    layout.Frame = rightEdge == 0 ? StatusFrameNone : StatusFrameBlack;
  }
  // Picture 0 always gives the Alert rows. For example, a narrow bar with picture 0 and no Alert
  // shows AlertLine2 at 53, AlertLine3 at 38 and the dismiss hint at 23.
  if (layout.PictureNo == 0) {
    addAlertRows(layout);
  } else {
    addStatusRows(layout, statusText);
  }
  return layout;
}

void drawStatusBar(int32_t pictureNo, std::string_view statusText) {
  drawLayout(statusBarLayout(pictureNo, statusText, StatusBarRightEdge, false));
}

void drawNarrowStatusBar(int32_t pictureNo, std::string_view statusText) {
  drawLayout(statusBarLayout(pictureNo, statusText, NarrowStatusBarRightEdge, true));
}

void drawStatusBarOfWidth(int32_t pictureNo, std::string_view statusText, int32_t rightEdge) {
  drawLayout(statusBarLayout(pictureNo, statusText, rightEdge, false));
}
