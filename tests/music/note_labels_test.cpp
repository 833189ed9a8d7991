// Fixed-do syllables and the note labels of every note-text mode.

#include "music/note_labels.h"

#include <gtest/gtest.h>
#include <string>

#include "music/abc_records.h"
#include "music/exercise_records.h"

namespace {

std::string label(bool flat, int32_t n, int32_t i = 0) {
  std::string out = "unchanged";
  noteLabel(flat, n, i, out);
  return out;
}

class NoteLabels : public ::testing::Test {
 protected:
  void SetUp() override {
    KeySignature = 0;
    KeyIsMinor = 0;
  }
  void TearDown() override {
    NoteTextMode = 0;
    KeySignature = 0;
    KeyIsMinor = 0;
  }
};

TEST_F(NoteLabels, FixedDoSyllablesFollowThePitchClassFromC) {
  const char* flat[] = {"Do", "Ra", "Re", "Me", "Mi", "Fa", "Se", "So", "Le", "La", "Te", "Ti"};
  const char* sharp[] = {"Do", "Di", "Re", "Ri", "Mi", "Fa", "Fi", "So", "Si", "La", "Li", "Ti"};
  for (int32_t c = 0; c < 12; ++c) {
    for (int32_t octave = 0; octave < 6; ++octave) {
      const int32_t n = 3 + c + 12 * octave;  // 3 = C2
      if (n > 74) continue;
      std::string out;
      fixedDoSyllable(true, n, out);
      EXPECT_EQ(out, flat[c]) << n;
      fixedDoSyllable(false, n, out);
      EXPECT_EQ(out, sharp[c]) << n;
    }
  }
  std::string out;
  fixedDoSyllable(false, 0, out);
  EXPECT_EQ(out, "La");  // A1
  fixedDoSyllable(true, 1, out);
  EXPECT_EQ(out, "Te");
  fixedDoSyllable(false, 1, out);
  EXPECT_EQ(out, "Li");
  out = "kept";
  fixedDoSyllable(false, -10, out);  // a negative pitch class writes nothing
  EXPECT_EQ(out, "kept");
}

TEST_F(NoteLabels, LyricsModeWritesErrorAndUnknownModesWriteNothing) {
  NoteTextMode = 0;
  EXPECT_EQ(label(false, 36), "error!");
  NoteTextMode = 6;
  EXPECT_EQ(label(false, 36), "unchanged");
  NoteTextMode = 2;
  EXPECT_EQ(label(true, 4), "Ra");
}

TEST_F(NoteLabels, PitchNamesAreSpelledForTheKey) {
  NoteTextMode = 1;
  const struct {
    int32_t key;
    int32_t note;
    const char* name;
  } cases[] = {
      {0, 13, "A#2"},  {5, 13, "Bb2"}, {7, 2, "Cb1"},   {7, 14, "Cb2"}, {7, 74, "Cb7"},  {13, 7, "Fb2"},
      {13, 67, "Fb7"}, {14, 8, "E#2"}, {14, 20, "E#3"}, {12, 3, "B#1"}, {12, 63, "B#6"}, {12, 8, "E#2"},
      {2, 4, "Db2"},   {2, 11, "Ab2"}, {1, 4, "C#2"},   {0, 27, "C4"},  {4, 6, "Eb2"},   {11, 7, "E2"},
  };
  for (const auto& c : cases) {
    KeySignature = c.key;
    EXPECT_EQ(label(false, c.note), c.name) << "key " << c.key << " note " << c.note;
  }
  KeySignature = 15;
  EXPECT_EQ(label(false, 27), "unchanged");
}

TEST_F(NoteLabels, DegreesAndMovableDoCountFromTheTonic) {
  const struct {
    int32_t mode;
    int32_t key;
    int32_t minor;
    bool flat;
    int32_t note;
    const char* text;
  } cases[] = {
      {3, 0, 0, false, 39, "^1"},          // C5 in C major
      {3, 0, 0, false, 46, "^5"},          // G5
      {3, 0, 0, true, 40, "^b2"},          // D flat
      {3, 0, 0, false, 40, "^#1"},         // C sharp
      {3, 0, 1, false, 36, "^1"},          // A4 in A minor
      {3, 6, 0, false, 33, "^7"},          // F sharp 4 in G major
      {4, 0, 0, false, 43, "(Mi)"},        // E5 in C major
      {4, 5, 1, true, 42, "(Ra)"},         // E flat 5 in D minor (tonic D)
      {4, 3, 0, false, 38, "(So)"},        // B4, the fifth of E major
      {4, 13, 0, false, 36, "unchanged"},  // C flat major counts from 14: A lies below it
  };
  for (const auto& c : cases) {
    NoteTextMode = c.mode;
    KeySignature = c.key;
    KeyIsMinor = c.minor;
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << " key " << c.key << " note " << c.note);
    EXPECT_EQ(label(c.flat, c.note), c.text);
  }
}

TEST_F(NoteLabels, HalfStepChangesMeasureFromTheLastSungNote) {
  NoteTextMode = 5;
  const struct {
    char letter;
    int32_t pitch;
  } tune[] = {{'r', 30}, {'C', 27}, {'E', 31}, {'r', 10}, {'r', 20}, {'D', 29}, {'D', 29}};
  for (size_t i = 0; i < std::size(tune); ++i) {
    ExerciseNotes[i].Letter = tune[i].letter;
    ExerciseNotes[i].Pitch = tune[i].pitch;
  }
  EXPECT_EQ(label(false, 0, 0), "+0");  // the first note
  EXPECT_EQ(label(false, 0, 1), "+0");  // preceded only by a rest
  EXPECT_EQ(label(false, 0, 2), "+4");
  EXPECT_EQ(label(false, 0, 5), "-2");  // measured across the rests from E
  EXPECT_EQ(label(false, 0, 6), "+0");  // a repeated pitch
}

}  // namespace
