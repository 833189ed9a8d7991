/*
 * Declares the day statistics screen's set-up, drawing and input routines; each handler's
 * parameters match the matching GLUT keyboard, mouse or motion callback.
 */
#pragma once
// The day statistics screen (screen 21).

void setUpDayStatisticsScreen();
void drawDayStatisticsScreen();
void handleDayStatisticsKey(unsigned char key, int x, int y);
void handleDayStatisticsSpecialKey(int key, int x, int y);
void handleDayStatisticsMouse(int button, int state, int x, int y);
void handleDayStatisticsMotion(int x, int y);
void handleDayStatisticsPassiveMotion(int x, int y);
