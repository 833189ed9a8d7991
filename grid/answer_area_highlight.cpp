#include "grid/answer_area_highlight.h"

#include "grid/grid_levels.h"
#include "grid/pitch_cell_highlight.h"

namespace {

// Strip positions are counted in 1/120 half-step from the strip's left end (0 .. 2880).
constexpr int32_t Unit = StripUnitsPerHalfStep;
constexpr int32_t StripEnd = 24 * Unit;

// x of a strip position: 28 + 41.4 per half-step, in extended precision, as drawn.
float stripX(int32_t position) { return static_cast<float>((33600.0L + 414.0L * position) / 1200.0L); }

// The same rounded to a whole pixel, halves to even, from the exact value 28 + 41.4 q.
int32_t roundedStripX(int32_t position) {
  const int64_t numerator = 33600 + 414LL * position;  // x times 1200
  int64_t whole = numerator / 1200;
  const int64_t rest = numerator % 1200;
  if (rest > 600 || (rest == 600 && whole % 2 == 1)) ++whole;
  return static_cast<int32_t>(whole);
}

// How far the flat fill of a middle area reaches below and above its grid position (levels 7 to
// 12), in 1/120 half-step, by the area's sub-position within its half-step.
void widening(int32_t level, int32_t subPosition, int32_t& below, int32_t& above) {
  if (level == Grid33) {
    below = subPosition == 1 ? 40 : 20;
    above = subPosition == 2 ? 40 : 20;
  } else if (level == Grid25) {
    below = subPosition == 1 ? 30 : 15;
    above = subPosition == 3 ? 30 : 15;
  } else {
    static constexpr int32_t Below[5] = {12, 24, 48, 12, 12};
    static constexpr int32_t Above[5] = {12, 12, 12, 48, 24};
    below = Below[subPosition];
    above = Above[subPosition];
  }
}

}  // namespace

bool areaFillColour(int32_t kind, Rgba& colour) {
  if (kind == 5) {
    colour = Rgba {0.8f, 0.8f, 0.0f, 0.8f};
    return true;
  }
  return cellFillColour(kind, colour);
}

void answerAreaHighlightList(const GridOwner& owner, int32_t area, int32_t fill, int32_t outline, int32_t markerPicture,
                             GridDrawList& list) {
  list = GridDrawList {};
  if (area == NotInDistance) return;
  const int32_t level = *owner.gridLevel;
  if (!isGridLevel(level)) return list.stop(owner.stopBase + 18);
  // Levels 10 to 12 share one painter over the areas of level 10.
  const bool fine = level >= Grid16;
  const int32_t painted = fine ? area - 121 * (level - Grid16) : area;
  const GridLevelLayout& layout = GridLevelLayouts[fine ? static_cast<int32_t>(Grid16) : level];
  if (painted < layout.firstArea || painted > layout.lastArea) return;

  const int32_t k = painted - layout.firstArea;
  const int32_t step = layout.areaStep;
  const int32_t q = k * step;
  const bool first = painted == layout.firstArea;
  const bool last = painted == layout.lastArea;
  const int32_t plainLow = first ? 0 : q - step / 2;
  const int32_t plainHigh = last ? StripEnd : q + step / 2;

  // The reach of a flat fill, with the reference exceptions of levels 10 to 12.
  int32_t reachLow = plainLow;
  int32_t reachHigh = plainHigh;
  if (!first && !last && level >= Grid33) {
    const int32_t perHalfStep = Unit / step;
    const int32_t subPosition = k % perHalfStep;
    int32_t below = 0;
    int32_t above = 0;
    widening(level, subPosition, below, above);
    if (fine) {
      const int32_t r = (*owner.referenceCell - 695) % 3;
      const bool atOrAboveCentre = painted >= layout.centreArea;
      if (r < 0) return list.stop(owner.stopBase + (atOrAboveCentre ? 15 : 16));
      if (r == 0 && atOrAboveCentre && subPosition == 3) {
        below = 72;
        above = 12;
      }
      if (r == 2 && !atOrAboveCentre && subPosition == 2) {
        below = 12;
        above = 72;
      }
    }
    reachLow = q - below;
    reachHigh = q + above;
  }

  Rgba fillColour {};
  Rgba lineColour {};
  const bool fillKnown = areaFillColour(fill, fillColour);
  const bool outlineKnown = outlineColour(outline, lineColour);
  const float bottom = static_cast<float>(owner.distanceStripBottom + 10);
  const float top = static_cast<float>(owner.distanceStripBottom + 55);

  // The fill: (x, fill colour?) along the bottom and top edges of one or two quads.
  struct Edge {
    int32_t position;
    bool fill;
  };
  Edge edges[4];
  int32_t edgeCount = 0;
  if (first) {
    edges[edgeCount++] = {0, true};
    edges[edgeCount++] = {plainHigh, false};
  } else if (last) {
    edges[edgeCount++] = {plainLow, false};
    edges[edgeCount++] = {StripEnd, true};
  } else {
    const bool flat = level >= Grid33;
    edges[edgeCount++] = {reachLow, flat};
    edges[edgeCount++] = {q, true};
    edges[edgeCount++] = {q, true};
    edges[edgeCount++] = {reachHigh, flat};
  }
  list.begin(GridCommandKind::Quads, -6.0f);
  for (int32_t quad = 0; quad < edgeCount; quad += 2) {
    const Edge& left = edges[quad];
    const Edge& right = edges[quad + 1];
    const Edge corners[4] = {left, right, right, left};
    const float ys[4] = {bottom, bottom, top, top};
    for (int32_t i = 0; i < 4; ++i) {
      if (corners[i].fill && !fillKnown) return list.stop(owner.stopBase + 13);
      list.add(stripX(corners[i].position), ys[i], corners[i].fill ? fillColour : HighlightWhite);
    }
  }

  // The cross over the grid position, then the area marker.
  const int32_t centre = roundedStripX(q);
  const Rgba black {0.0f, 0.0f, 0.0f, 0.8f};
  list.begin(GridCommandKind::Lines, -5.0f, 2.0f);
  list.add(static_cast<float>(centre - 10), bottom, black);
  list.add(static_cast<float>(centre + 10), top, black);
  list.add(static_cast<float>(centre - 10), top, black);
  list.add(static_cast<float>(centre + 10), bottom, black);
  if (markerPicture >= 1 && markerPicture <= 3) {
    list.areaMarker(static_cast<float>(centre - 30), bottom - 20.0f, markerPicture);
  }

  // The outline along the plain borders, open at the strip's ends.
  if (!outlineKnown) return list.stop(owner.stopBase + 14);
  const float low = stripX(plainLow);
  const float high = stripX(plainHigh);
  struct Point {
    float x;
    float y;
  };
  const Point middle[5] = {{low, bottom}, {high, bottom}, {high, top}, {low, top}, {low, bottom}};
  const Point start[4] = {{low, bottom}, {high, bottom}, {high, top}, {low, top}};
  const Point end[4] = {{high, top}, {low, top}, {low, bottom}, {high, bottom}};
  const Point* points = first ? start : last ? end : middle;
  list.begin(GridCommandKind::LineStrip, -6.0f, 4.0f);
  for (int32_t i = 0; i < (first || last ? 4 : 5); ++i) list.add(points[i].x, points[i].y, lineColour);
}

void drawAnswerAreaHighlight(const GridOwner& owner, int32_t area, int32_t fill, int32_t outline, int32_t markerPicture,
                             int32_t markerPhase) {
  if (area == NotInDistance) return;
  GridDrawList list;
  answerAreaHighlightList(owner, area, fill, outline, markerPicture, list);
  drawTranslucentGridList(owner, list);
}
