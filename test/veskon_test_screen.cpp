#include "test/veskon_test_screen.h"

// Not built yet: the screen draws nothing and ignores its input.

void setUpVeskonTestScreen() {}
void drawVeskonTestScreen() {}
void handleVeskonTestKey(unsigned char, int, int) {}
void handleVeskonTestSpecialKey(int, int, int) {}
void handleVeskonTestMouse(int, int, int, int) {}
void handleVeskonTestMotion(int, int) {}
void handleVeskonTestPassiveMotion(int, int) {}
