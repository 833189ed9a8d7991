#pragma once
// The about box (screen 4): the product name, its maker and the version text, with one "Close"
// button back to the user selection screen. Entered only from the user selection screen.

#include <cstdint>

#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/widget.h"

extern int32_t AboutPhase;  // 0 entering (first frame), 1 active
extern int32_t AboutPendingAction;
extern int32_t AboutReleasedAction;
extern int32_t AboutAnimationTick;
extern int32_t AboutFont;
extern Widget AboutCloseButton;

void setUpAboutScreen();
void drawAboutButtons();
void getAboutButtonAction();
void drawAboutScreen();
void handleAboutKey(unsigned char key, int x, int y);
void handleAboutSpecialKey(int key, int x, int y);
// The screen's controls: its mouse and motion events go to the shared handling of them while
// aboutTakesInput() holds.
extern const ScreenInput AboutInput;
bool aboutTakesInput();
