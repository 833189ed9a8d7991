/*
 * Holds the introduction's module state and drives NarrationTick and its just-set flag through the
 * shared frame-step counter.
 */
#include "intro/introduction_state.h"

#include "frame/frame_step_counter.h"

namespace intro {

int32_t lessonprogress = 0;
int32_t IntroChapter = 1;
int32_t NarrationTick = 0;
bool NarrationTickJustSet = false;
int32_t IntroductionPendingAction = 0;
int32_t IntroductionReleasedAction = 0;

void setStepCounter(int32_t n) { setFrameStep(NarrationTick, NarrationTickJustSet, n); }

void advanceStepCounter() { advanceFrameStep(NarrationTick, NarrationTickJustSet); }

}  // namespace intro
