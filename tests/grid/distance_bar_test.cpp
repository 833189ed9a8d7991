// The distance strip as data: background, ticks of every level, thick ticks and labels.

#include "grid/distance_bar.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "grid_test_owners.h"
#include "support/grid_list_text.h"

namespace {

// d is 2 at level 6, rising to 5 from level 9, and 0 elsewhere. The thin command holds 2 vertices
// for the centre line, 50 for the 25 half-step ticks and 2 × (24d + 1) for the fine ticks, so
// level 9 with d 5 gives P294w0.
TEST(DistanceBarTest, TicksOfEveryLevel) {
  TestOwners owners;
  const int32_t perHalfStep[14] = {0, 0, 0, 0, 0, 0, 2, 3, 4, 5, 5, 5, 5, 0};
  for (int32_t level = -1; level <= 14; ++level) {
    SCOPED_TRACE(level);
    // The array covers levels 0 to 13 only, so -1 and 14 expect 0 without indexing outside it.
    const int32_t d = level >= 0 && level <= 13 ? perHalfStep[level] : 0;
    EXPECT_EQ(fineTicksPerHalfStep(level), d);
    owners.testState.gridLevel = level;
    GridDrawList list;
    distanceBarList(owners.test, list);
    // background, thin lines (centre line, 25 half-step ticks, fine ticks), thick ticks, 25 labels
    const int32_t thin = 2 + 50 + (d == 0 ? 0 : 2 * (24 * d + 1));
    std::string words = "Q4 P" + std::to_string(thin) + "w0 P14w3";
    for (int i = 0; i < 25; ++i) words += " T";
    EXPECT_EQ(commandWords(list), words);
    // fine ticks from x 28 to 1021.6, the spacing 41.4 / d
    if (d != 0) {
      const GridCommand& lines = list.commands[1];
      // Fine-tick vertices begin at index 52, after the centre line and the half-step ticks, and
      // each tick has two vertices, so vertex 54 starts the next tick.
      const GridVertex& first = list.vertex(lines, 52);
      const GridVertex& second = list.vertex(lines, 54);
      // count − 2 is the first vertex of the last fine tick, which lands on the strip end at
      // 1021.6.
      const GridVertex& last = list.vertex(lines, lines.count - 2);
      EXPECT_EQ(first.x, 28.0f);
      EXPECT_EQ(first.y, 131 + 21.0f);
      EXPECT_EQ(list.vertex(lines, 53).y, 131 + 24.0f);
      EXPECT_NEAR(second.x - first.x, 41.4 / d, 1e-4);
      EXPECT_EQ(last.x, 1021.6f);
    }
  }
}

// At level 9, half-step ticks fall every 41.4 pixels from 28, so tick 12 is at 28 + 12 × 41.4 =
// 524.8. A thick tick at half-step h is at 28 + (h + 12) × 41.4, so −7 gives 235.
TEST(DistanceBarTest, GeometryAndLabels) {
  TestOwners owners;
  owners.testState.gridLevel = 9;
  owners.introductionState.gridLevel = 9;
  GridDrawList test;
  GridDrawList introduction;
  distanceBarList(owners.test, test);
  distanceBarList(owners.introduction, introduction);
  // background 8..1044 over the band, opaque white
  EXPECT_EQ(test.vertices[0].x, 8.0f);
  EXPECT_EQ(test.vertices[0].y, 131.0f);
  EXPECT_EQ(test.vertices[2].x, 1044.0f);
  EXPECT_EQ(test.vertices[2].y, 196.0f);
  EXPECT_EQ(test.vertices[0].colour, (Rgba {1, 1, 1, 1}));
  EXPECT_EQ(test.commands[0].z, -6.0f);
  // centre line and half-step ticks
  const GridCommand& thin = test.commands[1];
  EXPECT_EQ(thin.z, -5.0f);
  EXPECT_EQ(test.vertex(thin, 0).x, 28.0f);
  EXPECT_EQ(test.vertex(thin, 1).x, 1024.0f);
  EXPECT_EQ(test.vertex(thin, 1).y, 153.0f);
  EXPECT_EQ(test.vertex(thin, 2 + 2 * 12).x, 524.8f);
  EXPECT_EQ(test.vertex(thin, 2 + 2 * 24).x, 1021.6f);
  EXPECT_EQ(test.vertex(thin, 2).y, 148.0f);
  EXPECT_EQ(test.vertex(thin, 3).y, 158.0f);
  EXPECT_EQ(test.vertex(thin, 2).colour, (Rgba {0, 0, 0, 0.4f}));
  // thick ticks at -12, -7, -4, 0, 4, 7, 12
  const float thick[7] = {28.0f, 235.0f, 359.2f, 524.8f, 690.4f, 814.6f, 1021.6f};
  // Each thick tick has two vertices, so vertex 2i is the first end of tick i.
  for (int i = 0; i < 7; ++i) EXPECT_EQ(test.vertex(test.commands[2], 2 * i).x, thick[i]) << i;
  // labels: baseline 2 above the strip bottom, large at the thick ticks, "0" dark blue
  struct Label {
    int index;
    const char* text;
    float x;
    bool large;
  };
  const Label labels[] = {{0, "-12", 13.0f, true},    {1, "-11", 54.4f, false},  {3, "-9", 140.2f, false},
                          {5, "-7", 223.0f, true},    {12, "0", 519.8f, true},   {13, "+1", 557.2f, false},
                          {22, "+10", 923.8f, false}, {24, "+12", 1006.6f, true}};
  for (const Label& label : labels) {
    // Labels follow the background, thin and thick commands, so label i is commands[3 + i], from
    // −12 at index 0 to +12 at index 24.
    const GridCommand& text = test.commands[3 + label.index];
    EXPECT_EQ(test.textOf(text), label.text);
    EXPECT_EQ(text.x, label.x);
    EXPECT_EQ(text.y, 133.0f);
    EXPECT_EQ(text.large, label.large);
    EXPECT_EQ(text.colour, label.index == 12 ? (Rgba {0, 0, 0.8f, 0.4f}) : (Rgba {0, 0, 0, 0.4f}));
    EXPECT_EQ(introduction.commands[3 + label.index].y, 285.0f);
  }
  // the introduction's strip is the test's, 152 pixels higher
  ASSERT_EQ(test.vertexCount, introduction.vertexCount);
  for (int32_t i = 0; i < test.vertexCount; ++i) {
    EXPECT_EQ(introduction.vertices[i].x, test.vertices[i].x);
    EXPECT_EQ(introduction.vertices[i].y, test.vertices[i].y + 152);
  }
}

}  // namespace
