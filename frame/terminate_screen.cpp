#include "frame/terminate_screen.h"

// Not built yet: the screen draws nothing and ignores its input.

void setUpTerminateScreen() {}
void drawTerminateScreen() {}
void handleTerminateKey(unsigned char, int, int) {}
void handleTerminateSpecialKey(int, int, int) {}
void handleTerminateMouse(int, int, int, int) {}
void handleTerminateMotion(int, int) {}
void handleTerminatePassiveMotion(int, int) {}
