// Pitch bands of tune notes and their widening toward the next note of a tie or slur.

#include "music/pitch_bands.h"

#include <cmath>
#include <gtest/gtest.h>

#include "music/exercise_records.h"
#include "music/notes.h"

namespace {

class PitchBands : public ::testing::Test {
 protected:
  // The bands are set to -1, a value no computed band takes, so a test can tell whether
  // pitchBandOf wrote a bound; PitchBandCents is the number of cents on each side of the pitch.
  void SetUp() override {
    PitchBandCents = 50.0;
    for (int32_t i = 0; i < 4; ++i) {
      ExerciseNotes[static_cast<size_t>(i)] = ExerciseNote {};
      ExerciseNotes[static_cast<size_t>(i)].BandLow = -1.0;
      ExerciseNotes[static_cast<size_t>(i)].BandHigh = -1.0;
    }
  }
  // PitchBandCents is a global, so it is put back to 0 for the tests that follow.
  void TearDown() override { PitchBandCents = 0.0; }
};

TEST_F(PitchBands, ABandSpansTheSensitivityInCentsAroundTheEqualTemperedPitch) {
  ExerciseNotes[0].Pitch = 36;  // A4
  pitchBandOf(0);
  // 440 × 2^(-50/1200) ≈ 427.47 and 440 × 2^(50/1200) ≈ 452.89; their product is 440², so the band
  // is even in cents, not in Hz.
  EXPECT_NEAR(ExerciseNotes[0].BandLow, 427.47, 0.005);
  EXPECT_NEAR(ExerciseNotes[0].BandHigh, 452.89, 0.005);
  EXPECT_NEAR(ExerciseNotes[0].BandLow * ExerciseNotes[0].BandHigh, 440.0 * 440.0, 1e-6);
}

TEST_F(PitchBands, OnlyPitchesThreeToSixtyTwoGetABand) {
  const struct {
    int32_t pitch;
    bool banded;
  } cases[] = {{2, false}, {3, true}, {62, true}, {63, false}, {0, false}, {74, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pitch);
    ExerciseNotes[1].Pitch = c.pitch;
    // This is reset to -1 on each round so that a band left from the previous pitch is not taken
    // as a new one.
    ExerciseNotes[1].BandLow = -1.0;
    pitchBandOf(1);
    EXPECT_EQ(ExerciseNotes[1].BandLow != -1.0, c.banded);
    if (c.banded) {
      // Raising the low bound by 50 cents must give back the table's frequency exactly to within
      // 1e-9.
      EXPECT_NEAR(ExerciseNotes[1].BandLow * std::pow(2.0, 50.0 / 1200.0),
                  NoteFrequencies[static_cast<size_t>(c.pitch)], 1e-9);
    }
  }
}

TEST_F(PitchBands, ATiedOrSluredNoteReachesToTheNextNotesBand) {
  const struct {
    int32_t arcRole;
    int32_t pitch;
    int32_t nextPitch;
    bool lowWidened;
    bool highWidened;
  } cases[] = {
      {1, 36, 38, false, true},   // up: the upper bound reaches the next note's
      {2, 36, 34, true, false},   // down: the lower bound
      {1, 36, 36, false, true},   // same pitch: the upper bound (equal)
      {3, 36, 38, false, false},  // an arc that ends here reaches nowhere
      {0, 36, 38, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "role " << c.arcRole << " to " << c.nextPitch);
    ExerciseNotes[0].Pitch = c.pitch;
    ExerciseNotes[0].ArcRole = c.arcRole;
    ExerciseNotes[1].Pitch = c.nextPitch;
    ExerciseNotes[1].ArcRole = 0;
    // Both bands are computed first because the widening reads note 1's band; the old bounds are
    // saved so the side that is not widened can be checked as unchanged.
    pitchBandOf(0);
    pitchBandOf(1);
    const double low = ExerciseNotes[0].BandLow;
    const double high = ExerciseNotes[0].BandHigh;
    widenPitchBandToNextNote(0);
    EXPECT_EQ(ExerciseNotes[0].BandLow, c.lowWidened ? ExerciseNotes[1].BandLow : low);
    EXPECT_EQ(ExerciseNotes[0].BandHigh, c.highWidened ? ExerciseNotes[1].BandHigh : high);
  }
}

}  // namespace
