#include "lessons/exercise_screen.h"

// Not built yet: the screen draws nothing and ignores its input.

void setUpExerciseScreen() {}
void drawExerciseScreen() {}
void handleExerciseKey(unsigned char, int, int) {}
void handleExerciseSpecialKey(int, int, int) {}
void handleExerciseMouse(int, int, int, int) {}
void handleExerciseMotion(int, int) {}
void handleExercisePassiveMotion(int, int) {}
