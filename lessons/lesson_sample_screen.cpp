#include "lessons/lesson_sample_screen.h"

// Not built yet: the screen draws nothing and ignores its input.

void setUpLessonSampleScreen() {}
void drawLessonSampleScreen() {}
void handleLessonSampleKey(unsigned char, int, int) {}
void handleLessonSampleSpecialKey(int, int, int) {}
void handleLessonSampleMouse(int, int, int, int) {}
void handleLessonSampleMotion(int, int) {}
void handleLessonSamplePassiveMotion(int, int) {}
