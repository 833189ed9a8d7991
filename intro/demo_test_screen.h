#pragma once
// The demonstration test screen: a working copy of the Veskon Test screen that the chapters show
// while the mascot explains it, for one phase of a test note: 1 the idle screen, 2 the reference
// tone, 3 the count-in, 4 the answer time, 5 and 6 the feedback (6 without the mark of the logged
// answer). It reads the demonstration's values (intro/demo_state.h), which the chapters set at
// chosen ticks, and updates some of them itself as the real test screen updates its own, so that a
// chapter can let a note run by handing in a growing tick.
//
// One frame of the screen is computed as a drawing list and a list of sound and script events
// (tones, voice stops, tick jumps, a chapter restart); drawDemoTestScreen hands both to the
// introduction's effects (intro/scene_drawing.h).

#include <cstdint>
#include <string>

#include "grid/grid_draw_list.h"
#include "intro/demo_events.h"

namespace intro {

// One frame of the screen. `elapsedMs` is the window library's elapsed time (the start of the
// answer time).
void demoTestScreenFrame(int32_t phase, bool withSound, bool advanceTime, int32_t tick, int32_t elapsedMs,
                         GridDrawList& list, DemoEvents& events);
void drawDemoTestScreen(int32_t phase, bool withSound, bool advanceTime, int32_t tick);

// The helpers, as the screen draws them: the time-phase panel, the answer-time bar (its red part
// from the 0.5 s mark to the time gone) and the counter boxes with DemoNotesToDo and
// DemoAllowedErrors.
void demoTimePhasePanelList(int32_t timePhase, int32_t tick, GridDrawList& list);
void demoAnswerTimeBarList(int32_t timePhase, int32_t tick, GridDrawList& list);
void demoCounterBoxesList(GridDrawList& list);
void drawTimePhasePanel(int32_t timePhase, int32_t tick);
void drawAnswerTimeBar(int32_t timePhase, int32_t tick);
void drawNotesToDoBox();
void drawAllowedErrorsBox();

// The interval from DemoReferenceCell to DemoTargetCell as the screen writes it (phase 4 with
// DemoAddTest): octave, half-step and cents lines in red at depth -4; stop 7235 for a level
// outside 1..12, 7245 for more than four octaves.
void demoIntervalTextList(GridDrawList& list);

// A time in two decimals ("4.69").
std::string twoDecimals(double value);

// The navigation buttons of the introduction screen, as the demonstration draws them.
void navigationButtonsList(GridDrawList& list);

}  // namespace intro
