#pragma once
// The lesson information screen (screen 15).

void setUpLessonInfoScreen();
void drawLessonInfoScreen();
void handleLessonInfoKey(unsigned char key, int x, int y);
void handleLessonInfoSpecialKey(int key, int x, int y);
void handleLessonInfoMouse(int button, int state, int x, int y);
void handleLessonInfoMotion(int x, int y);
void handleLessonInfoPassiveMotion(int x, int y);
