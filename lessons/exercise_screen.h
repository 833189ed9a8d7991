#pragma once
// The exercise screen (screen 17), the screen on which a sung exercise runs, with "Pause" and
// "Stop". It stands as a skeleton: its set-up loads the note pictures of "Images36" that the note
// selection screen shows (once per run, at start-up and at every lesson start), its handlers give
// tool-tips and raise the actions 12 (Pause) and 14 (Stop) that nothing executes, and its draw
// routine resets (phase 1) or releases (phase 9) the tune engine's playback and draws nothing.
// Only the set-up writes the phase (0), so the screen, when entered, stays in phase 0.
//
// Stop 8015 (hint 0): the draw routine met a phase other than 0..6 and 9.

#include <GL/gl.h>
#include <array>
#include <cstdint>

#include "frame/toolkit/picture_loaders.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/widget.h"

extern int32_t ExercisePhase;
extern int32_t ExercisePendingAction;
extern int32_t ExerciseReleasedAction;
extern Widget ExercisePauseButton;
extern Widget ExerciseStopButton;

void setUpExerciseScreen();
void drawExerciseScreen();
void handleExerciseKey(unsigned char key, int x, int y);
void handleExerciseSpecialKey(int key, int x, int y);
// The screen's controls: its mouse and motion events go to the shared handling of them while
// exerciseTakesInput() holds.
extern const ScreenInput ExerciseInput;
bool exerciseTakesInput();
