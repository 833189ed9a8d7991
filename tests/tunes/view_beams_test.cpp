// Beams, stem extensions and tuplet numbers of the performance view.

#include "tunes/view_beams.h"

#include <gtest/gtest.h>

#include "support/draw_list_reading.h"
#include "support/grid_list_text.h"
#include "tune_view_fixture.h"
#include "tunes/view_drawing.h"
#include "tunes/view_note_times.h"

namespace {

ExerciseNote& note(int32_t i) { return ExerciseNotes[static_cast<size_t>(i)]; }

float roundedX(int32_t i) { return static_cast<float>(roundedPixel(plannedX(note(i)))); }

// The y of the beam line at x for a group whose line runs through (topX, topY + 300).
struct Line {
  float topX, topY, slope;
  float at(float x) const { return topY + 300 + (x - topX) * slope; }
};

Line groupLine(int32_t first, int32_t last, int32_t top) {
  const float run = roundedX(last) - roundedX(first);
  return {roundedX(top), static_cast<float>(note(top).StaffPosition),
          static_cast<float>(note(last).StaffPosition - note(first).StaffPosition) / (run <= 0 ? run + 1 : run)};
}

void expectBand(const std::vector<GridVertex>& quad, float from, float to, const Line& line, float low, float high) {
  EXPECT_FLOAT_EQ(quad[0].x, from + 25);
  EXPECT_FLOAT_EQ(quad[1].x, to + 25);
  EXPECT_NEAR(quad[0].y, line.at(from) + low, 1e-3);
  EXPECT_NEAR(quad[1].y, line.at(to) + low, 1e-3);
  EXPECT_NEAR(quad[2].y, line.at(to) + high, 1e-3);
  EXPECT_NEAR(quad[3].y, line.at(from) + high, 1e-3);
  EXPECT_EQ(quad[0].z, -11.0f);
}

constexpr std::string_view Header = "X:1\nM:4/4\nL:1/8\nQ:1/4=60\nK:C\n";

TEST(ViewBeams, ATwoNoteGroupHasItsBeamButNoStemExtensions) {
  prepareViewTune(std::string(Header) + "|CE z2 z4|]\n");
  ASSERT_EQ(note(0).BeamRole, 1);
  ASSERT_EQ(note(1).BeamRole, 7);
  const ViewDrawList& list = computed([](ViewDrawList& l) { beamsList(0, l); });
  EXPECT_EQ(commandWords(list), "Q4 Q4");
  const std::vector<std::vector<GridVertex>> bands = quads(list);
  const Line line = groupLine(0, 1, 1);
  const float x0 = roundedX(0), x1 = roundedX(1);
  expectBand(bands[0], x0, x1 - 16, line, 24, 29);
  expectBand(bands[1], x1 - 16, x1, line, 24, 29);
  EXPECT_EQ(bands[0][0].colour, (Rgba {90 / 255.0f, 90 / 255.0f, 90 / 255.0f, 0.4f}));
}

TEST(ViewBeams, EveryNoteButTheHighestOfALongerGroupGetsAStemExtension) {
  prepareViewTune(std::string(Header) + "|CEGE z4|]\n");
  ASSERT_EQ(note(0).BeamTop, 2);
  const ViewDrawList& list = computed([](ViewDrawList& l) { beamsList(0, l); });
  const std::vector<PlacedPicture> stems = pictures(list);
  ASSERT_EQ(stems.size(), 3u);  // notes 0, 1 and 3
  const Line line = groupLine(0, 3, 2);
  const float x[4] = {roundedX(0), roundedX(1), roundedX(2), roundedX(3)};
  // Role 1 takes the segment's start, role 3 its middle, role 7 its end; the picture's corner is
  // 2 left of the note's x and 32 below that level.
  const float levels[3] = {line.at(x[0]), (line.at(x[1] - 16) + line.at(x[2] - 16)) / 2, line.at(x[3])};
  const int32_t notes[3] = {0, 1, 3};
  for (int32_t s = 0; s < 3; ++s) {
    SCOPED_TRACE(s);
    EXPECT_EQ(stems[s].slot, 38);
    EXPECT_FLOAT_EQ(stems[s].left, static_cast<float>(plannedX(note(notes[s])) - 2));
    EXPECT_NEAR(stems[s].bottom, levels[s] - 32, 1e-3);
    EXPECT_NEAR(stems[s].top - stems[s].bottom, 67.0f, 1e-3);
    EXPECT_EQ(stems[s].z, -9.0f);
  }
}

TEST(ViewBeams, SegmentsBeforeASixteenthStopEightPixelsShortAndSixteenthsGetASecondBeam) {
  prepareViewTune(std::string(Header) + "|CEG/c/ z4 z|]\n");
  ASSERT_EQ(note(2).BeamRole, 6);  // a sixteenth after a longer note
  ASSERT_EQ(note(3).BeamRole, 8);
  const float x[4] = {roundedX(0), roundedX(1), roundedX(2), roundedX(3)};
  BeamSegments s {};
  ASSERT_TRUE(beamSegmentsOf(0, 0, s));
  EXPECT_FLOAT_EQ(static_cast<float>(s.primary.toX), x[1] - 16);
  EXPECT_FALSE(s.hasSecondary);
  ASSERT_TRUE(beamSegmentsOf(1, 0, s));  // before the sixteenth: 8 short
  EXPECT_FLOAT_EQ(static_cast<float>(s.primary.fromX), x[1] - 16);
  EXPECT_FLOAT_EQ(static_cast<float>(s.primary.toX), x[2] - 8);
  ASSERT_TRUE(beamSegmentsOf(2, 0, s));  // the sixteenths: both beams, the second from the note on
  EXPECT_FLOAT_EQ(static_cast<float>(s.primary.fromX), x[2] - 8);
  EXPECT_FLOAT_EQ(static_cast<float>(s.primary.toX), x[3] - 8);
  EXPECT_TRUE(s.hasSecondary);
  EXPECT_FLOAT_EQ(static_cast<float>(s.secondary.fromX), x[2]);
  EXPECT_FLOAT_EQ(static_cast<float>(s.secondary.toX), x[3] - 8);
  ASSERT_TRUE(beamSegmentsOf(3, 0, s));
  EXPECT_FLOAT_EQ(static_cast<float>(s.primary.fromX), x[3] - 8);
  EXPECT_FLOAT_EQ(static_cast<float>(s.primary.toX), x[3]);
  // The secondary band lies 9 pixels below the primary one.
  const ViewDrawList& list = computed([](ViewDrawList& l) { beamsList(0, l); });
  const std::vector<std::vector<GridVertex>> bands = quads(list);
  ASSERT_EQ(bands.size(), 6u);
  EXPECT_EQ(bands[5][0].x, bands[4][0].x);  // the last sixteenth's two bands, at the same x
  EXPECT_NEAR(bands[4][0].y - bands[5][0].y, 9.0f, 1e-3);
  // Roles 2, 5 and 4: a group that starts with sixteenths, and a short stub after a sixteenth.
  prepareViewTune(std::string(Header) + "|C/E/G/c/ C/E/G z2|]\n");
  ASSERT_EQ(note(0).BeamRole, 2);
  ASSERT_EQ(note(1).BeamRole, 5);
  ASSERT_EQ(note(5).BeamRole, 4);
  ASSERT_TRUE(beamSegmentsOf(0, 0, s));
  EXPECT_FLOAT_EQ(static_cast<float>(s.primary.fromX), roundedX(0));
  EXPECT_FLOAT_EQ(static_cast<float>(s.primary.toX), roundedX(1) - 8);
  EXPECT_TRUE(s.hasSecondary);
  ASSERT_TRUE(beamSegmentsOf(5, 0, s));
  EXPECT_FLOAT_EQ(static_cast<float>(s.primary.toX), roundedX(6) - 16);
  EXPECT_FLOAT_EQ(static_cast<float>(s.secondary.fromX), roundedX(5) - 8);
  EXPECT_FLOAT_EQ(static_cast<float>(s.secondary.toX), roundedX(5));
}

TEST(ViewBeams, AGroupWhoseEndsShareTheirXHasAFiniteSlope) {
  prepareViewTune(std::string(Header) + "|Ce z2 z4|]\n");
  note(1).StartTimeMs = note(0).StartTimeMs;
  BeamSegments s {};
  ASSERT_TRUE(beamSegmentsOf(0, 0, s));
  // The rise from C4 to E5, 90, over a run of 1, through the highest note E5 (symbol base 570).
  EXPECT_FLOAT_EQ(static_cast<float>(s.primary.fromY), 570.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(s.primary.toY), 570.0f - 16 * 90.0f);
}

TEST(ViewBeams, ColoursAndStemPicturesFollowThePhases) {
  prepareViewTune(std::string(Header) + "|CEGE z4|]\n");
  for (int32_t i = 0; i < 2; ++i) note(i).PlayedAt = note(i).StartTimeMs;
  CurrentNoteIndex = 1;
  EXPECT_EQ(beamColour(0), (Rgba {0, 173 / 255.0f, 239 / 255.0f, 0.4f}));
  EXPECT_EQ(beamColour(1), (Rgba {140 / 255.0f, 198 / 255.0f, 63 / 255.0f, 0.4f}));
  EXPECT_EQ(beamColour(2), (Rgba {90 / 255.0f, 90 / 255.0f, 90 / 255.0f, 0.4f}));
  CurrentNoteIndex = 2;
  EXPECT_EQ(beamColour(2), (Rgba {90 / 255.0f, 90 / 255.0f, 90 / 255.0f, 0.4f}));  // not yet played
  // Melody cursor 2: note 0 done (40), note 1 current (39), note 3 upcoming (38).
  EXPECT_EQ(pictureSlots(computed([](ViewDrawList& l) { beamsList(2, l); })), (std::vector<int32_t> {40, 39, 38}));
  // A group played on an earlier page leaves no beams behind.
  PageStartTime = 1000;
  EXPECT_EQ(quads(computed([](ViewDrawList& l) { beamsList(2, l); })).size(), 2u);
}

TEST(ViewBeams, TupletNumbersStandOverTheInnerNotes) {
  prepareViewTune(std::string(Header) + "|(3CEG (3C2E2G2 z2|]\n");
  ASSERT_EQ(note(1).TupletRole, 2);
  ASSERT_EQ(note(4).BeamRole, 0);
  ASSERT_EQ(note(4).TupletRole, 2);
  const std::vector<PlacedText> numbers = texts(computed([](ViewDrawList& l) { beamsList(0, l); }));
  ASSERT_EQ(numbers.size(), 2u);
  // Over a beamed inner note: 40 above the middle of its primary segment.
  BeamSegments s {};
  ASSERT_TRUE(beamSegmentsOf(1, 0, s));
  EXPECT_EQ(numbers[0].text, "3");
  EXPECT_FLOAT_EQ(numbers[0].x, roundedX(1) + 20);
  EXPECT_NEAR(numbers[0].y, (s.primary.fromY + s.primary.toY) / 2 + 40, 1e-3);
  EXPECT_FALSE(numbers[0].behind);
  // Over an unbeamed one: 40 above its symbol base.
  EXPECT_FLOAT_EQ(numbers[1].x, roundedX(4) + 20);
  EXPECT_EQ(numbers[1].y, static_cast<float>(note(4).StaffPosition + 340));
}

}  // namespace
