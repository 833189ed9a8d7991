#include "users/user_selection_screen.h"

// Not built yet: the screen draws nothing and ignores its input.

void setUpUserSelectionScreen() {}
void drawUserSelectionScreen() {}
void handleUserSelectionKey(unsigned char, int, int) {}
void handleUserSelectionSpecialKey(int, int, int) {}
void handleUserSelectionMouse(int, int, int, int) {}
void handleUserSelectionMotion(int, int) {}
void handleUserSelectionPassiveMotion(int, int) {}
