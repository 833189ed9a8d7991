/*
 * Finds the answer area under the owner's pointer on the distance strip. areaBorders turns an
 * area's distance and its level's step into strip borders through roundedMilli and stripX, in
 * whole 1/10000-pixel units so comparisons are exact. determineDistanceArea checks the pointer's
 * height against the strip, then scans the level's areas in order against those borders.
 */
#include "grid/distance_area.h"

#include <cstdio>

#include "grid/grid_levels.h"

namespace {

constexpr int64_t StripLeftX = 28 * StripXUnitsPerPixel;
constexpr int64_t StripRightX = 10216000;  // 1021.6

// A distance in 1/120 half-step, rounded to the nearest thousandth of a half-step. The distances of
// the borders are never halfway between two thousandths.
int64_t roundedMilli(int64_t units) {
  // Rounding takes (n + 1) / 3 of the magnitude: 25 units of 1/120 gives 26 / 3 = 8 (8.33 rounds
  // down), 50 gives 51 / 3 = 17 (16.67 rounds up); negative distances mirror this.
  const int64_t numerator = units * 25;  // units * 1000 / 120 = units * 25 / 3
  return numerator >= 0 ? (numerator + 1) / 3 : -((-numerator + 1) / 3);
}

// x of a distance from the reference in 1/10000 pixel, clipped to the strip: 28 + 41.4 (12 + d).
int64_t stripX(int64_t units) {
  // 414 units per thousandth of a half-step is 41.4 pixels per half-step; distance 0 gives 280000
  // + 414 * 12000 = 5248000, x 524.8.
  const int64_t x = StripLeftX + 414 * (12000 + roundedMilli(units));
  return x < StripLeftX ? StripLeftX : x > StripRightX ? StripRightX : x;
}

}  // namespace

AreaBorders areaBorders(int32_t area) {
  const int32_t level = levelOfArea(area);
  const int64_t distance = areaDistance(area);
  const int64_t halfStep = GridLevelLayouts[level].areaStep / 2;
  return {stripX(distance - halfStep), stripX(distance + halfStep)};
}

int32_t determineDistanceArea(const GridOwner& owner, int32_t level) {
  if (!isGridLevel(level)) return NotInDistance;
  const int32_t x = *owner.xDistanceTestPosition;
  const int32_t y = *owner.yDistanceTestPosition;
  const bool fine = level >= Grid20;
  if (fine) {
    std::printf("Grid20 .. Grid7: XDistanceTestPosition=%d YDistanceTestPosition=%d\n", static_cast<int>(x),
                static_cast<int>(y));
  }
  const GridLevelLayout& layout = GridLevelLayouts[fine ? static_cast<int32_t>(Grid20) : level];
  int32_t found = NotInDistance;
  if (y >= owner.distanceStripBottom && y <= owner.distanceStripBottom + 65) {
    const int64_t pointerX = static_cast<int64_t>(x) * StripXUnitsPerPixel;
    for (int32_t area = layout.firstArea; area <= layout.lastArea; ++area) {
      const AreaBorders borders = areaBorders(area);
      if (borders.lower <= pointerX && pointerX <= borders.upper) {
        found = area;
        break;
      }
    }
  }
  if (!fine) return found;
  std::printf("determineDistanceArea 1=%s\n", distanceAreaName(found).c_str());
  if (found != NotInDistance) {
    // Each fine level past Grid20 moves the area 121 places on, so two levels past it an area n
    // found in the Grid20 layout becomes n + 242.
    found += 121 * (level - Grid20);
    std::printf("determineDistanceArea 2=%s\n", distanceAreaName(found).c_str());
  }
  std::printf("determineDistanceArea 3=%s\n", distanceAreaName(found).c_str());
  std::fflush(stdout);
  return found;
}
