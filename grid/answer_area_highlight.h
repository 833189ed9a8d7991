#pragma once
// The answer-area highlight on the distance strip: a translucent fill that is strongest at the
// area's grid position (shaded to white at levels 1 to 6, flat and widened toward the nearer whole
// half-step at levels 7 to 12), a black cross over that position with an optional area marker, and
// an outline along the area's plain borders; on the owner's band, bottom + 10 .. bottom + 55.

#include <cstdint>

#include "grid/grid_draw_list.h"
#include "grid/grid_owner.h"

// The colours of the answer areas: the pitch-cell fill colours but for kind 5, the yellow (0.8,
// 0.8, 0, 0.8) of a logged answer; false for a kind outside 0..7.
bool areaFillColour(int32_t kind, Rgba& colour);

// What drawAnswerAreaHighlight draws at the owner's grid level, in order. Area 0 draws nothing;
// an area outside the level's run draws nothing. Stops (from stopBase): a level outside 1..12
// +18; a bad fill kind +13 where the fill colour is first needed; a bad outline kind +14 after the
// fill, the cross and the marker; at levels 10..12 a reference cell below the fine levels' cells
// (a negative place within its note) +15 for a middle area at or above the centre, +16 below it,
// before anything of the area.
void answerAreaHighlightList(const GridOwner& owner, int32_t area, int32_t fill, int32_t outline, int32_t markerPicture,
                             GridDrawList& list);

// markerPhase has no effect on an answer area (callers pass 0).
void drawAnswerAreaHighlight(const GridOwner& owner, int32_t area, int32_t fill, int32_t outline, int32_t markerPicture,
                             int32_t markerPhase);
