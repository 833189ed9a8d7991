/*
 * Holds one table row per grid level (cents, cell run, area run, centre area and step) and derives
 * everything else from it. levelOfCell and levelOfArea search the rows, areaDistance measures an
 * area from its level's centre, and distanceAreaName builds on both to spell an area's name. Every
 * lookup reads the same table, so changing a row moves cells, areas and names together.
 */
#include "grid/grid_levels.h"

// clang-format off
const std::array<GridLevelLayout, 13> GridLevelLayouts {{
    {},
    {1200,    2,    6,  1,   1,   3,   2, 1440},
    { 600,    7,   15,  2,   4,   8,   6,  720},
    { 300,   16,   32,  4,   9,  17,  13,  360},
    { 200,   33,   57,  6,  18,  30,  24,  240},
    { 100,   58,  106, 12,  31,  55,  43,  120},
    {  50,  107,  203, 24,  56, 104,  80,   60},
    {  33,  204,  350, 36, 105, 177, 141,   40},
    {  25,  351,  547, 48, 178, 274, 226,   30},
    {  20,  548,  694, 36, 275, 395, 335,   24},
    {  16,  695,  841, 36, 396, 516, 456,   24},
    {  12,  842,  988, 36, 517, 637, 577,   24},
    {   7,  989, 1135, 36, 638, 758, 698,   24},
}};
// clang-format on

int32_t levelOfCell(int32_t cell) {
  // This is a linear search of levels 1..12. Cells 0 and 1 lie below level 1's first cell, 2, and
  // 1136 lies above level 12's last cell, 1135, so all three fall through to 0.
  for (int32_t level = 1; level <= 12; ++level) {
    if (cell >= GridLevelLayouts[level].firstCell && cell <= GridLevelLayouts[level].lastCell) return level;
  }
  return 0;
}

int32_t levelOfArea(int32_t area) {
  for (int32_t level = 1; level <= 12; ++level) {
    if (area >= GridLevelLayouts[level].firstArea && area <= GridLevelLayouts[level].lastArea) return level;
  }
  return 0;
}

int32_t areaDistance(int32_t area) {
  const GridLevelLayout& layout = GridLevelLayouts[levelOfArea(area)];
  // For example, level 6 (centre 80, step 60) gives area 80 a distance of 0, area 81 a distance of
  // 60 (half a half-step), and area 104 a distance of 24 * 60 = 1440.
  return (area - layout.centreArea) * layout.areaStep;
}

std::string distanceAreaName(int32_t area) {
  if (area == NotInDistance) return "NotInDistance";
  const int32_t level = levelOfArea(area);
  if (level == 0) return {};
  const GridLevelLayout& layout = GridLevelLayouts[level];
  std::string name = "Distance" + std::to_string(layout.cents);
  const int32_t distance = areaDistance(area);
  if (distance == 0) return name + "OK";
  name += distance < 0 ? "Minus" : "Plus";
  const int32_t size = distance < 0 ? -distance : distance;
  // Tracing level 6: area 81 has size 60, so halfSteps is 0 and fraction is 60, giving
  // "Distance50PlusH". Area 83 has size 180, so halfSteps is 1 and fraction is 60, giving
  // "Distance50Plus1H".
  const int32_t halfSteps = size / StripUnitsPerHalfStep;
  const int32_t fraction = size % StripUnitsPerHalfStep;
  // The count is written whenever it is nonzero. A pure fraction therefore reads "PlusH", not
  // "Plus0H".
  if (halfSteps != 0 || fraction == 0) name += std::to_string(halfSteps);
  if (fraction != 0) {
    // The letters of the fractions of a half-step by the number of areas per half-step.
    const int32_t perHalfStep = StripUnitsPerHalfStep / layout.areaStep;
    // Level 7 (step 40) has 3 areas per half-step, level 8 (step 30) has 4, and level 12 (step 24)
    // has 5. The index fraction / areaStep - 1 picks the letter, counting from 0 for the first
    // fraction.
    const char* letters = perHalfStep == 2 ? "H" : perHalfStep == 3 ? "OT" : perHalfStep == 4 ? "OHT" : "OTDV";
    name += letters[fraction / layout.areaStep - 1];
  }
  return name;
}
