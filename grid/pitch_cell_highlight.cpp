/*
 * Builds a GridDrawList for a cell highlight or for the timeout veil, and hands it to
 * drawTranslucentGridList. pitchCellHighlightList picks a CellLayout by the owner's grid level.
 * addCellLayout then emits each part's quads, the cell marker shifted by the phase offset, and a
 * 4-wide outline. Where a bad colour kind is first needed, it records a stop in the list instead.
 * Each list is reset first, so a caller may pass one that was used before.
 */
#include "grid/pitch_cell_highlight.h"

#include "grid/grid_levels.h"
#include "grid/pitch_cell_layouts.h"

namespace {

constexpr Rgba TranslucentRed {1.0f, 0.0f, 0.0f, 0.4f};
constexpr float HighlightDepth = -6.0f;

void addRectangle(GridDrawList& list, float left, float bottom, float right, float top, Rgba colour) {
  list.begin(GridCommandKind::Quads, HighlightDepth);
  list.add(left, bottom, colour);
  list.add(right, bottom, colour);
  list.add(right, top, colour);
  list.add(left, top, colour);
}

// Adds a part's quad batch; false when a bad fill kind stopped the drawing inside it.
bool addPartQuads(GridDrawList& list, const CellPart& part, bool fillKnown, Rgba fill, int32_t fillStop) {
  list.begin(GridCommandKind::Quads, HighlightDepth);
  for (int32_t i = 0; i < part.quadVertexCount; ++i) {
    const LayoutVertex& vertex = part.quad[i];
    // A bad fill kind is reported only at the first vertex flagged to use the fill. A part made
    // only of white vertices passes.
    if (vertex.fill && !fillKnown) {
      list.stop(fillStop);
      return false;
    }
    // Unflagged vertices are white, which gives the shading from the fill colour to white.
    list.add(static_cast<float>(vertex.x), static_cast<float>(vertex.y), vertex.fill ? fill : HighlightWhite);
  }
  return true;
}

void addPartOutline(GridDrawList& list, const CellPart& part, Rgba colour) {
  list.begin(GridCommandKind::LineStrip, HighlightDepth, 4.0f);
  for (int32_t i = 0; i < part.outlineCount; ++i) {
    list.add(static_cast<float>(part.outline[i].x), static_cast<float>(part.outline[i].y), colour);
  }
}

void addCellLayout(const GridOwner& owner, const CellLayout& layout, int32_t fill, int32_t outline, MarkerOffset offset,
                   GridDrawList& list) {
  Rgba fillColour {};
  Rgba lineColour {};
  const bool fillKnown = cellFillColour(fill, fillColour);
  const bool outlineKnown = outlineColour(outline, lineColour);
  // These are 18510 and 18511 for the test and 7010 and 7011 for the introduction.
  const int32_t fillStop = owner.stopBase + 10;
  const int32_t outlineStop = owner.stopBase + 11;
  if (layout.partCount == 0) return;
  auto marker = [&](const CellPart& part) {
    list.cellMarker(static_cast<float>(part.marker.x + offset.dx), static_cast<float>(part.marker.y + offset.dy));
  };
  // Stepwise layouts add all fills, then all markers, then all outlines. The other path finishes
  // each part before starting the next.
  if (layout.stepwise) {
    for (int32_t p = 0; p < layout.partCount; ++p) {
      if (!addPartQuads(list, layout.parts[p], fillKnown, fillColour, fillStop)) return;
    }
    for (int32_t p = 0; p < layout.partCount; ++p) marker(layout.parts[p]);
    // The outline kind is checked only after the markers, so its stop follows the fills and
    // markers of every part.
    if (!outlineKnown) return list.stop(outlineStop);
    for (int32_t p = 0; p < layout.partCount; ++p) addPartOutline(list, layout.parts[p], lineColour);
    return;
  }
  for (int32_t p = 0; p < layout.partCount; ++p) {
    if (!addPartQuads(list, layout.parts[p], fillKnown, fillColour, fillStop)) return;
    marker(layout.parts[p]);
    // Here a bad outline kind stops the list after the first part's quads and marker.
    if (!outlineKnown) return list.stop(outlineStop);
    addPartOutline(list, layout.parts[p], lineColour);
  }
}

}  // namespace

bool cellFillColour(int32_t kind, Rgba& colour) {
  static constexpr Rgba Colours[8] = {
      {0.0f, 0.0f, 0.0f, 0.4f}, {0.0f, 0.0f, 0.8f, 0.4f}, {0.6f, 0.4f, 0.0f, 0.4f}, {0.5f, 0.7f, 0.4f, 0.8f},
      {0.6f, 0.8f, 0.5f, 0.8f}, {0.6f, 0.8f, 0.5f, 0.4f}, {0.0f, 1.0f, 0.0f, 0.4f}, {1.0f, 0.0f, 0.0f, 0.4f},
  };
  // The unsigned comparison rejects negative kinds together with kinds 8 and up.
  if (static_cast<uint32_t>(kind) >= 8u) return false;
  colour = Colours[kind];
  return true;
}

bool outlineColour(int32_t kind, Rgba& colour) {
  static constexpr Rgba Colours[5] = {
      {0.0f, 0.0f, 0.0f, 0.8f}, {1.0f, 0.0f, 0.0f, 0.8f}, {0.0f, 1.0f, 0.0f, 0.8f},
      {0.0f, 0.0f, 1.0f, 0.8f}, {0.8f, 0.8f, 0.0f, 1.0f},
  };
  if (static_cast<uint32_t>(kind) >= 5u) return false;
  colour = Colours[kind];
  return true;
}

MarkerOffset markerOffset(int32_t markerPhase) {
  static constexpr MarkerOffset Offsets[9] = {{0, 0},  {1, 0},  {1, -1}, {0, -1}, {-1, -1},
                                              {-1, 0}, {-1, 1}, {0, 1},  {1, 1}};
  // For example, phase -1 leaves remainder -1, which is corrected to 8, giving (1, 1). Phase 10
  // gives 1, which is (1, 0).
  const int32_t remainder = markerPhase % 9;
  return Offsets[remainder < 0 ? remainder + 9 : remainder];
}

void pitchCellHighlightList(const GridOwner& owner, int32_t cell, int32_t fineStepShift, int32_t fill, int32_t outline,
                            int32_t markerPhase, GridDrawList& list) {
  list = GridDrawList {};
  // Cell 0 gets a box left of the bottom row, and cell 1136 gets one right of the top row.
  if (cell == CellBelowRange) return addRectangle(list, 4, 52, 24, 203, TranslucentRed);
  if (cell == CellAboveRange) return addRectangle(list, 1025, 508, 1045, 659, TranslucentRed);
  const int32_t level = *owner.gridLevel;
  CellLayout layout;
  // This check runs before any layout lookup, so level 8 never asks for a cell outside its run.
  if (level == Grid25 && (cell < 351 || cell > 547)) return list.stop(owner.stopBase + 12);
  if (level >= Grid1200 && level <= Grid25) {
    layout = pitchCellLayout(level, cell);
  } else if (level >= Grid20 && level <= Grid7) {
    // Each fine level spans 147 cells. The fine layout counts cells from level 9's run, so level
    // 10's cell 695 becomes 548. The level-7 path maps level 9's cell 548 and level 10's cell 695
    // both onto 204, level 7's first cell.
    layout = *owner.distanceTest ? fineLevelCellLayout(cell - 147 * (level - Grid20), fineStepShift)
                                 : pitchCellLayout(Grid33, cell - 344 - 147 * (level - Grid20));
  }
  addCellLayout(owner, layout, fill, outline, markerOffset(markerPhase), list);
}

void drawPitchCellHighlight(const GridOwner& owner, int32_t cell, int32_t fineStepShift, int32_t fill, int32_t outline,
                            int32_t markerPhase) {
  GridDrawList list;
  pitchCellHighlightList(owner, cell, fineStepShift, fill, outline, markerPhase, list);
  drawTranslucentGridList(owner, list);
}

void timeoutOverlayList(GridDrawList& list) {
  list = GridDrawList {};
  addRectangle(list, 24, 52, 1025, 659, TranslucentRed);
}

void drawTimeoutOverlay(const GridOwner& owner) {
  GridDrawList list;
  timeoutOverlayList(list);
  drawTranslucentGridList(owner, list);
}
