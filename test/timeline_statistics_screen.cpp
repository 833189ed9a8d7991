#include "test/timeline_statistics_screen.h"

// Not built yet: the screen draws nothing and ignores its input.

void setUpTimeLineStatisticsScreen() {}
void drawTimeLineStatisticsScreen() {}
void handleTimeLineStatisticsKey(unsigned char, int, int) {}
void handleTimeLineStatisticsSpecialKey(int, int, int) {}
void handleTimeLineStatisticsMouse(int, int, int, int) {}
void handleTimeLineStatisticsMotion(int, int) {}
void handleTimeLineStatisticsPassiveMotion(int, int) {}
