// The drawing list itself: texts of screen length kept whole, appending lists with their vertices
// and texts, and a full list that leaves out what does not fit instead of writing past its end.

#include "grid/grid_draw_list.h"

#include <gtest/gtest.h>
#include <string>

#include "support/grid_list_text.h"

namespace {

TEST(GridDrawListTest, TextsUpTo255Characters) {
  GridDrawList list;
  const std::string line(300, 'x');
  list.text(line, false, 1, 2, Rgba {0, 0, 0, 1});
  list.textInFront("front", 3, 4, Rgba {0, 0, 1, 0.5f});
  list.largeTextAtDepth("deep", -4.0f, 5, 6, Rgba {1, 0, 0, 0.4f});
  EXPECT_EQ(list.textOf(list.commands[0]), line.substr(0, 255));
  EXPECT_EQ(list.textOf(list.commands[1]), "front");
  EXPECT_EQ(list.commands[1].textRoutine, TextRoutine::InFront);
  EXPECT_EQ(list.commands[1].z, -2.0f);
  EXPECT_EQ(list.commands[2].textRoutine, TextRoutine::LargeAtDepth);
  EXPECT_EQ(list.commands[2].z, -4.0f);
}

TEST(GridDrawListTest, AppendKeepsVerticesAndTexts) {
  GridDrawList first;
  first.begin(GridCommandKind::Quads, -6.0f);
  for (int i = 0; i < 4; ++i) first.add(static_cast<float>(i), 0, Rgba {1, 1, 1, 1});
  GridDrawList second;
  second.text("second", true, 7, 8, Rgba {0, 1, 0, 1});
  second.begin(GridCommandKind::LineStrip, -5.0f, 5.0f);
  second.add(10, 11, Rgba {0, 0, 0, 1});
  second.add(12, 13, Rgba {0, 0, 0, 1});
  second.stop(7011);
  first.append(second);
  EXPECT_EQ(commandWords(first), "Q4 T L2w5 S7011");
  EXPECT_EQ(first.textOf(first.commands[1]), "second");
  EXPECT_EQ(first.vertex(first.commands[2], 1).x, 12.0f);
  EXPECT_EQ(first.commands[2].first, 4);
  EXPECT_EQ(first.stopNumber(), 7011);
}

TEST(GridDrawListTest, FullListLeavesOutWhatDoesNotFit) {
  GridDrawList list;
  for (int32_t c = 0; c < GridDrawList::MaxCommands + 10; ++c) {
    list.begin(GridCommandKind::Lines, -5.0f);
    for (int32_t v = 0; v < 8; ++v) list.add(static_cast<float>(v), static_cast<float>(c), Rgba {0, 0, 0, 1});
    list.text(std::string(100, 't'), false, 0, 0, Rgba {0, 0, 0, 1});
  }
  EXPECT_EQ(list.commandCount, GridDrawList::MaxCommands);
  EXPECT_LE(list.vertexCount, GridDrawList::MaxVertices);
  EXPECT_LE(list.textStoreUsed, GridDrawList::TextStoreSize);
  // every command's vertices are its own, none beyond the list's vertices
  for (int32_t c = 0; c < list.commandCount; ++c) {
    EXPECT_LE(list.commands[c].first + list.commands[c].count, list.vertexCount);
    EXPECT_LE(list.commands[c].textStart + list.commands[c].textLength, list.textStoreUsed);
  }
}

}  // namespace
