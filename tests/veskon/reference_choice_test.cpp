// The reference tone's cell: the table by row and level, the block-start and in-block rules, the
// equal-tempered neighbour, and the stops.

#include "veskon/reference_choice.h"

#include <gtest/gtest.h>

#include "frame/sound/staff_notation.h"
#include "grid/grid_owner.h"
#include "lessons/lesson_choice_screen.h"
#include "support/fatal_stop_catcher.h"

namespace {

GridOwner testOwner() {
  static GridOwnerState state;
  return makeGridOwner(state, false);
}

}  // namespace

TEST(ReferenceChoice, BlockStartTakesA4OrTheFixedNoteOfTheLevel) {
  const GridOwner owner = testOwner();
  const struct {
    bool equalTempered;
    int32_t fixedNote;
    int32_t level;
    int32_t cell;
    int32_t noteCell;
  } cases[] = {
      {false, 74, 4, 45, 82},  {false, 74, 9, 648, 91},   {false, 74, 1, 4, 82},    {false, 74, 2, 11, 82},
      {false, 74, 3, 27, 91},  {false, 74, 12, 1089, 91}, {true, 74, 8, 485, 91},   {true, 3, 7, 205, 58},
      {true, 15, 10, 732, 70}, {true, 27, 5, 82, 82},     {true, 39, 12, 1098, 94}, {false, 15, 6, 173, 91},
  };
  for (const auto& c : cases) {
    const ReferenceChoice choice = chooseReference(owner, true, c.equalTempered, c.fixedNote, c.level, 1);
    EXPECT_TRUE(choice.changed);
    EXPECT_EQ(choice.cell, c.cell) << "fixed " << c.fixedNote << " level " << c.level;
    EXPECT_EQ(choice.noteCell, c.noteCell) << "fixed " << c.fixedNote << " level " << c.level;
  }
}

TEST(ReferenceChoice, InsideABlockTheFixedNoteRepeatsAndOtherwiseThePreviousTargetsNoteIsTaken) {
  const GridOwner owner = testOwner();
  // Fixed note C3: every note of the run is preceded by C3's cell of the level.
  EXPECT_EQ(chooseReference(owner, false, true, 15, 7, 250).cell, 241);
  const struct {
    int32_t level;
    int32_t previous;  // the previous target
    int32_t cell;      // the cell of its note
    int32_t note;
  } cases[] = {
      {7, 278, 277, 27},  // C4 + 33 cents -> C4
      {7, 276, 277, 27},  // C4 - 33 cents -> C4
      {7, 277, 277, 27},  // C4 stays
      {8, 351, 353, 3},   // C2 - 50 cents -> C2, not C2 - 25 cents
      {8, 352, 353, 3},   // C2 - 25 cents -> C2
      {8, 354, 353, 3},   // C2 + 25 cents -> C2
      {6, 108, 107, 3},   // C2 + 50 cents -> C2
      {12, 991, 990, 3},  // C2 + 7 cents -> C2
      {12, 989, 990, 3},  // C2 - 7 cents -> C2
      {5, 91, 91, 36},    // A4
  };
  for (const auto& c : cases) {
    const ReferenceChoice choice = chooseReference(owner, false, true, NoFixedNote, c.level, c.previous);
    EXPECT_EQ(choice.cell, c.cell) << "level " << c.level << " previous " << c.previous;
    EXPECT_EQ(choice.noteIndex, c.note) << "level " << c.level << " previous " << c.previous;
    EXPECT_EQ(choice.noteCell, 58 + c.note - 3);
    // Choosing again from the chosen cell changes nothing.
    EXPECT_EQ(chooseReference(owner, false, true, NoFixedNote, c.level, choice.cell).cell, c.cell);
  }
}

TEST(ReferenceChoice, UnknownFixedNoteLeavesTheReferenceAlone) {
  const ReferenceChoice choice = chooseReference(testOwner(), true, true, 50, 5, 70);
  EXPECT_FALSE(choice.changed);
  EXPECT_EQ(choice.cell, 70);
}

TEST(ReferenceChoice, StopsWith18741) {
  const GridOwner owner = testOwner();
  EXPECT_FATAL_STOP(chooseReference(owner, true, false, 74, 0, 1), 18741);
  EXPECT_FATAL_STOP(chooseReference(owner, true, false, 74, 13, 1), 18741);
  EXPECT_FATAL_STOP(referenceRowCell(RowA4, 13), 18741);
  // A previous target that is no cell has no note.
  EXPECT_FATAL_STOP(chooseReference(owner, false, true, NoFixedNote, 5, 1), 18741);
}
