#pragma once
// The program's screens: which routines draw each screen number and take its input, and which
// screens are set up when the start-up loading ends.

#include "frame/screen_dispatch.h"

extern const ScreenRoutineTable ScreenTable;

// Runs the set-up routine of every screen that has one, in screen-number order: the last step of
// the start-up loading.
void setUpScreensAfterLoading();
