#pragma once
// The demonstration's statistics pages, filled with fixed example data: the test screen's
// "Statistic for Sensitivity" view with one statistics bar on each tested cell, the timeline page
// with its "Veskon-Indicator" curve over 99 days, and the statistics page of one day.

#include <array>
#include <cstdint>

#include "grid/grid_draw_list.h"

namespace intro {

// The example counters of ten cells of grid level 3, each tested once.
struct DemoCellCount {
  int32_t cell;
  int32_t tested;
  int32_t timedOut;
  int32_t higher;
  int32_t lower;
};
extern const std::array<DemoCellCount, 10> DemoCellCounts;

// The example scores of the timeline page; the first 99 are drawn, one per day.
extern const std::array<int32_t, 100> DemoTimelineScores;

// The summary of kind 1 (any other kind: without bars); sets DemoTimePhase to 5.
void demoStatisticSummaryList(int32_t kind, int32_t tick, GridDrawList& list);
void drawDemoStatisticSummary(int32_t kind, bool unused, int32_t tick);

// Kind 1 the timeline page, kind 2 the day page; other kinds draw nothing.
void demoDayStatisticsList(int32_t kind, GridDrawList& list);
void drawDemoDayStatistics(int32_t kind, int32_t tick);

}  // namespace intro
