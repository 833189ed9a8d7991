#pragma once
// The chapter scripts as data. A chapter is one flat, compile-time list of steps read by the script
// engine (intro/script_engine.h) once per frame. Row markers divide the list into rows, the
// consecutive tick ranges that tile the chapter ("Ticks | Narration and events | Scene | Mascot |
// Bubble"); the steps after a marker belong to its row:
//
//   constexpr ScriptStep Steps[] {
//       row(54, 63), stopNarration(),                       // an event: fires on the row's first tick
//       narratedRow(4),                                     // ticks 66..173, clip 4 starts on 66
//       draw(DrawKind::Ellipse, {755, 430, 100, 40, 80, 3}),  // a drawing: runs on every tick of the row
//       bubbleDown(610, 555, 300, 70, 50, linesOf(4)),     // the bubble shows clip 4's lines
//       row(994, 1018), stopNarration(),
//       draw(DrawKind::Arrow, {4, 755, 440, linear(695, -401, 40), 440, 3}),  // a moving arrow head
//       row(1019, 1030), at(1025, startClip(2)), at(1030, setWidgetState(DemoStartTestButton, 0)),
//       row(1031, 1031), endChapter(),
//   };
//
// The engine's rules, which the tables rely on:
//  1. The frame's tick (NarrationTick) is read once at the frame's start. A step runs on every frame
//     whose tick lies in its window; nothing is remembered between frames, so a tick drawn twice
//     (a chapter entered by "<<" or ">>") fires its events twice.
//  2. Within a frame the steps run in table order: a value written after a panel is drawn reaches
//     that panel in the next frame.
//  3. endChapter() asks for the chapter change; it happens as the frame's last action, after every
//     step of the frame (mascot and bubble included) has run.
//  4. Globals keep what a step wrote until another step writes them.
//
// The narration plan (intro/narration_plan.h) is the one source of a narrated row's ticks and of
// its bubble's lines: narratedRow(clip) takes the row's range from the clip's start tick and slot,
// and linesOf(clip) gives the bubble the clip's lines, so the sound, the lip sync and the picture
// change together. A row whose clip starts after other events of its first tick keeps
// row(first, last) and a startClip step of its own.
//
// Windows: an event fires on its row's first tick, a drawing runs on every tick of its row; at(t, s)
// narrows a step to tick t and during(a, b, s) to ticks a..b. blinking(p, s) runs the step only in the
// even periods of p ticks counted from the window's start.
//
// Values: a drawing's numbers are Values, evaluated each frame with t = tick - origin (origin: the
// window's first tick unless given): constants, linear(base, amount, over) = base + round(t / over x
// amount) (rounded half to even, t / over in floating point), stepped(base, amount, period) = base +
// (t div period) x amount (with a divisor `per`: base + round((t div period) x amount / per), for
// steps of a fraction of a pixel), and tickValue(offset) = tick + offset.
//
// Extension points for the scene-building chapters:
//  - a new kind of drawing: add a DrawKind below and its case in drawSceneCall (intro/scene_drawing.cpp);
//    the engine and the recording effects handle every kind alike;
//  - a write to an introduction global: set(global, value) / add(global, delta) for int32_t or uint8_t
//    globals (intro/demo_state.h), setWidgetState / setWidgetFlag / setWidgetCaption for the mock-up
//    widgets;
//  - an irregular scene: custom(routine), a named routine that receives the frame's tick and the
//    effects (tone starts and other one-offs go here too).

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "frame/toolkit/widget.h"
#include "intro/narration_plan.h"

namespace intro {

class IntroEffects;

// Everything a step can draw. The values and texts of each kind are listed beside it; the real
// drawing is intro/scene_drawing.cpp.
enum class DrawKind : int32_t {
  // The screen's own parts.
  SeparatorLine,    // the magenta line across the screen at y 101
  NavigationPanel,  // values: kind (1 preparation and Welcome, 2 the other chapters)
  NavigationButtons,
  NarrowStatusBar,   // values: picture; texts: the title
  LoopAnimation,     // values: picture number
  PreparationPanel,  // the preparation's white panel (its texts are Text drawings)
  PopupList,
  ProgressBar,  // values: filled width in pixels (0..250)
  // Scene parts.
  Text,             // values: font, x, y; texts: the text (small bitmap font, depth -5)
  LargeText,        // values: x, y, colour (0 the current one, 1 black at alpha 0.4); texts: the text (Times Roman 24)
  // values: centre x, centre y, segments, radius x, radius y, line width, colour (0 red, 1 blue;
  // alpha 0.4)
  Ellipse,
  // values: colour (0..7 as drawArrow's), x1, y1, x2, y2 (the head), line width, depth (0: the
  // arrow's own, -7)
  Arrow,
  Picture54,        // values: x, y (picture 1 of Images54)
  Picture54Choice,  // values: x, y, kind (1: picture 2 of Images54, 2: picture 3), depth -6
  AreaMarker,       // values: x, y, picture (1..3 of Images44)
  Line,             // values: colour (the arrows' colour codes), x1, y1, x2, y2, line width, depth
  // Vertical lines of width 3 at depth -6, one every step px from x on. values: colour (the arrows'
  // colour codes), x, step in thousandths of a pixel, count, y1, y2
  LineRow,
  RedFrame,   // values: left, bottom, right, top: a red rectangle outline of width 5 at depth -4
  RangeBand,  // values: left, right: a red translucent band over y 400..480 at depth -6, untextured
  // Every cell first..last of the demonstration grid at DemoGridLevel, fine-step shift 2, marker
  // phase 0. values: first cell, last cell, fill, outline
  CellRange,
  // A red quad at alpha 0.4, depth -6, blended, with texturing and depth test off while it is drawn.
  // values: left, bottom, right, top
  RedBand,
  // The red lines of the grid layout over the pitch board: 14 columns' borders and 5 rows' borders.
  GridLayoutLines,

  // The mascot, bubbles and boxes and the demonstration panels. These are computed as drawing lists
  // (and, for the test screen, a list of sounds and clock jumps) by the scene itself, so that they
  // run alike in the program and under the recording effects; the effects draw the finished list.
  // The mascot: the lip sync of one time line at (x, y) for the tick (mascot() below puts in the
  // frame's tick).
  MascotWelcome,  // values: x, y, tick
  MascotA,        // values: x, y, tick
  MascotB,        // values: x, y, tick
  // Speech bubbles: values x, y, width, height, tail; texts: the three lines ("" for none).
  BubbleDown,
  BubbleUp,
  BubbleRight,
  TextBox,    // values: x, y, width, height; texts: line 1, line 2
  NumberBox,  // values: x, y, width, height, number; texts: what follows the number (one line)
  // The demonstration test screen and its helpers.
  DemoTestScreen,    // values: phase, with sound (0/1), advance time (0/1), tick
  TimePhasePanel,    // values: time phase, tick
  AnswerTimeBar,     // values: time phase, tick
  NotesToDoBox,      //
  AllowedErrorsBox,  //
  // The test title and option panels.
  DemoTestTitle,      // values: kind 1..10, tick
  LargePanelPicture,  // values: x, y
  LessonOptions,      //
  EasyTestPanel,      //
  LevelList,          // values: hovered entry (fills the popup list; draws nothing)
  FixedNoteList,      // values: hovered entry (fills the popup list; draws nothing)
  // The boards and pages.
  OptionList,        // values: x, y, up to entry
  ScoreFormula,      // values: x, y, up to line
  ScoreOverview,     // values: kind, passed level, (unused), maximum time in hundredths of a second
  ScoreButtons,      //
  StatisticSummary,  // values: kind, (unused), tick
  DayStatistics,     // values: kind, tick
  // The grid painters on the demonstration's grid.
  // values: cell, fine-step shift, fill, outline, marker phase, level (0: the demonstration's grid
  // level; another level is put in for this one highlight and taken back after it)
  CellHighlight,
  AnswerAreaHighlight,  // values: area, fill, outline, marker picture
  DistanceBar,          //
  TimeoutOverlay,       //
  OctavePicture,        // values: x, y, picture (with the octaves outside OctaveMask shaded)
};

inline constexpr int32_t DrawKindCount = static_cast<int32_t>(DrawKind::OctavePicture) + 1;

// Whether a kind is computed as a drawing list by the scene (intro/scene_drawing.h).
constexpr bool isListScene(DrawKind kind) { return kind >= DrawKind::MascotWelcome; }

// The introduction's own picture sets (intro/introduction_pictures.h).
enum class IntroPictureSet : int32_t { Images1, Images14, Images44, Images50, Images53, Images54 };

enum class StepKind : int32_t {
  Row,             // first, last: a row's tick range; number: the narrated clip it starts (0: none)
  Draw,            // draw, values, texts
  StartClip,       // clip: stop the narration source, then start the clip on it
  StartClipOnly,   // clip: start it without stopping the narration source first
  StopNarration,   // stop the narration source (source 1)
  StopSource,      // number: stop that source
  LoadPictures,    // pictureSet: load it unless it is loaded
  SetStepCounter,  // number: NarrationTick for the next frame (jumpTo)
  RestartFrameGrid,
  SetUpChordVoices,  // number: the note
  SetInt,            // intTarget := number
  AddInt,            // intTarget += number
  SetByte,           // byteTarget := number
  SetBool,           // boolTarget := number != 0
  SetWidgetState,    // widget, number
  SetWidgetFlag,     // widget, number
  SetWidgetCaption,  // widget, texts[0]
  // A demonstration tone: the sine tone of a pitch cell of the demonstration's grid for 2000 ms on
  // voice 1 (voices shaken, voice sequence 6); number: the cell, or intTarget: the global that holds it
  CellTone,
  StopAllVoices,
  Custom,      // routine(tick, effects)
  EndChapter,  // IntroChapter + 1 and the chapter change, as the frame's last action
};

enum class ValueForm : int32_t { Constant, Linear, Stepped, Tick };

// A number of a drawing, evaluated per frame (see the top of the file).
struct Value {
  ValueForm form = ValueForm::Constant;
  int32_t base = 0;
  int32_t amount = 0;
  int32_t over = 1;
  int32_t origin = 0;  // 0: the step's window start
  int32_t per = 1;     // stepped: the divisor of amount

  constexpr Value() = default;
  constexpr Value(int32_t constant) : base(constant) {}  // NOLINT: plain numbers read as constants
  constexpr Value(ValueForm f, int32_t b, int32_t a, int32_t o, int32_t from, int32_t divisor = 1)
      : form(f), base(b), amount(a), over(o), origin(from), per(divisor) {}
};

constexpr Value linear(int32_t base, int32_t amount, int32_t over, int32_t origin = 0) {
  return Value(ValueForm::Linear, base, amount, over, origin);
}
constexpr Value stepped(int32_t base, int32_t amount, int32_t period, int32_t origin = 0, int32_t per = 1) {
  return Value(ValueForm::Stepped, base, amount, period, origin, per);
}
constexpr Value tickValue(int32_t offset = 0) { return Value(ValueForm::Tick, offset, 0, 1, 0); }

inline constexpr int32_t DrawValueCount = 8;
using DrawValues = std::array<Value, DrawValueCount>;
using StepTexts = std::array<const char*, 3>;

using CustomRoutine = void (*)(int32_t tick, IntroEffects& effects);

inline constexpr int32_t RowWindow = -1;  // a window bound that stands for the row's own

struct ScriptStep {
  StepKind kind = StepKind::Draw;
  int32_t first = RowWindow;  // the step's tick window (RowWindow: from the row)
  int32_t last = RowWindow;
  int32_t blinkPeriod = 0;  // 0: no blinking
  DrawKind draw = DrawKind::Text;
  DrawValues values {};
  StepTexts texts {"", "", ""};
  int32_t number = 0;
  IntroPictureSet pictureSet = IntroPictureSet::Images1;
  int32_t* intTarget = nullptr;
  uint8_t* byteTarget = nullptr;
  bool* boolTarget = nullptr;
  Widget* widget = nullptr;
  CustomRoutine routine = nullptr;
};

// ---- Building steps ----

constexpr ScriptStep row(int32_t first, int32_t last) {
  ScriptStep step;
  step.kind = StepKind::Row;
  step.first = first;
  step.last = last;
  return step;
}

// The row of a narrated clip, from the narration plan: it runs from the clip's start tick up to
// the tick before its slot ends, and starts the clip (as startClip does) on its first tick, before
// any other step of the row. A row marker keeps its clip in `number`.
constexpr ScriptStep narratedRow(int32_t clip) {
  ScriptStep step = row(narratedClip(clip).startTick, narratedClip(clip).slotEnd - 1);
  step.number = clip;
  return step;
}

// The same for the clip that closes its chapter: its slot ends at the chapter's last tick, which
// the row includes.
constexpr ScriptStep lastNarratedRow(int32_t clip) {
  ScriptStep step = narratedRow(clip);
  step.last = narratedClip(clip).slotEnd;
  return step;
}

constexpr ScriptStep draw(DrawKind kind, DrawValues values = {}, StepTexts texts = {"", "", ""}) {
  ScriptStep step;
  step.kind = StepKind::Draw;
  step.draw = kind;
  step.values = values;
  step.texts = texts;
  return step;
}

// An event step: by default it fires on its row's first tick only.
constexpr ScriptStep event(StepKind kind, int32_t number = 0) {
  ScriptStep step;
  step.kind = kind;
  step.number = number;
  return step;
}

constexpr ScriptStep startClip(int32_t clip) { return event(StepKind::StartClip, clip); }
constexpr ScriptStep startClipOnly(int32_t clip) { return event(StepKind::StartClipOnly, clip); }
constexpr ScriptStep stopNarration() { return event(StepKind::StopNarration); }
constexpr ScriptStep stopSource(int32_t source) { return event(StepKind::StopSource, source); }
constexpr ScriptStep jumpTo(int32_t tick) { return event(StepKind::SetStepCounter, tick); }
constexpr ScriptStep restartGrid() { return event(StepKind::RestartFrameGrid); }
constexpr ScriptStep chordVoices(int32_t note) { return event(StepKind::SetUpChordVoices, note); }
constexpr ScriptStep endChapter() { return event(StepKind::EndChapter); }
constexpr ScriptStep cellTone(int32_t cell) { return event(StepKind::CellTone, cell); }
constexpr ScriptStep stopVoices() { return event(StepKind::StopAllVoices); }

// The tone of the cell that a global holds when the step runs.
constexpr ScriptStep toneOfCellIn(int32_t& cellGlobal) {
  ScriptStep step = event(StepKind::CellTone);
  step.intTarget = &cellGlobal;
  return step;
}

constexpr ScriptStep loadPictures(IntroPictureSet set) {
  ScriptStep step = event(StepKind::LoadPictures);
  step.pictureSet = set;
  return step;
}

constexpr ScriptStep set(int32_t& global, int32_t value) {
  ScriptStep step = event(StepKind::SetInt, value);
  step.intTarget = &global;
  return step;
}

constexpr ScriptStep set(uint8_t& global, int32_t value) {
  ScriptStep step = event(StepKind::SetByte, value);
  step.byteTarget = &global;
  return step;
}

constexpr ScriptStep set(bool& global, int32_t value) {
  ScriptStep step = event(StepKind::SetBool, value);
  step.boolTarget = &global;
  return step;
}

constexpr ScriptStep add(int32_t& global, int32_t delta) {
  ScriptStep step = event(StepKind::AddInt, delta);
  step.intTarget = &global;
  return step;
}

// One less on a count that the screen shows. A chapter entered again with "<<" counts down once
// more, below 0 if it comes to that: the count shows what the demonstration has played.
constexpr ScriptStep countDown(int32_t& global) { return add(global, -1); }

constexpr ScriptStep setWidgetState(Widget& widget, int32_t state) {
  ScriptStep step = event(StepKind::SetWidgetState, state);
  step.widget = &widget;
  return step;
}

constexpr ScriptStep setWidgetFlag(Widget& widget, int32_t flag) {
  ScriptStep step = event(StepKind::SetWidgetFlag, flag);
  step.widget = &widget;
  return step;
}

constexpr ScriptStep setWidgetCaption(Widget& widget, const char* caption) {
  ScriptStep step = event(StepKind::SetWidgetCaption);
  step.widget = &widget;
  step.texts = {caption, "", ""};
  return step;
}

constexpr ScriptStep custom(CustomRoutine routine) {
  ScriptStep step = event(StepKind::Custom);
  step.routine = routine;
  return step;
}

// The mascot, bubbles, boxes and panels in the words of the chapter tables.
enum class LipSyncLine : int32_t { Welcome, PartA, PartB };

// The mascot of a time line at (x, y) (constants or animated values) with the frame's tick.
constexpr ScriptStep mascot(LipSyncLine line, Value x, Value y) {
  const DrawKind kind = line == LipSyncLine::Welcome ? DrawKind::MascotWelcome
                        : line == LipSyncLine::PartA ? DrawKind::MascotA
                                                     : DrawKind::MascotB;
  return draw(kind, {x, y, tickValue()});
}

constexpr ScriptStep bubbleDown(Value x, Value y, Value width, Value height, Value tail, const char* line1,
                                const char* line2, const char* line3) {
  return draw(DrawKind::BubbleDown, {x, y, width, height, tail}, {line1, line2, line3});
}
constexpr ScriptStep bubbleUp(Value x, Value y, Value width, Value height, Value tail, const char* line1,
                              const char* line2, const char* line3) {
  return draw(DrawKind::BubbleUp, {x, y, width, height, tail}, {line1, line2, line3});
}
constexpr ScriptStep bubbleRight(Value x, Value y, Value width, Value height, Value tail, const char* line1,
                                 const char* line2, const char* line3) {
  return draw(DrawKind::BubbleRight, {x, y, width, height, tail}, {line1, line2, line3});
}
// A bubble that shows the lines of a narrated clip: bubbleDown(x, y, width, height, tail, linesOf(clip)).
constexpr ScriptStep bubbleDown(Value x, Value y, Value width, Value height, Value tail, const StepTexts& lines) {
  return draw(DrawKind::BubbleDown, {x, y, width, height, tail}, lines);
}
constexpr ScriptStep bubbleUp(Value x, Value y, Value width, Value height, Value tail, const StepTexts& lines) {
  return draw(DrawKind::BubbleUp, {x, y, width, height, tail}, lines);
}
constexpr ScriptStep bubbleRight(Value x, Value y, Value width, Value height, Value tail, const StepTexts& lines) {
  return draw(DrawKind::BubbleRight, {x, y, width, height, tail}, lines);
}
constexpr ScriptStep textBox(Value x, Value y, Value width, Value height, const char* line1, const char* line2) {
  return draw(DrawKind::TextBox, {x, y, width, height}, {line1, line2, ""});
}

// The demonstration test screen: drawDemoTestScreen(phase, withSound, advanceTime, tick); the tick
// is a constant, tickValue() (NarrationTick) or tickValue(-first) (the ticks since a row's first).
constexpr ScriptStep demoTestScreen(int32_t phase, bool withSound, bool advanceTime, Value tick) {
  return draw(DrawKind::DemoTestScreen, {phase, withSound ? 1 : 0, advanceTime ? 1 : 0, tick});
}

// Window modifiers.
constexpr ScriptStep at(int32_t tick, ScriptStep step) {
  step.first = tick;
  step.last = tick;
  return step;
}

constexpr ScriptStep during(int32_t first, int32_t last, ScriptStep step) {
  step.first = first;
  step.last = last;
  return step;
}

// Over the whole row (for an event that must fire on every tick of its row).
constexpr ScriptStep everyTick(ScriptStep step) {
  step.first = RowWindow;
  step.last = RowWindow - 1;  // marks "the whole row" for events
  return step;
}

constexpr ScriptStep blinking(int32_t period, ScriptStep step) {
  step.blinkPeriod = period;
  return step;
}

inline constexpr int32_t WholeRowMark = RowWindow - 1;

// A chapter list joined from parts in order, for chapters that repeat a sub-table (a part built by
// a constexpr routine) between rows of their own.
template <size_t... Sizes>
constexpr std::array<ScriptStep, (Sizes + ...)> joinSteps(const std::array<ScriptStep, Sizes>&... parts) {
  std::array<ScriptStep, (Sizes + ...)> all {};
  size_t next = 0;
  ((std::copy(parts.begin(), parts.end(), all.begin() + static_cast<std::ptrdiff_t>(next)), next += Sizes), ...);
  return all;
}

}  // namespace intro
