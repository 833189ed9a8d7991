#pragma once
// The narrated introduction (screen 8).

void setUpIntroductionScreen();
void drawIntroductionScreen();
void handleIntroductionKey(unsigned char key, int x, int y);
void handleIntroductionSpecialKey(int key, int x, int y);
void handleIntroductionMouse(int button, int state, int x, int y);
void handleIntroductionMotion(int x, int y);
void handleIntroductionPassiveMotion(int x, int y);
