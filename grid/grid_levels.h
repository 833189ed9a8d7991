#pragma once
// The three value domains of the pitch grid: grid levels (GridSensitivity), pitch cells (PitchCell)
// and answer areas of the distance strip (DistanceAreas).
//
// Grid levels 1..12 run from 1200 cents down to 7 cents. Each level owns a run of consecutive pitch
// cells (2..1135 in all; 0 = below the range, 1 = none, 1136 = above the range) and a run of
// consecutive answer areas (1..758; 0 = NotInDistance). Levels, cells and areas are compared as
// unsigned numbers, so a negative value counts as above the range.

#include <array>
#include <cstdint>
#include <string>

enum GridSensitivity : int32_t {
  NoGridSensitivity = 0,
  Grid1200 = 1,
  Grid600 = 2,
  Grid300 = 3,
  Grid200 = 4,
  Grid100 = 5,
  Grid50 = 6,
  Grid33 = 7,
  Grid25 = 8,
  Grid20 = 9,
  Grid16 = 10,
  Grid12 = 11,
  Grid7 = 12,
  PassedAll = 13,
};

inline constexpr int32_t CellBelowRange = 0;
inline constexpr int32_t NoCell = 1;
inline constexpr int32_t CellAboveRange = 1136;
inline constexpr int32_t NotInDistance = 0;
inline constexpr int32_t DistanceAreaCount = 759;  // values 0..758

// Distances on the strip are counted in 1/120 of a half-step, which holds every step of every level
// (12, 6, 3, 2, 1, 1/2, 1/3, 1/4 and 1/5 half-steps) and half of each as whole numbers.
inline constexpr int32_t StripUnitsPerHalfStep = 120;

struct GridLevelLayout {
  int32_t cents;  // 1200 .. 7
  int32_t firstCell;
  int32_t lastCell;
  int32_t cellsPerOctave;  // the unit of the octave shift
  int32_t firstArea;
  int32_t lastArea;
  int32_t centreArea;  // distance 0, the reference
  int32_t areaStep;    // step between areas in StripUnitsPerHalfStep units
};

// Entries 1..12; entry 0 is all zero.
extern const std::array<GridLevelLayout, 13> GridLevelLayouts;

// True for the grid levels 1..12.
inline bool isGridLevel(int32_t level) { return static_cast<uint32_t>(level) - 1u < 12u; }

// The grid level whose run holds the cell, or 0 for cells 0, 1, 1136 and values outside 0..1136.
int32_t levelOfCell(int32_t cell);

// The grid level whose run holds the area, or 0 for NotInDistance and values outside 0..758.
int32_t levelOfArea(int32_t area);

// Areas on one side of the centre area: one octave of the level on the strip (1, 2, 4, 6, 12, 24,
// 36, 48, and 60 at the fine levels).
inline int32_t areaOctave(int32_t level) {
  return (GridLevelLayouts[level].lastArea - GridLevelLayouts[level].firstArea) / 2;
}

// The distance of an area from the reference in StripUnitsPerHalfStep units (-1440..1440). The area
// must be one of 1..758.
int32_t areaDistance(int32_t area);

// The name of an answer area: "NotInDistance", "Distance1200Minus12", "Distance50MinusH",
// "Distance7Plus12", ... Values outside 0..758 give an empty text.
std::string distanceAreaName(int32_t area);
