#pragma once
// The terminate screen (screen 1): the first and only screen of a run without a usable
// microphone. It explains why the program cannot work and offers one button that ends it.

#include <cstdint>

#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/widget.h"

extern int32_t TerminatePhase;  // 0 enter, 1 active
extern int32_t TerminatePendingAction;
extern int32_t TerminateReleasedAction;
extern int32_t TerminateAnimationTick;
extern int32_t TerminateFont;
extern Widget TerminateCloseWidget;

void setUpTerminateScreen();
void drawTerminateScreen();
void handleTerminateKey(unsigned char key, int x, int y);
void handleTerminateSpecialKey(int key, int x, int y);
// The screen's controls: its mouse and motion events go to the shared handling of them while
// terminateTakesInput() holds.
extern const ScreenInput TerminateInput;
bool terminateTakesInput();
