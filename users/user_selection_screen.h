#pragma once
// The user selection screen (screen 3).

void setUpUserSelectionScreen();
void drawUserSelectionScreen();
void handleUserSelectionKey(unsigned char key, int x, int y);
void handleUserSelectionSpecialKey(int key, int x, int y);
void handleUserSelectionMouse(int button, int state, int x, int y);
void handleUserSelectionMotion(int x, int y);
void handleUserSelectionPassiveMotion(int x, int y);
