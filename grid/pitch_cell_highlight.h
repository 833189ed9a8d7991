#pragma once
// The pitch-cell highlight: a translucent fill over a cell's place on the pitch board (shaded from
// the fill colour to white at levels 1 to 4, flat from level 5 on), the cell marker picture and an
// outline, at the owner's grid level; red boxes beside the board for cells 0 and 1136; and the red
// veil of a timed-out note.

#include <cstdint>

#include "grid/grid_draw_list.h"
#include "grid/grid_owner.h"

// HighlightFill kinds 0..7 and HighlightOutline kinds 0..4 as colours; any other kind gives false.
bool cellFillColour(int32_t kind, Rgba& colour);
bool outlineColour(int32_t kind, Rgba& colour);

// The marker offset of a marker phase: its place and the eight places around it, clockwise from the
// right. A negative phase counts from its non-negative remainder.
struct MarkerOffset {
  int32_t dx;
  int32_t dy;
};
MarkerOffset markerOffset(int32_t markerPhase);

// What drawPitchCellHighlight draws, in order. A bad fill kind (stopBase + 10) ends the list where
// the first vertex of the fill colour would be; a bad outline kind (stopBase + 11) after the
// quads and markers of the whole cell (levels 1 to 4) or of its first part (levels 5 to 12); a
// level-8 cell outside 351..547 (stopBase + 12) before anything. Levels 9..12 use the fine layout
// with the fine-step shift when the owner's distance-test flag is set, else the level-7 layout.
void pitchCellHighlightList(const GridOwner& owner, int32_t cell, int32_t fineStepShift, int32_t fill, int32_t outline,
                            int32_t markerPhase, GridDrawList& list);

void drawPitchCellHighlight(const GridOwner& owner, int32_t cell, int32_t fineStepShift, int32_t fill, int32_t outline,
                            int32_t markerPhase);

// The red translucent quad over the whole board (24..1025 x 52..659).
void timeoutOverlayList(GridDrawList& list);
void drawTimeoutOverlay(const GridOwner& owner);
