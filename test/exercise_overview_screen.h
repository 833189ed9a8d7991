/*
 * Declares screen 22's set-up, drawing and input routines; key, special-key, mouse and motion
 * handlers take the same parameters as their GLUT callbacks.
 */
#pragma once
// The exercise result screen (screen 22).

void setUpExerciseOverviewScreen();
void drawExerciseOverviewScreen();
void handleExerciseOverviewKey(unsigned char key, int x, int y);
void handleExerciseOverviewSpecialKey(int key, int x, int y);
void handleExerciseOverviewMouse(int button, int state, int x, int y);
void handleExerciseOverviewMotion(int x, int y);
void handleExerciseOverviewPassiveMotion(int x, int y);
