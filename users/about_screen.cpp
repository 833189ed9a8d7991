#include "users/about_screen.h"

// Not built yet: the screen draws nothing and ignores its input.

void setUpAboutScreen() {}
void drawAboutScreen() {}
void handleAboutKey(unsigned char, int, int) {}
void handleAboutSpecialKey(int, int, int) {}
void handleAboutMouse(int, int, int, int) {}
void handleAboutMotion(int, int) {}
void handleAboutPassiveMotion(int, int) {}
