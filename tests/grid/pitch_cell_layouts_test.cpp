// Where the cells of every grid level lie on the pitch board: quads, shading, marker points and
// outlines of every layout, from the layouts' own examples and beyond.

#include "grid/pitch_cell_layouts.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>

#include "grid/grid_levels.h"

namespace {

// A part in short: quad x from left to right with F (fill colour) or W (white) for shaded quads,
// the rows' y, the marker point and the outline's x and y range with its shape: [ ] closed,
// < open on the left, > open on the right.
std::string describe(const CellPart& part) {
  // Builds the summary string for one part, in the format the comment above describes.
  std::string text;
  int32_t xs[8];
  bool fills[8];
  int32_t count = 0;
  bool shaded = false;
  int32_t bottom = part.quad[0].y;
  int32_t top = part.quad[0].y;
  for (int32_t i = 0; i < part.quadVertexCount; ++i) {
    const LayoutVertex& v = part.quad[i];
    // A part counts as shaded when any of its quad vertices is white. Only shaded parts get F or W
    // after their x values.
    shaded = shaded || !v.fill;
    bottom = std::min(bottom, v.y);
    top = std::max(top, v.y);
    bool seen = false;
    // Vertices that share an x, such as the 525 where two shaded quads meet, appear once. The fill
    // flag kept is the one from the first vertex at that x.
    for (int32_t j = 0; j < count; ++j) seen = seen || xs[j] == v.x;
    if (!seen) {
      xs[count] = v.x;
      fills[count++] = v.fill;
    }
  }
  // A plain exchange sort of at most eight x values, which moves each fill flag along with its x.
  for (int32_t i = 0; i < count; ++i) {
    for (int32_t j = i + 1; j < count; ++j) {
      if (xs[j] < xs[i]) {
        std::swap(xs[i], xs[j]);
        std::swap(fills[i], fills[j]);
      }
    }
  }
  for (int32_t i = 0; i < count; ++i) {
    if (i > 0) text += "-";
    text += std::to_string(xs[i]);
    if (shaded) text += fills[i] ? "F" : "W";
  }
  text += " y" + std::to_string(bottom) + "-" + std::to_string(top);
  text += " m" + std::to_string(part.marker.x) + "," + std::to_string(part.marker.y);
  // The outline's bounds start from its vertex 0, so the outline must have at least one vertex.
  int32_t left = part.outline[0].x, right = left, low = part.outline[0].y, high = low;
  for (int32_t i = 0; i < part.outlineCount; ++i) {
    left = std::min(left, part.outline[i].x);
    right = std::max(right, part.outline[i].x);
    low = std::min(low, part.outline[i].y);
    high = std::max(high, part.outline[i].y);
  }
  // Five vertices make a closed outline. A shorter one is marked by its first vertex: starting at
  // the leftmost x gives "<", and otherwise it gives ">" after the range.
  const char* open = part.outlineCount == 5 ? "[" : part.outline[0].x == left ? "<" : "";
  const char* close = part.outlineCount == 5 ? "]" : part.outline[0].x == left ? "" : ">";
  text += " o" + std::string(open) + std::to_string(left) + "-" + std::to_string(right) + "," + std::to_string(low) +
          "-" + std::to_string(high) + close;
  return text;
}

std::string describe(const CellLayout& layout) {
  std::string text;
  // Parts are joined by " | ". A layout with no parts gives the empty string.
  for (int32_t p = 0; p < layout.partCount; ++p) text += (p ? " | " : "") + describe(layout.parts[p]);
  return text;
}

struct LayoutCase {
  int32_t level;
  int32_t cell;
  const char* parts;
};

// Levels 1 to 4 shade their cells between the fill colour and white. Rows are 151 px high at y 52,
// 204, 356 and 508. A cell that runs past a row's end at x 1025 carries on at the next row's start
// in a second part.
TEST(PitchCellLayoutsTest, ShadedLevels) {
  const LayoutCase cases[] = {
      {1, 2, "24F-524W y52-203 m24,52 o<26-522,54-202"},
      {1, 3, "525W-1025F y52-203 m948,52 o526-1024,54-202> | 24F-524W y204-355 m24,204 o<26-522,206-354"},
      {1, 4, "525W-1025F y204-355 m948,204 o526-1024,206-354> | 24F-524W y356-507 m24,356 o<26-522,358-506"},
      {1, 6, "525W-1025F y508-659 m948,508 o526-1024,510-658>"},
      {2, 7, "24F-293W y52-203 m24,52 o<26-291,54-202"},
      {2, 8, "294W-525F-755W y52-203 m486,52 o[295-754,54-202]"},
      {2, 9, "756W-1025F y52-203 m948,52 o757-1024,54-202> | 24F-293W y204-355 m24,204 o<26-291,206-354"},
      {2, 14, "294W-525F-755W y508-659 m486,508 o[295-754,510-658]"},
      {2, 15, "756W-1025F y508-659 m948,508 o757-1024,510-658>"},
      {3, 16, "24F-177W y52-203 m24,52 o<26-175,54-202"},
      {3, 17, "178W-294F-408W y52-203 m255,52 o[180-407,54-202]"},
      {3, 18, "409W-525F-639W y52-203 m486,52 o[411-638,54-202]"},
      {3, 19, "640W-756F-870W y52-203 m717,52 o[642-869,54-202]"},
      {3, 24, "871W-1025F y204-355 m948,204 o873-1024,206-354> | 24F-177W y356-507 m24,356 o<26-175,358-506"},
      {3, 29, "178W-294F-408W y508-659 m255,508 o[180-407,510-658]"},
      {3, 32, "871W-1025F y508-659 m948,508 o873-1024,510-658>"},
      // level 4: C2 ends at 139 in row 0, the start parts of rows 1 to 3 at 140
      {4, 33, "24F-139W y52-203 m24,52 o<26-137,54-202"},
      {4, 34, "140W-217F-294W y52-203 m178,52 o[141-292,54-202]"},
      {4, 35, "294W-371F-448W y52-203 m332,52 o[295-446,54-202]"},
      {4, 36, "448W-525F-602W y52-203 m486,52 o[446-603,54-202]"},  // F#2: the outline outside its quad
      {4, 38, "756W-833F-910W y52-203 m794,52 o[757-908,54-202]"},
      {4, 39, "910W-1025F y52-203 m948,52 o911-1024,54-202> | 24F-140W y204-355 m24,204 o<26-137,206-354"},
      {4, 42, "448W-525F-602W y204-355 m486,204 o[449-600,206-354]"},
      {4, 45, "910W-1025F y204-355 m948,204 o911-1024,206-354> | 24F-140W y356-507 m24,356 o<26-137,358-506"},
      {4, 57, "910W-1025F y508-659 m948,508 o911-1024,510-658>"},
      // outside the level: nothing
      {1, 7, ""},
      {2, 6, ""},
      {3, 15, ""},
      {3, 33, ""},
      {4, 32, ""},
      {4, 58, ""},
      {1, 1, ""},
  };
  // The stepwise flag is checked for every case, the empty ones too, so it depends on the level
  // and not on whether the cell exists.
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " cell " << c.cell);
    const CellLayout layout = pitchCellLayout(c.level, c.cell);
    EXPECT_EQ(describe(layout), c.parts);
    EXPECT_TRUE(layout.stepwise);
  }
  // The outlines keep their vertex order: an inner cell from its top right corner, F#2 of level 4
  // clockwise from its top left.
  const CellLayout d4 = pitchCellLayout(4, 36);
  EXPECT_EQ(d4.parts[0].outline[0].x, 446);
  EXPECT_EQ(d4.parts[0].outline[1].x, 603);
  const CellLayout c4 = pitchCellLayout(4, 45);
  EXPECT_EQ(c4.parts[0].outline[0].x, 1024);
  EXPECT_EQ(c4.parts[0].outline[0].y, 354);
  EXPECT_EQ(c4.parts[1].outline[0].y, 358);
}

// Levels 5 to 8 use flat quads with closed outlines. A marker can lie well left of its quad: level
// 7 cell 204 has its quad at 24 and its marker at -1. Level 8 quads reach x 14 on the left and
// 1035 on the right, past the board's 24 to 1025.
TEST(PitchCellLayoutsTest, FlatLevels) {
  const LayoutCase cases[] = {
      {5, 58, "24-100 y52-203 m24,52 o[26-98,54-202]"},
      {5, 59, "101-177 y52-203 m101,52 o[103-175,54-202]"},
      {5, 69, "871-947 y52-203 m871,52 o[873-945,54-202]"},
      {5, 70, "948-1025 y52-203 m948,52 o[950-1023,54-202] | 24-100 y204-355 m24,204 o[26-98,206-354]"},
      {5, 82, "948-1025 y204-355 m948,204 o[950-1023,206-354] | 24-100 y356-507 m24,356 o[26-98,358-506]"},
      {5, 106, "948-1025 y508-659 m948,508 o[950-1023,510-658]"},
      {6, 107, "24-81 y52-203 m24,52 o[26-79,54-202]"},
      {6, 108, "81-120 y52-203 m62,52 o[83-118,54-202]"},
      {6, 109, "120-158 y52-203 m101,52 o[122-156,54-202]"},
      {6, 130, "928-967 y52-203 m909,52 o[930-965,54-202]"},
      {6, 131, "967-1006 y52-203 m948,52 o[969-1004,54-202] | 43-81 y204-355 m24,204 o[45-79,206-354]"},
      {6, 179, "967-1006 y356-507 m948,356 o[969-1004,358-506] | 43-81 y508-659 m24,508 o[45-79,510-658]"},
      {6, 202, "928-967 y508-659 m909,508 o[930-965,510-658]"},
      {6, 203, "967-1025 y508-659 m948,508 o[969-1023,510-658]"},
      {7, 204, "24-49 y52-203 m-1,52 o[26-48,54-202]"},
      {7, 205, "50-74 y52-203 m24,52 o[52-72,54-202]"},
      {7, 206, "74-100 y52-203 m49,52 o[76-98,54-202]"},
      {7, 207, "101-126 y52-203 m76,52 o[103-125,54-202]"},
      {7, 240, "948-973 y52-203 m923,52 o[950-972,54-202] | 24-49 y204-355 m-1,204 o[26-48,206-354]"},
      {7, 241, "974-998 y52-203 m948,52 o[976-996,54-202] | 50-74 y204-355 m24,204 o[52-72,206-354]"},
      {7, 242, "998-1025 y52-203 m973,52 o[1000-1023,54-202] | 74-100 y204-355 m49,204 o[76-98,206-354]"},
      {7, 243, "101-126 y204-355 m76,204 o[103-125,206-354]"},
      {7, 350, "998-1025 y508-659 m973,508 o[1000-1023,510-658]"},
      {8, 351, "14-34 y52-203 m-14,52 o[16-33,54-202]"},
      {8, 352, "35-53 y52-203 m5,52 o[37-51,54-202]"},
      {8, 353, "53-72 y52-203 m24,52 o[55-70,54-202]"},
      {8, 354, "72-90 y52-203 m42,52 o[74-88,54-202]"},
      {8, 355, "91-111 y52-203 m63,52 o[93-110,54-202]"},
      {8, 398, "919-937 y52-203 m889,52 o[921-935,54-202]"},
      {8, 399, "938-958 y52-203 m910,52 o[940-957,54-202] | 14-34 y204-355 m-14,204 o[16-33,206-354]"},
      {8, 401, "977-996 y52-203 m948,52 o[979-994,54-202] | 53-72 y204-355 m24,204 o[55-70,206-354]"},
      {8, 403, "1015-1035 y52-203 m987,52 o[1017-1034,54-202] | 91-111 y204-355 m63,204 o[93-110,206-354]"},
      {8, 404, "112-130 y204-355 m82,204 o[114-128,206-354]"},
      {8, 447, "938-958 y204-355 m910,204 o[940-957,206-354] | 14-34 y356-507 m-14,356 o[16-33,358-506]"},
      {8, 453, "130-149 y356-507 m101,356 o[132-147,358-506]"},
      {8, 547, "1015-1035 y508-659 m987,508 o[1017-1034,510-658]"},
      {5, 57, ""},
      {5, 107, ""},
      {6, 106, ""},
      {6, 204, ""},
      {7, 203, ""},
      {7, 351, ""},
      {8, 350, ""},
      {8, 548, ""},
      {9, 600, ""},
      {0, 58, ""},
      {13, 58, ""},
  };
  // The empty cases include levels 0, 9 and 13. For them, too, the layout reports stepwise false.
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << " cell " << c.cell);
    const CellLayout layout = pitchCellLayout(c.level, c.cell);
    EXPECT_EQ(describe(layout), c.parts);
    EXPECT_FALSE(layout.stepwise);
  }
}

// fineLevelCellLayout covers cells 548 to 694. The shift narrows the sub-cells on either side of a
// note. Cell 548 shrinks from 24-49 at shifts 2 and 3 to 24-36 at 1 and 24-33 at 0. Cell 550
// shrinks at shifts 3 and 4. Cell 549 does not change.
TEST(PitchCellLayoutsTest, FineLevelsWithTheirShifts) {
  struct Case {
    int32_t cell;
    int32_t shift;
    const char* parts;
  };
  // A split fine cell lists its row-start part first and its row-end part second, the reverse of
  // the level 1 to 8 layouts.
  const Case cases[] = {
      {548, 2, "24-49 y52-203 m-1,52 o[27-47,54-202]"},
      {548, 1, "24-36 y52-203 m-7,52 o[27-34,54-202]"},
      {548, 0, "24-33 y52-203 m-9,52 o[27-31,54-202]"},
      {548, 3, "24-49 y52-203 m-1,52 o[27-47,54-202]"},
      {549, 0, "49-74 y52-203 m24,52 o[52-72,54-202]"},
      {549, 4, "49-74 y52-203 m24,52 o[52-72,54-202]"},
      {550, 2, "74-100 y52-203 m49,52 o[77-98,54-202]"},
      {550, 3, "87-100 y52-203 m55,52 o[90-98,54-202]"},
      {550, 4, "90-100 y52-203 m57,52 o[93-98,54-202]"},
      {550, 1, "74-100 y52-203 m49,52 o[77-98,54-202]"},
      // C3: the start of row 1 first, then the end of row 0
      {585, 2, "49-74 y204-355 m24,204 o[52-72,206-354] | 973-998 y52-203 m948,52 o[976-996,54-202]"},
      {620, 0, "24-33 y356-507 m-9,356 o[27-31,358-506] | 948-957 y204-355 m915,204 o[951-955,206-354]"},
      {622, 4, "90-100 y356-507 m57,356 o[93-98,358-506] | 1014-1024 y204-355 m981,204 o[1017-1022,206-354]"},
      {693, 2, "973-998 y508-659 m948,508 o[976-996,510-658]"},
      {694, 4, "1014-1024 y508-659 m981,508 o[1017-1022,510-658]"},
      {694, 2, "998-1024 y508-659 m973,508 o[1001-1022,510-658]"},
      // shifts outside 0..4 draw the unshifted sub-cell
      {550, 7, "74-100 y52-203 m49,52 o[77-98,54-202]"},
      {548, -1, "24-49 y52-203 m-1,52 o[27-47,54-202]"},
      {547, 2, ""},
      {695, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "cell " << c.cell << " shift " << c.shift);
    EXPECT_EQ(describe(fineLevelCellLayout(c.cell, c.shift)), c.parts);
  }
}

// Every quad of every cell winds counter-clockwise from its bottom-left corner, so it shows with
// back-face culling on, and lies within the board's rows.
TEST(PitchCellLayoutsTest, EveryQuadWindsCounterClockwise) {
  // Each quad group runs bottom-left, bottom-right, top-right, top-left, which is
  // counter-clockwise with y upwards, and is exactly one 151 px row high. An ASSERT failure here
  // only leaves the lambda; the remaining layouts are still checked.
  auto check = [](const CellLayout& layout) {
    for (int32_t p = 0; p < layout.partCount; ++p) {
      const CellPart& part = layout.parts[p];
      ASSERT_TRUE(part.quadVertexCount == 4 || part.quadVertexCount == 8);
      for (int32_t q = 0; q < part.quadVertexCount; q += 4) {
        const LayoutVertex* v = &part.quad[q];
        EXPECT_EQ(v[0].y, v[1].y);
        EXPECT_EQ(v[2].y, v[3].y);
        EXPECT_LT(v[0].x, v[1].x);
        EXPECT_EQ(v[1].x, v[2].x);
        EXPECT_EQ(v[0].x, v[3].x);
        EXPECT_LT(v[0].y, v[3].y);
        EXPECT_EQ(v[3].y - v[0].y, 151);
      }
    }
  };
  // Every cell of each level's run, from firstCell to lastCell, must have at least one part.
  for (int32_t level = 1; level <= 8; ++level) {
    for (int32_t cell = GridLevelLayouts[level].firstCell; cell <= GridLevelLayouts[level].lastCell; ++cell) {
      SCOPED_TRACE(cell);
      const CellLayout layout = pitchCellLayout(level, cell);
      EXPECT_GE(layout.partCount, 1);
      check(layout);
    }
  }
  // The fine layout is checked for every cell and every shift from 0 to 4.
  for (int32_t shift = 0; shift <= 4; ++shift) {
    for (int32_t cell = 548; cell <= 694; ++cell) check(fineLevelCellLayout(cell, shift));
  }
}

// Parts per level: the C of every inner row boundary has two, every other cell one.
TEST(PitchCellLayoutsTest, SplitCellsAreExactlyThoseAtC3C4AndC5) {
  struct Case {
    int32_t level;
    int32_t twoParts;
  };
  // Levels 1 to 6 split only the three Cs at the inner row boundaries. Level 7 splits three cells
  // at each boundary (such as 240 to 242) and level 8 splits five (399 to 403), which gives 9 and
  // 15.
  const Case cases[] = {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 9}, {8, 15}};
  for (const Case& c : cases) {
    int32_t split = 0;
    for (int32_t cell = GridLevelLayouts[c.level].firstCell; cell <= GridLevelLayouts[c.level].lastCell; ++cell) {
      split += pitchCellLayout(c.level, cell).partCount == 2;
    }
    EXPECT_EQ(split, c.twoParts) << c.level;
  }
  int32_t split = 0;
  // With shift 2 the fine layout splits three cells at each of the three boundaries, nine in all.
  for (int32_t cell = 548; cell <= 694; ++cell) split += fineLevelCellLayout(cell, 2).partCount == 2;
  EXPECT_EQ(split, 9);
}

}  // namespace
