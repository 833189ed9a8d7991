// Speech bubbles and text boxes: the exact outline of each tail, where the lines stand, what an
// empty first line leaves out, and the text box's one- and two-line layouts.

#include "intro/speech_bubbles.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "support/grid_list_text.h"

namespace intro {
namespace {

// Defaulted equality compares x and y exactly, so whole vertex sequences can be checked with
// EXPECT_EQ against float literals.
struct XY {
  float x;
  float y;
  bool operator==(const XY&) const = default;
};

// Joins the positions of every command of the given kind in command order, so two commands of one
// kind yield one sequence; an empty result means no such command.
std::vector<XY> verticesOf(const GridDrawList& list, GridCommandKind kind) {
  std::vector<XY> points;
  for (int32_t c = 0; c < list.commandCount; ++c) {
    const GridCommand& command = list.commands[c];
    if (command.kind != kind) continue;
    for (int32_t i = 0; i < command.count; ++i)
      points.push_back({list.vertex(command, i).x, list.vertex(command, i).y});
  }
  return points;
}

struct PlacedText {
  std::string text;
  float x;
  float y;
  bool operator==(const PlacedText&) const = default;
};

// Gives each Text command's string with the x and y that command carries, in list order; commands
// of other kinds are skipped.
std::vector<PlacedText> textsOf(const GridDrawList& list) {
  std::vector<PlacedText> texts;
  for (int32_t c = 0; c < list.commandCount; ++c) {
    const GridCommand& command = list.commands[c];
    if (command.kind == GridCommandKind::Text)
      texts.push_back({std::string(list.textOf(command)), command.x, command.y});
  }
  return texts;
}

TEST(SpeechBubbleTest, TailUpOutlineAndLines) {
  GridDrawList list;
  speechBubbleList(BubbleTail::Up, 640, 105, 315, 70, 150, "one", "two", "three", list);
  // The box spans 640..955 by 105..175 (left plus width 315, bottom plus height 70); the tail's
  // base runs 790..802 on the top edge, 790 being left plus the offset 150, and its tip stands 50
  // higher at 797,225; the strip closes by repeating its first point.
  const std::vector<XY> outline {{640, 105}, {955, 105}, {955, 175}, {802, 175},
                                 {797, 225}, {790, 175}, {640, 175}, {640, 105}};
  EXPECT_EQ(verticesOf(list, GridCommandKind::LineStrip), outline);
  // Lines start at left+5 = 645; the first stands 20 below the top (175−20 = 155) and each next
  // one 20 lower.
  EXPECT_EQ(textsOf(list), (std::vector<PlacedText> {{"one", 645, 155}, {"two", 645, 135}, {"three", 645, 115}}));
  // blended box and tail at depth -3, texts in front, outline at -2 in black at alpha 0.5
  EXPECT_EQ(commandWords(list), "X1 Q4 V3 X2 T T T L8w0");
  // The indexes follow the command words: 1 and 2 are the Q4 and V3 commands, 4 is the first text
  // and 7 the eight-vertex outline.
  EXPECT_EQ(list.commands[1].z, -3.0f);
  EXPECT_EQ(list.commands[2].z, -3.0f);
  EXPECT_EQ(list.vertices[0].colour, (Rgba {1, 1, 1, 0.5f}));
  EXPECT_EQ(list.commands[4].textRoutine, TextRoutine::InFront);
  EXPECT_EQ(list.commands[4].colour, (Rgba {0, 0, 1, 0.5f}));
  EXPECT_EQ(list.commands[7].z, -2.0f);
  EXPECT_EQ(list.vertex(list.commands[7], 0).colour, (Rgba {0, 0, 0, 0.5f}));
  EXPECT_EQ(verticesOf(list, GridCommandKind::Triangles), (std::vector<XY> {{790, 175}, {802, 175}, {797, 225}}));
}

TEST(SpeechBubbleTest, OtherTailsRunAroundBoxAndTail) {
  GridDrawList list;
  // A downward tail sits on the bottom edge: base 140..152 (left 100 plus offset 40), tip 10 below
  // at 147,190.
  speechBubbleList(BubbleTail::Down, 100, 200, 300, 50, 40, "a", "", "", list);
  EXPECT_EQ(verticesOf(list, GridCommandKind::LineStrip),
            (std::vector<XY> {
                {100, 200}, {140, 200}, {147, 190}, {152, 200}, {400, 200}, {400, 250}, {100, 250}, {100, 200}}));
  EXPECT_EQ(verticesOf(list, GridCommandKind::Triangles), (std::vector<XY> {{140, 200}, {147, 190}, {152, 200}}));
  // one line: only the top one, 20 px below the top edge, the box at its full height
  EXPECT_EQ(textsOf(list), (std::vector<PlacedText> {{"a", 105, 230}}));

  // The same list is passed again without clearing; the expectations below hold only if each call
  // starts the list anew. The right tail leaves the edge x=210 between y 63 and 75 with its tip 18
  // out at 228,68.
  speechBubbleList(BubbleTail::Right, 10, 20, 200, 70, 15, "a", "b", "", list);
  EXPECT_EQ(verticesOf(list, GridCommandKind::LineStrip),
            (std::vector<XY> {{10, 20}, {210, 20}, {210, 63}, {228, 68}, {210, 75}, {210, 90}, {10, 90}, {10, 20}}));
  EXPECT_EQ(textsOf(list), (std::vector<PlacedText> {{"a", 15, 70}, {"b", 15, 50}}));
}

TEST(SpeechBubbleTest, EmptyFirstLineDrawsNoText) {
  GridDrawList list;
  // Although "two" and "three" are given, no T words appear: an empty first line drops every text
  // line, while box, tail and outline stay.
  speechBubbleList(BubbleTail::Up, 640, 105, 315, 70, 150, "", "two", "three", list);
  EXPECT_TRUE(textsOf(list).empty());
  EXPECT_EQ(commandWords(list), "X1 Q4 V3 X2 L8w0");
}

TEST(SpeechBubbleTest, LongLinesAreNeitherCutNorWrapped) {
  const std::string line(120, 'w');
  GridDrawList list;
  // A 120-character line in a box 50 wide is still placed whole at 0+5, 30−20.
  speechBubbleList(BubbleTail::Up, 0, 0, 50, 30, 0, line, "", "", list);
  EXPECT_EQ(textsOf(list), (std::vector<PlacedText> {{line, 5, 10}}));
}

TEST(IntroTextBoxTest, OneAndTwoLines) {
  GridDrawList list;
  introTextBoxList(300, 400, 250, 40, "a", "", list);
  EXPECT_EQ(textsOf(list), (std::vector<PlacedText> {{"a", 308, 410}}));
  EXPECT_EQ(commandWords(list), "Q4 T L5w5");
  EXPECT_EQ(list.commands[0].z, -6.0f);
  EXPECT_EQ(list.vertices[0].colour, (Rgba {1, 1, 1, 0.9f}));
  EXPECT_TRUE(list.commands[1].large);
  EXPECT_EQ(list.commands[1].colour, (Rgba {0.8f, 0.4f, 0.6f, 1}));
  // the line at the depth of a bubble's lines, in front of the mascot's body; the frame at -5
  EXPECT_EQ(list.commands[1].textRoutine, TextRoutine::LargeAtDepth);
  EXPECT_EQ(list.commands[1].z, -2.0f);
  EXPECT_EQ(list.commands[2].z, -5.0f);
  EXPECT_EQ(verticesOf(list, GridCommandKind::LineStrip),
            (std::vector<XY> {{300, 400}, {550, 400}, {550, 440}, {300, 440}, {300, 400}}));

  // With height 60 the lower line stays at bottom+10 = 410 and the first stands 25 above it at
  // 435; the list is reused, so this call too must replace its contents.
  introTextBoxList(300, 400, 250, 60, "first", "second", list);
  EXPECT_EQ(textsOf(list), (std::vector<PlacedText> {{"first", 308, 435}, {"second", 308, 410}}));
}

}  // namespace
}  // namespace intro
