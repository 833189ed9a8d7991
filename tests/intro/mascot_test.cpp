// The talking mascot: the mouth cycle, the rest mouths each figure accepts, the stops of refused
// codes and unknown figures (with the log line), and the Welcome chapter's lip-sync table.

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

#include "frame/fatal_stop.h"
#include "intro/introduction_pictures.h"
#include "intro/mascot_figures.h"
#include "intro/mascot_lip_sync.h"
#include "support/grid_list_text.h"
#include "support/test_process.h"

namespace intro {
namespace {

// Texture names that tell the pictures apart: 100 + entry for the talking figures, 200 + picture
// for the extra figures, 300 + picture for the Welcome pictures.
void fakeMascotTextures() {
  for (size_t i = 0; i < TalkingFigurePictures.size(); ++i) TalkingFigurePictures[i] = static_cast<uint32_t>(100 + i);
  for (size_t i = 0; i < ExtraFigurePictures.size(); ++i) ExtraFigurePictures[i] = static_cast<uint32_t>(200 + i);
  for (size_t i = 0; i < WelcomePictures.size(); ++i) WelcomePictures[i] = static_cast<uint32_t>(300 + i);
}

// The textures of the list's pictures in drawing order.
std::vector<uint32_t> picturesOf(const GridDrawList& list) {
  std::vector<uint32_t> textures;
  for (int32_t c = 0; c < list.commandCount; ++c) {
    if (list.commands[c].kind == GridCommandKind::Picture) textures.push_back(list.commands[c].texture);
  }
  return textures;
}

uint32_t mouthOf(int32_t figureSet, Mouth mouth) { return 100u + 5u * figureSet + 1u + static_cast<uint32_t>(mouth); }

class MascotTest : public testing::Test {
 protected:
  void SetUp() override { fakeMascotTextures(); }
  GridDrawList list;
};

TEST_F(MascotTest, MouthCycleRunsABCCBA) {
  const Mouth expected[12] = {Mouth::A, Mouth::B, Mouth::C, Mouth::C, Mouth::B, Mouth::A,
                              Mouth::A, Mouth::B, Mouth::C, Mouth::C, Mouth::B, Mouth::A};
  for (int32_t p = 0; p < 12; ++p) {
    zorboFigureList(2, p, oneSentence(12, 3), false, 0, 0, list);
    EXPECT_EQ(picturesOf(list), (std::vector<uint32_t> {110, mouthOf(2, expected[p])})) << p;
  }
  // position equal to the talk length shows the rest mouth; a talk length of 0 is silent
  zorboFigureList(2, 12, oneSentence(12, 3), false, 0, 0, list);
  EXPECT_EQ(picturesOf(list).back(), mouthOf(2, Mouth::D));
  zorboFigureList(2, 0, oneSentence(0, 1), false, 0, 0, list);
  EXPECT_EQ(picturesOf(list).back(), mouthOf(2, Mouth::B));
}

TEST_F(MascotTest, ThreeSentencesWithOverlappingSegmentsTalkThroughout) {
  // end 1 beyond start 2: the cycle runs without a pause, counted from start 2 past end 1
  for (int32_t p = 0; p <= 115; ++p) {
    zorboFigureList(4, p, TalkSegments {106, 3, 65, 115, 3, 0, 0, 3}, true, 0, 0, list);
    const Mouth expected = p < 106 ? cycleMouth(p) : p < 115 ? cycleMouth(p - 65) : Mouth::D;
    EXPECT_EQ(picturesOf(list), (std::vector<uint32_t> {120, mouthOf(4, expected)})) << p;
  }
}

TEST_F(MascotTest, ThreeSentencesRestBetweenSegments) {
  const TalkSegments talk {10, 0, 15, 30, 1, 40, 52, 2};
  struct Case {
    int32_t position;
    Mouth mouth;
  };
  const Case cases[] = {{0, Mouth::A},  {9, Mouth::C},  {10, Mouth::A}, {14, Mouth::A}, {15, Mouth::A},
                        {17, Mouth::C}, {30, Mouth::B}, {39, Mouth::B}, {41, Mouth::B}, {52, Mouth::C}};
  for (const Case& c : cases) {
    zorboFigureList(1, c.position, talk, true, 0, 0, list);
    EXPECT_EQ(picturesOf(list).back(), mouthOf(1, c.mouth)) << c.position;
  }
  // an empty third sentence: rest 3 right after end 2, rest 2 never shown
  zorboFigureList(1, 30, TalkSegments {10, 0, 15, 30, 1, 0, 0, 2}, true, 0, 0, list);
  EXPECT_EQ(picturesOf(list).back(), mouthOf(1, Mouth::C));
}

TEST_F(MascotTest, FiguresAndTheirRestMouths) {
  // figure 6 at depth -4 with figure 1's mouths and the extra mouth for code 5
  zorboFigureList(6, 20, oneSentence(10, 5), false, 40, 50, list);
  EXPECT_EQ(picturesOf(list), (std::vector<uint32_t> {201, 203}));
  EXPECT_EQ(list.commands[1].z, -4.0f);
  EXPECT_EQ(list.commands[2].z, -2.0f);
  EXPECT_EQ(list.commands[2].x, 40.0f);
  EXPECT_EQ(list.commands[2].y, 50.0f);
  EXPECT_EQ(list.commands[2].width, 190.0f);
  EXPECT_EQ(list.commands[2].height, 210.0f);
  EXPECT_EQ(list.commands[2].colour, (Rgba {1, 1, 1, 0.4f}));
  zorboFigureList(7, 2, oneSentence(10, 5), false, 0, 0, list);
  EXPECT_EQ(picturesOf(list), (std::vector<uint32_t> {202, mouthOf(1, Mouth::C)}));
  // figure 5: its single picture alone, whatever position and bounds
  zorboFigureList(5, 3, oneSentence(10, 4), false, 0, 0, list);
  EXPECT_EQ(picturesOf(list), (std::vector<uint32_t> {125}));
  // a figure body of 0..4 at depth -3
  zorboFigureList(0, 0, oneSentence(0, 3), false, 0, 0, list);
  EXPECT_EQ(picturesOf(list), (std::vector<uint32_t> {100, 104}));
  EXPECT_EQ(list.commands[1].z, -3.0f);
}

TEST_F(MascotTest, RefusedCodesStopWhenTheRestMouthIsDue) {
  struct Case {
    int32_t figure;
    int32_t rest;
    int32_t stop;
  };
  const Case cases[] = {{0, 4, 7008}, {1, 5, 7009}, {2, -1, 7010}, {3, 4, 7011}, {4, 5, 7012},
                        {5, 3, 7013}, {6, 4, 7014}, {7, 4, 7015},  {7, 6, 7015}};
  for (const Case& c : cases) {
    zorboFigureList(c.figure, 20, oneSentence(10, c.rest), false, 0, 0, list);
    EXPECT_EQ(list.stopNumber(), c.stop) << c.figure << " " << c.rest;
    // while talking the code is not looked at (figure 5 excepted)
    zorboFigureList(c.figure, 2, oneSentence(10, c.rest), false, 0, 0, list);
    EXPECT_EQ(list.stopNumber(), c.figure == 5 ? 7013 : 0) << c.figure << " " << c.rest;
  }
}

TEST_F(MascotTest, UnknownFiguresWriteTheirLineAndStop) {
  for (const auto& [figure, threeSentences] : {std::pair {8, false}, std::pair {-1, false}, std::pair {6, true}}) {
    zorboFigureList(figure, 0, oneSentence(10, 3), threeSentences, 0, 0, list);
    ASSERT_EQ(commandWords(list), "G S7014");
    EXPECT_EQ(list.textOf(list.commands[0]), "drawZorboTalkingCycles: unkown figure=" + std::to_string(figure));
  }
}

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(MascotExitTest, UnknownFigureLogsBeforeTheStopLine) {
  const std::string path = testing::TempDir() + "mascot_debug_" + std::to_string(testProcessId()) + ".txt";
  std::remove(path.c_str());
  EXPECT_EXIT(
      {
        if (openLog(path) != 0) std::_Exit(99);
        drawZorboTalkingCycles(8, 0, 10, 3);
        std::_Exit(98);
      },
      testing::ExitedWithCode(7014 % 250), "");
  EXPECT_EQ(readFile(path),
            "drawZorboTalkingCycles: unkown figure=8\r\n"
            "Calvenor: strange situation detected stopNumber=7014 errorHint=0\r\n");
  std::remove(path.c_str());
}

// ---- The Welcome chapter's lip sync ----

TEST_F(MascotTest, WelcomeTableTilesItsTicks) {
  const auto table = welcomeLipSyncTable();
  ASSERT_EQ(table.size(), 65u);
  EXPECT_EQ(table.front().first, 4);
  EXPECT_EQ(table.back().last, 1070);
  int32_t pictures = 0, one = 0, three = 0, silent = 0;
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_LE(table[i].first, table[i].last);
    if (i > 0) {
      EXPECT_EQ(table[i].first, table[i - 1].last + 1) << i;
    }
    pictures += table[i].form == LipSyncForm::Picture;
    one += table[i].form == LipSyncForm::OneSentence;
    three += table[i].form == LipSyncForm::ThreeSentences;
    silent += table[i].form == LipSyncForm::OneSentence && table[i].end1 == 0;
  }
  EXPECT_EQ(pictures, 46);
  EXPECT_EQ(one, 15);
  EXPECT_EQ(three, 4);
  EXPECT_EQ(silent, 10);
}

TEST_F(MascotTest, WelcomeLipSyncByTick) {
  struct Case {
    int32_t tick;
    std::vector<uint32_t> pictures;
  };
  const Case cases[] = {
      {4, {301}},   // picture 1
      {48, {345}},  // picture 45
      {49, {346}},
      {53, {346}},                          // picture 46
      {54, {100, mouthOf(0, Mouth::D)}},    // figure 0 silent
      {66, {100, mouthOf(0, Mouth::A)}},    // position 0
      {136, {100, mouthOf(0, Mouth::D)}},   // position 70 = end 1
      {141, {100, mouthOf(0, Mouth::A)}},   // position 75 = start 2
      {1019, {105, mouthOf(1, Mouth::D)}},  // the click gesture
      {1022, {115, mouthOf(3, Mouth::D)}},
      {1025, {105, mouthOf(1, Mouth::D)}},
      {1070, {100, mouthOf(0, Mouth::D)}},
  };
  for (const Case& c : cases) {
    lipSyncList(welcomeLipSyncTable(), 7017, 755, 300, c.tick, list);
    EXPECT_EQ(picturesOf(list), c.pictures) << c.tick;
    EXPECT_EQ(list.commands[1].x, 755.0f) << c.tick;
    EXPECT_EQ(list.commands[1].y, 300.0f) << c.tick;
  }
  // the walk-in pictures at depth -6, the figures blended off, texturing and alpha test off after
  lipSyncList(welcomeLipSyncTable(), 7017, 0, 0, 10, list);
  EXPECT_EQ(commandWords(list), "X2 I X0 X3");
  EXPECT_EQ(list.commands[1].z, -6.0f);
  for (int32_t tick : {3, 1071, 0, -5}) {
    lipSyncList(welcomeLipSyncTable(), 7017, 0, 0, tick, list);
    EXPECT_EQ(commandWords(list), "S7017") << tick;
  }
}

}  // namespace
}  // namespace intro
