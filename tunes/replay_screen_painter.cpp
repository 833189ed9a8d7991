/*
 * Routes every piece of the replay screen's drawing through a table of function pointers that can
 * be swapped at run time. The real table clears the depth buffer before each view, and draws the
 * controls with the screen's own helpers. useReplayScreenPainter installs another table, and
 * useRealReplayScreenPainter puts the real one back.
 */
#include "tunes/replay_screen_painter.h"

#include <GL/gl.h>

#include "frame/toolkit/screen_drawing.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "tunes/performance_view.h"
#include "tunes/replay_screen.h"
#include "tunes/view_count_off.h"

namespace {

void realPlainView() {
  glClear(GL_DEPTH_BUFFER_BIT);
  drawPerformanceViewPlain(0, 0, 0);
}

void realPerformanceView(int32_t time, int32_t note, int32_t chord) {
  glClear(GL_DEPTH_BUFFER_BIT);
  drawPerformanceView(time, note, chord);
}

void realControls() {
  drawReplayNavigation();
  drawReplayButtons();
  drawAnalyzeCursor();
}

void realProgress(int32_t done, int32_t of) {
  // The bar ends at 615 plus done / of of 250 pixels: 3 of 4 reaches 802.5, and of 0 draws it
  // empty at 615.
  drawProgressBar(615, 865, 615 + (of > 0 ? static_cast<double>(done) / of : 0.0) * 250.0);
}

const ReplayScreenPainter RealPainter {realPlainView, realPerformanceView, drawCountOffFrame, realControls,
                                       drawNarrowStatusBar, showScreenFrame,   realProgress};
ReplayScreenPainter Painter = RealPainter;

}  // namespace

const ReplayScreenPainter& replayScreenPainter() { return Painter; }
void useReplayScreenPainter(const ReplayScreenPainter& painter) { Painter = painter; }
void useRealReplayScreenPainter() { Painter = RealPainter; }
