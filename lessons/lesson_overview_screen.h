#pragma once
// The lesson overview screen (screen 14).

void setUpLessonOverviewScreen();
void drawLessonOverviewScreen();
void handleLessonOverviewKey(unsigned char key, int x, int y);
void handleLessonOverviewSpecialKey(int key, int x, int y);
void handleLessonOverviewMouse(int button, int state, int x, int y);
void handleLessonOverviewMotion(int x, int y);
void handleLessonOverviewPassiveMotion(int x, int y);
