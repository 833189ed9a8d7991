#pragma once
// The demonstration's text boards and score page: the list of the six options of the Veskon Test
// revealed down to the one being discussed, the score formula revealed line by line, and a mock-up
// of the test's result page with fixed example values above the result screen's buttons.

#include <cstdint>

#include "grid/grid_draw_list.h"

namespace intro {

// A white board from (x, y) with its title and the entries up to `upTo`: entry upTo in red, the
// ones before it in black, none after it; a red frame of line width 5 around it.
void demoOptionListList(int32_t x, int32_t y, int32_t upToEntry, GridDrawList& list);
void scoreFormulaList(int32_t x, int32_t y, int32_t upToLine, GridDrawList& list);
void drawDemoOptionList(int32_t x, int32_t y, int32_t upToEntry);
void drawScoreFormula(int32_t x, int32_t y, int32_t upToLine);

// The score page of kind 1 (personal score 8592) or 2 (384), with the verdict for a passed grid
// level 0..13 (another level: stop 7011) and a maximum answer time in seconds.
void demoScoreOverviewList(int32_t kind, int32_t passedLevel, double maximumTime, GridDrawList& list);
int32_t drawDemoScoreOverview(int32_t kind, int32_t passedLevel, int32_t unused, double maximumTime);

// The result screen's buttons; the level chooser only after a Veskon Test completed a block in
// this run of the program (VeskonTestLevel above 0).
void demoScoreButtonsList(GridDrawList& list);
void drawDemoScoreButtons();

}  // namespace intro
