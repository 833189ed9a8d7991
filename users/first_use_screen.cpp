#include "users/first_use_screen.h"

// Not built yet: the screen draws nothing and ignores its input.

void setUpFirstUseScreen() {}
void drawFirstUseScreen() {}
void handleFirstUseKey(unsigned char, int, int) {}
void handleFirstUseSpecialKey(int, int, int) {}
void handleFirstUseMouse(int, int, int, int) {}
void handleFirstUseMotion(int, int) {}
void handleFirstUsePassiveMotion(int, int) {}
