#include "users/lesson_choice_screen.h"

// Not built yet: the screen draws nothing and ignores its input.

void setUpLessonChoiceScreen() {}
void enterLessonChoice() {}
void drawLessonChoiceScreen() {}
void handleLessonChoiceKey(unsigned char, int, int) {}
void handleLessonChoiceSpecialKey(int, int, int) {}
void handleLessonChoiceMouse(int, int, int, int) {}
void handleLessonChoiceMotion(int, int) {}
void handleLessonChoicePassiveMotion(int, int) {}
