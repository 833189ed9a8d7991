// The frequency of a pitch cell: the note's stored frequency, moved by whole cents, and at the fine
// levels by the owner's fine-step shift.

#include "grid/pitch_cell_frequency.h"

#include <cmath>
#include <gtest/gtest.h>

#include "grid/grid_levels.h"
#include "grid_test_owners.h"
#include "music/notes.h"
#include "support/fatal_stop_catcher.h"

namespace {

// A reference computed apart from the code under test: note frequency times 2^(cents/1200).
double expected(int note, double cents) { return NoteFrequencies[note] * std::exp2(cents / 1200.0); }

TEST(PitchCellFrequencyTest, CellsOnTheirNoteGiveTheStoredFrequencyExactly) {
  TestOwners owners;
  owners.testState.fineStepShift = 2;
  struct Case {
    int32_t cell;
    double frequency;
  };
  const Case cases[] = {
      // C2 at levels 1 to 12
      {2, 65.4064},
      {7, 65.4064},
      {16, 65.4064},
      {33, 65.4064},
      {58, 65.4064},
      {107, 65.4064},
      {205, 65.4064},
      {353, 65.4064},
      {549, 65.4064},
      {696, 65.4064},
      {843, 65.4064},
      {990, 65.4064},
      // A4
      {27, 440.0},
      {91, 440.0},
      {173, 440.0},
      {304, 440.0},
      {485, 440.0},
      // C6
      {6, 1046.5},
      {15, 1046.5},
      {32, 1046.5},
      {57, 1046.5},
      {106, 1046.5},
      {203, 1046.5},
      {349, 1046.5},
      {545, 1046.5},
      {1134, 1046.5},
      // others on their note
      {11, 261.626},
      {82, 261.626},
      {295, 369.994},
      {8, 92.4986},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    EXPECT_EQ(pitchCellFrequency(owners.test, c.cell), c.frequency);
  }
}

TEST(PitchCellFrequencyTest, CellsOffTheirNoteAreMovedByWholeCents) {
  TestOwners owners;
  owners.testState.fineStepShift = 2;
  struct Case {
    int32_t cell;
    int note;
    double cents;
    double about;  // the value as the grid's documentation gives it, to a few digits
  };
  const Case cases[] = {
      {108, 3, 50, 67.32295},   // C2 + 50 at level 6, formed upward
      {164, 31, 50, 339.2868},  // E4 + 50
      {170, 34, 50, 403.4},     // G4 + 50
      {202, 50, 50, 1016.7},    // B5 + 50
      {204, 3, -33, 64.1715},   // C2 - 33, the lowest of level 7
      {206, 3, 33, 66.6651},    // 33 whole cents, not a third of a semitone (66.6779)
      {294, 33, -33, 363.0},    // F#4 - 33
      {350, 51, 33, 1066.7},    // C6 + 33
      {351, 3, -50, 63.5444},   // C2 - 50, the lowest of levels 1 to 8
      {352, 3, -25, 64.47},     // C2 - 25
      {354, 3, 25, 66.36},      // C2 + 25
      {355, 4, -50, 67.32299},  // C#2 - 50 at level 8, formed downward
      {387, 12, -50, 106.9},    // A2 - 50
      {546, 51, 25, 1061.7},    // C6 + 25
      {547, 51, 50, 1077.2},    // C6 + 50, the top of level 8 (not C#6 - 50)
      {548, 3, -20, 64.655},    // level 9, lower sub-cell of C2
      {550, 3, 20, 66.166},     // level 9, upper sub-cell of C2
      {694, 51, 20, 1058.6},    // level 9, upper sub-cell of C6
      {695, 3, -16, 64.8},      // level 10
      {805, 39, 16, 528.1},     // level 10, upper sub-cell of C5
      {842, 3, -12, 64.95},     // level 11
      {989, 3, -7, 65.14},      // level 12
      {1135, 51, 7, 1050.7},    // level 12, upper sub-cell of C6
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    const double frequency = pitchCellFrequency(owners.test, c.cell);
    EXPECT_NEAR(frequency, expected(c.note, c.cents), 1e-12 * frequency);
    EXPECT_NEAR(frequency, c.about, 0.1);
  }
  // Level 6 rounds its quarter tones up from the note below and level 8 down from the note above:
  // the same pitch differs minutely.
  EXPECT_NEAR(pitchCellFrequency(owners.test, 108), 67.32295, 5e-6);
  EXPECT_NEAR(pitchCellFrequency(owners.test, 355), 67.32299, 5e-6);
  EXPECT_NE(pitchCellFrequency(owners.test, 108), pitchCellFrequency(owners.test, 355));
  // C6 + 50 and C#6 - 50 differ in the third decimal place.
  EXPECT_GT(std::fabs(pitchCellFrequency(owners.test, 547) - NoteFrequencies[52] / std::exp2(50.0 / 1200)), 1e-3);
}

TEST(PitchCellFrequencyTest, CellsOutsideTheLevelsHaveNoToneWhateverTheShift) {
  TestOwners owners;
  for (int32_t shift : {-1, 0, 1, 2, 3, 4, 5}) {
    owners.testState.fineStepShift = shift;
    for (int32_t cell : {0, 1, 1136}) {
      SCOPED_TRACE(cell);
      EXPECT_EQ(pitchCellFrequency(owners.test, cell), 0.0);
    }
  }
}

TEST(PitchCellFrequencyTest, TheFineStepShiftMovesFineLevelCellsOnly) {
  TestOwners owners;
  struct Case {
    int32_t cell;
    int32_t shift;
    int note;
    double cents;  // the cents from the note of the sounding tone
    double about;
  };
  const Case cases[] = {
      {548, 2, 3, -20, 64.655},  {549, 2, 3, 0, 65.4064},   {550, 2, 3, 20, 66.166},  {550, 3, 3, 40, 66.935},
      {548, 1, 3, -40, 63.9},    {549, 1, 3, -20, 64.655},  {549, 3, 3, 20, 66.166},  {1135, 2, 51, 7, 1050.7},
      {1135, 4, 51, 21, 1059.2}, {1135, 3, 51, 14, 1055.0}, {695, 0, 3, -48, 63.618}, {695, 1, 3, -32, 64.2},
      {805, 4, 39, 48, 537.96},  {842, 0, 3, -36, 64.060},  {842, 1, 3, -24, 64.506}, {988, 4, 51, 36, 1068.5},
      {989, 0, 3, -21, 64.6},    {699, 5, 4, 0, 69.2957},   {699, -1, 4, 0, 69.2957},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.cell << " shift " << c.shift);
    owners.testState.fineStepShift = c.shift;
    const double frequency = pitchCellFrequency(owners.test, c.cell);
    EXPECT_NEAR(frequency, expected(c.note, c.cents), 1e-12 * frequency);
    EXPECT_NEAR(frequency, c.about, 0.1);
  }
  // A middle sub-cell under shift 2 is the stored note frequency bit for bit; shifts outside
  // 0..4 change nothing either.
  for (int32_t shift : {2, 5, -1, 100}) {
    owners.testState.fineStepShift = shift;
    EXPECT_EQ(pitchCellFrequency(owners.test, 549), 65.4064);
  }
  // Cells of levels 1 to 8 keep their tone under every shift.
  for (int32_t cell : {2, 164, 300, 351, 547}) {
    owners.testState.fineStepShift = 2;
    const double unshifted = pitchCellFrequency(owners.test, cell);
    for (int32_t shift : {0, 1, 3, 4}) {
      SCOPED_TRACE(testing::Message() << cell << " shift " << shift);
      owners.testState.fineStepShift = shift;
      EXPECT_EQ(pitchCellFrequency(owners.test, cell), unshifted);
    }
  }
}

TEST(PitchCellFrequencyTest, FrequencyRisesStrictlyCellByCellWithinEveryLevel) {
  TestOwners owners;
  owners.testState.fineStepShift = 2;
  for (int32_t level = 1; level <= 12; ++level) {
    SCOPED_TRACE(level);
    const GridLevelLayout& layout = GridLevelLayouts[level];
    for (int32_t cell = layout.firstCell + 1; cell <= layout.lastCell; ++cell) {
      ASSERT_LT(pitchCellFrequency(owners.test, cell - 1), pitchCellFrequency(owners.test, cell)) << cell;
    }
  }
}

TEST(PitchCellFrequencyTest, EachOwnerReadsItsOwnShiftAndBothGiveTheSameTones) {
  TestOwners owners;
  owners.testState.fineStepShift = 3;
  owners.introductionState.fineStepShift = 3;
  for (int32_t cell = 0; cell <= 1136; ++cell) {
    ASSERT_EQ(pitchCellFrequency(owners.test, cell), pitchCellFrequency(owners.introduction, cell)) << cell;
  }
  owners.introductionState.fineStepShift = 2;
  EXPECT_EQ(pitchCellFrequency(owners.introduction, 549), 65.4064);
  EXPECT_GT(pitchCellFrequency(owners.test, 549), 65.4064);
}

TEST(PitchCellFrequencyTest, FatalStopsOfBothOwners) {
  TestOwners owners;
  struct Case {
    int32_t cell;
    int32_t shift;
    int32_t testStop;
    int32_t introductionStop;
  };
  const Case cases[] = {
      {1137, 2, 18520, 7020}, {-1, 2, 18520, 7020},  {5000, 0, 18520, 7020}, {600, 0, 18521, 7021},
      {548, 0, 18521, 7021},  {694, 4, 18522, 7022}, {600, 4, 18522, 7022},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    owners.testState.fineStepShift = c.shift;
    owners.introductionState.fineStepShift = c.shift;
    EXPECT_FATAL_STOP(pitchCellFrequency(owners.test, c.cell), c.testStop);
    EXPECT_FATAL_STOP(pitchCellFrequency(owners.introduction, c.cell), c.introductionStop);
  }
}

}  // namespace
