#pragma once
// Where a pitch cell lies on the pitch board at each grid level: its parts (one, or two for a cell
// at C3, C4 or C5 that shows at the end of one octave row and the start of the next), each with
// its quads and their shading, its marker point and its outline.
//
// The board has four octave rows r = 0..3 from y 52 + 152 r to 203 + 152 r and thirteen semitone
// columns m = 0..12 from x 24 + 77 m (column 12 holds the C of the next row), x 24..1025 in all.

#include <array>
#include <cstdint>

inline constexpr int32_t boardColumnX(int32_t column) { return 24 + 77 * column; }
inline constexpr int32_t boardRowBottom(int32_t row) { return 52 + 152 * row; }
inline constexpr int32_t boardRowTop(int32_t row) { return 203 + 152 * row; }

struct LayoutPoint {
  int32_t x;
  int32_t y;
};

struct LayoutVertex {
  int32_t x;
  int32_t y;
  bool fill;  // the fill colour; false: white (1, 1, 1, 0.4)
};

struct CellPart {
  int32_t quadVertexCount = 0;  // 4, or 8 for an inner cell of the shaded levels (two quads)
  std::array<LayoutVertex, 8> quad {};
  LayoutPoint marker {};     // before the marker offset
  int32_t outlineCount = 0;  // 5 closed, 4 open on one side
  std::array<LayoutPoint, 5> outline {};
};

struct CellLayout {
  int32_t partCount = 0;  // 0: the cell lies outside the layout
  std::array<CellPart, 2> parts {};
  // Levels 1 to 4 draw all quads, then all markers, then all outlines; the others draw each part
  // completely before the next.
  bool stepwise = false;
};

// The layouts by painter: levels 1..8 take cells of their own run; the level-7 layout also serves
// the fine levels rebased onto 204..350, the fine layout takes cells rebased onto 548..694 with the
// fine-step shift. Level 8 gives no parts for a cell outside 351..547 (the caller stops).
CellLayout pitchCellLayout(int32_t level, int32_t cell);
CellLayout fineLevelCellLayout(int32_t cell, int32_t fineStepShift);
