#pragma once
// The about box (screen 4).

void setUpAboutScreen();
void drawAboutScreen();
void handleAboutKey(unsigned char key, int x, int y);
void handleAboutSpecialKey(int key, int x, int y);
void handleAboutMouse(int button, int state, int x, int y);
void handleAboutMotion(int x, int y);
void handleAboutPassiveMotion(int x, int y);
