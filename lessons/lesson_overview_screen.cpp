#include "lessons/lesson_overview_screen.h"

// Not built yet: the screen draws nothing and ignores its input.

void setUpLessonOverviewScreen() {}
void drawLessonOverviewScreen() {}
void handleLessonOverviewKey(unsigned char, int, int) {}
void handleLessonOverviewSpecialKey(int, int, int) {}
void handleLessonOverviewMouse(int, int, int, int) {}
void handleLessonOverviewMotion(int, int) {}
void handleLessonOverviewPassiveMotion(int, int) {}
