#pragma once
// The exercise result screen (screen 22). Its first frame after each entry evaluates the ended
// exercise (test/result_evaluation.h) and draws nothing; every later frame shows the exercise, the
// user, the score overview, the Veskon Test verdict and the run's score, and the buttons Exit
// (action 26), New Test (27) and Repeat Test (28). Return chooses the focused button, which is
// New Test after the evaluation.
//
// Action 25 opens the replay options screen (screen 23, which passes straight on to the replay);
// no control raises it, except F12 in a build configured with ZELVARO_REPLAY_KEY (the test build),
// and F11 there, which has the options shown before that one replay (showReplayOptionsThisTime).
// Exit (26) runs the same set-up of the replay options before it ends the program.

#include <cstdint>
#include <string>
#include <string_view>

#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/widget.h"

extern int32_t ExerciseOverviewPhase;  // 0 entered (the next frame evaluates), 1 active
extern int32_t ExerciseOverviewFont;
extern int32_t ExerciseOverviewAnimationTick;  // 0..18999
extern int32_t ExerciseOverviewPendingAction;
extern int32_t ExerciseOverviewReleasedAction;
extern Widget ExerciseOverviewNewTestWidget;
extern Widget ExerciseOverviewRepeatTestWidget;
extern Widget ExerciseOverviewExitWidget;
// The SilencePeriod field of action 33; never created or shown.
extern Widget ExerciseOverviewSilencePeriodField;

// The line of the exercise type ("Exercise Type: Veskon Test"); empty for a type without one.
std::string_view exerciseTypeLine(int32_t exerciseType);

// The verdict line of the Veskon Test: the verdict for the passed grid level 0..13, then
// " Your Maximum Time used: ", the time in seconds with one decimal and " sec;". A level outside
// 0..13 is fatal stop 8761.
std::string exerciseOverviewVerdict(int32_t passedGridLevel, double maxTimeUsed);

void setUpExerciseOverviewScreen();
void drawExerciseOverviewScreen();
void getExerciseOverviewButtonAction();
void handleExerciseOverviewKey(unsigned char key, int x, int y);
void handleExerciseOverviewSpecialKey(int key, int x, int y);
// The screen's controls: its mouse and motion events go to the shared handling of them while
// exerciseOverviewTakesInput() holds.
extern const ScreenInput ExerciseOverviewInput;
bool exerciseOverviewTakesInput();
