#pragma once
// The lesson choice screen (screen 6).

void setUpLessonChoiceScreen();
// Prepares the screen for the user just started on the user selection screen.
void enterLessonChoice();
void drawLessonChoiceScreen();
void handleLessonChoiceKey(unsigned char key, int x, int y);
void handleLessonChoiceSpecialKey(int key, int x, int y);
void handleLessonChoiceMouse(int button, int state, int x, int y);
void handleLessonChoiceMotion(int x, int y);
void handleLessonChoicePassiveMotion(int x, int y);
