#pragma once
// The small panels of the Veskon Test screen: the answer-time bar and the time-phase panel (how
// much of a note's answer time has passed), the "Notes To Do" and "Allowed Errors" boxes. Their
// drawing lists are the grid's (grid/answer_time_panels.h), which the introduction's demonstration
// of the test shares. The screen's picture sets Images44 and Images53 are the toolkit's
// (frame/toolkit/picture_loaders.h).

#include <cstdint>

#include "frame/toolkit/picture_loaders.h"
#include "grid/answer_time_panels.h"

// The run passes its TimePhase, its step counter (or the answer's step during the feedback) and
// whether the note timed out; the boxes show NoOfExercisesToDo and NoOfAllowedErrors.
void drawAnswerTimeBar(int32_t phase, int32_t steps, bool timedOut);
void drawTimePhasePanel(int32_t phase, int32_t steps);
void drawNotesToDoBox(int32_t notesToDo);
void drawAllowedErrorsBox(int32_t allowedErrors);
