// The pictures of Images53 as the grid screens show them, drawn through the grid's own painters:
// the board picture at (20, 50) under a highlighted cell keeps its grid lines in the gaps the
// highlight leaves, and the cell marker sits in the middle of the cell.
// With ZELVARO_SCREENSHOT_DIR set, the drawn window is also saved there as a PNG file.

#include <array>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "frame/toolkit/picture_archive.h"
#include "frame/toolkit/picture_sets.h"
#include "grid/grid_owner.h"
#include "grid/marker_pictures.h"
#include "grid/pitch_cell_highlight.h"
#include "media_test_support.h"
#include "support/gl_test_window.h"

namespace {

std::array<uint32_t, Images53EntryCount> loadImages53() {
  std::array<uint32_t, Images53EntryCount> textures {};
  openPictureArchive(mediatest::installedDataFolder() + "/images.prod/Images53");
  for (int32_t i = 0; i < pictureSet(PictureSetId::Images53).pictureCount; ++i) {
    const ArchivePicture& picture = archivePicture(PictureSetId::Images53, i);
    textures[static_cast<size_t>(picture.entry)] = readArchivePicture(picture.width, picture.height, 0);
  }
  closePictureArchive();
  return textures;
}

int brightness(const std::array<int, 3>& pixel) { return pixel[0] + pixel[1] + pixel[2]; }

TEST(MediaBoard, BoardPictureLinesUpWithTheGridPaintersHighlights) {
  if (!openTestWindow()) GTEST_SKIP() << "no display";
  const std::array<uint32_t, Images53EntryCount> textures = loadImages53();
  GridOwnerState state;
  GridOwner owner = makeGridOwner(state, false);
  owner.images53Textures = textures.data();

  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  drawOctavePicture(owner, 20, 50, 1, 15);
  state.gridLevel = 5;
  drawPitchCellHighlight(owner, 82, 2, 6, 2, 0);  // C4: the end of row 1 and the start of row 2
  state.gridLevel = 7;
  drawPitchCellHighlight(owner, 204 + 100, 2, 1, 3, 0);
  state.gridLevel = 1;
  drawPitchCellHighlight(owner, 2, 2, 2, 0, 0);  // C2, shaded over half of row 0
  const Picture window = readBackBuffer();
  if (const char* folder = std::getenv("ZELVARO_SCREENSHOT_DIR"))
    savePng(window, std::string(folder) + "/board_under_painters.png");

  // Inside the highlighted C4 cell of row 2 (x 24..99, y 356..506) the board shows green through.
  const std::array<int, 3> inside = window.at(40, 480);
  EXPECT_GT(inside[1], inside[0] + 60);
  EXPECT_GT(inside[1], inside[2] + 60);
  // The gap right of it (x 100) and the one below it (y 355) keep the picture's grid line, the
  // same as in a row nothing covers.
  EXPECT_EQ(window.at(100, 480), window.at(100, 630));
  EXPECT_LT(brightness(window.at(100, 480)), brightness(window.at(140, 480)) - 100);
  EXPECT_EQ(window.at(50, 355), window.at(250, 355));
  EXPECT_LT(brightness(window.at(50, 355)), brightness(window.at(250, 340)) - 100);
  // The cell marker's centre dot lies on the middle of the cell (38.5 right, 75.5 up of its corner).
  const std::array<int, 3> marker = window.at(62, 431);
  EXPECT_GT(marker[0], 200);
  EXPECT_LT(marker[2], 90);
  // Outside the board nothing of the picture shows: the clear colour above it.
  EXPECT_EQ(window.at(500, 700), window.at(1100, 700));
}

}  // namespace
