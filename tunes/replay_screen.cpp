#include "tunes/replay_screen.h"

// Not built yet: the screen draws nothing and ignores its input.

void setUpReplayScreen() {}
void drawReplayScreen() {}
void handleReplayKey(unsigned char, int, int) {}
void handleReplaySpecialKey(int, int, int) {}
void handleReplayMouse(int, int, int, int) {}
void handleReplayMotion(int, int) {}
void handleReplayPassiveMotion(int, int) {}
