// The pictures of the performance view, measured where the view places them: note stems that the
// beams meet, stem extensions that end inside a head on the beam line, the conductor's baton low
// on the beat, and the mascot's poses.

#include <gtest/gtest.h>

#include "media/canvas.h"
#include "media/picture_drawing.h"

namespace {

RgbaPicture notation(int32_t entry, int32_t width, int32_t height) {
  Canvas canvas(width, height);
  drawNotationPicture(canvas, entry);
  return canvas.picture();
}

uint8_t alphaAt(const RgbaPicture& picture, int32_t column, int32_t row) {
  return picture
      .pixels[(static_cast<size_t>(row) * static_cast<size_t>(picture.width) + static_cast<size_t>(column)) * 4 + 3];
}

// A note picture lies with its lower-left corner 2 left of the note's x and 34 below its symbol
// base; a beam band runs from x + 25, 24..29 above the base of the group's highest note: picture
// column 27, rows 4..9.
TEST(MediaViewPictures, BeamsMeetTheStemsOfTheNotePictures) {
  for (int32_t entry : {73, 74, 75, 76, 79}) {
    SCOPED_TRACE(entry);
    const RgbaPicture note = notation(entry, 50, 67);
    for (int32_t row = 4; row <= 9; ++row) EXPECT_GT(alphaAt(note, 27, row), 128) << row;
    // The stem stands on the head's right edge: it reaches down into the head (centre row 53).
    EXPECT_GT(alphaAt(note, 27, 48), 128);
  }
}

// A stem extension lies with its top 35 above the beam line at the note: it covers the beam
// (rows 6..11) and ends 23 below the line (row 58), inside the head of a note on the line.
TEST(MediaViewPictures, StemExtensionsEndInsideAHeadOnTheBeamLine) {
  for (int32_t entry : {38, 39, 40}) {
    SCOPED_TRACE(entry);
    const RgbaPicture stem = notation(entry, 50, 67);
    for (int32_t row = 6; row <= 57; ++row) EXPECT_GT(alphaAt(stem, 27, row), 128) << row;
    for (int32_t row = 61; row < 67; ++row) EXPECT_EQ(alphaAt(stem, 27, row), 0) << row;
  }
}

int32_t topmostRow(const RgbaPicture& picture, int32_t fromColumn) {
  for (int32_t row = 0; row < picture.height; ++row) {
    for (int32_t column = fromColumn; column < picture.width; ++column) {
      if (alphaAt(picture, column, row) > 128) return row;
    }
  }
  return picture.height;
}

// The count-off shows 162 on the beat and 173 half a beat later: the baton is lowest on the beat.
TEST(MediaViewPictures, TheConductorsBatonStrikesOnTheBeat) {
  int32_t previous = -1;
  for (int32_t entry = 173; entry >= 162; --entry) {
    Canvas canvas(190, 211);
    drawFigurePicture(canvas, entry);
    const int32_t top = topmostRow(canvas.picture(), 140);
    EXPECT_GE(top, previous) << entry;  // the right side's highest point sinks towards the beat
    previous = top;
  }
}

// Each pose is a loop of 27 pictures that moves; the kick's two pictures differ, and so do singing
// and resting at the same point of the loop (the view changes between them mid-loop).
TEST(MediaViewPictures, MascotPosesMoveWithinTheirLoopsAndDifferFromEachOther) {
  auto figure = [](int32_t entry) {
    Canvas canvas(190, 210);
    drawFigurePicture(canvas, entry);
    return canvas.picture().pixels;
  };
  for (int32_t first : {0, 27, 54, 81}) EXPECT_NE(figure(first), figure(first + 13)) << first;
  EXPECT_NE(figure(27 + 5), figure(54 + 5));
  EXPECT_NE(figure(5), figure(81 + 5));
}

}  // namespace
