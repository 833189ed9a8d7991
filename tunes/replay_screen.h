#pragma once
// The replay screen (screen 24).

void setUpReplayScreen();
void drawReplayScreen();
void handleReplayKey(unsigned char key, int x, int y);
void handleReplaySpecialKey(int key, int x, int y);
void handleReplayMouse(int button, int state, int x, int y);
void handleReplayMotion(int x, int y);
void handleReplayPassiveMotion(int x, int y);
