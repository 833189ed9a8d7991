/*
 * Declares the set-up, drawing, key, mouse and motion handlers of the start-up loading screen,
 * screen 0.
 */
#pragma once
// The start-up loading screen (screen 0).

void setUpStartupScreen();
void drawStartupScreen();
void handleStartupKey(unsigned char key, int x, int y);
void handleStartupSpecialKey(int key, int x, int y);
void handleStartupMouse(int button, int state, int x, int y);
void handleStartupMotion(int x, int y);
void handleStartupPassiveMotion(int x, int y);
