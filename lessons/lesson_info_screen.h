#pragma once
// The lesson information screen (screen 15): information about the selected song or exercise and
// one "Close" button that goes on to the lesson's screen. Its widget is created at start-up; the
// lesson flow never enters it, so it stands ready.

#include <cstdint>

#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/widget.h"

extern int32_t LessonInfoPhase;  // 0 entering, 1 running
extern int32_t LessonInfoPendingAction;
extern int32_t LessonInfoReleasedAction;
extern int32_t LessonInfoAnimationTick;  // 0..111
extern int32_t LessonInfoFont;
extern Widget LessonInfoCloseButton;

// The screen that Close leads to for a lesson: 1 the introduction, 2 the exercise screen, 3 the
// Veskon Test, 4 screen 19; 0 for any other lesson (the caller returns to the lesson choice).
int32_t lessonInfoNextScreen(int32_t lesson);

void setUpLessonInfoScreen();
void drawLessonInfoButtons();
void getLessonInfoButtonAction();
void drawLessonInfoScreen();
void handleLessonInfoKey(unsigned char key, int x, int y);
void handleLessonInfoSpecialKey(int key, int x, int y);
// The screen's controls: its mouse and motion events go to the shared handling of them while
// lessonInfoTakesInput() holds.
extern const ScreenInput LessonInfoInput;
bool lessonInfoTakesInput();
