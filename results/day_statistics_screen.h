#pragma once
// The day statistics screen (screen 21): one training day of the current user's timeline, its
// date, grid level, best score and maximum answer time, and a statistics bar for every pitch cell
// of that level that was a target that day, over the octave picture of the day's octaves.
// "Previous Page" and "Next Page" step through the days, "Quit" returns to screen 20.
//
// Phase 0 loads over several frames (steps 0, 1, 2, 3, 20, 21, 40 on the first entry; only step 40,
// the day itself, after a page button); phase 1 shows the day.

#include <cstdint>
#include <string>

#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/widget.h"
#include "users/user_records.h"

// The number of the day shown, set by screen 20 (its day number 0..100) and stepped here: day n
// is the n-th stored day of the user's timeline (see dayRecordIndex).
extern int32_t DayStatisticsDay;
extern int32_t DayStatisticsPhase;
extern int32_t DayStatisticsStep;
extern bool DayStatisticsStepSet;
extern int32_t DayStatisticsPendingAction;
extern int32_t DayStatisticsReleasedAction;
extern int32_t DayStatisticsFont;
extern int32_t UsedDayCount;
extern Widget DayStatisticsPreviousWidget;
extern Widget DayStatisticsNextWidget;
extern Widget DayStatisticsQuitWidget;

// One stored day (record 0..99) as the screen shows it. A record outside the timeline reads as an
// empty day; a grid level outside 0..13 or an octave mask outside 0..15 (a damaged or foreign
// file) shows no cells.
struct DayStatisticsRecord {
  std::string DateText;
  int32_t Score = 0;
  double MaxResponseTimeMs = 0.0;
  int32_t OctaveMask = 0;
  int32_t GridLevel = 0;
  int32_t FirstCell = 1;  // the cells of the level, 1..1 for levels 0 and 13
  int32_t LastCell = 1;
  const GridCounterBlock* Counters = nullptr;  // the day's block of its mask; null: nothing tested
};
DayStatisticsRecord readDayStatistics(int32_t userId, int32_t day);

// The timeline record (0..99) that a day number shows: day n (1..100) is record n - 1, the
// default 0 shows the first day; numbers beyond the timeline stay inside it.
int32_t dayRecordIndex(int32_t day);

// The day the screen shows (read when it entered phase 1).
const DayStatisticsRecord& shownDayStatistics();

// The number of cells of the record's range that were targets that day.
int32_t testedCellCount(const DayStatisticsRecord& record);

void setDayStatisticsStep(int32_t n);
void advanceDayStatisticsStep();

void setUpDayStatisticsScreen();
void drawDayStatisticsScreen();
void GetStatisticsButtonAction();
void handleDayStatisticsKey(unsigned char key, int x, int y);
void handleDayStatisticsSpecialKey(int key, int x, int y);
// The screen's controls: its mouse and motion events go to the shared handling of them while
// dayStatisticsTakesInput() holds.
extern const ScreenInput DayStatisticsInput;
bool dayStatisticsTakesInput();
