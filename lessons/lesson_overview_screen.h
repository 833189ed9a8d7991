#pragma once
// The lesson overview screen (screen 14): a few lines that introduce the selected lesson, with
// "Start" (on to the lesson's screen) and "ChangeLesson" (back to the lesson choice). Its widgets
// are created at start-up; the lesson flow never enters it, so it stands ready.

#include <cstdint>
#include <span>
#include <string_view>

#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/widget.h"

extern int32_t LessonOverviewPhase;  // 0 entering, 1 running
extern int32_t LessonOverviewPendingAction;
extern int32_t LessonOverviewReleasedAction;
extern int32_t LessonOverviewAnimationTick;
extern int32_t LessonOverviewFont;
extern Widget LessonOverviewStartButton;
extern Widget LessonOverviewChangeLessonButton;

// The introduction text of a lesson 1..4, one entry per line (drawn from y 540 down in steps of
// 20); lesson 0 and unknown lessons have none (the screen says so instead).
std::span<const std::string_view> lessonOverviewText(int32_t lesson);

void setUpLessonOverviewScreen();
void drawLessonOverviewButtons();
void getLessonOverviewButtonAction();
void drawLessonOverviewScreen();
void handleLessonOverviewKey(unsigned char key, int x, int y);
void handleLessonOverviewSpecialKey(int key, int x, int y);
// The screen's controls: its mouse and motion events go to the shared handling of them while
// lessonOverviewTakesInput() holds.
extern const ScreenInput LessonOverviewInput;
bool lessonOverviewTakesInput();
