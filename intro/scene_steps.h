#pragma once
// Builders of the scene drawings that the chapter scripts share (intro/script_steps.h), so that a
// row reads as its scene: cell(99, 2, 3), redLine(833, 410, 833, 470, 2, -5), band(8, 283, 1044, 348).

#include "intro/script_steps.h"

namespace intro {

// The arrow colours the scenes use (drawArrow's numbering).
inline constexpr int32_t RedArrow = 1;   // red at alpha 0.4
inline constexpr int32_t PinkArrow = 4;  // opaque pink

// A pitch cell of the demonstration grid at the grid level in force (fill, outline kinds).
constexpr ScriptStep cell(Value number, int32_t fill, int32_t outline) {
  return draw(DrawKind::CellHighlight, {number, 2, fill, outline, 0});
}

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

constexpr ScriptStep redLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t width, int32_t depth) {
  return line(RedArrow, x1, y1, x2, y2, width, depth);
}

// A red ellipse (red at alpha 0.4).
constexpr ScriptStep ellipse(int32_t x, int32_t y, int32_t segments, int32_t radiusX, int32_t radiusY, int32_t width) {
  return draw(DrawKind::Ellipse, {x, y, segments, radiusX, radiusY, width});
}

constexpr ScriptStep blueEllipse(int32_t x, int32_t y, int32_t segments, int32_t radiusX, int32_t radiusY,
                                 int32_t width) {
  return draw(DrawKind::Ellipse, {x, y, segments, radiusX, radiusY, width, 1});
}

constexpr ScriptStep band(int32_t left, int32_t bottom, Value right, int32_t top) {
  return draw(DrawKind::RedBand, {left, bottom, right, top});
}

// ---- The demonstration panels and the mascot of lecture part B ----

// The demonstration test screen of a phase, silent and with its clock held, at a tick (0 unless the
// scene names NarrationTick: tickValue()).
constexpr ScriptStep testScreen(int32_t phase, Value tick = 0) { return demoTestScreen(phase, false, false, tick); }

// The test title or lesson-choice mock-up of a kind 1..10, with the frame's tick.
constexpr ScriptStep testTitle(int32_t kind) { return draw(DrawKind::DemoTestTitle, {kind, tickValue()}); }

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
