#pragma once
// Short names for the drawings the chapter scripts use most, so that a row of a chapter table reads
// as its scene: testScreen(...), ellipse(...), arrow(...), cell(...), mascotA(...). Each builds one
// draw step of intro/script_steps.h; numbers may be constants or animated Values.

#include "intro/script_steps.h"

namespace intro {

// The mascot of the Welcome chapter's and of lecture part A's lip sync at (x, y).
constexpr ScriptStep mascotW(Value x, Value y) { return mascot(LipSyncLine::Welcome, x, y); }
constexpr ScriptStep mascotA(Value x, Value y) { return mascot(LipSyncLine::PartA, x, y); }

// The demonstration test screen in a phase at a tick (a constant, tickValue() or tickValue(-first)):
// still, or with its sounds and the answer time running.
constexpr ScriptStep testScreen(int32_t phase, Value tick) { return demoTestScreen(phase, false, false, tick); }
constexpr ScriptStep liveTestScreen(int32_t phase, Value tick) { return demoTestScreen(phase, true, true, tick); }

// The test title page of a kind (1: "Veskon Test", all four octaves, the easy-test panel).
constexpr ScriptStep testTitle(int32_t kind) { return draw(DrawKind::DemoTestTitle, {kind, tickValue()}); }

// The statistic summary of the demonstration's grid sensitivity.
constexpr ScriptStep statisticSummary() { return draw(DrawKind::StatisticSummary, {1, 0, 0}); }

// The result page: kind 1 with level 7 passed and a longest answer of 4.33 s, kind 2 with level 3
// and 3.62 s.
constexpr ScriptStep resultPage(int32_t kind) {
  return kind == 1 ? draw(DrawKind::ScoreOverview, {1, 7, 0, 433}) : draw(DrawKind::ScoreOverview, {2, 3, 0, 362});
}

// A headline box of one line or two, in the large font.
constexpr ScriptStep box(Value x, Value y, Value width, Value height, const char* line1, const char* line2 = "") {
  return textBox(x, y, width, height, line1, line2);
}

// A red translucent ellipse (line width 3 unless given).
constexpr ScriptStep ellipse(Value x, Value y, Value segments, Value radiusX, Value radiusY, Value width = 3) {
  return draw(DrawKind::Ellipse, {x, y, segments, radiusX, radiusY, width});
}

// The scenes' arrows, head at (x2, y2): mauve of width 3; red of width 5 (the converging arrows of
// a shrinking grid); the red pointer arrow of width 4.
constexpr ScriptStep arrow(Value x1, Value y1, Value x2, Value y2) {
  return draw(DrawKind::Arrow, {4, x1, y1, x2, y2, 3});
}
constexpr ScriptStep redArrow(Value x1, Value y1, Value x2, Value y2) {
  return draw(DrawKind::Arrow, {1, x1, y1, x2, y2, 5});
}
constexpr ScriptStep pointerArrow(Value x1, Value y1, Value x2, Value y2) {
  return draw(DrawKind::Arrow, {1, x1, y1, x2, y2, 4});
}

// A cell of the demonstration's pitch board with a fill, an outline and a marker phase, on the
// demonstration's grid level or, for this highlight only, on `level`.
constexpr ScriptStep cell(Value number, Value fill, Value outline, Value markerPhase = 0, Value level = 0) {
  return draw(DrawKind::CellHighlight, {number, 2, fill, outline, markerPhase, level});
}

// A straight line in the arrows' mauve, width 3, depth -6 (the marks at the ends of a distance).
constexpr ScriptStep line(Value x1, Value y1, Value x2, Value y2) {
  return draw(DrawKind::Line, {4, x1, y1, x2, y2, 3, -6});
}
// A red translucent line of a width at a depth.
constexpr ScriptStep redLine(Value x1, Value y1, Value x2, Value y2, Value width, Value depth) {
  return draw(DrawKind::Line, {1, x1, y1, x2, y2, width, depth});
}

// Vertical marks from y 400 to 480, one every step / 1000 px from x on: mauve (the half-steps) or
// red (the quarter-steps).
constexpr ScriptStep marks(Value x, Value stepThousandths, Value count) {
  return draw(DrawKind::LineRow, {4, x, stepThousandths, count, 400, 480});
}
constexpr ScriptStep redMarks(Value x, Value stepThousandths, Value count) {
  return draw(DrawKind::LineRow, {1, x, stepThousandths, count, 400, 480});
}

constexpr ScriptStep areaMarker(Value x, Value y) { return draw(DrawKind::AreaMarker, {x, y, 1}); }

// A large text in black at alpha 0.4.
constexpr ScriptStep blackText(const char* text, Value x, Value y) {
  return draw(DrawKind::LargeText, {x, y, 1}, {text, "", ""});
}

}  // namespace intro
