#include "grid/pitch_cell_layouts.h"

#include "grid/grid_levels.h"

namespace {

// Calls add(row, position) for every place on the board of the pitch `index` positions above C2,
// with `perRow` positions to an octave row: a C between two rows at the end of the lower row (its
// position perRow), then at the start of the upper one (or the other way round when upperFirst);
// C2 only at the start of row 0 and C6 only at the end of row 3.
template <typename Add>
void forEachPlace(int32_t index, int32_t perRow, bool upperFirst, Add&& add) {
  if (index % perRow != 0) return add(index / perRow, index % perRow);
  const int32_t upper = index / perRow;
  if (upperFirst && upper <= 3) add(upper, 0);
  if (upper >= 1) add(upper - 1, perRow);
  if (!upperFirst && upper <= 3) add(upper, 0);
}

// ---- Levels 1 to 4: shaded cells, a start part and an end part for each C ----------------------

// One place on the board of a shaded level, from its quad and outline x.
struct ShadedPlace {
  int32_t left;
  int32_t fillX;  // the fill line of an inner cell
  int32_t right;
  int32_t outlineLeft;
  int32_t outlineRight;
  int32_t markerX;
};

void addStartPart(CellLayout& layout, int32_t row, int32_t right, int32_t outlineRight) {
  const int32_t b = boardRowBottom(row);
  const int32_t t = boardRowTop(row);
  CellPart& part = layout.parts[layout.partCount++];
  part.quadVertexCount = 4;
  part.quad = {{{24, b, true}, {right, b, false}, {right, t, false}, {24, t, true}}};
  part.marker = {24, b};
  part.outlineCount = 4;
  part.outline = {{{26, b + 2}, {outlineRight, b + 2}, {outlineRight, t - 1}, {26, t - 1}}};
}

void addEndPart(CellLayout& layout, int32_t row, int32_t left, int32_t outlineLeft) {
  const int32_t b = boardRowBottom(row);
  const int32_t t = boardRowTop(row);
  CellPart& part = layout.parts[layout.partCount++];
  part.quadVertexCount = 4;
  part.quad = {{{left, b, false}, {1025, b, true}, {1025, t, true}, {left, t, false}}};
  part.marker = {boardColumnX(12), b};
  part.outlineCount = 4;
  part.outline = {{{1024, t - 1}, {outlineLeft, t - 1}, {outlineLeft, b + 2}, {1024, b + 2}}};
}

void addInnerPart(CellLayout& layout, int32_t row, const ShadedPlace& place) {
  const int32_t b = boardRowBottom(row);
  const int32_t t = boardRowTop(row);
  CellPart& part = layout.parts[layout.partCount++];
  part.quadVertexCount = 8;
  part.quad = {{{place.left, b, false},
                {place.fillX, b, true},
                {place.fillX, t, true},
                {place.left, t, false},
                {place.fillX, b, true},
                {place.right, b, false},
                {place.right, t, false},
                {place.fillX, t, true}}};
  part.marker = {place.markerX, b};
  part.outlineCount = 5;
  const int32_t ol = place.outlineLeft;
  const int32_t orr = place.outlineRight;
  part.outline = {{{orr, t - 1}, {ol, t - 1}, {ol, b + 2}, {orr, b + 2}, {orr, t - 1}}};
}

// The inner cell of a shaded level at semitone column j.
ShadedPlace innerPlace(int32_t level, int32_t column) {
  const int32_t x = boardColumnX(column);
  switch (level) {
    case Grid600: return {294, 525, 755, 295, 754, x};
    case Grid300: {
      const int32_t left = boardColumnX(column - 1);
      const int32_t right = boardColumnX(column + 2) - 1;
      return {left, x + 39, right, left + 2, right - 1, x};
    }
    default: {  // Grid200: from the middle line of the column below to that of the column above
      const int32_t left = boardColumnX(column - 1) + 39;
      const int32_t right = boardColumnX(column + 1) + 39;
      return {left, x + 39, right, left + 1, right - 2, x};
    }
  }
}

CellLayout shadedLayout(int32_t level, int32_t cell) {
  CellLayout layout;
  layout.stepwise = true;
  const GridLevelLayout& run = GridLevelLayouts[level];
  if (cell < run.firstCell || cell > run.lastCell) return layout;
  // start part right edge and outline, end part left edge and outline, by level
  static constexpr int32_t StartRight[5] = {0, 524, 293, 177, 140};
  static constexpr int32_t StartOutline[5] = {0, 522, 291, 175, 137};
  static constexpr int32_t EndLeft[5] = {0, 525, 756, 871, 910};
  static constexpr int32_t EndOutline[5] = {0, 526, 757, 873, 911};
  static constexpr int32_t Step[5] = {0, 12, 6, 3, 2};
  const int32_t pitch = Step[level] * (cell - run.firstCell);
  forEachPlace(pitch, 12, false, [&](int32_t row, int32_t column) {
    if (column == 12) return addEndPart(layout, row, EndLeft[level], EndOutline[level]);
    // C2 at level 4 ends one unit short of the D cell.
    if (column == 0) {
      const int32_t right = level == Grid200 && row == 0 ? 139 : StartRight[level];
      return addStartPart(layout, row, right, StartOutline[level]);
    }
    addInnerPart(layout, row, innerPlace(level, column));
    // The outline of F#2 at level 4 runs outside its quad.
    if (level == Grid200 && cell == 36) {
      layout.parts[0].outline = {{{446, 202}, {603, 202}, {603, 54}, {446, 54}, {446, 202}}};
    }
  });
  return layout;
}

// ---- Levels 5 to 12: flat cells ------------------------------------------------------------------

// A flat part: its quad, the outline's left and right x and the marker point.
void addFlatPart(CellLayout& layout, int32_t row, int32_t left, int32_t right, int32_t outlineLeft,
                 int32_t outlineRight, int32_t markerX) {
  const int32_t b = boardRowBottom(row);
  const int32_t t = boardRowTop(row);
  CellPart& part = layout.parts[layout.partCount++];
  part.quadVertexCount = 4;
  part.quad = {{{left, b, true}, {right, b, true}, {right, t, true}, {left, t, true}}};
  part.marker = {markerX, b};
  part.outlineCount = 5;
  part.outline = {
      {{outlineLeft, b + 2}, {outlineRight, b + 2}, {outlineRight, t - 1}, {outlineLeft, t - 1}, {outlineLeft, b + 2}}};
}

CellLayout level5Layout(int32_t cell) {
  CellLayout layout;
  if (cell < 58 || cell > 106) return layout;
  const int32_t k = cell - 58;
  auto add = [&](int32_t row, int32_t column) {
    const int32_t left = boardColumnX(column);
    const int32_t right = column == 12 ? 1025 : left + 76;
    addFlatPart(layout, row, left, right, left + 2, right - 2, left);
  };
  forEachPlace(k, 12, false, add);
  return layout;
}

CellLayout level6Layout(int32_t cell) {
  CellLayout layout;
  if (cell < 107 || cell > 203) return layout;
  const int32_t k = cell - 107;
  // Border q of the quarter-tone positions lies at floor(43.25 + 38.5 q).
  auto border = [](int32_t q) { return (173 + 154 * q) / 4; };
  auto add = [&](int32_t row, int32_t position) {
    int32_t left = border(position);
    int32_t right = border(position + 1);
    if (cell == 107) left = 24;
    if (position == 24) right = cell == 203 ? 1025 : 1006;
    addFlatPart(layout, row, left, right, left + 2, right - 2, (48 + 77 * position) / 2);
  };
  forEachPlace(k, 24, false, add);
  return layout;
}

CellLayout level7Layout(int32_t cell) {
  CellLayout layout;
  if (cell < 204 || cell > 350) return layout;
  const int32_t k = cell - 204;
  const int32_t semitone = k / 3;
  const int32_t sub = k % 3;
  auto add = [&](int32_t row, int32_t column) {
    const int32_t x = boardColumnX(column);
    static constexpr int32_t Left[3] = {0, 26, 50};
    static constexpr int32_t Right[3] = {25, 50, 76};
    const int32_t left = x + Left[sub];
    const int32_t right = sub == 2 && column == 12 ? 1025 : x + Right[sub];
    addFlatPart(layout, row, left, right, left + 2, sub == 0 ? right - 1 : right - 2, x + 25 * (sub - 1));
  };
  forEachPlace(semitone, 12, false, add);
  return layout;
}

CellLayout level8Layout(int32_t cell) {
  CellLayout layout;
  if (cell < 351 || cell > 547) return layout;
  const int32_t k = cell - 351;
  const int32_t sub = k % 4;
  static constexpr int32_t Left[4] = {-10, 11, 29, 48};
  static constexpr int32_t Right[4] = {10, 29, 48, 66};
  static constexpr int32_t OutlineEdge[4] = {11, 29, 48, 66};  // the outline's right side is set from it
  static constexpr int32_t Marker[4] = {-38, -19, 0, 18};
  for (int32_t row = 0; row < 4; ++row) {
    if (k < 48 * row || k > 48 * row + 52) continue;
    const int32_t x = boardColumnX((k - 48 * row) / 4);
    addFlatPart(layout, row, x + Left[sub], x + Right[sub], x + Left[sub] + 2, x + OutlineEdge[sub] - 2,
                x + Marker[sub]);
  }
  return layout;
}

}  // namespace

CellLayout pitchCellLayout(int32_t level, int32_t cell) {
  switch (level) {
    case Grid1200:
    case Grid600:
    case Grid300:
    case Grid200: return shadedLayout(level, cell);
    case Grid100: return level5Layout(cell);
    case Grid50: return level6Layout(cell);
    case Grid33: return level7Layout(cell);
    case Grid25: return level8Layout(cell);
    default: return {};
  }
}

CellLayout fineLevelCellLayout(int32_t cell, int32_t fineStepShift) {
  CellLayout layout;
  if (cell < 548 || cell > 694) return layout;
  const int32_t k = cell - 548;
  const int32_t semitone = k / 3;
  const int32_t sub = k % 3;
  // A shift narrows the lower sub-cell (0, 1) or the upper one (3, 4) from its inner edge.
  const int32_t lowerShift = fineStepShift == 0 ? -16 : fineStepShift == 1 ? -13 : 0;
  const int32_t upperShift = fineStepShift == 3 ? 13 : fineStepShift == 4 ? 16 : 0;
  auto add = [&](int32_t row, int32_t column) {
    const int32_t x = boardColumnX(column);
    int32_t left = x + 25;
    int32_t right = x + 50;
    int32_t marker = x;
    if (sub == 0) {
      left = x;
      right = x + 25 + lowerShift;
      marker = x - 25 + lowerShift / 2;
    } else if (sub == 2) {
      left = x + 50 + upperShift;
      right = x + 76;
      marker = x + 25 + upperShift / 2;
    }
    addFlatPart(layout, row, left, right, left + 3, right - 2, marker);
  };
  // A C between two rows shows at the start of the upper row first.
  forEachPlace(semitone, 12, true, add);
  return layout;
}
