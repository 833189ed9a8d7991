#include "test/day_statistics_screen.h"

// Not built yet: the screen draws nothing and ignores its input.

void setUpDayStatisticsScreen() {}
void drawDayStatisticsScreen() {}
void handleDayStatisticsKey(unsigned char, int, int) {}
void handleDayStatisticsSpecialKey(int, int, int) {}
void handleDayStatisticsMouse(int, int, int, int) {}
void handleDayStatisticsMotion(int, int) {}
void handleDayStatisticsPassiveMotion(int, int) {}
