// The ABC notation reader: lengths, rhythm, tempo, keys, positions, arcs, beams, bar lines,
// chord symbols, lyrics and header fields of a tune text.

#include <gtest/gtest.h>
#include <string>

#include "lesson_test_support.h"

namespace {

std::string lengths(int32_t count) {
  return noteFields(count, [](const AbcNote& n) { return n.Length; });
}

TEST(AbcReader, NoteLengthsFollowTheUnitLength) {
  const struct {
    const char* text;
    int32_t count;
    const char* lengths;
  } cases[] = {
      {"L:1/8\nC D2 E/ F// G3/2", 5, "8 16 4 2 12"},
      {"L:3/8\nC D2 E/ F// G3/2", 5, "8 16 4 2 12"},  // only the denominator counts
      {"C D/ E2", 3, "64 32 128"},                    // no "L:": the unit is a whole note
      {"L:C\nC C2", 2, "16 32"},                      // "L:C" makes a quarter note the unit
      {"L:1/16\nC C2 C/ C3", 4, "4 8 2 12"},
      {"L:1/4\nC/3 C3/4 C///", 3, "5 12 2"},  // integer arithmetic; '///' divides by 8
      {"L:1/8\nC\nL:1/4\nC", 2, "8 16"},      // a field acts from its line onward
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    readTune(c.text);
    ASSERT_EQ(AbcNoteCount, c.count);
    EXPECT_EQ(lengths(c.count), c.lengths);
  }
}

TEST(AbcReader, BrokenRhythmLengthensOneNoteAndShortensTheOther) {
  const struct {
    const char* text;
    int32_t count;
    const char* lengths;
  } cases[] = {
      {"L:1/8\nA>B", 2, "12 4"},     {"L:1/8\nA<B", 2, "4 12"},
      {"L:1/8\nA>B C", 3, "12 4 8"}, {"L:1/8\nA>B>C", 3, "12 6 4"},  // the second '>' acts on a note already shortened
      {"L:1/8\nA<B<C", 3, "4 6 12"}, {"L:1/8\nA>\nB", 2, "12 8"},  // a '>' at the end of a line does not reach the next
      {"L:1/4\nA2>B", 2, "48 8"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    readTune(c.text);
    ASSERT_EQ(AbcNoteCount, c.count);
    EXPECT_EQ(lengths(c.count), c.lengths);
  }
}

TEST(AbcReader, TempoFieldsGiveQuarterNotesPerMinute) {
  const struct {
    const char* fields;
    int32_t tempo;
  } cases[] = {
      {"Q:1/4=120", 120},   {"Q:1/8=120", 60},   {"Q:3/8=60", 30},  // the note value's numerator is ignored
      {"Q:1/2=60", 120},    {"Q: 1/4 = 90", 90}, {"Q:1/3=100", 133},
      {"Q:1/8=5", 2},       {"Q:1/8=7", 4},  // halves to even
      {"Q:120", 480},                        // before any "L:" the unit is a whole note
      {"L:1/8\nQ:120", 60}, {"L:1/4\nQ:96", 96}, {"Q:1/4=60\nQ:1/4=72", 72},  // the last field holds
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    readTune(std::string("M:4/4\n") + c.fields + "\nC");
    EXPECT_EQ(Tempo, c.tempo);
  }
  // A tune without a "Q:" field keeps the tempo it had.
  resetTuneInputs();
  Tempo = 85;
  readAbcTuneText("M:4/4\nC", "ABC-Notes.txt", lessonTuneOutputs());
  EXPECT_EQ(Tempo, 85);
}

TEST(AbcReader, KeysSetTheLetterAccidentalsAndModes) {
  const struct {
    const char* text;
    int32_t key;
    int32_t minor;
    const char* pitchPositions;
  } cases[] = {
      {"K:G\nF ^F =F _B", 6, 0, "215 215 210 235"},  // the explicit sign replaces the key's
      {"K:C\n^F F | F", 0, 0, "215 210 210"},        // an accidental holds for its own note only
      {"K:D\nF C G", 1, 0, "215 185 220"},
      {"K:Bm\nF C G", 1, 1, "215 185 220"},
      {"K:Bb\nB E A", 11, 0, "235 195 230"},
      {"K:Eb\nB E A", 4, 0, "235 195 225"},
      {"K:F#\nE B", 14, 0, "210 240"},  // E sharp sounds as F, B stays
      {"K:Cb\nC F", 13, 0, "170 200"},  // C flat sounds as B, F flat as E
      {"K:C#\nE B c", 12, 0, "210 250 255"},
      {"K:Em\nF", 6, 1, "215"},
      {"K:Am\nF G", 0, 1, "210 220"},
      {"K:E minor\nF", 0, 0, "210"},                  // "Eminor" is no key name
      {"K:G\nF\nK:C\nF", 0, 0, "215 210"},            // a key acts from its line onward
      {"K:G\nF\nK:Xyz\nF", 0, 0, "215 215"},          // an unknown name leaves the accidentals
      {"K:G\nz F", 6, 0, "220 215"},                  // a rest takes no key accidental
      {"K:D\n^B _C _F =F", 1, 0, "250 170 200 210"},  // B sharp, C flat, F flat, F natural
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    readTune(c.text);
    EXPECT_EQ(KeySignature, c.key);
    EXPECT_EQ(KeyIsMinor, c.minor);
    EXPECT_EQ(noteFields(AbcNoteCount, [](const AbcNote& n) { return n.PitchPosition; }), c.pitchPositions);
  }
}

TEST(AbcReader, LettersAndOctaveMarksGiveStaffPositionsAndPitches) {
  readTune("C D E F G A B c d e f g a b c' C, A, a' ^C _D C,,,, c'''' b''''");
  const char* positions =
      "180 190 200 210 220 230 240 250 260 270 280 290 300 310 320 110 160 370 180 190 -100 530 590";
  const char* pitches = "27 29 31 32 34 36 38 39 41 43 44 46 48 50 51 15 24 60 28 28 0 74 74";
  EXPECT_EQ(noteFields(AbcNoteCount, [](const AbcNote& n) { return n.StaffPosition; }), positions);
  // Notes beyond A1..B7 sound at the nearest end of the range.
  EXPECT_EQ(noteFields(AbcNoteCount, [](const AbcNote& n) { return n.Pitch; }), pitches);
  EXPECT_EQ(abcNote(0).Letter, 'C');
  EXPECT_EQ(abcNote(7).Letter, 'c');
}

TEST(AbcReader, TessituraMovesTheTuneDownAndRestsToFixedPlaces) {
  const struct {
    int32_t tessitura;
    const char* text;
    const char* positions;
    const char* ledgerLines;
    const char* ledgerBases;
    const char* pitches;
  } cases[] = {
      {0, "z", "220", "0", "24", "34"},
      {0, "C z", "180 180", "1 1", "160 160", "27 27"},
      {2, "c z", "180 100", "1 0", "160 24", "27 14"},  // the rest copies 180, is lowered to 110, becomes 100
      {2, "z", "100", "0", "24", "14"},
      {3, "C z c'", "180 220 320", "1 0 2", "160 24 280", "27 34 51"},
      {1, "C", "40", "2", "20", "3"},    // middle C for a low voice: C2
      {1, "C,", "-30", "2", "20", "0"},  // below A1: held at A1
      {0, "a C,, D,,", "300 40 50", "1 2 1", "280 20 40", "48 3 5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tessitura << " " << c.text);
    resetTuneInputs();
    Tempo = 120;
    MeterNumerator = 4;
    CurrentTessitura = c.tessitura;
    readAbcTuneText(c.text, "ABC-Notes.txt", lessonTuneOutputs());
    CurrentTessitura = 0;
    EXPECT_EQ(noteFields(AbcNoteCount, [](const AbcNote& n) { return n.StaffPosition; }), c.positions);
    EXPECT_EQ(noteFields(AbcNoteCount, [](const AbcNote& n) { return n.LedgerLines; }), c.ledgerLines);
    EXPECT_EQ(noteFields(AbcNoteCount, [](const AbcNote& n) { return n.LedgerBase; }), c.ledgerBases);
    EXPECT_EQ(noteFields(AbcNoteCount, [](const AbcNote& n) { return n.Pitch; }), c.pitches);
  }
}

struct ArcCase {
  const char* text;
  const char* arcRoles;
  const char* tieMarks;
  const char* level0;  // ArcStart-ArcEnd of nesting level 0
  const char* level1;
  const char* balances;
};

std::string arcLevel(int32_t count, size_t level) {
  std::string text;
  for (int32_t i = 0; i < count; ++i) {
    const ArcSpan& span = abcNote(i).Arcs[level];
    text += (i > 0 ? " " : "") + std::to_string(span.ArcStart) + "-" + std::to_string(span.ArcEnd);
  }
  return text;
}

TEST(AbcReader, TiesAndSlursGetArcRolesSpansAndTieMarks) {
  const ArcCase cases[] = {
      {"(abc)", "1 2 3", "0 0 0", "0-2 0-2 0-2", "0-0 0-0 0-0", "1 0 -1"},
      {"a-a", "1 3", "1 3", "0-1 0-1", "0-0 0-0", "1 -1"},
      {"a-a-a", "1 2 3", "1 2 3", "0-2 0-2 0-2", "0-0 0-0 0-0", "1 -1 -1"},
      {"(ab)", "1 3", "0 0", "0-1 0-1", "0-0 0-0", "1 -1"},                    // a slur: no tie marks
      {"((ab)c)", "1 3 3", "0 0 0", "0-1 0-1 0-0", "0-2 0-2 0-2", "2 -1 -1"},  // the outer arc on level 1
      {"c (d e) f", "0 1 3 0", "0 0 0 0", "0-0 1-2 1-2 0-0", "0-0 0-0 0-0 0-0", "0 1 -1 0"},
      {"a-\nb", "1 3", "0 0", "0-1 0-1", "0-0 0-0", "1 -1"},                   // a tie pending over a line end
      {"(ab))) c", "1 3 0", "0 0 0", "0-1 0-1 0-0", "0-0 0-0 0-0", "1 -3 0"},  // ends again: the same arc
      {"a b) c", "0 3 0", "0 0 0", "0-1 0-1 0-0", "0-0 0-0 0-0", "0 -1 0"},    // no opening: note 0 serves
  };
  for (const ArcCase& c : cases) {
    SCOPED_TRACE(c.text);
    readTune(c.text);
    const int32_t count = AbcNoteCount;
    EXPECT_EQ(noteFields(count, [](const AbcNote& n) { return n.ArcRole; }), c.arcRoles);
    EXPECT_EQ(noteFields(count, [](const AbcNote& n) { return n.TieMark; }), c.tieMarks);
    EXPECT_EQ(arcLevel(count, 0), c.level0);
    EXPECT_EQ(arcLevel(count, 1), c.level1);
    EXPECT_EQ(noteFields(count, [](const AbcNote& n) { return n.ArcBalance; }), c.balances);
  }
}

struct BeamCase {
  const char* text;
  const char* roles;
  const char* firsts;
  const char* lasts;
  const char* tops;
};

TEST(AbcReader, ShortNotesFormBeamGroupsUntilABlankOrALongerNote) {
  const BeamCase cases[] = {
      {"L:1/8\ncdef ", "1 3 3 7", "0 0 0 0", "3 3 3 3", "3 3 3 3"},
      {"L:1/8\ncdef", "1 3 3 3", "0 0 0 0", "0 0 0 0", "0 0 0 0"},      // nothing closes the group
      {"L:1/8\na b c d ", "0 0 0 0", "0 1 2 3", "0 0 0 0", "0 0 0 0"},  // each blank cancels a group of one
      {"L:1/16\ncdef ", "2 5 5 8", "0 0 0 0", "3 3 3 3", "3 3 3 3"},    // sixteenths
      {"L:1/16\ncd2e ", "2 3 8", "0 0 0", "2 2 2", "2 2 2"},
      {"L:1/8\nab c4", "1 7 0", "0 0 0", "1 1 0", "1 1 0"},  // b (310) lies above a (300)
      {"L:1/8\ncgec ", "1 3 3 7", "0 0 0 0", "3 3 3 3", "1 1 1 1"},
      {"L:1/8\ngcg ", "1 3 7", "0 0 0", "2 2 2", "0 0 0"},  // an equal top only wins above the last note
      {"L:1/8\ngcgc ", "1 3 3 7", "0 0 0 0", "3 3 3 3", "2 2 2 2"},
      {"L:1/8\ncd|ef ", "1 3 3 7", "0 0 0 0", "3 3 3 3", "3 3 3 3"},   // a bar line does not end a group
      {"L:1/8\nab\ncd ", "1 7 1 7", "0 0 2 2", "1 1 3 3", "1 1 3 3"},  // a line break does
      {"L:1/8\nab\r\ncd ", "1 7 1 7", "0 0 2 2", "1 1 3 3", "1 1 3 3"},
  };
  for (const BeamCase& c : cases) {
    SCOPED_TRACE(c.text);
    readTune(c.text);
    const int32_t count = AbcNoteCount;
    EXPECT_EQ(noteFields(count, [](const AbcNote& n) { return n.BeamRole; }), c.roles);
    EXPECT_EQ(noteFields(count, [](const AbcNote& n) { return n.BeamFirst; }), c.firsts);
    EXPECT_EQ(noteFields(count, [](const AbcNote& n) { return n.BeamLast; }), c.lasts);
    EXPECT_EQ(noteFields(count, [](const AbcNote& n) { return n.BeamTop; }), c.tops);
  }
}

TEST(AbcReader, BarLinesGiveTheirKindAndSpaceToTheNextNote) {
  const struct {
    const char* text;
    int32_t kind;
    int32_t space;
  } cases[] = {
      {"|C", 1, 307},   {"| |C", 1, 614}, {"||C", 2, 307},  {"||:C", 5, 614}, {"|:C", 3, 307},
      {"|::C", 4, 614}, {"|]C", 6, 307},  {"|]:C", 7, 614}, {"]|C", 6, 307},  {"::C", 8, 307},
      {":|C", 9, 307},  {"[|C", 10, 307}, {":|:C", 0, 307},  // ':' after ':|' overwrites the kind
      {"[C", 0, 0},     {"]C", 0, 0},     {"C", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    readTune(c.text);
    ASSERT_EQ(AbcNoteCount, 1);
    EXPECT_EQ(abcNote(0).BarKind, c.kind);
    EXPECT_EQ(abcNote(0).BarSpace, c.space);
    EXPECT_EQ(abcNote(0).BarSpaceTotal, c.space);
  }
  readTune("C|D||E F");
  EXPECT_EQ(noteFields(4, [](const AbcNote& n) { return n.BarSpaceTotal; }), "0 307 614 614");
  EXPECT_EQ(abcNote(4).BarSpaceTotal, 614);  // the end record
}

TEST(AbcReader, ChordSymbolsBelongToTheNextNoteOrRest) {
  readTune("\"Am\"z2 \"Cdim\"C \"G7\" \"C\"D \"F#m7\"E \"Hm\"F");
  ASSERT_EQ(AbcNoteCount, 5);
  EXPECT_EQ(abcNote(0).Letter, 'r');
  EXPECT_EQ(abcNote(0).Length, 128);
  EXPECT_EQ(abcNote(0).ChordSymbol, "Am");
  EXPECT_EQ(abcNote(0).ChordCode, 206);
  EXPECT_EQ(abcNote(1).ChordSymbol, "Cdim");
  EXPECT_EQ(abcNote(1).ChordCode, 0);      // a chord without a sample
  EXPECT_EQ(abcNote(2).ChordSymbol, "C");  // the later symbol replaces the earlier
  EXPECT_EQ(abcNote(2).ChordCode, 160);
  EXPECT_EQ(abcNote(3).ChordCode, 160 + 5 * 6 + 4);
  EXPECT_EQ(abcNote(4).ChordSymbol, "Hm");
  EXPECT_EQ(abcNote(4).ChordCode, 0);
}

std::string syllables(int32_t count) {
  std::string text;
  for (int32_t i = 0; i < count; ++i) text += "[" + abcNote(i).Syllable + "]";
  return text;
}

TEST(AbcReader, LyricsLinesPutSyllablesOnTheNotesOfTheLineBefore) {
  const struct {
    const char* text;
    int32_t notes;
    const char* syllables;
  } cases[] = {
      {"abz c\nw: Hel-lo world", 4, "[Hel-][lo][][world]"},  // the rest is passed over
      {"abcd\nw: *foo_ ba~r", 4, "[ ][foo][_][ba r]"},
      {"ab\nw: x\\-y z", 2, "[x-y][z]"},
      {"ab\nw: x\\y", 2, "[x][y]"},  // a backslash not before '-' ends the syllable
      {"ab\nw: x | y", 2, "[x][y]"},
      {"a\nw: one two\nb", 2, "[one][two]"},  // a syllable beyond the line waits for the next note
      {"ab\ncd\nw: c d", 4, "[][][c][d]"},
      {"ab\nw:\ncd", 4, "[][][][]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    readTune(c.text);
    ASSERT_EQ(AbcNoteCount, c.notes);
    EXPECT_EQ(syllables(c.notes), c.syllables);
  }
}

TEST(AbcReader, HeaderFieldsSetTheTuneValuesAndOthersAreIgnored) {
  readTune("X:1\n%T:not this\nT:My Tune\nC: Somebody\nS:Lyrics by\nM:6/8\nR:reel\nK:Bb\nC");
  EXPECT_EQ(TuneTitle, "My Tune");
  EXPECT_EQ(TuneComposer, "Somebody");
  EXPECT_EQ(TuneLyricist, "Lyrics by");
  EXPECT_EQ(MeterNumerator, 6);
  EXPECT_EQ(MeterDenominator, 8);
  EXPECT_EQ(KeySignature, 11);
  EXPECT_EQ(AbcNoteCount, 1);

  const struct {
    const char* meter;
    int32_t numerator;
    int32_t denominator;
  } meters[] = {{"M:C", 4, 4}, {"M:C|", 4, 4}, {"M:c", 4, 4}, {"M:3/4", 3, 4}, {"M:12/8", 12, 8}};
  for (const auto& m : meters) {
    readTune(std::string(m.meter) + "\nC");
    EXPECT_EQ(MeterNumerator, m.numerator) << m.meter;
    EXPECT_EQ(MeterDenominator, m.denominator) << m.meter;
  }

  // Values a file does not mention are kept, except the meter denominator (4 before the first
  // line).
  resetTuneInputs();
  Tempo = 90;
  MeterNumerator = 3;
  MeterDenominator = 2;
  TuneTitle = "Earlier";
  KeySignature = 5;
  readAbcTuneText("C", "ABC-Notes.txt", lessonTuneOutputs());
  EXPECT_EQ(TuneTitle, "Earlier");
  EXPECT_EQ(KeySignature, 5);
  EXPECT_EQ(MeterNumerator, 3);
  EXPECT_EQ(MeterDenominator, 4);
  EXPECT_EQ(Tempo, 90);

  // An empty text field takes the line end after it.
  readTune("T:\nC");
  EXPECT_EQ(TuneTitle, "\r");
}

TEST(AbcReader, KeyNamesAreComparedExactly) {
  const struct {
    const char* name;
    int32_t key;
    int32_t minor;
  } cases[] = {
      {"C", 0, 0},    {"Am", 0, 1},   {"D", 1, 0},   {"Bm", 1, 1},     {"Db", 2, 0},   {"Bbm", 2, 1}, {"E", 3, 0},
      {"C#m", 3, 1},  {"Eb", 4, 0},   {"Cm", 4, 1},  {"F", 5, 0},      {"Dm", 5, 1},   {"G", 6, 0},   {"Em", 6, 1},
      {"Gb", 7, 0},   {"Ebm", 7, 1},  {"A", 8, 0},   {"F#m", 8, 1},    {"Ab", 9, 0},   {"Fm", 9, 1},  {"B", 10, 0},
      {"G#m", 10, 1}, {"Bb", 11, 0},  {"Gm", 11, 1}, {"C#", 12, 0},    {"A#m", 12, 1}, {"Cb", 13, 0}, {"Abm", 13, 1},
      {"F#", 14, 0},  {"D#m", 14, 1}, {"g", 0, 0},   {"Eminor", 0, 0}, {"Hm", 0, 1},   {"", 0, 0},
  };
  for (const auto& c : cases) {
    std::array<int32_t, 7> accidentals {9, 9, 9, 9, 9, 9, 9};
    int32_t minor = -1;
    EXPECT_EQ(keyFromName(c.name, accidentals, minor), c.key) << c.name;
    EXPECT_EQ(minor, c.minor) << c.name;
  }
  std::array<int32_t, 7> accidentals {9, 9, 9, 9, 9, 9, 9};
  int32_t minor = 0;
  keyFromName("Hm", accidentals, minor);
  EXPECT_EQ(accidentals, (std::array<int32_t, 7> {9, 9, 9, 9, 9, 9, 9}));  // no match: unchanged
  keyFromName("E", accidentals, minor);
  EXPECT_EQ(accidentals, (std::array<int32_t, 7> {0, 0, 1, 1, 0, 1, 1}));  // C, D, F, G sharp; others natural
  keyFromName("Gb", accidentals, minor);
  EXPECT_EQ(accidentals, (std::array<int32_t, 7> {-1, -1, -1, -1, -1, 0, -1}));
}

TEST(AbcReader, LineEndsOfEveryKindAndContinuationsReadAlike) {
  const char* forms[] = {
      "T:Tune\nL:1/8\nK:G\nab cd|\nef ga\nw: la li lo lu\n",
      "T:Tune\r\nL:1/8\r\nK:G\r\nab cd|\r\nef ga\r\nw: la li lo lu\r\n",
      "T:Tune\rL:1/8\rK:G\rab cd|\ref ga\rw: la li lo lu\r",
      "T:Tune\nL:1/8\nK:G\nab cd|\nef ga\nw: la li \\\nlo lu",
  };
  std::string reference;
  for (const char* form : forms) {
    readTune(form);
    std::string summary = std::to_string(AbcNoteCount) + " " + TuneTitle + " " + std::to_string(KeySignature);
    summary += "|" + noteFields(AbcNoteCount + 1, [](const AbcNote& n) { return n.BeamRole; });
    summary += "|" + noteFields(AbcNoteCount + 1, [](const AbcNote& n) { return n.PitchPosition; });
    summary += "|" + noteFields(AbcNoteCount + 1, [](const AbcNote& n) { return n.BarSpaceTotal; });
    summary += "|" + syllables(AbcNoteCount);
    if (reference.empty()) reference = summary;
    EXPECT_EQ(summary, reference) << form;
  }
  EXPECT_EQ(reference,
            "8 Tune 6|1 7 1 7 1 7 1 7 0|300 310 250 260 270 285 290 300 24|0 0 0 0 307 307 307 307 307|"
            "[][][][][la][li][lo][lu]");
}

TEST(AbcReader, ChordFilesChangeNoneOfTheTunesValues) {
  readTune("T:Tune\nM:3/4\nQ:1/4=90\nK:D\nL:1/4\nA B c");
  const int32_t beatEvents = BeatEventCount;
  readChords("T:Chords\nM:6/8\nQ:1/4=200\nK:Bb\nL:1/8\n\"G\"z2 \"D7\"z4|\"G\"B");
  EXPECT_FALSE(ReadingAbcChords);
  EXPECT_EQ(ExerciseChordCount, 3);
  EXPECT_EQ(AbcChords[0].ChordSymbol, "G");
  EXPECT_EQ(AbcChords[1].Length, 32);
  EXPECT_EQ(AbcChords[2].PitchPosition, 235);  // the chord file's own key
  EXPECT_EQ(AbcChords[2].FirstBeatEvent, 0);
  EXPECT_EQ(AbcChords[2].CountLabel, 'Z');
  EXPECT_EQ(TuneTitle, "Tune");
  EXPECT_EQ(MeterNumerator, 3);
  EXPECT_EQ(MeterDenominator, 4);
  EXPECT_EQ(Tempo, 90);
  EXPECT_EQ(KeySignature, 1);
  EXPECT_EQ(BeatEventCount, beatEvents);
  EXPECT_EQ(AbcNoteCount, 3);
}

}  // namespace
