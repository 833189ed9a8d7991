#include "lessons/lesson_info_screen.h"

// Not built yet: the screen draws nothing and ignores its input.

void setUpLessonInfoScreen() {}
void drawLessonInfoScreen() {}
void handleLessonInfoKey(unsigned char, int, int) {}
void handleLessonInfoSpecialKey(int, int, int) {}
void handleLessonInfoMouse(int, int, int, int) {}
void handleLessonInfoMotion(int, int) {}
void handleLessonInfoPassiveMotion(int, int) {}
