#pragma once
// The small panels of the Veskon Test screen and of the introduction's demonstration of it: the
// answer-time bar and the time-phase panel (how much of a note's answer time has passed), the
// "Notes To Do" and "Allowed Errors" boxes, as drawing lists.
//
// Answer time is counted in frame steps of 2048/44100 s. Both time panels share one time axis:
// x = 40 + 0.06 per millisecond, so 0.5 s lies at x 70, 2.5 s at 190 and 6.5 s at 430.

#include <cstdint>

#include "grid/grid_draw_list.h"

// Time phases of a note: 0 before its answer state, 1 its first 0.5 s, 2 up to 2.5 s, 3 up to
// 6.5 s (extra time), 4 timed out, 5 the feedback after the answer.
inline constexpr double AnswerStepMs = 46.439909297052154;
// The step as the demonstration's panels count it.
inline constexpr double DemoAnswerStepMs = 46.4399;

// The length in pixels of the elapsed answer time at step `steps` of a phase: the red bar of the
// answer-time bar starts at x 40 + length (0 before 0.5 s; during the feedback the answer's moment,
// or 390 after a timeout), the red line of the time-phase panel ends there.
double answerTimeBarLength(int32_t phase, int32_t steps, bool timedOut, double stepMs = AnswerStepMs);
double timePhaseLineLength(int32_t phase, int32_t steps, double stepMs = AnswerStepMs);

// Which part of the answer-time field the red bar covers: the test shows the time that remains
// (from 40 + length to 430), the demonstration the time gone since the 0.5 s mark (70 to 40 + length).
enum class AnswerBarFill : uint8_t { Remaining, Elapsed };

void answerTimeBarList(int32_t phase, int32_t steps, bool timedOut, GridDrawList& list,
                       AnswerBarFill fill = AnswerBarFill::Remaining, double stepMs = AnswerStepMs);
void timePhasePanelList(int32_t phase, int32_t steps, GridDrawList& list, double stepMs = AnswerStepMs);
void notesToDoBoxList(int32_t notesToDo, GridDrawList& list);
void allowedErrorsBoxList(int32_t allowedErrors, GridDrawList& list);
