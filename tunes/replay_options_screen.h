#pragma once
// The replay options screen (screen 23).

void setUpReplayOptionsScreen();
void drawReplayOptionsScreen();
void handleReplayOptionsKey(unsigned char key, int x, int y);
void handleReplayOptionsSpecialKey(int key, int x, int y);
void handleReplayOptionsMouse(int button, int state, int x, int y);
void handleReplayOptionsMotion(int x, int y);
void handleReplayOptionsPassiveMotion(int x, int y);
