#pragma once
// The lesson sample screen (screen 16).

void setUpLessonSampleScreen();
void drawLessonSampleScreen();
void handleLessonSampleKey(unsigned char key, int x, int y);
void handleLessonSampleSpecialKey(int key, int x, int y);
void handleLessonSampleMouse(int button, int state, int x, int y);
void handleLessonSampleMotion(int x, int y);
void handleLessonSamplePassiveMotion(int x, int y);
