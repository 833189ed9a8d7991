/*
 * Builds the draw lists of the demonstration's statistics pages from fixed example data and the
 * shared demo state. The public list functions reset the given GridDrawList and fill it through
 * the local helpers: statisticsBars picks the example cell counts that fall inside a grid level's
 * cell run, timelinePage draws axes, the score curve and the navigation widgets, and dayPage draws
 * one day's bars. The draw functions only pack their arguments as integers for drawListScene under
 * a DrawKind. demoStatisticSummaryList also writes DemoTimePhase, so calling it changes state that
 * the test screen reads.
 */
#include "intro/demo_statistics_pages.h"

#include <string>

#include "frame/globals.h"
#include "grid/cell_statistics_bar.h"
#include "intro/demo_state.h"
#include "intro/demo_test_screen.h"
#include "intro/scene_lists.h"
#include "lessons/lesson_choice_screen.h"
#include "users/user_records.h"

namespace intro {

namespace {

constexpr Rgba Black04 {0.0f, 0.0f, 0.0f, 0.4f};
constexpr Rgba Blue {0.0f, 0.0f, 1.0f, 1.0f};
constexpr Rgba Green04 {0.1f, 0.5f, 0.1f, 0.4f};
constexpr Rgba LineColour {0.5f, 0.5f, 0.1f, 0.4f};
constexpr Rgba CurveColour {0.2f, 0.1f, 0.3f, 0.9f};

// The run of cells of each grid level; levels 0 and 13 name cell 1 only.
struct CellRun {
  // Both bounds are inclusive: statisticsBars keeps a count when first <= cell <= last.
  int32_t first;
  int32_t last;
};
// Indexed by grid level 0..13. Level 5's run 58..106 equals 55 + note for notes 3..51, the
// semitone cells that the test screen's reference mark uses.
constexpr std::array<CellRun, 14> LevelCells {{{1, 1},
                                               {2, 6},
                                               {7, 15},
                                               {16, 32},
                                               {33, 57},
                                               {58, 106},
                                               {107, 203},
                                               {204, 350},
                                               {351, 547},
                                               {548, 694},
                                               {695, 841},
                                               {842, 988},
                                               {989, 1135},
                                               {1, 1}}};

// Appends one bar per example count inside the level's run. For level 3 the run is 16..32, so all
// ten counts (cells 18..32) get a bar. For levels 0 and 13 no count has cell 1, so nothing is
// drawn.
void statisticsBars(int32_t level, GridDrawList& list) {
  // Guards the LevelCells index; any other level draws nothing.
  if (level < 0 || level > 13) return;
  const CellRun run = LevelCells[static_cast<size_t>(level)];
  for (const DemoCellCount& count : DemoCellCounts) {
    if (count.cell < run.first || count.cell > run.last) continue;
    // Each bar is built in its own list and appended, so cellStatisticsBarList only ever sees an
    // empty list.
    GridDrawList bar;
    cellStatisticsBarList(introductionGridOwner(), level, count.cell, count.tested, count.timedOut, count.higher,
                          count.lower, bar);
    list.append(bar);
  }
}

// Shows the milliseconds as seconds with two decimals, for example 1500 as "1.50", next to a small
// marker.
void maximumTime(GridDrawList& list, int32_t milliseconds) {
  list.text("Max         =" + twoDecimals(milliseconds / 1000.0) + " sec", true, 710, 17, Black04);
  list.smallMarker(760, 4);
}

void smallText(GridDrawList& list, const std::string& text, float x, float y, Rgba colour) {
  list.text(text, false, x, y, colour);
}

void line(GridDrawList& list, float x1, float y1, float x2, float y2, Rgba colour) {
  list.add(x1, y1, colour);
  list.add(x2, y2, colour);
}

void timelinePage(GridDrawList& list) {
  // Guards the TessituraNames index; an unknown tessitura shows an empty name.
  const bool knownTessitura = CurrentTessitura >= 0 && CurrentTessitura < static_cast<int32_t>(TessituraNames.size());
  smallText(list, "User:", 130, 705, Black04);
  smallText(list, "Zorbo", 190, 705, Black04);
  smallText(list, "Tessitura:", 330, 705, Black04);
  smallText(list, knownTessitura ? std::string(TessituraNames[static_cast<size_t>(CurrentTessitura)]) : "", 430, 705,
            Black04);
  // In Lines mode each line() call adds two vertices, and each pair of vertices forms one segment.
  list.begin(GridCommandKind::Lines, -6.0f);
  line(list, 25, 697, 980, 697, LineColour);

  smallText(list, "Veskon-Indicator", 30, 725, Black04);
  list.begin(GridCommandKind::Lines, -6.0f);
  line(list, 30, 115, 30, 720, Black04);
  line(list, 25, 120, 1030, 120, Black04);
  // Ten ticks at x = 130..1030, one every 100 units, which is 10 days at 10 units per day.
  for (int32_t x = 130; x <= 1030; x += 100)
    line(list, static_cast<float>(x), 115, static_cast<float>(x), 125, Black04);
  // Axis labels 0, 10, …, 100 at x = 30..1030, so a label's value is the day drawn at that x.
  for (int32_t label = 0; label <= 10; ++label) {
    smallText(list, std::to_string(10 * label), static_cast<float>(30 + 100 * label), 100, Black04);
  }
  smallText(list, "day", 1050, 120, Black04);

  // The strip starts at the origin (30, 120), so the curve rises from the axis to the first score.
  list.begin(GridCommandKind::LineStrip, -5.0f, 3.0f);
  list.add(30, 120, CurveColour);
  for (int32_t day = 0; day < 99; ++day) {
    const double value = DemoTimelineScores[static_cast<size_t>(day)];
    // x = 30 + 10·day and y = 120 + score/30240·600, so 30240 reaches the axis top at 720. Day 10
    // with score 1100 lands at (130, about 141.8).
    list.add(static_cast<float>(30 + 10 * day), static_cast<float>(120.0 + value / 30240.0 * 600.0), CurveColour);
  }

  smallText(list, "Navigation:", 470, 58, Green04);
  list.begin(GridCommandKind::LineStrip, -6.0f);
  // Five corners, the last equal to the first, close the navigation frame.
  for (const auto& [x, y] : {std::pair {465.0f, 51.0f}, std::pair {983.0f, 51.0f}, std::pair {983.0f, 3.0f},
                             std::pair {465.0f, 3.0f}, std::pair {465.0f, 51.0f}}) {
    list.add(x, y, Green04);
  }
  smallText(list, "Quit Statistcs .....", 470, 10, Black04);
  smallText(list, "Stats for day ", 470, 33, Black04);
  smallText(list, "Export ", 815, 33, Black04);
  list.widget(DemoStatsDayField);
  list.widget(DemoStatsPreviousButton);
  list.widget(DemoStatsNextButton);
  list.widget(DemoStatsShowButton);
  list.widget(DemoStatsExportButton);
  list.statusBar(12, "Recognize Trends", OrdinaryStatusBarRight);
}

// The page of a single day, with fixed texts and the level-3 bars of the example counts.
void dayPage(GridDrawList& list) {
  list.octavePicture(20, 50, 1, OctaveMask);
  list.text("Veskon Stats for 15-Mar-2021    GridSensitivity=" + std::string(GridLevelNames[3]) + "    Score=6000",
            true, 30, 690, Black04);
  statisticsBars(3, list);
  maximumTime(list, 4685);
  list.statusBar(13, "", 0);
}

}  // namespace

// Fields in declaration order: cell, tested, timedOut, higher, lower.
const std::array<DemoCellCount, 10> DemoCellCounts {{
    {18, 1, 1, 0, 0},
    {22, 1, 0, 0, 1},
    {24, 1, 0, 0, 0},
    {25, 1, 0, 0, 0},
    {26, 1, 0, 1, 0},
    {27, 1, 0, 0, 0},
    {28, 1, 0, 0, 0},
    {29, 1, 0, 0, 0},
    {30, 1, 0, 0, 0},
    {32, 1, 0, 0, 0},
}};

// The loop in timelinePage reads indices 0..98 only, so the last value is never drawn.
const std::array<int32_t, 100> DemoTimelineScores {
    100,   200,   300,   400,   500,   600,   700,   800,   900,   1000,  1100,  1200,  1300,  1500,  1700,
    1900,  2100,  2300,  2500,  2800,  3100,  3400,  3700,  4000,  3800,  4200,  4600,  5000,  5400,  5800,
    5800,  6100,  6400,  6000,  6200,  6500,  6800,  7000,  7100,  7200,  7000,  7200,  7400,  7600,  7900,
    8200,  8500,  8800,  9000,  9200,  9400,  9600,  9800,  10000, 10200, 10400, 10600, 10800, 11000, 11200,
    11200, 11300, 11400, 11500, 11600, 11700, 11900, 12100, 12500, 12600, 12700, 12800, 12300, 12400, 12500,
    12600, 12700, 12800, 12900, 13000, 13050, 13100, 13150, 13200, 13400, 13600, 17700, 14900, 15000, 15100,
    15150, 15200, 15300, 15400, 15500, 15600, 15700, 15800, 15900, 16100,
};

// Rebuilds the summary from scratch. Kind 1 adds the bars of the current DemoGridLevel, and any
// other kind leaves them out.
void demoStatisticSummaryList(int32_t kind, int32_t tick, GridDrawList& list) {
  list = GridDrawList {};
  // Guards the GridLevelCents index; an unknown level shows the title without cents.
  const bool known = DemoGridLevel >= 0 && DemoGridLevel < static_cast<int32_t>(GridLevelCents.size());
  list.text("Veskon Test: " + (known ? std::to_string(GridLevelCents[static_cast<size_t>(DemoGridLevel)]) : ""), true,
            30, 690, Black04);
  list.text("Statistic for Sensitivity", true, 280, 680, Blue);
  // Set before the panel is built, so the panel and every later reader see phase 5.
  DemoTimePhase = 5;
  GridDrawList part;
  demoTimePhasePanelList(5, tick, part);
  list.append(part);
  list.octavePicture(20, 50, 1, OctaveMask);
  // part is reused after its first append, so the counter boxes go into the same local list.
  demoCounterBoxesList(part);
  list.append(part);
  if (kind == 1) statisticsBars(DemoGridLevel, list);
  maximumTime(list, DemoMaximumResponsTime);
}

// Resets the list first, so a kind other than 1 or 2 yields an empty list.
void demoDayStatisticsList(int32_t kind, GridDrawList& list) {
  list = GridDrawList {};
  if (kind == 1) timelinePage(list);
  if (kind == 2) dayPage(list);
}

void drawDemoStatisticSummary(int32_t kind, bool unused, int32_t tick) {
  // The bool travels as 1 or 0, because the scene takes only integer arguments.
  drawListScene(DrawKind::StatisticSummary, {kind, unused ? 1 : 0, tick});
}

// Passes the kind and tick to the scene under DrawKind::DayStatistics.
void drawDemoDayStatistics(int32_t kind, int32_t tick) { drawListScene(DrawKind::DayStatistics, {kind, tick}); }

}  // namespace intro
