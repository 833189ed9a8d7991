#include "tunes/replay_options_screen.h"

// Not built yet: the screen draws nothing and ignores its input.

void setUpReplayOptionsScreen() {}
void drawReplayOptionsScreen() {}
void handleReplayOptionsKey(unsigned char, int, int) {}
void handleReplayOptionsSpecialKey(int, int, int) {}
void handleReplayOptionsMouse(int, int, int, int) {}
void handleReplayOptionsMotion(int, int) {}
void handleReplayOptionsPassiveMotion(int, int) {}
