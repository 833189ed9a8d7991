/*
 * Declares the timeline statistics screen's set-up, drawing and input routines, each handler's
 * parameter list matching its GLUT callback.
 */
#pragma once
// The timeline statistics screen (screen 20).

void setUpTimeLineStatisticsScreen();
void drawTimeLineStatisticsScreen();
void handleTimeLineStatisticsKey(unsigned char key, int x, int y);
void handleTimeLineStatisticsSpecialKey(int key, int x, int y);
void handleTimeLineStatisticsMouse(int button, int state, int x, int y);
void handleTimeLineStatisticsMotion(int x, int y);
void handleTimeLineStatisticsPassiveMotion(int x, int y);
