// The label of a pitch cell: its note name and its cents text.

#include "grid/pitch_cell_label.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "grid/grid_levels.h"
#include "grid/pitch_cell_frequency.h"
#include "grid_test_owners.h"
#include "music/notes.h"
#include "support/fatal_stop_catcher.h"

namespace {

// The name is the nearest note. The cents text holds the offset as " + N cents" or " - N cents",
// and it is empty on the note itself. Level 7 cells 204, 205 and 206 are C2 minus 33 cents, C2 and
// C2 plus 33 cents. Level 8 cells 351 to 355 step by 25 cents from C2 minus 50 up to C#2 minus 50.
TEST(PitchCellLabelTest, CellsOfEveryLevel) {
  TestOwners owners;
  struct Case {
    int32_t cell;
    const char* name;
    const char* cents;
  };
  const Case cases[] = {
      {2, "C2", ""},
      {4, "C4", ""},
      {6, "C6", ""},
      {10, "F#3", ""},
      {11, "C4", ""},
      {19, "A2", ""},
      {34, "D2", ""},
      {57, "C6", ""},
      {59, "C#2", ""},
      {106, "C6", ""},
      {108, "C2", " + 50 cents"},
      {110, "C#2", " + 50 cents"},
      {202, "B5", " + 50 cents"},
      {203, "C6", ""},
      {204, "C2", " - 33 cents"},
      {205, "C2", ""},
      {206, "C2", " + 33 cents"},
      {350, "C6", " + 33 cents"},
      {351, "C2", " - 50 cents"},
      {352, "C2", " - 25 cents"},
      {353, "C2", ""},
      {354, "C2", " + 25 cents"},
      {355, "C#2", " - 50 cents"},
      {387, "A2", " - 50 cents"},
      {546, "C6", " + 25 cents"},
      {547, "C6", " + 50 cents"},
      {548, "C2", " - 20 cents"},
      {549, "C2", ""},
      {694, "C6", " + 20 cents"},
      {697, "C2", " + 16 cents"},
      {842, "C2", " - 12 cents"},
      {988, "C6", " + 12 cents"},
      {989, "C2", " - 7 cents"},
      {1134, "C6", ""},
      {1135, "C6", " + 7 cents"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    // Both outputs start as "old", so each case also proves that both strings are overwritten.
    std::string name = "old";
    std::string cents = "old";
    pitchCellLabel(owners.test, c.cell, name, cents);
    EXPECT_EQ(name, c.name);
    EXPECT_EQ(cents, c.cents);
  }
}

// Cells 0, 1 and 1136 empty both strings without stopping. Cells beyond these stop instead, as the
// last test shows.
TEST(PitchCellLabelTest, NothingThatTheCallerHeldSurvives) {
  TestOwners owners;
  std::string name = "G#3";
  std::string cents = " - 33 cents";
  for (int32_t cell : {0, 1, 1136}) {
    name = "G#3";
    cents = " - 33 cents";
    pitchCellLabel(owners.test, cell, name, cents);
    EXPECT_EQ(name, "");
    EXPECT_EQ(cents, "");
  }
  // Only cents is checked here; a cell with an offset rewrites the text held from the cell before.
  pitchCellLabel(owners.test, 204, name, cents);
  EXPECT_EQ(cents, " - 33 cents");
  // A cell on the note itself clears the previous " - 33 cents" instead of keeping it.
  pitchCellLabel(owners.test, 205, name, cents);
  EXPECT_EQ(name, "C2");
  EXPECT_EQ(cents, "");
}

TEST(PitchCellLabelTest, EveryLabelNamesThePitchTheCellSounds) {
  TestOwners owners;
  // The shift is set to a non-default value so that the label has to match the frequency
  // pitchCellFrequency gives for that shift.
  owners.testState.fineStepShift = 2;
  int32_t withoutCents = 0;
  for (int32_t cell = 2; cell <= 1135; ++cell) {
    SCOPED_TRACE(cell);
    std::string name;
    std::string cents;
    pitchCellLabel(owners.test, cell, name, cents);
    int note = -1;
    // Only note names from index 3 to 51 are searched. A name outside them leaves note at -1 and
    // fails the assertion.
    for (int i = 3; i <= 51; ++i) {
      if (NoteNames[i] == name) note = i;
    }
    ASSERT_NE(note, -1) << name;
    double offset = 0;
    if (cents.empty()) {
      ++withoutCents;
    } else {
      ASSERT_TRUE(cents.rfind(" + ", 0) == 0 || cents.rfind(" - ", 0) == 0) << cents;
      ASSERT_EQ(cents.substr(cents.size() - 6), " cents");
      offset = std::stod(cents.substr(3)) * (cents[1] == '-' ? -1 : 1);
      // The length is 3 for the sign part, the digits, and 6 for " cents". One digit gives 10, as
      // in " - 7 cents", and two digits give 11.
      ASSERT_EQ(cents.size(), std::abs(offset) < 10 ? 10u : 11u);
    }
    // A cell without cents must sound its note's frequency exactly. Otherwise the frequency must
    // equal the note's frequency times 2^(cents / 1200), to a relative 1e-12.
    const double frequency = pitchCellFrequency(owners.test, cell);
    if (offset == 0) {
      EXPECT_EQ(frequency, NoteFrequencies[note]);
    } else {
      EXPECT_NEAR(frequency, NoteFrequencies[note] * std::exp2(offset / 1200), 1e-12 * frequency);
    }
  }
  // 448 of the 1134 cells from 2 to 1135 sit exactly on a note.
  EXPECT_EQ(withoutCents, 448);
}

// Neither the fine-step shift nor the grid level changes the label. Cell 550 reads C2 + 20 cents
// at levels 3, 5 and 7.
TEST(PitchCellLabelTest, TheLabelReadsNoGridState) {
  TestOwners owners;
  std::string name;
  std::string cents;
  for (int32_t shift : {0, 2, 4}) {
    owners.testState.fineStepShift = shift;
    owners.testState.gridLevel = shift + 3;
    pitchCellLabel(owners.test, 550, name, cents);
    EXPECT_EQ(name, "C2");
    EXPECT_EQ(cents, " + 20 cents");
  }
}

// Beyond 0 to 1136, the cents text is emptied and then the fatal stop comes, so the name keeps the
// caller's value.
TEST(PitchCellLabelTest, ACellOutsideTheRangeStopsAfterEmptyingTheCentsText) {
  TestOwners owners;
  for (int32_t cell : {1137, -1, 100000}) {
    SCOPED_TRACE(cell);
    std::string name = "E3";
    std::string cents = " + 25 cents";
    // The test owner stops with 18523 and the introduction owner with 7023, which is 11500 less.
    EXPECT_FATAL_STOP(pitchCellLabel(owners.test, cell, name, cents), 18523);
    EXPECT_EQ(name, "E3");
    EXPECT_EQ(cents, "");
    EXPECT_FATAL_STOP(pitchCellLabel(owners.introduction, cell, name, cents), 7023);
  }
}

}  // namespace
