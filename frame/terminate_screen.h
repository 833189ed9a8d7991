#pragma once
// The terminate screen (no sound input device) (screen 1).

void setUpTerminateScreen();
void drawTerminateScreen();
void handleTerminateKey(unsigned char key, int x, int y);
void handleTerminateSpecialKey(int key, int x, int y);
void handleTerminateMouse(int button, int state, int x, int y);
void handleTerminateMotion(int x, int y);
void handleTerminatePassiveMotion(int x, int y);
