// Transposition of a prepared tune and the relabelling of its notes.

#include "tunes/transposition.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "engine_test_support.h"
#include "music/chord_codes.h"
#include "music/note_staff_position.h"
#include "tune_fixture.h"

namespace {

// E F G B (B flat in F major) and a rest, with the chords C, F and B flat.
constexpr std::string_view TuneInF = "X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:F\n|E F G B|z4|]\n";
constexpr std::string_view ChordsInF = "X:1\nL:1/4\n\"C\"z \"F\"z \"Bb\"z2|]\n";

std::string pitches() {
  std::string text;
  for (int32_t i = 0; i < ExerciseNoteCount; ++i) text += (i ? " " : "") + std::to_string(tuneNote(i).Pitch);
  return text;
}

std::string chordNames() {
  std::string text;
  for (int32_t i = 0; i < ExerciseChordCount; ++i)
    text += (i ? " " : "") + ExerciseChords[static_cast<size_t>(i)].ChordSymbol;
  return text;
}

class TranspositionTest : public tunestest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    prepareTune(TuneInF, ChordsInF);
  }
  void TearDown() override {
    Transposition = 0;
    NoteTextMode = 0;
    EngineTest::TearDown();
  }
};

TEST_F(TranspositionTest, UpTwoInFMovesEveryNoteAndChordAndDropsTheKey) {
  ASSERT_EQ(pitches(), "31 32 34 37 38");  // the rest keeps the pitch of the B before it, without the key
  Transposition = 2;
  transposeTune();
  EXPECT_TRUE(FlatSpelling);  // from F
  EXPECT_EQ(KeySignature, 0);
  EXPECT_EQ(pitches(), "33 34 36 39 38");  // the rest is never moved
  const ExerciseNote& gFlat = tuneNote(0);
  EXPECT_EQ(gFlat.PitchPosition, 215);
  EXPECT_EQ(gFlat.StaffPosition, 220);  // G with a flat
  EXPECT_EQ(gFlat.Accidental, '_');
  EXPECT_EQ(gFlat.Syllable, "Se");
  EXPECT_NEAR(gFlat.BandLow, NoteFrequencies[33] / std::pow(2.0, 70.0 / 1200), 1e-9);
  EXPECT_EQ(ExerciseChords[0].ChordCode, 170);  // C to D
  EXPECT_EQ(chordNames(), "D G C");
}

TEST_F(TranspositionTest, BackToZeroRestoresTheTuneAsPrepared) {
  Transposition = 2;
  transposeTune();
  Transposition = 0;
  transposeTune();
  EXPECT_EQ(KeySignature, 5);
  EXPECT_FALSE(FlatSpelling);  // taken from key 0, which the transposition had set
  for (int32_t i = 0; i <= ExerciseNoteCount; ++i) {
    SCOPED_TRACE(i);
    const ExerciseNote& note = tuneNote(i);
    const ExerciseNote& saved = OriginalExerciseNotes[static_cast<size_t>(i)];
    EXPECT_EQ(note.Pitch, saved.Pitch);
    EXPECT_EQ(note.StaffPosition, saved.StaffPosition);
    EXPECT_EQ(note.Accidental, saved.Accidental);
    EXPECT_EQ(note.Syllable, saved.Syllable);
    EXPECT_EQ(note.BandLow, saved.BandLow);
    EXPECT_EQ(note.BandHigh, saved.BandHigh);
  }
  EXPECT_EQ(chordNames(), "C F Bb");
}

TEST_F(TranspositionTest, AnOctaveDownKeepsTheChordsAndNotesLeavingTheBandRangeKeepTheirBands) {
  Transposition = -12;
  transposeTune();
  EXPECT_EQ(pitches(), "19 20 22 25 38");
  EXPECT_EQ(chordNames(), "C F Bb");
  Transposition = 12;
  ExerciseNotes[3].BandHigh = 1.0;
  OriginalExerciseNotes[3].Pitch = 55;  // 67 is beyond the bands' range 3..62
  transposeTune();
  EXPECT_EQ(tuneNote(3).Pitch, 67);
  EXPECT_EQ(tuneNote(3).BandHigh, 1.0);
}

TEST_F(TranspositionTest, ChordsWithoutASampleMoveWithinTheirOwnBlockAndStaySilent) {
  EXPECT_EQ(transposedChordCode(280, 2), 296);   // Cdim to Ddim
  EXPECT_EQ(transposedChordCode(375, 1), 287);   // BmM7 to CmM7
  EXPECT_EQ(transposedChordCode(280, 11), 368);  // down a semitone: Bdim
  EXPECT_EQ(transposedChordCode(219, 1), 164);   // Bm7 to Cm7
  EXPECT_EQ(transposedChordCode(160, 0), 160);
  EXPECT_EQ(transposedChordCode(250, 3), 250);  // no code of either block
  OriginalExerciseChords[1].ChordCode = 284;    // Caug7
  ExerciseChords[1].ChordCode = 284;
  Transposition = -1;
  transposeTune();
  EXPECT_EQ(ExerciseChords[1].ChordCode, 372);
  EXPECT_EQ(ExerciseChords[1].ChordSymbol, chordNameFlat(372));
  EXPECT_EQ(ExerciseChords[1].ChordSymbol, "Baug7");
}

TEST_F(TranspositionTest, LabelsInAMinorKeyUseTheFlatDegrees) {
  prepareTune("X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:Am\n|A c f g|]\n");
  NoteTextMode = 3;
  relabelNotes();
  EXPECT_EQ(tuneNote(0).Label, "^1");
  EXPECT_EQ(tuneNote(1).Label, "^b3");
  EXPECT_EQ(tuneNote(2).Label, "^b6");
  EXPECT_EQ(tuneNote(3).Label, "^b7");
  NoteTextMode = 5;
  relabelNotes();
  EXPECT_EQ(tuneNote(1).Label, "+3");
}

}  // namespace
