/*
 * Draws a cell's answer statistics as bars on the board's rows. statisticsBarLayout finds each row
 * where the cell lies and takes the x range and marker of that place from barPlace. cellShares
 * turns the counts into four shares. cellStatisticsBarList stacks those shares in each part as
 * translucent layers, then adds a cell marker and a blue outline.
 */
#include "grid/cell_statistics_bar.h"

#include "grid/grid_levels.h"
#include "grid/pitch_cell_layouts.h"

namespace {

// A place of a row: x range and marker x.
struct BarPlace {
  int32_t left;
  int32_t right;
  int32_t markerX;
};

// Position k of a row (0 = the row's first C) at a level 1..8.
BarPlace barPlace(int32_t level, int32_t k, int32_t row) {
  // k counts from the row's first C and can pass one octave, up to the shared positions that the
  // next row repeats.
  switch (level) {
    case Grid1200: {
      static constexpr BarPlace Places[2] = {{24, 524, 24}, {525, 1025, 948}};
      return Places[k];
    }
    case Grid600: {
      static constexpr BarPlace Places[3] = {{24, 293, 24}, {294, 755, 486}, {756, 1025, 948}};
      return Places[k];
    }
    case Grid300: {
      static constexpr BarPlace Places[5] = {
          {24, 177, 24}, {178, 408, 255}, {409, 639, 486}, {640, 870, 717}, {871, 1025, 948}};
      return Places[k];
    }
    case Grid200: {
      static constexpr BarPlace Places[7] = {{24, 140, 24},   {140, 294, 178}, {294, 448, 332}, {448, 602, 486},
                                             {602, 756, 640}, {756, 910, 794}, {910, 1025, 948}};
      // C2 ends at 139 on the bottom row.
      if (k == 0 && row == 0) return {24, 139, 24};
      return Places[k];
    }
    case Grid100: {
      const int32_t x = boardColumnX(k);
      // The C at k 12 is the last column and reaches the board's right edge, 1025.
      return {x, k == 12 ? 1025 : x + 76, x};
    }
    case Grid50: {
      static constexpr int32_t Borders[26] = {24,  81,  120, 158, 197, 235, 274, 312, 351, 389, 428, 466, 505,
                                              543, 582, 620, 659, 697, 736, 774, 813, 851, 890, 928, 967, 1025};
      // The marker lies midway in steps of 38.5, truncated; e.g. k 1 gives 125 / 2 = 62.
      return {Borders[k], Borders[k + 1], (48 + 77 * k) / 2};
    }
    case Grid33: {
      const int32_t x = boardColumnX(k / 3);
      static constexpr int32_t Left[3] = {0, 26, 50};
      static constexpr int32_t Right[3] = {25, 50, 76};
      const int32_t j = k % 3;
      // Three cells share each board column, with markers 25 px apart about its centre; only the
      // last cell of the last column stretches to 1025.
      return {x + Left[j], j == 2 && k / 3 == 12 ? 1025 : x + Right[j], x + 25 * (j - 1)};
    }
    default: {  // Grid25, beyond the board's edges by 10
      const int32_t x = boardColumnX(k / 4);
      static constexpr int32_t Left[4] = {-10, 11, 29, 48};
      static constexpr int32_t Right[4] = {10, 29, 48, 66};
      static constexpr int32_t Marker[4] = {-38, -19, 0, 18};
      const int32_t j = k % 4;
      return {x + Left[j], x + Right[j], x + Marker[j]};
    }
  }
}

}  // namespace

BarLayout statisticsBarLayout(int32_t level, int32_t cell) {
  BarLayout layout;
  if (level >= Grid20 && level <= Grid7) {
    // Cells from Grid20 to Grid7 are moved by 344 + 147 per level onto the Grid33 run, so they
    // reuse its places and edges.
    cell -= 344 + 147 * (level - Grid20);
    level = Grid33;
  }
  if (!isGridLevel(level)) return layout;
  const GridLevelLayout& run = GridLevelLayouts[level];
  if (cell < run.firstCell || cell > run.lastCell) return layout;
  const int32_t n = run.cellsPerOctave;
  // The positions at a row's right end that the next row repeats at its start.
  const int32_t shared = level == Grid33 ? 3 : level == Grid25 ? 5 : 1;
  const int32_t index = cell - run.firstCell;
  for (int32_t row = 0; row < 4; ++row) {
    // The cell's place in row r is its index less r octaves; e.g. at Grid100 (n 12) index 12 is k
    // 12 of row 0 and k 0 of row 1, so two parts are drawn.
    const int32_t k = index - n * row;
    if (k < 0 || k > n + shared - 1) continue;
    const BarPlace place = barPlace(level, k, row);
    // Edge 1 is closed, 0 open on the right, 2 open on the left, so the two halves of a C split
    // over two rows join as one bar.
    int32_t edge = 1;
    if (level <= Grid50) {
      if (k == n && row < 3) edge = 0;
      if (k == 0 && row > 0) edge = 2;
      // C6 is open on the right at levels 3, 4 and 6.
      if (k == n && row == 3 && (level == Grid300 || level == Grid200 || level == Grid50)) edge = 0;
    }
    const int32_t bottom = boardRowBottom(row);
    layout.parts[layout.partCount++] =
        BarPart {place.left, place.right, bottom, boardRowTop(row), edge, place.markerX, bottom};
  }
  return layout;
}

CellShares cellShares(int32_t tested, int32_t timeouts, int32_t above, int32_t below) {
  const double count = tested;
  // The correct share is whatever the other three counts leave; e.g. tested 10, timeouts 1, above
  // 2, below 3 give 0.3, 0.4, 0.2, 0.1.
  return CellShares {below / count, (tested - timeouts - above - below) / count, above / count, timeouts / count};
}

void cellStatisticsBarList(const GridOwner& owner, int32_t level, int32_t cell, int32_t tested, int32_t timeouts,
                           int32_t above, int32_t below, GridDrawList& list) {
  list = GridDrawList {};
  // This stop comes before the tested check, so a bad Grid25 cell stops even with nothing tested.
  if (level == Grid25 && (cell < 351 || cell > 547)) return list.stop(owner.statisticsBarStop);
  // Nothing tested draws nothing and keeps cellShares from dividing by zero.
  if (tested < 1) return;
  const BarLayout layout = statisticsBarLayout(level, cell);
  const CellShares shares = cellShares(tested, timeouts, above, below);
  // Cumulative bounds: layer m spans bounds[m] to bounds[m + 1], from the bottom as red below,
  // green correct, yellow above and white timeout.
  const double bounds[5] = {0.0, shares.below, shares.below + shares.correct,
                            shares.below + shares.correct + shares.above,
                            shares.below + shares.correct + shares.above + shares.timeout};
  static constexpr Rgba Layers[4] = {{1, 0, 0, 0.6f}, {0, 1, 0, 0.6f}, {1, 1, 0, 0.6f}, {1, 1, 1, 0.6f}};
  constexpr Rgba Blue {0, 0, 1, 1};
  for (int32_t p = 0; p < layout.partCount; ++p) {
    const BarPart& part = layout.parts[p];
    const float x1 = static_cast<float>(part.left);
    const float x2 = static_cast<float>(part.right);
    const float b = static_cast<float>(part.bottom);
    const float t = static_cast<float>(part.top);
    // Maps a share of 0..1 linearly from the part's bottom to its top.
    auto height = [&](double share) { return static_cast<float>(part.bottom + (part.top - part.bottom) * share); };
    for (int32_t m = 0; m < 4; ++m) {
      list.begin(GridCommandKind::Quads, -6.0f);
      list.add(x1, height(bounds[m]), Layers[m]);
      list.add(x2, height(bounds[m]), Layers[m]);
      list.add(x2, height(bounds[m + 1]), Layers[m]);
      list.add(x1, height(bounds[m + 1]), Layers[m]);
    }
    list.cellMarker(static_cast<float>(part.markerX), static_cast<float>(part.markerY));
    struct Point {
      float x;
      float y;
    };
    // Three sides, starting at the top right: along the top, down the left side and back along the
    // bottom, with no right side.
    const Point openRight[4] = {{x2 - 1, t - 1}, {x1 + 2, t - 1}, {x1 + 2, b + 2}, {x2 - 1, b + 2}};
    const Point closed[5] = {{x1 + 2, b + 2}, {x2 - 2, b + 2}, {x2 - 2, t - 1}, {x1 + 2, t - 1}, {x1 + 2, b + 2}};
    const Point* outline = part.edge == 0 ? openRight : closed;
    // Open on the left: the closed strip without its closing side.
    const int32_t count = part.edge == 1 ? 5 : 4;
    list.begin(GridCommandKind::LineStrip, -6.0f, 4.0f);
    for (int32_t i = 0; i < count; ++i) list.add(outline[i].x, outline[i].y, Blue);
  }
}

void drawCellStatisticsBar(const GridOwner& owner, int32_t level, int32_t cell, int32_t tested, int32_t timeouts,
                           int32_t above, int32_t below) {
  GridDrawList list;
  cellStatisticsBarList(owner, level, cell, tested, timeouts, above, below, list);
  // Nothing is drawn when the list stopped or stayed empty only as far as drawTranslucentGridList
  // handles such a list.
  drawTranslucentGridList(owner, list);
}
