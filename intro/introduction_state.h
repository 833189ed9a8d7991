#pragma once
// The introduction's module state: the draw routine's state, the chapter counter, the script
// clock and the screen's actions. All of it lives for the whole run.

#include <cstdint>

namespace intro {

// The draw routine's state: 0 preparation, 1 waitInitialisation, 2..23 the chapters, 24 finish. 0 on
// entry to the introduction and after it ends.
extern int32_t lessonprogress;
// The current chapter 1..22 while a chapter runs (lessonprogress = IntroChapter + 1 after every
// chapter change); 23 ends the introduction.
extern int32_t IntroChapter;
// The script clock: the tick of the current frame (the loading step in the preparation).
extern int32_t NarrationTick;
// Set by setStepCounter: the frame's closing advance is skipped once.
extern bool NarrationTickJustSet;

extern int32_t IntroductionPendingAction;
extern int32_t IntroductionReleasedAction;

// NarrationTick := n for the next frame: the frame's closing advanceStepCounter skips its increment.
void setStepCounter(int32_t n);
// The close of every drawn frame: NarrationTick + 1 unless a tick was set during the frame.
void advanceStepCounter();

}  // namespace intro
