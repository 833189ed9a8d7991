#include "intro/introduction_screen.h"

// Not built yet: the screen draws nothing and ignores its input.

void setUpIntroductionScreen() {}
void drawIntroductionScreen() {}
void handleIntroductionKey(unsigned char, int, int) {}
void handleIntroductionSpecialKey(int, int, int) {}
void handleIntroductionMouse(int, int, int, int) {}
void handleIntroductionMotion(int, int) {}
void handleIntroductionPassiveMotion(int, int) {}
