#pragma once
// The small panels of the Veskon Test screen: the answer-time bar and the time-phase panel (how
// much of a note's answer time has passed), the "Notes To Do" and "Allowed Errors" boxes. The
// screen's picture sets Images44 and Images53 are the toolkit's (frame/toolkit/picture_loaders.h).
//
// Answer time is counted in frame steps of 2048/44100 s. Both time panels share one time axis:
// x = 40 + 0.06 per millisecond, so 0.5 s lies at x 70, 2.5 s at 190 and 6.5 s at 430.

#include <array>
#include <cstdint>

#include "frame/toolkit/picture_loaders.h"
#include "grid/grid_draw_list.h"

// Time phases of a note: 0 before its answer state, 1 its first 0.5 s, 2 up to 2.5 s, 3 up to
// 6.5 s (extra time), 4 timed out, 5 the feedback after the answer.
inline constexpr double AnswerStepMs = 46.439909297052154;

// The length in pixels of the elapsed answer time at step `steps` of a phase: the red bar of the
// answer-time bar starts at x 40 + length (0 before 0.5 s; during the feedback the answer's moment,
// or 390 after a timeout), the red line of the time-phase panel ends there.
double answerTimeBarLength(int32_t phase, int32_t steps, bool timedOut);
double timePhaseLineLength(int32_t phase, int32_t steps);

void answerTimeBarList(int32_t phase, int32_t steps, bool timedOut, GridDrawList& list);
void timePhasePanelList(int32_t phase, int32_t steps, GridDrawList& list);
void notesToDoBoxList(int32_t notesToDo, GridDrawList& list);
void allowedErrorsBoxList(int32_t allowedErrors, GridDrawList& list);

// The run passes its TimePhase, its step counter (or the answer's step during the feedback) and
// whether the note timed out; the boxes show NoOfExercisesToDo and NoOfAllowedErrors.
void drawAnswerTimeBar(int32_t phase, int32_t steps, bool timedOut);
void drawTimePhasePanel(int32_t phase, int32_t steps);
void drawNotesToDoBox(int32_t notesToDo);
void drawAllowedErrorsBox(int32_t allowedErrors);
