// The test screen's panels: the lengths of the time bars by phase and step, what each panel draws,
// and the panels read back from a window.

#include "veskon/screen_panels.h"

#include <GL/gl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "frame/globals.h"
#include "frame/toolkit/picture_loaders.h"
#include "support/fatal_stop_catcher.h"
#include "support/gl_test_window.h"
#include "support/grid_list_text.h"

namespace {

TEST(TestScreenPanelsTest, LengthsByPhaseAndStep) {
  struct Case {
    int32_t phase;
    int32_t steps;
    bool timedOut;
    double bar;   // answer-time bar
    double line;  // time-phase panel
  };
  const double perStep = 46.439909297052154 * 0.06;  // 0.06 pixel per millisecond
  const Case cases[] = {
      {0, 50, false, 0, 0},
      {1, 0, false, 0, 0},
      {1, 5, false, 0, 5 * perStep},
      {2, 11, false, 11 * perStep, 11 * perStep},
      {2, 53, false, 53 * perStep, 53 * perStep},
      {3, 54, false, 54 * perStep, 54 * perStep},
      {3, 140, false, 140 * perStep, 140 * perStep},
      {4, 140, false, 390, 390},
      {4, 0, true, 390, 390},
      {5, 100, false, 100 * perStep, 390},
      {5, 100, true, 390, 390},
      {6, 100, false, 0, 0},
      {-1, 100, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "phase " << c.phase << " step " << c.steps);
    EXPECT_NEAR(answerTimeBarLength(c.phase, c.steps, c.timedOut), c.bar, 1e-9);
    EXPECT_NEAR(timePhaseLineLength(c.phase, c.steps), c.line, 1e-9);
  }
  // The formulas agree at the phase borders: 53.83 steps give 150 in phase 2 and in phase 3.
  EXPECT_NEAR(timePhaseLineLength(2, 54), timePhaseLineLength(3, 54), 1e-9);
  EXPECT_NEAR(timePhaseLineLength(1, 11), timePhaseLineLength(2, 11), 1e-9);
}

TEST(TestScreenPanelsTest, TheRedBarAfterAnAnswerAtStep100) {
  GridDrawList list;
  answerTimeBarList(5, 100, false, list);
  ASSERT_EQ(commandWords(list), "Q4 Q4");
  EXPECT_NEAR(list.vertex(list.commands[1], 0).x, 318.64f, 0.005f);
  EXPECT_EQ(list.vertex(list.commands[1], 1).x, 430.0f);
  EXPECT_EQ(list.vertex(list.commands[1], 0).y, 6.0f);
  EXPECT_EQ(list.vertex(list.commands[1], 2).y, 27.0f);
  EXPECT_EQ(list.commands[1].z, -5.0f);
  EXPECT_EQ(list.vertex(list.commands[0], 0).colour, (Rgba {0, 0, 0.9f, 0.9f}));
  EXPECT_EQ(list.commands[0].z, -12.0f);
  // before the answer time and in its first 0.5 s only the background
  for (int32_t phase : {0, 1}) {
    answerTimeBarList(phase, 10, false, list);
    EXPECT_EQ(commandWords(list), "Q4");
  }
  // after a timeout the bar has no width
  answerTimeBarList(5, 100, true, list);
  EXPECT_EQ(list.vertex(list.commands[1], 0).x, 430.0f);
}

TEST(TestScreenPanelsTest, TimePhasePanel) {
  GridDrawList list;
  timePhasePanelList(0, 0, list);
  EXPECT_EQ(commandWords(list), "T T P10w0");
  EXPECT_EQ(list.textOf(list.commands[0]), "Pitch");
  EXPECT_EQ(list.textOf(list.commands[1]), "Extra Time");
  EXPECT_EQ(list.commands[1].colour, (Rgba {0.8f, 0.4f, 0.6f, 1}));
  // each line runs from depth -11 to depth -12
  EXPECT_EQ(list.vertex(list.commands[2], 0).z, -11.0f);
  EXPECT_EQ(list.vertex(list.commands[2], 1).z, -12.0f);
  EXPECT_EQ(list.vertex(list.commands[2], 8).x, 430.0f);
  timePhasePanelList(4, 0, list);
  ASSERT_EQ(commandWords(list), "T T P10w0 P2w3");
  EXPECT_EQ(list.vertex(list.commands[3], 1).x, 430.0f);
  EXPECT_EQ(list.commands[3].z, -3.0f);
}

TEST(TestScreenPanelsTest, CounterBoxes) {
  GridDrawList list;
  allowedErrorsBoxList(-1, list);
  ASSERT_EQ(commandWords(list), "L5w0 T T");
  EXPECT_EQ(list.vertices[0].x, 555.0f);
  EXPECT_EQ(list.vertices[1].x, 705.0f);
  EXPECT_EQ(list.vertices[2].y, 663.0f);
  EXPECT_EQ(list.textOf(list.commands[1]), "Allowed Errors");
  EXPECT_EQ(list.commands[1].x, 565.0f);
  EXPECT_EQ(list.textOf(list.commands[2]), "-1");  // with its minus sign
  EXPECT_EQ(list.commands[2].x, 625.0f);
  EXPECT_TRUE(list.commands[2].large);
  notesToDoBoxList(37, list);
  EXPECT_EQ(list.vertices[0].x, 715.0f);
  EXPECT_EQ(list.textOf(list.commands[1]), "Notes To Do");
  EXPECT_EQ(list.commands[1].x, 725.0f);
  EXPECT_EQ(list.commands[1].y, 703.0f);
  EXPECT_EQ(list.textOf(list.commands[2]), "37");
  EXPECT_EQ(list.commands[2].x, 785.0f);
  EXPECT_EQ(list.commands[2].y, 673.0f);
  EXPECT_EQ(list.commands[2].colour, (Rgba {0, 0.6f, 0.6f, 0.4f}));
}

TEST(TestScreenPanelsTest, ReadBack) {
  if (!openTestWindow()) GTEST_SKIP() << "no display";
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  drawAnswerTimeBar(5, 100, false);
  const Picture picture = readBackBuffer();
  EXPECT_EQ(picture.at(317, 16)[2], 230);  // blue background left of the red bar (0.9 of 255)
  EXPECT_EQ(picture.at(320, 16)[0], 255);  // the red bar from 318.64
  EXPECT_EQ(picture.at(320, 16)[2], 0);
  EXPECT_EQ(picture.at(60, 16)[0], 230);  // left of the background: the window's grey
}

TEST(TestScreenPanelsTest, EachPictureSetIsReadOnce) {
  if (!openTestWindow()) GTEST_SKIP() << "no display";
  PictureDataFolder = std::string(ZELVARO_BUILD_DIR) + "/media/data/";
  if (!std::filesystem::exists(PictureDataFolder + "images.prod/Images44")) GTEST_SKIP() << "no generated pictures";
  // As in a program run that has not shown them yet.
  Images44Loaded = false;
  Images53Loaded = false;
  Images44Textures.fill(0);
  Images53Textures.fill(0);
  loadImages44();
  loadImages53();
  ASSERT_TRUE(Images44Loaded);
  ASSERT_TRUE(Images53Loaded);
  EXPECT_EQ(Images44Textures[0], 0u);
  EXPECT_EQ(Images53Textures[0], 0u);
  for (size_t i = 1; i < Images44Textures.size(); ++i) EXPECT_TRUE(glIsTexture(Images44Textures[i])) << i;
  for (size_t i = 1; i < Images53Textures.size(); ++i) EXPECT_TRUE(glIsTexture(Images53Textures[i])) << i;
  // The cell marker is 128 x 128 and the octave picture 1024 x 1024.
  GLint width = 0;
  glBindTexture(GL_TEXTURE_2D, Images53Textures[2]);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  EXPECT_EQ(width, 128);
  glBindTexture(GL_TEXTURE_2D, Images53Textures[1]);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  EXPECT_EQ(width, 1024);
  glBindTexture(GL_TEXTURE_2D, 0);
  // A second call reads nothing: not even a missing archive is noticed, and the textures stay.
  const auto images44 = Images44Textures;
  const auto images53 = Images53Textures;
  PictureDataFolder = "/nonexistent/";
  FatalStopCatcher catcher;
  loadImages44();
  loadImages53();
  EXPECT_EQ(Images44Textures, images44);
  EXPECT_EQ(Images53Textures, images53);
}

}  // namespace
