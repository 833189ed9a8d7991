// The grid painters drawn into a real window under Xvfb and read back: highlight colours inside
// and outside their quads, split cells drawn after a marker (back-face culling on), and the ticks
// of the distance strip at every level. Also saves a picture of the board for a person to look at.

#include <GL/gl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "frame/globals.h"
#include "gl_test_window.h"
#include "grid/answer_area_highlight.h"
#include "grid/cell_statistics_bar.h"
#include "grid/distance_bar.h"
#include "grid/marker_pictures.h"
#include "grid/pitch_cell_highlight.h"
#include "grid_test_owners.h"
#include "veskon/screen_panels.h"

namespace {

class GridPaintersGlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!openGlTestWindow()) GTEST_SKIP() << "no display";
    clearGlTestWindow();
    static uint32_t ring = makeRingTexture(128);
    textures_[2] = ring;
    owners_.test.images53Textures = textures_;
    owners_.introduction.images53Textures = textures_;
  }
  TestOwners owners_;
  uint32_t textures_[5] = {0, 0, 0, 0, 0};
};

// Uses the generated picture sets of the build for the pictures a person looks at; false when
// the build has not generated them (the media_data target).
bool useGeneratedPictures(TestOwners& owners) {
  PictureDataFolder = std::string(ZELVARO_BUILD_DIR) + "/media/data/";
  if (!std::filesystem::exists(PictureDataFolder + "images.prod/Images44") ||
      !std::filesystem::exists(PictureDataFolder + "images.prod/Images53")) {
    return false;
  }
  loadImages44();
  loadImages53();
  for (GridOwner* owner : {&owners.test, &owners.introduction}) {
    owner->images44Textures = Images44Textures.data();
    owner->images53Textures = Images53Textures.data();
  }
  return true;
}

// A colour blended at alpha a over the grey 0.9 background, as 0..255.
int blended(float colour, float alpha) { return static_cast<int>((colour * alpha + 0.9f * (1 - alpha)) * 255 + 0.5f); }

void expectPixel(int32_t x, int32_t y, int r, int g, int b) {
  const Pixel p = readPixel(x, y);
  EXPECT_NEAR(p.r, r, 2) << "at " << x << "," << y;
  EXPECT_NEAR(p.g, g, 2) << "at " << x << "," << y;
  EXPECT_NEAR(p.b, b, 2) << "at " << x << "," << y;
}

TEST_F(GridPaintersGlTest, FlatHighlightInsideAndOutsideItsQuads) {
  owners_.testState.gridLevel = 5;
  drawPitchCellHighlight(owners_.test, 70, 2, 7, 3, 0);  // C3: end of row 0, then start of row 1
  const int grey = blended(0, 0);
  const int red = blended(1, 0.4f);
  const int dark = blended(0, 0.4f);
  expectPixel(990, 140, red, dark, dark);   // the lower-row part (inside the marker ring: transparent)
  expectPixel(60, 295, red, dark, dark);    // the upper-row part, drawn after a marker with culling on
  expectPixel(1000, 180, 40, 40, 160);      // the marker ring over the fill
  expectPixel(947, 180, grey, grey, grey);  // left of the lower-row part
  expectPixel(101, 340, grey, grey, grey);  // right of the upper-row part
  expectPixel(60, 200, grey, grey, grey);   // row 0 at C2 is not highlighted
  // the blue outline along the left edge of the upper part (x 26, width 4) lies over the fill
  const Pixel outline = readPixel(26, 300);
  EXPECT_LT(outline.r, 100);
  EXPECT_GT(outline.b, 150);
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
}

TEST_F(GridPaintersGlTest, ShadedHighlightFadesToWhite) {
  owners_.testState.gridLevel = 1;
  glEnable(GL_CULL_FACE);                               // as a marker drawn before leaves it
  drawPitchCellHighlight(owners_.test, 3, 2, 1, 0, 0);  // C3: end of row 0, start of row 1
  // the start part in row 1: blue at the board's edge, white at x 524
  const Pixel edge = readPixel(40, 300);
  const Pixel inner = readPixel(510, 300);
  EXPECT_NEAR(edge.b, blended(0.8f, 0.4f), 4);
  EXPECT_LT(edge.r, 150);
  EXPECT_GT(inner.r, 230);
  // the end part in row 0: white at x 525, blue at 1025
  EXPECT_GT(readPixel(540, 120).r, 225);
  EXPECT_LT(readPixel(1015, 120).r, 150);
  expectPixel(600, 300, blended(0, 0), blended(0, 0), blended(0, 0));  // row 1 right of the start part
}

TEST_F(GridPaintersGlTest, RangeBoxesAndTimeoutOverlay) {
  owners_.testState.gridLevel = 3;
  drawPitchCellHighlight(owners_.test, 0, 2, 0, 0, 0);
  drawPitchCellHighlight(owners_.test, 1136, 2, 0, 0, 0);
  const int red = blended(1, 0.4f);
  const int dark = blended(0, 0.4f);
  expectPixel(10, 100, red, dark, dark);
  expectPixel(1040, 600, red, dark, dark);
  expectPixel(10, 300, blended(0, 0), blended(0, 0), blended(0, 0));
  clearGlTestWindow();
  drawTimeoutOverlay(owners_.test);
  expectPixel(500, 400, red, dark, dark);
  expectPixel(20, 400, blended(0, 0), blended(0, 0), blended(0, 0));
}

// Dark runs along one pixel row of the strip.
int32_t tickRuns(int32_t y) {
  const std::vector<Pixel> row = readRow(y);
  int32_t runs = 0;
  bool inRun = false;
  for (int32_t x = 10; x < 1040; ++x) {
    const bool dark = row[x].r < 200;
    if (dark && !inRun) ++runs;
    inRun = dark;
  }
  return runs;
}

TEST_F(GridPaintersGlTest, DistanceStripTicksByLevel) {
  const int32_t expected[14] = {25, 25, 25, 25, 25, 25, 49, 73, 97, 121, 121, 121, 121, 25};
  for (int32_t level = 0; level <= 13; ++level) {
    SCOPED_TRACE(level);
    clearGlTestWindow();
    owners_.testState.gridLevel = level;
    drawDistanceBar(owners_.test);
    EXPECT_EQ(tickRuns(131 + 23), expected[level]);  // half-step and fine ticks
    EXPECT_EQ(tickRuns(131 + 19), 25);               // half-step ticks only
    expectPixel(1040, 131 + 40, 255, 255, 255);      // the white band
    expectPixel(1040, 131 + 70, blended(0, 0), blended(0, 0), blended(0, 0));
  }
  // The introduction's strip lies 152 pixels higher.
  clearGlTestWindow();
  owners_.introductionState.gridLevel = 8;
  drawDistanceBar(owners_.introduction);
  EXPECT_EQ(tickRuns(283 + 23), 97);
  EXPECT_EQ(tickRuns(131 + 23), 0);
}

TEST_F(GridPaintersGlTest, PictureOfTheBoardAtAFineLevel) {
  if (!useGeneratedPictures(owners_)) GTEST_SKIP() << "no generated pictures";
  owners_.testState.gridLevel = 10;
  owners_.testState.distanceTest = true;
  drawOctavePicture(owners_.test, 20, 50, 1, 15);
  drawPitchCellHighlight(owners_.test, 695 + 28, 2, 1, 0, 0);   // reference G#2, blue
  drawPitchCellHighlight(owners_.test, 695 + 73, 2, 6, 2, 0);   // target C4 lowered, green: two places
  drawPitchCellHighlight(owners_.test, 695 + 83, 4, 7, 1, 1);   // wrong answer, raised two more steps
  drawPitchCellHighlight(owners_.test, 695 + 126, 0, 2, 3, 0);  // a lower sub-cell narrowed by shift 0
  owners_.testState.gridLevel = 10;
  drawDistanceBar(owners_.test);
  const std::string folder = std::string(ZELVARO_BUILD_DIR) + "/screenshots";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(saveGlTestWindowPng(folder + "/grid_board_fine_level.png"));
}

TEST_F(GridPaintersGlTest, AnswerAreaHighlightOverTheStrip) {
  owners_.testState.gridLevel = 10;
  owners_.testState.referenceCell = 695;
  drawDistanceBar(owners_.test);
  drawAnswerAreaHighlight(owners_.test, 459, 7, 1, 0, 0);            // fill 524.8 .. 553.78
  const int red = static_cast<int>(255 * 0.4f + 0.6f * 255 + 0.5f);  // red 0.4 over the white strip
  const int rest = static_cast<int>(0.6f * 255 + 0.5f);
  expectPixel(530, 131 + 45, red, rest, rest);  // inside the fill, away from the cross and ticks
  expectPixel(520, 131 + 45, 255, 255, 255);    // left of it, the white strip
  expectPixel(560, 131 + 45, 255, 255, 255);    // right of it
  expectPixel(530, 131 + 60, 255, 255, 255);    // above the band (bottom + 55)
  EXPECT_LT(readPixel(550, 131 + 33).r, 100);   // the cross's middle
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
}

TEST_F(GridPaintersGlTest, PictureOfAnswerAreasOnTheStrip) {
  if (!useGeneratedPictures(owners_)) GTEST_SKIP() << "no generated pictures";
  for (int32_t level : {7, 10}) {
    // the test's strip at level 7, the introduction's at level 10
    GridOwner& owner = level == 7 ? owners_.test : owners_.introduction;
    *owner.gridLevel = level;
    *owner.referenceCell = level == 7 ? 205 : 697;
    drawDistanceBar(owner);
    const int32_t shift = level == 7 ? 0 : 396 - 105;         // areas of the level from the same places
    drawAnswerAreaHighlight(owner, 141 + shift, 1, 3, 0, 0);  // the reference, blue
    drawAnswerAreaHighlight(owner, 160 + shift, 6, 2, 3, 0);  // the target, green with its marker
    drawAnswerAreaHighlight(owner, 125 + shift, 7, 1, 2, 0);  // a wrong answer, red with its marker
    drawAnswerAreaHighlight(owner, 106 + shift, 2, 0, 0, 0);  // under the pointer
    drawAnswerAreaHighlight(owner, 177 + shift, 5, 4, 0, 0);  // the logged answer at +12
  }
  const std::string folder = std::string(ZELVARO_BUILD_DIR) + "/screenshots";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(saveGlTestWindowPng(folder + "/grid_answer_areas.png"));
}

TEST_F(GridPaintersGlTest, StatisticsBarLayers) {
  drawCellStatisticsBar(owners_.test, 5, 58, 4, 1, 1, 1);  // layers at 52, 89.75, 127.5, 165.25, 203
  const int grey = blended(0, 0);
  auto layer = [](float colour) { return static_cast<int>((colour * 0.6f + 0.9f * 0.4f) * 255 + 0.5f); };
  // (clear of the marker ring around (63, 140))
  expectPixel(70, 70, layer(1), layer(0), layer(0));   // red: answered lower
  expectPixel(70, 110, layer(0), layer(1), layer(0));  // green: correct
  expectPixel(70, 150, layer(1), layer(1), layer(0));  // yellow: answered higher
  expectPixel(95, 190, layer(1), layer(1), layer(1));  // white: timed out
  expectPixel(110, 120, grey, grey, grey);             // beside the bar
  const Pixel outline = readPixel(25, 120);            // the opaque blue outline
  EXPECT_EQ(outline.b, 255);
  EXPECT_EQ(outline.r, 0);
}

TEST_F(GridPaintersGlTest, PictureOfStatisticsBarsAtLevel8) {
  if (!useGeneratedPictures(owners_)) GTEST_SKIP() << "no generated pictures";
  drawOctavePicture(owners_.test, 20, 50, 1, 7);  // the octave-2 row left out of the test
  struct Counts {
    int32_t cell, tested, timeouts, above, below;
  };
  const Counts counts[] = {
      {351, 1, 0, 0, 0}, {353, 4, 1, 1, 1}, {362, 3, 0, 2, 0}, {377, 5, 0, 0, 4}, {399, 2, 1, 0, 0},
      {401, 6, 0, 1, 1}, {430, 2, 0, 0, 2}, {447, 3, 1, 1, 0}, {453, 1, 0, 1, 0}, {480, 4, 0, 0, 0},
      {497, 5, 2, 1, 1}, {520, 2, 0, 1, 1}, {547, 3, 0, 0, 3},
  };
  for (const Counts& c : counts) drawCellStatisticsBar(owners_.test, 8, c.cell, c.tested, c.timeouts, c.above, c.below);
  const std::string folder = std::string(ZELVARO_BUILD_DIR) + "/screenshots";
  std::filesystem::create_directories(folder);
  EXPECT_TRUE(saveGlTestWindowPng(folder + "/grid_statistics_bars_level8.png"));
}

}  // namespace
