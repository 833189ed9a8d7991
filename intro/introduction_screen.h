#pragma once
// The introduction (screen 8). The narrated introduction is not part of this version: the screen
// says so and leads back to the lesson choice, so that choosing "Introduction" never leaves the
// user on an empty window.

#include <cstdint>

#include "frame/toolkit/widget.h"

extern int32_t IntroductionPhase;  // 0 enter, 1 active
extern int32_t IntroductionPendingAction;
extern int32_t IntroductionReleasedAction;
extern int32_t IntroductionAnimationTick;
extern Widget IntroductionBackWidget;

void setUpIntroductionScreen();
void drawIntroductionScreen();
void handleIntroductionKey(unsigned char key, int x, int y);
void handleIntroductionSpecialKey(int key, int x, int y);
void handleIntroductionMouse(int button, int state, int x, int y);
void handleIntroductionMotion(int x, int y);
void handleIntroductionPassiveMotion(int x, int y);
