#pragma once
// The terminate screen (screen 1): the first and only screen of a run without a usable
// microphone. It explains why the program cannot work and offers one button that ends it.

#include <cstdint>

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
void handleTerminateMouse(int button, int state, int x, int y);
void handleTerminateMotion(int x, int y);
void handleTerminatePassiveMotion(int x, int y);
