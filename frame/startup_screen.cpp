#include "frame/startup_screen.h"

// Not built yet: the screen draws nothing and ignores its input.

void setUpStartupScreen() {}
void drawStartupScreen() {}
void handleStartupKey(unsigned char, int, int) {}
void handleStartupSpecialKey(int, int, int) {}
void handleStartupMouse(int, int, int, int) {}
void handleStartupMotion(int, int) {}
void handleStartupPassiveMotion(int, int) {}
