#pragma once
// What the replay screen draws, behind one replaceable set of routines: the performance view (plain
// under the count-off and the preparation, full while playing and frozen), the count-off
// animation, the screen's controls, its narrow status bar, the preparation's progress bar, and
// showing the finished frame. The screen decides what is drawn and when; tests put in a recorder
// that notes the calls and counts the frames shown.

#include <cstdint>
#include <string_view>

struct ReplayScreenPainter {
  void (*plainView)();
  void (*performanceView)(int32_t time, int32_t note, int32_t chord);
  void (*countOff)(int32_t animationFrame);
  // The navigation panel, the buttons and the analyze cursor.
  void (*controls)();
  void (*statusBar)(int32_t picture, std::string_view title);
  void (*show)();
  // The progress bar of the preparation: `done` of `of` (the waiting screens' bar, x 615..865).
  void (*progress)(int32_t done, int32_t of);
};

const ReplayScreenPainter& replayScreenPainter();
void useReplayScreenPainter(const ReplayScreenPainter& painter);
void useRealReplayScreenPainter();
