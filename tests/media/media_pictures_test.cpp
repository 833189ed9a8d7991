// The generated picture archives: the writer's format, and every generated archive read back by
// the program's reader pixel for pixel, in the order and at the sizes of the picture table.

#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "frame/toolkit/picture_archive.h"
#include "frame/toolkit/picture_sets.h"
#include "media/board_pictures.h"
#include "media/canvas.h"
#include "media/picture_archive_writer.h"
#include "media/picture_drawing.h"
#include "media_test_support.h"
#include "support/gl_test_window.h"

namespace {

std::string archivePath(PictureSetId set) {
  return mediatest::installedDataFolder() + "/images.prod/" + std::string(pictureSet(set).archiveName);
}

RgbaPicture flatPicture(int32_t width, int32_t height, uint8_t value) {
  RgbaPicture picture {width, height, std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, value)};
  return picture;
}

TEST(MediaPictures, WriterStoresRightAlignedSizeFieldsAndWholeBlocks) {
  const std::vector<RgbaPicture> pictures = {flatPicture(64, 64, 7), flatPicture(3, 5, 200)};
  const std::vector<uint8_t> archive = encodePictureArchive(pictures);
  ASSERT_FALSE(archive.empty());
  EXPECT_EQ(archive.size() % ArchiveBlockSize, 0u);
  EXPECT_EQ(std::string(archive.begin(), archive.begin() + 6), "PXBANK");
  size_t position = 6;
  for (const RgbaPicture& picture : pictures) {
    const std::string field(archive.begin() + static_cast<std::ptrdiff_t>(position),
                            archive.begin() + static_cast<std::ptrdiff_t>(position) + 8);
    const long long s = std::stoll(field);
    EXPECT_EQ(field, std::string(8 - std::to_string(s).size(), ' ') + std::to_string(s)) << "right-aligned";
    const long long length = s - static_cast<long long>(picture.width) * picture.height;
    ASSERT_GT(length, 0);
    EXPECT_EQ(archive[position + 8], 0x78) << "a zlib stream follows";
    position += 8 + static_cast<size_t>(length);
  }
  for (size_t i = position; i < archive.size(); ++i) ASSERT_EQ(archive[i], 0) << "filler";
}

TEST(MediaPictures, WriterRefusesPicturesTheFormatCannotHold) {
  EXPECT_TRUE(encodePictureArchive({flatPicture(1415, 1414, 0)}).empty());  // more than 7,999,999 bytes
  RgbaPicture wrong = flatPicture(4, 4, 0);
  wrong.pixels.pop_back();
  EXPECT_TRUE(encodePictureArchive({wrong}).empty());
}

// Every generated archive equals a fresh drawing written by the writer (the generator is
// deterministic), and the reader gives back every picture of it unchanged.
TEST(MediaPictures, EveryGeneratedArchiveReadsBackPixelIdentical) {
  for (PictureSetId set : AllPictureSets) {
    const PictureSet& info = pictureSet(set);
    SCOPED_TRACE(std::string(info.archiveName));
    const std::vector<RgbaPicture> pictures = drawPictureSet(set);
    ASSERT_EQ(static_cast<int32_t>(pictures.size()), info.pictureCount);
    EXPECT_EQ(encodePictureArchive(pictures), mediatest::readFile(archivePath(set)));
    openPictureArchive(archivePath(set));
    for (int32_t i = 0; i < info.pictureCount; ++i) {
      const ArchivePicture& wanted = info.pictures[i];
      ASSERT_EQ(pictures[static_cast<size_t>(i)].width, wanted.width);
      ASSERT_EQ(pictures[static_cast<size_t>(i)].height, wanted.height);
      const uint8_t* pixels = readArchivePicturePixels(wanted.width, wanted.height);
      ASSERT_EQ(std::memcmp(pixels, pictures[static_cast<size_t>(i)].pixels.data(),
                            pictures[static_cast<size_t>(i)].pixels.size()),
                0)
          << "picture " << i;
    }
    closePictureArchive();
  }
}

// Through OpenGL: the textures the reader makes hold the pictures in level 0 (for the archive
// whose pictures all have power-of-two sizes, which the mipmap builder keeps unscaled).
TEST(MediaPictures, TexturesOfImages53HoldThePicturesInLevelZero) {
  if (!openTestWindow()) GTEST_SKIP() << "no display";
  const std::vector<RgbaPicture> pictures = drawPictureSet(PictureSetId::Images53);
  openPictureArchive(archivePath(PictureSetId::Images53));
  for (const RgbaPicture& picture : pictures) {
    const GLuint texture = readArchivePicture(picture.width, picture.height, 0);
    std::vector<uint8_t> level(picture.pixels.size());
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.data());
    EXPECT_EQ(level, picture.pixels);
    glDeleteTextures(1, &texture);
  }
  closePictureArchive();
}

// Pictures are transparent where nothing is drawn: every picture has transparent pixels (none is
// a filled rectangle by mistake) and some drawn ones, key signature C excepted (it shows nothing).
TEST(MediaPictures, PicturesAreTransparentWhereNothingIsDrawn) {
  for (PictureSetId set : AllPictureSets) {
    const std::vector<RgbaPicture> pictures = drawPictureSet(set);
    for (size_t i = 0; i < pictures.size(); ++i) {
      SCOPED_TRACE(std::string(pictureSet(set).archiveName) + " picture " + std::to_string(i));
      size_t transparent = 0, opaque = 0;
      for (size_t p = 3; p < pictures[i].pixels.size(); p += 4) {
        transparent += pictures[i].pixels[p] == 0;
        opaque += pictures[i].pixels[p] == 255;
      }
      EXPECT_GT(transparent, 0u);
      const bool emptyKeySignature = set == PictureSetId::Images7 && pictureSet(set).pictures[i].entry == 2;
      if (!emptyKeySignature) {
        EXPECT_GT(opaque, 0u);
      }
    }
  }
}

// The board picture lies under the pitch board as the screens draw it at (20, 50): every cell of
// the painters' rectangles is opaque board, the one-unit gaps between cells carry the grid lines,
// and nothing is drawn outside the board.
TEST(MediaPictures, BoardPictureLinesUpWithThePitchBoard) {
  Canvas canvas(1024, 1024);
  drawImages53Picture(canvas, 1);
  const RgbaPicture board = canvas.picture();
  auto at = [&](int32_t windowX, int32_t windowY) {
    const int32_t column = windowX - 20, row = 1073 - windowY;
    return &board.pixels[(static_cast<size_t>(row) * 1024 + column) * 4];
  };
  auto brightness = [&](int32_t x, int32_t y) { return at(x, y)[0] + at(x, y)[1] + at(x, y)[2]; };
  // The level-5 cell rectangles of the painters: column j from 24 + 77 j, 76 wide (the last 77),
  // row r from 52 + 152 r to 203 + 152 r.
  for (int32_t r = 0; r < 4; ++r) {
    for (int32_t j = 0; j < 13; ++j) {
      const int32_t left = 24 + 77 * j, right = j == 12 ? 1025 : left + 76;
      const int32_t bottom = 52 + 152 * r, top = 203 + 152 * r;
      SCOPED_TRACE("row " + std::to_string(r) + " column " + std::to_string(j));
      // Inside the cell (its pixels run from left to right - 1 and bottom to top - 1): opaque.
      for (int32_t x : {left, (left + right) / 2, right - 1})
        for (int32_t y : {bottom, (bottom + top) / 2, top - 1}) EXPECT_EQ(at(x, y)[3], 255);
      // The grid line left of the cell and below it is darker than the cell next to it.
      const int32_t midY = bottom + 40, midX = (left + right) / 2;
      EXPECT_LT(brightness(left - 1, midY), brightness(left + 2, midY) - 60);
      EXPECT_LT(brightness(midX, bottom - 1), brightness(midX, bottom + 2) - 60);
    }
  }
  // The right edge line and the top line, and nothing outside the board.
  EXPECT_LT(brightness(1025, 100), brightness(1020, 100) - 60);
  EXPECT_LT(brightness(500, 659), brightness(500, 656) - 60);
  // The picture covers window rows 50..1073; the board ends at its bottom row.
  for (int32_t y : {661, 800, 1073})
    for (int32_t x : {20, 500, 1030, 1043}) EXPECT_EQ(at(x, y)[3], 0) << x << ", " << y;
  EXPECT_EQ(at(21, 300)[3], 0);
}

// The markers are centred where the screens anchor them: the cell marker over the middle of a
// semitone cell, the area markers over the area's cross in the middle of the highlight band.
TEST(MediaPictures, MarkersAreCentredOnTheirAnchors) {
  struct Marker {
    PictureSetId set;
    int32_t entry, size;
    double centreX, centreY;  // in picture pixels from the top left
  };
  // Cell marker: drawn at (cell left - 25, cell bottom + 24); a semitone cell's middle lies 38.5
  // right and 75.5 up of its corner. Area marker: drawn at (cross - 30, strip bottom - 10); the
  // band runs 10..55 above the strip bottom.
  const Marker markers[] = {{PictureSetId::Images53, 2, 128, 25 + 38.5, 128 - (75.5 - 24)},
                            {PictureSetId::Images44, 1, 128, 30, 128 - (32.5 + 10)},
                            {PictureSetId::Images44, 2, 128, 30, 128 - (32.5 + 10)},
                            {PictureSetId::Images44, 3, 128, 30, 128 - (32.5 + 10)}};
  for (const Marker& marker : markers) {
    SCOPED_TRACE(marker.entry);
    Canvas canvas(marker.size, marker.size);
    if (marker.set == PictureSetId::Images53)
      drawImages53Picture(canvas, marker.entry);
    else
      drawImages44Picture(canvas, marker.entry);
    const RgbaPicture picture = canvas.picture();
    // Mirror pixels about the centre along both axes are alike (pixel centres at c - t and c + t).
    auto alphaAt = [&](double x, double y) {
      return picture.pixels[(static_cast<size_t>(y) * picture.width + static_cast<size_t>(x)) * 4 + 3];
    };
    auto offset = [](double centre) { return centre - std::floor(centre) == 0.5 ? 0.0 : 0.5; };
    for (int32_t k = 0; k < 30; ++k) {
      const double tx = k + offset(marker.centreX), ty = k + offset(marker.centreY);
      EXPECT_EQ(alphaAt(marker.centreX - tx, marker.centreY) > 128, alphaAt(marker.centreX + tx, marker.centreY) > 128)
          << k;
      EXPECT_EQ(alphaAt(marker.centreX, marker.centreY - ty) > 128, alphaAt(marker.centreX, marker.centreY + ty) > 128)
          << k;
    }
    EXPECT_GT(alphaAt(marker.centreX, marker.centreY), 128) << "the centre dot";
  }
}

}  // namespace
