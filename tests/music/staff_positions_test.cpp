// Note index <-> staff position.

#include "music/staff_positions.h"

#include <cmath>
#include <gtest/gtest.h>

#include "music/notes.h"

namespace {

// A natural is 10 above the natural below it, and a black key is 5 above its lower neighbour: A1
// 20, A#1 25, B1 30, C2 40. Each pair is checked in both directions.
TEST(StaffPositions, KnownNotesLieWhereTheStaffDrawsThem) {
  const struct {
    int32_t note;
    int32_t position;
  } cases[] = {{0, 20}, {1, 25},   {2, 30},   {3, 40},   {4, 45},   {7, 60},
               {8, 70}, {27, 180}, {28, 185}, {36, 230}, {51, 320}, {74, 450}};
  for (const auto& c : cases) {
    EXPECT_EQ(staffPositionOf(c.note), c.position) << "note " << c.note;
    EXPECT_EQ(semitoneOfStaffPosition(c.position), c.note) << "position " << c.position;
  }
}

TEST(StaffPositions, NaturalsAreTenApartAndBlackKeysFiveAboveTheirLowerNeighbour) {
  for (int32_t note = 0; note < NoteCount; ++note) {
    // Every table name has a one-digit octave, so only the sharps have three characters.
    const bool black = NoteNames[static_cast<size_t>(note)].size() == 3;  // "A#1"
    const int32_t position = staffPositionOf(note);
    EXPECT_EQ(position % 10, black ? 5 : 0) << NoteNames[static_cast<size_t>(note)];
    if (note > 0 && !black) {
      const int32_t below = staffPositionOf(note - 1);
      // The natural below is 10 lower; a black key below sits 5 lower.
      EXPECT_EQ(position - below, below % 10 == 5 ? 5 : 10) << NoteNames[static_cast<size_t>(note)];
    }
  }
}

TEST(StaffPositions, TheConversionsInvertEachOtherOverTheWholeRange) {
  // The range runs to 110, well past the last table note (74), so the inversion is checked beyond
  // the named notes.
  for (int32_t note = 0; note <= 110; ++note) EXPECT_EQ(semitoneOfStaffPosition(staffPositionOf(note)), note);
}

TEST(StaffPositions, AFlatDrawnFiveAboveMapsToTheNaturalAbove) {
  // Above E and B there is no black key: 5 above E4 (200) reads as F4, 5 above B3 (170) as C4.
  EXPECT_EQ(semitoneOfStaffPosition(205), 32);
  EXPECT_EQ(semitoneOfStaffPosition(175), 27);
}

}  // namespace

namespace {

TEST(StaffHeights, NaturalNotesLieAtTheirStaffPositionAndBlackKeysHalfway) {
  for (int32_t note = 0; note <= 51; ++note) {
    // 55 Hz is note 0 (A1), so this is each note's equal-tempered frequency up to C6 (note 51). A
    // height is the staff position less 20, so A1 at 20 has height 0.
    const float height = staffHeightOfFrequency(55.0 * std::pow(2.0, note / 12.0));
    if (isBlackKey(note)) {
      const float below = static_cast<float>(staffPositionOf(note - 1) - 20);
      const float above = static_cast<float>(staffPositionOf(note + 1) - 20);
      EXPECT_NEAR(height, (below + above) / 2, 1e-3) << NoteNames[static_cast<size_t>(note)];
    } else {
      EXPECT_FLOAT_EQ(height, static_cast<float>(staffPositionOf(note) - 20)) << NoteNames[static_cast<size_t>(note)];
    }
  }
  // A4 sits at position 230, so its height is 210. A#4 lies halfway between A4 (210) and B4 (220),
  // at 215.
  EXPECT_FLOAT_EQ(staffHeightOfFrequency(440.0), 210.0f);
  EXPECT_NEAR(staffHeightOfFrequency(466.1638), 215.0f, 1e-3);
}

TEST(StaffHeights, FrequenciesOutsideTheScaleHaveNoHeight) {
  // Only frequencies from 55 Hz up to just under 1318.51 Hz get a height; anything below, above or
  // a small status value gives 0. 1318.5 still stays just under height 320.
  EXPECT_EQ(staffHeightOfFrequency(54.9), 0.0f);
  EXPECT_EQ(staffHeightOfFrequency(0.0), 0.0f);
  EXPECT_EQ(staffHeightOfFrequency(6.0), 0.0f);  // a detector status
  EXPECT_EQ(staffHeightOfFrequency(1318.5102), 0.0f);
  const float top = staffHeightOfFrequency(1318.5);
  EXPECT_LT(top, 320.0f);
  EXPECT_GT(top, 319.9f);
}

}  // namespace
