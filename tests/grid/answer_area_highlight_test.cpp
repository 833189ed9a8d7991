// The answer-area highlight: fill reach and shading, cross, marker and outline of areas of every
// level, the reference exceptions of the fine levels, and the fatal stops.

#include "grid/answer_area_highlight.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "grid/grid_levels.h"
#include "grid_test_owners.h"
#include "support/grid_list_text.h"

namespace {

GridDrawList areaHighlight(GridOwner& owner, int32_t level, int32_t area, int32_t reference = 695, int32_t fill = 6,
                           int32_t outline = 0, int32_t picture = 0) {
  *owner.gridLevel = level;
  *owner.referenceCell = reference;
  GridDrawList list;
  answerAreaHighlightList(owner, area, fill, outline, picture, list);
  return list;
}

// The fill in short: its x from left to right with F (fill colour) or W (white), and its y.
std::string fillText(const GridDrawList& list) {
  const GridCommand& quads = list.commands[0];
  std::string text;
  float last = -1;
  for (int32_t i = 0; i < quads.count; ++i) {
    const GridVertex& v = list.vertex(quads, i);
    if (i % 4 == 2 || i % 4 == 3 || v.x == last) continue;  // the bottom edge holds every x once
    last = v.x;
    char buffer[32];
    const bool white = v.colour == HighlightWhite;
    std::snprintf(buffer, sizeof buffer, "%s%g%c", text.empty() ? "" : " ", v.x, white ? 'W' : 'F');
    text += buffer;
  }
  return text;
}

std::string outlineText(const GridDrawList& list) {
  for (int32_t c = 0; c < list.commandCount; ++c) {
    const GridCommand& strip = list.commands[c];
    if (strip.kind != GridCommandKind::LineStrip) continue;
    float low = 1e9f, high = -1e9f;
    for (int32_t i = 0; i < strip.count; ++i) {
      low = std::min(low, list.vertex(strip, i).x);
      high = std::max(high, list.vertex(strip, i).x);
    }
    // the side left open: the x of the first vertex when the strip has four
    std::string shape = strip.count == 5 ? "closed" : list.vertex(strip, 0).x == low ? "open-left" : "open-right";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g..%g %s", low, high, shape.c_str());
    return buffer;
  }
  return "";
}

std::string crossText(const GridDrawList& list) {
  for (int32_t c = 0; c < list.commandCount; ++c) {
    const GridCommand& lines = list.commands[c];
    if (lines.kind != GridCommandKind::Lines) continue;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g..%g", list.vertex(lines, 0).x, list.vertex(lines, 1).x);
    return buffer;
  }
  return "";
}

TEST(AnswerAreaHighlightTest, AreasOfEveryLevel) {
  struct Case {
    int32_t level;
    int32_t area;
    int32_t reference;
    const char* fill;
    const char* outline;
    const char* cross;
  };
  const Case cases[] = {
      {1, 2, 695, "276.4W 524.8F 773.2W", "276.4..773.2 closed", "515..535"},
      {1, 1, 695, "28F 276.4W", "28..276.4 open-left", "18..38"},
      {1, 3, 695, "773.2W 1021.6F", "773.2..1021.6 open-right", "1012..1032"},
      {2, 6, 695, "400.6W 524.8F 649W", "400.6..649 closed", "515..535"},
      {4, 24, 695, "483.4W 524.8F 566.2W", "483.4..566.2 closed", "515..535"},
      {5, 43, 695, "504.1W 524.8F 545.5W", "504.1..545.5 closed", "515..535"},
      {5, 31, 695, "28F 48.7W", "28..48.7 open-left", "18..38"},
      {6, 57, 695, "38.35W 48.7F 59.05W", "38.35..59.05 closed", "39..59"},
      {6, 104, 695, "1011.25W 1021.6F", "1011.25..1021.6 open-right", "1012..1032"},
      {6, 105, 695, "", "", ""},  // an area of level 7
      // level 7: flat, widened toward the nearer whole half-step
      {7, 105, 695, "28F 34.9W", "28..34.9 open-left", "18..38"},
      {7, 106, 695, "28F 41.8F 48.7F", "34.9..48.7 closed", "32..52"},
      {7, 107, 695, "48.7F 55.6F 69.4F", "48.7..62.5 closed", "46..66"},
      {7, 108, 695, "62.5F 69.4F 76.3F", "62.5..76.3 closed", "59..79"},
      // level 8
      {8, 179, 695, "28F 38.35F 43.525F", "33.175..43.525 closed", "28..48"},
      {8, 180, 695, "43.525F 48.7F 53.875F", "43.525..53.875 closed", "39..59"},
      {8, 181, 695, "53.875F 59.05F 69.4F", "53.875..64.225 closed", "49..69"},
      {8, 274, 695, "1016.42W 1021.6F", "1016.42..1021.6 open-right", "1012..1032"},
      // level 9: the fifths
      {9, 276, 695, "28F 36.28F 40.42F", "32.14..40.42 closed", "26..46"},
      {9, 277, 695, "28F 44.56F 48.7F", "40.42..48.7 closed", "35..55"},
      {9, 278, 695, "48.7F 52.84F 69.4F", "48.7..56.98 closed", "43..63"},
      {9, 279, 695, "56.98F 61.12F 69.4F", "56.98..65.26 closed", "51..71"},
      {9, 280, 695, "65.26F 69.4F 73.54F", "65.26..73.54 closed", "59..79"},
      {9, 335, 695, "520.66F 524.8F 528.94F", "520.66..528.94 closed", "515..535"},
      // level 10, area 459: the reference's place within its note decides the reach
      {10, 459, 695, "524.8F 549.64F 553.78F", "545.5..553.78 closed", "540..560"},
      {10, 459, 696, "545.5F 549.64F 566.2F", "545.5..553.78 closed", "540..560"},
      {10, 459, 697, "545.5F 549.64F 566.2F", "545.5..553.78 closed", "540..560"},
      // below the centre, sub-position 2, with an upper reference sub-cell: up to the half-step above
      {10, 453, 697, "495.82F 499.96F 524.8F", "495.82..504.1 closed", "490..510"},
      {10, 453, 695, "483.4F 499.96F 504.1F", "495.82..504.1 closed", "490..510"},
      {10, 453, 696, "483.4F 499.96F 504.1F", "495.82..504.1 closed", "490..510"},
      {11, 459 + 121, 842, "524.8F 549.64F 553.78F", "545.5..553.78 closed", "540..560"},
      {12, 638, 989, "28F 32.14W", "28..32.14 open-left", "18..38"},
      {12, 758, 989, "1017.46W 1021.6F", "1017.46..1021.6 open-right", "1012..1032"},
      {2, 3, 695, "", "", ""},     // an area of level 1 at level 2
      {10, 395, 695, "", "", ""},  // a level-9 area at level 10
      {3, 0, 695, "", "", ""},
  };
  TestOwners owners;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " area " << c.area << " reference " << c.reference);
    const GridDrawList list = areaHighlight(owners.test, c.level, c.area, c.reference);
    if (c.fill[0] == '\0') {
      EXPECT_EQ(list.commandCount, 0);
      continue;
    }
    EXPECT_EQ(fillText(list), c.fill);
    EXPECT_EQ(outlineText(list), c.outline);
    EXPECT_EQ(crossText(list), c.cross);
  }
}

TEST(AnswerAreaHighlightTest, BandColoursDepthsAndMarker) {
  TestOwners owners;
  const GridDrawList test = areaHighlight(owners.test, 1, 2, 695, 5, 4, 3);
  EXPECT_EQ(commandWords(test), "Q8 P4w2 A495,121/3 L5w4");
  EXPECT_EQ(test.vertices[0].y, 141.0f);
  EXPECT_EQ(test.vertices[2].y, 186.0f);
  EXPECT_EQ(test.vertices[1].colour, (Rgba {0.8f, 0.8f, 0, 0.8f}));  // kind 5 is yellow on the strip
  EXPECT_EQ(test.commands[0].z, -6.0f);
  EXPECT_EQ(test.commands[1].z, -5.0f);
  EXPECT_EQ(test.vertex(test.commands[1], 0).colour, (Rgba {0, 0, 0, 0.8f}));
  EXPECT_EQ(test.vertex(test.commands[3], 0).colour, (Rgba {0.8f, 0.8f, 0, 1}));
  // the cross runs corner to corner over the band
  EXPECT_EQ(test.vertex(test.commands[1], 0).y, 141.0f);
  EXPECT_EQ(test.vertex(test.commands[1], 1).y, 186.0f);
  EXPECT_EQ(test.vertex(test.commands[1], 2).y, 186.0f);
  EXPECT_EQ(test.vertex(test.commands[1], 3).y, 141.0f);
  const GridDrawList introduction = areaHighlight(owners.introduction, 1, 2, 695, 5, 4, 3);
  EXPECT_EQ(commandWords(introduction), "Q8 P4w2 A495,273/3 L5w4");
  EXPECT_EQ(introduction.vertices[0].y, 293.0f);
  EXPECT_EQ(introduction.vertices[2].y, 338.0f);
  // pictures outside 1..3 draw no marker
  for (int32_t picture : {0, 4, -1}) {
    EXPECT_EQ(commandWords(areaHighlight(owners.test, 5, 40, 695, 1, 0, picture)), "Q8 P4w2 L5w4");
  }
}

TEST(AnswerAreaHighlightTest, FatalStops) {
  struct Case {
    int32_t level;
    int32_t area;
    int32_t reference;
    int32_t fill;
    int32_t outline;
    const char* words;
  };
  const Case cases[] = {
      {0, 2, 695, 1, 0, "S18518"},
      {13, 2, 695, 1, 0, "S18518"},
      {-3, 2, 695, 8, 9, "S18518"},
      {1, 0, 695, 8, 9, ""},  // area 0 draws nothing, whatever the level and kinds
      {0, 0, 695, 1, 0, ""},
      {1, 1, 695, 8, 0, "Q0 S18513"},  // the first area begins with the fill colour
      {1, 2, 695, 8, 0, "Q1 S18513"},  // a shaded middle area begins with white
      {1, 3, 695, 8, 0, "Q1 S18513"},
      {7, 140, 695, -1, 0, "Q0 S18513"},
      {1, 2, 695, 1, 5, "Q8 P4w2 S18514"},
      {1, 2, 695, 1, 5, "Q8 P4w2 S18514"},
      {9, 300, 695, 1, 7, "Q8 P4w2 S18514"},
      // a reference below the fine levels' cells at levels 10 to 12 (a negative place in its note)
      {10, 459, 694, 1, 0, "S18515"},
      {10, 456, 693, 1, 0, "S18515"},
      {10, 455, 694, 1, 0, "S18516"},
      {12, 700, 600, 8, 9, "S18515"},
      {10, 459, 692, 1, 0, "Q8 P4w2 L5w4"},  // below the level too, but the remainder is 0: no stop
      {10, 396, 694, 1, 0, "Q4 P4w2 L4w4"},  // the first and last areas take no reference
      {9, 300, 694, 1, 0, "Q8 P4w2 L5w4"},   // level 9 takes no reference
  };
  TestOwners owners;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " area " << c.area);
    const GridDrawList list = areaHighlight(owners.test, c.level, c.area, c.reference, c.fill, c.outline);
    EXPECT_EQ(commandWords(list), c.words);
    if (list.stopNumber() != 0) {
      EXPECT_EQ(areaHighlight(owners.introduction, c.level, c.area, c.reference, c.fill, c.outline).stopNumber(),
                list.stopNumber() - 11500);
    }
  }
}

}  // namespace
