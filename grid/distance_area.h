#pragma once
// The distance-strip hit test: the answer area under the owner's pointer.
//
// A distance of h half-steps from the strip's left end lies at x = 28 + 41.4 h; the strip runs
// from x 28 (-12 half-steps) to 1021.6 (+12), the reference at 524.8. Vertically an owner's strip
// covers its bottom .. bottom + 65, both included. Each area reaches from its distance - step/2 to
// + step/2, each rounded to a thousandth of a half-step and clipped to the strip; these borders are
// compared exactly, in whole units of 1/10000 pixel.

#include <cstdint>

#include "grid/grid_owner.h"

inline constexpr int32_t StripXUnitsPerPixel = 10000;

struct AreaBorders {
  int64_t lower;  // x of the lower (left) border in 1/10000 pixel
  int64_t upper;  // x of the upper (right) border
};

// The borders of an area 1..758 on the strip. The fine levels share the borders of level 9.
AreaBorders areaBorders(int32_t area);

// The answer area of the level under the owner's pointer (XDistanceTestPosition,
// YDistanceTestPosition), or NotInDistance. The first area whose borders hold x wins, so x on a
// border belongs to the area on its left. At levels 9..12 the level-9 areas are tested and the
// result moved to the level's own run, and four trace lines (three when nothing is found) go to
// standard output: the position, and the area found, moved and returned. A level outside 1..12
// gives NotInDistance.
int32_t determineDistanceArea(const GridOwner& owner, int32_t level);
