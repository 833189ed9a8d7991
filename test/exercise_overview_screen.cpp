#include "test/exercise_overview_screen.h"

// Not built yet: the screen draws nothing and ignores its input.

void setUpExerciseOverviewScreen() {}
void drawExerciseOverviewScreen() {}
void handleExerciseOverviewKey(unsigned char, int, int) {}
void handleExerciseOverviewSpecialKey(int, int, int) {}
void handleExerciseOverviewMouse(int, int, int, int) {}
void handleExerciseOverviewMotion(int, int) {}
void handleExerciseOverviewPassiveMotion(int, int) {}
