#pragma once
// The exercise screen (screen 17).

void setUpExerciseScreen();
void drawExerciseScreen();
void handleExerciseKey(unsigned char key, int x, int y);
void handleExerciseSpecialKey(int key, int x, int y);
void handleExerciseMouse(int button, int state, int x, int y);
void handleExerciseMotion(int x, int y);
void handleExercisePassiveMotion(int x, int y);
