// The marker pictures: where each quad lies, the octave boxes by OctaveMask, and (read back) the
// drawing state each leaves.

#include "grid/marker_pictures.h"

#include <GL/gl.h>
#include <array>
#include <gtest/gtest.h>

#include "gl_test_window.h"
#include "grid_test_owners.h"

namespace {

TEST(MarkerPicturesTest, QuadPlacement) {
  TestOwners owners;
  struct Case {
    MarkerPicture picture;
    bool introduction;
    int32_t x;
    int32_t y;
    PictureQuad quad;
  };
  const Case cases[] = {
      {MarkerPicture::Cell, false, 100, 200, {75, 224, 128, 128, -8.0f}},
      {MarkerPicture::Cell, true, -1, 52, {-26, 76, 128, 128, -8.0f}},
      {MarkerPicture::Area, false, 495, 121, {495, 121, 128, 128, -8.0f}},
      {MarkerPicture::Area, true, 495, 273, {495, 273, 128, 128, -7.0f}},
      {MarkerPicture::Octave, false, 20, 50, {20, 50, 1024, 1024, -8.0f}},
      {MarkerPicture::Small, false, 760, 4, {760, 4, 64, 64, -8.0f}},
  };
  for (const Case& c : cases) {
    const PictureQuad quad = markerPictureQuad(c.introduction ? owners.introduction : owners.test, c.picture, c.x, c.y);
    EXPECT_EQ(quad.x, c.quad.x);
    EXPECT_EQ(quad.y, c.quad.y);
    EXPECT_EQ(quad.width, c.quad.width);
    EXPECT_EQ(quad.height, c.quad.height);
    EXPECT_EQ(quad.z, c.quad.z);
  }
}

TEST(MarkerPicturesTest, OctaveBoxesCoverTheRowsLeftOut) {
  struct Case {
    int32_t mask;
    std::array<int32_t, 4> bottoms;  // of the boxes, in drawing order; -1 = none
  };
  const Case cases[] = {
      {15, {-1, -1, -1, -1}},   {7, {5, -1, -1, -1}},  // octaves 3 to 5: the octave-2 row is covered
      {8, {153, 305, 457, -1}},                        // octave 2 alone
      {1, {5, 153, 305, -1}},                          // octave 5 alone
      {0, {5, 153, 305, 457}},  {10, {153, 457, -1, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    std::array<OctaveBox, 4> boxes {};
    const int32_t count = octaveBoxes(c.mask, boxes);
    for (int32_t i = 0; i < 4; ++i) {
      if (c.bottoms[i] < 0) {
        EXPECT_EQ(count, i);
        break;
      }
      ASSERT_GT(count, i);
      EXPECT_EQ(boxes[i].bottom, c.bottoms[i]);
      EXPECT_EQ(boxes[i].top, c.bottoms[i] == 5 ? 153 : c.bottoms[i] + 152);
      EXPECT_EQ(boxes[i].left, 6);
      EXPECT_EQ(boxes[i].right, 1003);
    }
  }
}

TEST(MarkerPicturesTest, DrawingStateAfterEachPicture) {
  if (!openGlTestWindow()) GTEST_SKIP() << "no display";
  clearGlTestWindow();
  TestOwners owners;
  const uint32_t ring = makeRingTexture(128);
  const uint32_t textures[5] = {0, ring, ring, ring, ring};
  owners.test.images44Textures = textures;
  owners.test.images53Textures = textures;

  // The cell marker leaves blending as it was and culling on.
  glEnable(GL_BLEND);
  drawCellMarker(owners.test, 100, 200);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  EXPECT_FALSE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(glIsEnabled(GL_ALPHA_TEST));
  // its ring lies around (139, 288); the transparent middle shows the background
  EXPECT_EQ(readPixel(139, 288).r, 230);
  EXPECT_EQ(readPixel(139 + 44, 288).b, 160);
  // The area marker leaves blending off.
  drawAreaMarker(owners.test, 300, 300, 2);
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
  EXPECT_TRUE(glIsEnabled(GL_CULL_FACE));
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_EQ(colour[0], 1.0f);
  EXPECT_EQ(colour[3], 1.0f);
  // Picture 0 binds nothing: the quad takes the texture bound before.
  glBindTexture(GL_TEXTURE_2D, ring);
  drawAreaMarker(owners.test, 600, 300, 0);
  EXPECT_EQ(readPixel(600 + 64 + 44, 364).b, 160);
  // The octave picture with OctaveMask 7 covers the octave-2 row with a dark box.
  clearGlTestWindow();
  drawOctavePicture(owners.test, 20, 50, 1, 7);
  const Pixel box = readPixel(500, 100);
  EXPECT_NEAR(box.r, 138, 2);
  EXPECT_EQ(readPixel(500, 400).r, 230);
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_EQ(colour[3], 0.4f);
}

}  // namespace
