#pragma once
// The timeline statistics screen (screen 20). Page 1 draws the current user's training days as
// the "Veskon-Indicator" curve (each day's best score), selects a day (StatsForDay with "<", ">"
// and its field) and opens its day statistics ("Show", screen 21); page 2 is the export form whose
// "Export" writes the timeline statistics file (test/timeline_statistics_export.h) to a file the
// user chooses in the save dialog. "quit" returns to the lesson choice.

#include <array>
#include <cstdint>
#include <string_view>

#include "frame/toolkit/widget.h"

extern int32_t TimeLineStatisticsPhase;  // 0 enter, 1 page 1, 2 page 2
extern int32_t TimeLineStatisticsAnimationTick;
extern int32_t TimeLineStatisticsFont;
extern int32_t TimeLineStatisticsPendingAction;
extern int32_t TimeLineStatisticsReleasedAction;
extern int32_t TimeLineStatisticsPage;  // the curve page, always 1
extern int32_t StatsForDay;           // the chosen training-day number 1..100; 0 after a reset, 8 after an empty entry
extern int32_t ExperienceInstrument;  // 0..7, an index of InstrumentNames

extern const std::array<std::string_view, 8> InstrumentNames;

extern Widget TimeLineStatisticsPreviousPageWidget;
extern Widget TimeLineStatisticsNextPageWidget;
extern Widget TimeLineStatisticsDayField;
extern Widget TimeLineStatisticsDecrementWidget;
extern Widget TimeLineStatisticsIncrementWidget;
extern Widget TimeLineStatisticsShowWidget;
extern Widget TimeLineStatisticsExportWidget;
extern Widget TimeLineStatisticsMaleWidget;
extern Widget TimeLineStatisticsFemaleWidget;
extern Widget TimeLineStatisticsAgeField;
extern Widget TimeLineStatisticsInstrumentWidget;
extern Widget TimeLineStatisticsYearsField;
extern std::array<Widget, 4> TimeLineStatisticsReportTypeWidgets;
extern std::array<Widget, 6> TimeLineStatisticsReasonWidgets;
extern Widget TimeLineStatisticsQuitWidget;

// The day number after "<" (step -1) or ">" (step +1): a result outside 1..100 is 0.
int32_t statsDayAfterStep(int32_t day, int32_t step);
// The day number of a finished entry in the day field: 8 for an empty text; the number (an
// optional leading "+") when it lies in 1..100; else 0, also for a text that is no 32-bit number.
int32_t statsDayFromEntry(std::string_view text);

// The first problem of the export form as its Alert text, or empty when the form may be exported.
// Marks are the check boxes' and options' states (true = marked).
struct ExportFormMarks {
  bool Male = false;
  bool Female = false;
  std::string_view Age;
  std::array<bool, 4> ReportTypes {};
  std::array<bool, 6> Reasons {};
};
std::string_view exportFormProblem(const ExportFormMarks& marks);

// The navigation box of a page, around its texts and buttons ("Export" and "quit", and on page 1
// the day selector): its frame, its title "Navigation:" and the x of the texts inside. The two
// buttons stand at the same places inside the box on both pages: "quit" x 660..709 from 4 to 22
// above the box's bottom, "Export" x 880..950 from 27 to 45 above it.
struct NavigationBoxLayout {
  int32_t left;
  int32_t bottom;
  int32_t right;
  int32_t top;
  int32_t titleX;
  int32_t titleY;
  int32_t textX;
};
// Page 1: at the bottom, its title at the frame's right end, where the lines the status bar
// writes from its left end do not reach.
inline constexpr NavigationBoxLayout StatisticsNavigationBox {465, 3, 983, 51, 879, 58, 470};
// Page 2, the export form: between the form's frame (its bottom line at y 192) and the status bar
// (up to y 94), so that neither the form's texts nor an Alert runs through it.
inline constexpr NavigationBoxLayout ExportFormNavigationBox {465, 103, 983, 151, 470, 158, 470};

void setUpTimeLineStatisticsScreen();
void drawTimeLineStatisticsScreen();
void getTimeLineStatisticsButtonAction();
void handleTimeLineStatisticsKey(unsigned char key, int x, int y);
void handleTimeLineStatisticsSpecialKey(int key, int x, int y);
void handleTimeLineStatisticsMouse(int button, int state, int x, int y);
void handleTimeLineStatisticsMotion(int x, int y);
void handleTimeLineStatisticsPassiveMotion(int x, int y);
