// The grand staff's fixed parts: staff lines, clefs, key and time signatures.

#include "tunes/view_notation_frame.h"

#include <gtest/gtest.h>

#include "lessons/note_conversion.h"
#include "support/draw_list_reading.h"
#include "support/grid_list_text.h"
#include "tune_view_fixture.h"
#include "tunes/view_drawing.h"

namespace {

// The treble staff's five lines come first (y 480 to 560, 20 apart), then the bass staff's (360 to
// 440); each line's depth runs from -11 at its left end to -12 at its right, and only the first
// vertex's colour is checked.
TEST(ViewNotationFrame, TenStaffLinesRunFromTheLeftEdgePastTheWindowFromDepth11To12) {
  const ViewDrawList& list = computed(viewStaffLinesList);
  EXPECT_EQ(commandWords(list), "P20w0");
  const std::vector<ListSegment> lines = segments(list);
  const float ys[10] = {480, 500, 520, 540, 560, 360, 380, 400, 420, 440};
  for (size_t i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(lines[i].from.x, 1.0f);
    EXPECT_EQ(lines[i].to.x, 1193.0f);
    EXPECT_EQ(lines[i].from.y, ys[i]);
    EXPECT_EQ(lines[i].to.y, ys[i]);
    EXPECT_EQ(lines[i].from.z, -11.0f);
    EXPECT_EQ(lines[i].to.z, -12.0f);
    EXPECT_EQ(lines[i].from.colour, (Rgba {0, 0, 0, 0.4f}));
  }
}

TEST(ViewNotationFrame, ClefsAreTheTrebleAndBassPicturesAtTheirCorners) {
  useStandInPictures();
  const std::vector<PlacedPicture> placed = pictures(computed(viewClefsList));
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0].slot, 0);
  EXPECT_EQ(placed[0].left, 20.0f);
  EXPECT_EQ(placed[0].bottom, 445.0f);
  EXPECT_EQ(placed[0].right, 110.0f);
  // The treble clef's height is not a whole number, so it is compared within 1e-3; the bass clef
  // is a 70 by 70 square.
  EXPECT_NEAR(placed[0].top - placed[0].bottom, 150.6977f, 1e-3f);
  EXPECT_EQ(placed[0].z, -11.0f);
  EXPECT_EQ(placed[1].slot, 1);
  EXPECT_EQ(placed[1].left, 29.0f);
  EXPECT_EQ(placed[1].bottom, 377.5f);
  EXPECT_EQ(placed[1].right - placed[1].left, 70.0f);
  EXPECT_EQ(placed[1].top - placed[1].bottom, 70.0f);
}

TEST(ViewNotationFrame, KeySignaturesOnBothStaves140Apart) {
  useStandInPictures();
  struct Case {
    int32_t key;
    int32_t picture;
    float y;
  };
  // Each case is a key, the picture slot it selects and the treble copy's bottom; slots are not
  // simply key + 2, since key 13 takes 16 and key 14 takes 15.
  const Case cases[] = {{1, 3, 487},   {2, 4, 467},   {3, 5, 490},  {5, 7, 470},
                        {12, 14, 490}, {13, 16, 470}, {14, 15, 490}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const std::vector<PlacedPicture> placed =
        pictures(computed([&](ViewDrawList& list) { keySignatureList(c.key, list); }));
    ASSERT_EQ(placed.size(), 2u);
    for (const PlacedPicture& p : placed) {
      EXPECT_EQ(p.slot, c.picture);
      EXPECT_EQ(p.left, 100.0f);
      EXPECT_EQ(p.right - p.left, 95.0f);
      EXPECT_EQ(p.top - p.bottom, 115.0f);
      EXPECT_EQ(p.z, -11.0f);
    }
    EXPECT_EQ(placed[0].bottom, c.y);
    // The bass staff's copy sits exactly 140 below the treble one for every key.
    EXPECT_EQ(placed[1].bottom, c.y - 140);
  }
  // Keys 0, -1 and 15 leave the list empty, with no command at all.
  for (int32_t key : {0, -1, 15}) {
    EXPECT_EQ(computed([&](ViewDrawList& list) { keySignatureList(key, list); }).commandCount, 0) << key;
  }
}

TEST(ViewNotationFrame, TimeSignaturePicturesByMeter) {
  struct Case {
    int32_t numerator, denominator, picture;
  };
  // Each case is numerator, denominator and slot, where -1 means the meter has no picture; several
  // meters share one slot, such as 5/2, 7/2 and 8/2 on 19.
  const Case cases[] = {{4, 4, 25},  {6, 8, 32},  {5, 2, 19}, {7, 2, 19}, {8, 2, 19},  {5, 8, 31},
                        {3, 16, 35}, {1, 16, 35}, {5, 4, 36}, {8, 4, 37}, {12, 8, 34}, {2, 2, 17},
                        {7, 4, -1},  {7, 8, -1},  {8, 8, -1}, {1, 4, -1}, {10, 2, -1}, {13, 8, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(timeSignaturePicture(c.numerator, c.denominator), c.picture) << c.numerator << "/" << c.denominator;
  }
}

TEST(ViewNotationFrame, ATimeSignatureStandsOnBothStavesAtTheTimeSignatureX) {
  // readTune then convertAbcNotes set the meter and TimeSignatureX that the call below reads.
  readTune("X:1\nM:C\nL:1/4\nK:D\n|D E F G|]\n");
  convertAbcNotes();
  useStandInPictures();
  const std::vector<PlacedPicture> placed = pictures(
      computed([](ViewDrawList& list) { timeSignatureList(MeterNumerator, MeterDenominator, TimeSignatureX, list); }));
  ASSERT_EQ(placed.size(), 2u);
  EXPECT_EQ(placed[0].slot, 25);  // common time is read as 4/4
  // With a width of 60 the picture's right edge meets NotesStartX.
  EXPECT_EQ(placed[0].left, static_cast<float>(NotesStartX - 60));
  EXPECT_EQ(placed[0].bottom, 450.0f);
  // The two staves' copies are 120 apart here, not 140 as for key signatures.
  EXPECT_EQ(placed[1].bottom, 330.0f);
  EXPECT_EQ(placed[0].right - placed[0].left, 60.0f);
  EXPECT_EQ(placed[0].top - placed[0].bottom, 140.0f);
  // A meter without a picture draws nothing, never an unrelated texture.
  EXPECT_EQ(computed([](ViewDrawList& list) { timeSignatureList(7, 4, 150, list); }).commandCount, 0);
}

}  // namespace
