#pragma once
// Short names for the drawings the chapter scripts use, so that a row of a chapter table reads as
// its scene: testScreen(...), ellipse(...), arrow(...), cell(99, 2, 3), redLine(833, 410, 833, 470, 2, -5),
// band(8, 283, 1044, 348), mascotA(...). Each builds one draw step of intro/script_steps.h;
// numbers may be constants or animated Values.

#include "intro/script_steps.h"

namespace intro {

// The mascot of the Welcome chapter's and of lecture part A's lip sync at (x, y).
constexpr ScriptStep mascotW(Value x, Value y) { return mascot(LipSyncLine::Welcome, x, y); }
constexpr ScriptStep mascotA(Value x, Value y) { return mascot(LipSyncLine::PartA, x, y); }

// The demonstration test screen in a phase at a tick (a constant, tickValue() or tickValue(-first)):
// still (silent, its clock held), or with its sounds and the answer time running.
constexpr ScriptStep testScreen(int32_t phase, Value tick = 0) { return demoTestScreen(phase, false, false, tick); }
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

// ---- Further drawings of lecture part B ----

// The arrow colours the scenes use (drawArrow's numbering).
inline constexpr int32_t RedArrow = 1;   // red at alpha 0.4
inline constexpr int32_t PinkArrow = 4;  // opaque pink

// Every cell first..last alike.
constexpr ScriptStep cells(int32_t first, int32_t last, int32_t fill, int32_t outline) {
  return draw(DrawKind::CellRange, {first, last, fill, outline});
}

// An answer area of the distance strip.
constexpr ScriptStep area(int32_t number, int32_t fill, int32_t outline) {
  return draw(DrawKind::AnswerAreaHighlight, {number, fill, outline, 0});
}

// An arrow with its head at (x2, y2); depth 0 is drawArrow's own (-7).
constexpr ScriptStep arrow(int32_t colour, Value x1, Value y1, Value x2, Value y2, int32_t width, int32_t depth = 0) {
  return draw(DrawKind::Arrow, {colour, x1, y1, x2, y2, width, depth});
}

// A straight line in an arrow's colour.
constexpr ScriptStep line(int32_t colour, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width,
                          int32_t depth) {
  return draw(DrawKind::Line, {colour, x1, y1, x2, y2, width, depth});
}

constexpr ScriptStep blueEllipse(int32_t x, int32_t y, int32_t segments, int32_t radiusX, int32_t radiusY,
                                 int32_t width) {
  return draw(DrawKind::Ellipse, {x, y, segments, radiusX, radiusY, width, 1});
}

constexpr ScriptStep band(int32_t left, int32_t bottom, Value right, int32_t top) {
  return draw(DrawKind::RedBand, {left, bottom, right, top});
}

// ---- The demonstration panels and the mascot of lecture part B ----

// The board of the training program's options, down to the entry being discussed (shown in red).
constexpr ScriptStep optionList(int32_t upToEntry) { return draw(DrawKind::OptionList, {30, 425, upToEntry}); }

// The statistics pages: the timeline of the last 100 days and one day's page.
constexpr ScriptStep timelinePage() { return draw(DrawKind::DayStatistics, {1, tickValue()}); }
constexpr ScriptStep dayPage() { return draw(DrawKind::DayStatistics, {2, tickValue()}); }

// Fills the shared popup list with the fixed notes, one entry shown hovered.
constexpr ScriptStep fixedNoteList(int32_t hovered) { return draw(DrawKind::FixedNoteList, {hovered}); }

// The mascot on the part B time line.
constexpr ScriptStep mascotB(Value x, Value y) { return mascot(LipSyncLine::PartB, x, y); }

}  // namespace intro
