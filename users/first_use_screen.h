#pragma once
// The first-use installation screen (screen 2).

void setUpFirstUseScreen();
void drawFirstUseScreen();
void handleFirstUseKey(unsigned char key, int x, int y);
void handleFirstUseSpecialKey(int key, int x, int y);
void handleFirstUseMouse(int button, int state, int x, int y);
void handleFirstUseMotion(int x, int y);
void handleFirstUsePassiveMotion(int x, int y);
