#pragma once
// The distance strip: a white band with the ruler of half-steps from -12 to +12 around the
// reference (x = 28 + 41.4 per half-step from the left end), the finer ticks of the grid level,
// seven thick ticks and the labels "-12" .. "+12", drawn on the owner's band from its strip bottom.

#include <cstdint>

#include "grid/grid_draw_list.h"
#include "grid/grid_owner.h"

// Fine ticks per half-step of a grid level: 2, 3, 4 at levels 6, 7, 8, 5 at levels 9..12, else 0.
int32_t fineTicksPerHalfStep(int32_t level);

// What drawDistanceBar draws at the owner's grid level, in order: the background, the thin lines
// (centre line, half-step ticks, fine ticks), the thick ticks and the 25 labels.
void distanceBarList(const GridOwner& owner, GridDrawList& list);

void drawDistanceBar(const GridOwner& owner);
