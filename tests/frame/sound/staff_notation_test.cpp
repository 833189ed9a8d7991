// Note names in every key, parsing names, tonics, where notes are written on the grand staff, the
// pictures chosen for notes and accidentals, arrows, and (read back) a note drawn on the staff.

#include "frame/sound/staff_notation.h"

#include <gtest/gtest.h>
#include <string>

#include "frame/sound/tone_player.h"
#include "music/notes.h"
#include "music/staff_positions.h"
#include "support/fatal_stop_catcher.h"
#include "support/gl_test_window.h"

namespace {

// Indices count semitones from A1 = 0, and the octave digit changes at C: B1 is 2 and C2 is 3, so
// C#4 is 3 + 2 × 12 + 1 = 28. Sharps and flats on white keys cross letters: E#2 and F2 share 8,
// and Fb2 and E2 share 7.
TEST(NoteNames, ParseNoteNameReadsLetterSignAndOctaveDigit) {
  const struct {
    const char* name;
    int32_t index;
  } cases[] = {{"A1", 0},  {"Bb1", 1}, {"B1", 2},  {"C2", 3},  {"C#4", 28}, {"Bb3", 25}, {"A4", 36},
               {"C6", 51}, {"G7", 70}, {"B7", 74}, {"E#2", 8}, {"Fb2", 7},  {"B#1", 3}};
  for (const auto& c : cases) EXPECT_EQ(parseNoteName(c.name), c.index) << c.name;
}

// Each case checks the stop number and that no hint comes with it. In the last group the names
// pass the letter and digit checks but fall outside the range: Ab1 would be -1, G#1 -1, Cb1 -10
// and B#7 75.
TEST(NoteNames, ParseNoteNameStopsOnEveryKindOfBadName) {
  const struct {
    const char* name;
    int32_t stop;
  } cases[] = {
      {"H3", 18019},  {"a4", 18019},  {"", 18019},    // no letter A..G
      {"C8", 18020},  {"C0", 18020},  {"C#", 18020},  // octave digit outside 1..7 or missing
      {"D", 18020},   {"Cx4", 18020}, {"Ab1", 18021},
      {"G#1", 18021}, {"Cb1", 18021}, {"B#7", 18021},  // index outside 0..74
  };
  for (const auto& c : cases) {
    const FatalStop stop = catchFatalStop([&] { parseNoteName(c.name); });
    EXPECT_EQ(stop.stopNumber, c.stop) << c.name;
    EXPECT_EQ(stop.errorHint, 0) << c.name;
  }
}

// Keys run 0..14. Note 13 is named A#2 in sharp keys and Bb2 in flat keys. The keys with six and
// seven accidentals respell white keys, and C flat and B sharp keep the B's octave digit: note 14
// (B2) is Cb2 in key 7, and note 63 (C7) is B#6 in key 12.
TEST(NoteNames, NoteNameInKeySpellsEachFamilyOfKeys) {
  const struct {
    int32_t key;
    int32_t note;
    const char* name;
  } cases[] = {
      {0, 13, "A#2"},  {1, 4, "C#2"},  {6, 9, "F#2"},    // sharp keys: the shared names
      {5, 13, "Bb2"},  {2, 4, "Db2"},  {11, 11, "Ab2"},  // flat keys: flats of the next letter
      {9, 10, "G2"},   {4, 27, "C4"},                    // white keys keep their names
      {7, 2, "Cb1"},   {7, 14, "Cb2"}, {7, 74, "Cb7"},   // G flat: B as C flat with the B's digit
      {7, 7, "E2"},    {13, 7, "Fb2"}, {13, 67, "Fb7"},  // C flat: also E as F flat
      {13, 2, "Cb1"},  {14, 8, "E#2"}, {14, 68, "E#7"},  // F sharp: F as E sharp
      {14, 3, "C2"},   {12, 3, "B#1"}, {12, 63, "B#6"},  // C sharp: also C as B sharp, digit of the B
      {12, 20, "E#3"}, {12, 4, "C#2"},
  };
  for (const auto& c : cases) {
    // Starting from non-empty text shows that the call replaces the text rather than appending to
    // it.
    std::string text = "old";
    noteNameInKey(c.key, c.note, text);
    EXPECT_EQ(text, c.name) << "key " << c.key << " note " << c.note;
  }
}

// A key outside 0..14 leaves the text untouched, while a note outside 0..74 in a valid key empties
// it.
TEST(NoteNames, NoteNameInKeyOutsideTheTables) {
  std::string text = "kept";
  noteNameInKey(15, 10, text);
  EXPECT_EQ(text, "kept");
  noteNameInKey(-1, 10, text);
  EXPECT_EQ(text, "kept");
  noteNameInKey(0, 75, text);
  EXPECT_EQ(text, "");
  text = "x";
  noteNameInKey(3, -1, text);
  EXPECT_EQ(text, "");
}

TEST(NoteNames, EveryNameReadsBackAsItsNoteExceptTheCFlatsThatKeepTheirBsDigit) {
  for (int32_t key = 0; key < KeyCount; ++key) {
    for (int32_t note = 0; note < NoteCount; ++note) {
      std::string name;
      noteNameInKey(key, note, name);
      // In key 7, note 14 (B2) is named Cb2, which parses one below C2 to index 2, an octave under
      // the note; names like this are skipped.
      if (name[0] == 'C' && name[1] == 'b') continue;  // "Cb1" names B1, a digit below the C flat
      FatalStopCatcher catcher;
      EXPECT_EQ(parseNoteName(name), note) << "key " << key << " " << name;
    }
  }
}

// Offsets are pitch classes counted from A, matching parseNoteName % 12: C4 is 27, so C major's
// tonic is 3 and A major's is 0. The relative minor lies nine semitones up mod 12, so C major's 3
// gives (3 + 9) % 12 = 0, A minor.
TEST(NoteNames, TonicsLieOnTheKeysLetterAndTheMinorThreeBelow) {
  // The key names as a tune's key field gives them, major form.
  const char* const majorTonics[KeyCount] = {"C", "D",  "Db", "E",  "Eb", "F",  "G", "Gb",
                                             "A", "Ab", "B",  "Bb", "C#", "Cb", "F#"};
  for (int32_t key = 0; key < KeyCount; ++key) {
    const int32_t tonic = keyTonicOffset(false, key);
    const std::string name = std::string(majorTonics[key]) + "4";
    // Cb4 would parse to 26, offset 2; with 14 instead, the relative minor works out as (14 + 9) %
    // 12 = 11.
    if (key == 13) {
      EXPECT_EQ(tonic, 14) << "C flat major is counted above B";  // not 2
    } else {
      EXPECT_EQ(tonic, parseNoteName(name) % 12) << name;
    }
    EXPECT_EQ(keyTonicOffset(true, key), (tonic + 9) % 12) << "relative minor of key " << key;
  }
  EXPECT_EQ(keyTonicOffset(true, 13), 11);
  EXPECT_EQ(keyTonicOffset(false, 8), 0);
}

// Positions step by 10 per letter, and black keys sit on the midpoint. 185 is C#4/Db4: sharp keys
// write it at C's 180 with a sharp, flat keys at D's 190 with a flat, and the Flat variant writes
// it flat in every key. A white key at 180 keeps its place and gets a blank accidental.
TEST(StaffPlacement, SpellingBlackKeysBySharpAndFlatKeys) {
  char accidental = 'x';
  EXPECT_EQ(spellStaffPosition(180, 2, accidental), 180);
  EXPECT_EQ(accidental, ' ');
  for (int32_t key = 0; key < KeyCount; ++key) {
    EXPECT_EQ(spellStaffPosition(185, key, accidental), isFlatKey(key) ? 190 : 180) << key;
    EXPECT_EQ(accidental, isFlatKey(key) ? '_' : '^') << key;
    EXPECT_EQ(spellStaffPositionFlat(185, key, accidental), 190) << key;
    EXPECT_EQ(accidental, '_');
  }
  const char letters[] = "ABCDEFGABC";
  // Letters repeat every 70 starting from A at 20: 450 is (450 − 20) / 10 = 43 steps, and 43 mod 7
  // = 1 gives B.
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(letterOfStaffPosition(20 + 10 * i), letters[i]) << i;
  EXPECT_EQ(letterOfStaffPosition(180), 'C');
  EXPECT_EQ(letterOfStaffPosition(450), 'B');
}

// Collects placeStaffNote's outputs for one comparison.
struct Placement {
  int32_t written;
  char accidental;
  int32_t ledgerCount;
  int32_t ledgerBase;
};

Placement place(bool allFlats, int32_t key, int32_t note) {
  // The sentinels match no real result, so any output left unwritten shows up; ledgerBase stays
  // -99 when no ledger lines are drawn.
  Placement p {0, '?', -1, -99};
  placeStaffNote(allFlats, key, staffPositionOf(note), p.written, p.accidental, p.ledgerCount, p.ledgerBase);
  return p;
}

// The cases fit one ledger line every 20 above ledgerBase, ledgerCount times: C6 at 320 gets base
// 280 with lines at 300 and 320, and C2 at 40 gets base 20 with lines at 40 and 60. The count
// stops at 2, as B7 at 450 shows. Spelling comes first, so C#2 in G (at C's 40) gets two lines,
// while in F (at D's 50) it gets one.
TEST(StaffPlacement, NotesWithLedgerLinesAndAccidentalsPerKey) {
  const struct {
    const char* what;
    bool allFlats;
    int32_t key;
    int32_t note;
    Placement expected;
  } cases[] = {
      {"middle C", false, 0, 27, {180, ' ', 1, 160}},
      {"C#4 in C", false, 0, 28, {180, '^', 1, 160}},
      {"C#4 in Db", false, 2, 28, {190, '_', 0, -99}},
      {"C#4 spelled all-flat", true, 0, 28, {190, '_', 0, -99}},
      {"B3", false, 0, 26, {170, ' ', 0, -99}},
      {"D4", false, 0, 29, {190, ' ', 0, -99}},
      {"A2 in the bass staff", false, 0, 12, {90, ' ', 0, -99}},
      {"A5", false, 0, 48, {300, ' ', 1, 280}},
      {"B5", false, 0, 50, {310, ' ', 1, 280}},
      {"C6", false, 0, 51, {320, ' ', 2, 280}},
      {"B7", false, 0, 74, {450, ' ', 2, 280}},
      {"A#5 in C", false, 0, 49, {300, '^', 1, 280}},
      {"A#5 in F", false, 5, 49, {310, '_', 1, 280}},
      {"F2", false, 0, 8, {70, ' ', 0, -99}},
      {"E2", false, 0, 7, {60, ' ', 1, 40}},
      {"D2", false, 0, 5, {50, ' ', 1, 40}},
      {"C#2 in F", false, 5, 4, {50, '_', 1, 40}},
      {"C#2 in G", false, 6, 4, {40, '^', 2, 20}},
      {"C2", false, 0, 3, {40, ' ', 2, 20}},
      {"A1", false, 0, 0, {20, ' ', 2, 20}},
  };
  for (const auto& c : cases) {
    const Placement p = place(c.allFlats, c.key, c.note);
    EXPECT_EQ(p.written, c.expected.written) << c.what;
    EXPECT_EQ(p.accidental, c.expected.accidental) << c.what;
    EXPECT_EQ(p.ledgerCount, c.expected.ledgerCount) << c.what;
    EXPECT_EQ(p.ledgerBase, c.expected.ledgerBase) << c.what << " (no lines leave the base as it was)";
  }
}

// LetterKeyAccidentals stay 0 in the program; with a key signature in them, placeStaffNote leaves
// out what the signature says and writes the enharmonic letters of the signature.
class KeySignatureStep : public ::testing::Test {
 protected:
  // Resets the global signature table so one test's signature does not carry into later tests.
  void TearDown() override { LetterKeyAccidentals.fill(0); }
  // Indexed by letter from A; the cases use 1 for a sharp and -1 for a flat.
  static void set(char letter, int32_t value) { LetterKeyAccidentals[static_cast<size_t>(letter - 'A')] = value; }
};

// Notes 33 and 32 are F#4 and F4 at positions 215 and 210; both are written on F's 210, so only
// the accidental tells them apart.
TEST_F(KeySignatureStep, SignatureLettersDropOrGainAccidentals) {
  set('F', 1);  // G major
  EXPECT_EQ(place(false, 6, 33).accidental, ' ') << "F#4 needs no sharp";
  EXPECT_EQ(place(false, 6, 32).accidental, '=') << "F4 needs a natural";
  EXPECT_EQ(place(false, 6, 34).accidental, ' ') << "G4 is not in the signature";
  set('F', 0);
  set('B', -1);  // F major
  EXPECT_EQ(place(false, 5, 37).accidental, ' ') << "Bb4";
  EXPECT_EQ(place(false, 5, 38).accidental, '=') << "B4";
}

TEST_F(KeySignatureStep, EnharmonicLettersOfSixAndSevenAccidentals) {
  set('C', -1);
  // B3 sits at 170 with no ledger line; written one letter up, at middle C's 180, it gains one.
  Placement p = place(false, 13, 26);  // B3 written as the key's C flat
  EXPECT_EQ(p.written, 180);
  EXPECT_EQ(p.accidental, ' ');
  EXPECT_EQ(p.ledgerCount, 1) << "the ledger lines follow the written position";
  set('C', 0);
  set('B', 1);
  p = place(false, 12, 27);  // C4 written as B sharp
  EXPECT_EQ(p.written, 170);
  EXPECT_EQ(p.accidental, ' ');
  EXPECT_EQ(p.ledgerCount, 0);
  set('B', 0);
  set('F', -1);
  // E4 (note 31) would sit at 200 and moves up to F's 210.
  EXPECT_EQ(place(false, 13, 31).written, 210) << "E4 written as F flat";
  set('F', 0);
  set('E', 1);
  EXPECT_EQ(place(false, 12, 32).written, 200) << "F4 written as E sharp";
}

// Kinds 0..2 give pictures for all the listed durations, kind 3 gives one only at duration 64, and
// the other kinds give -1.
TEST(NotationPictures, NotePictureByDurationColourAndBeam) {
  const struct {
    int32_t duration;
    int32_t kind;
    bool beamed;
    int32_t picture;
  } cases[] = {
      {4, 0, false, 61},  {4, 2, true, 75},   {6, 1, false, 65},  {6, 0, true, 76},   {8, 0, false, 67},
      {8, 0, true, 73},   {12, 2, false, 72}, {12, 1, true, 77},  {16, 1, true, 74},  {24, 0, false, 76},
      {32, 2, false, 81}, {48, 0, true, 82},  {64, 1, false, 86}, {64, 3, false, 88}, {64, 3, true, 88},
      {5, 0, false, 73},  {0, 2, false, 75},  {16, 3, false, -1}, {64, 4, false, -1}, {8, -1, false, -1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(notePictureOf(c.duration, c.kind, c.beamed), c.picture)
        << c.duration << " kind " << c.kind << (c.beamed ? " beamed" : "");
  }
}

// Kind 3 gives the same pictures as kind 0, kinds 1 and 2 shift each picture by one and two, and
// any accidental other than ^, _ or = gives -1.
TEST(NotationPictures, AccidentalPictureByColourKind) {
  const struct {
    char accidental;
    int32_t kind;
    int32_t picture;
  } cases[] = {{'^', 0, 44}, {'_', 0, 47}, {'=', 0, 50}, {'^', 3, 44}, {'^', 1, 45}, {'_', 1, 48}, {'=', 1, 51},
               {'^', 2, 46}, {'_', 2, 49}, {'=', 2, 52}, {' ', 1, -1}, {'#', 1, -1}, {'^', 4, -1}};
  for (const auto& c : cases) EXPECT_EQ(accidentalPictureOf(c.accidental, c.kind), c.picture) << c.accidental << c.kind;
}

// From (100,100) to (100,200) the arrow points down: 35 back from the tip is y 165, and 13 to
// either side gives x 113 and 87. Pointing left from x 300 to 230, 35 back is x 265 and the barbs
// lie at y 50 ± 13.
TEST(Arrows, BarbsLieThirtyFiveBackAndThirteenToEachSide) {
  ArrowGeometry a = arrowGeometry(100, 100, 100, 200);
  ASSERT_TRUE(a.hasBarbs);
  EXPECT_NEAR(a.barb1X, 113, 1e-9);
  EXPECT_NEAR(a.barb1Y, 165, 1e-9);
  EXPECT_NEAR(a.barb2X, 87, 1e-9);
  EXPECT_NEAR(a.barb2Y, 165, 1e-9);
  a = arrowGeometry(300, 50, 230, 50);  // pointing left
  EXPECT_NEAR(a.barb1X, 265, 1e-9);
  EXPECT_NEAR(a.barb1Y, 63, 1e-9);
  EXPECT_NEAR(a.barb2X, 265, 1e-9);
  EXPECT_NEAR(a.barb2Y, 37, 1e-9);
  // A zero-length arrow has no direction: no barbs rather than a division by zero.
  EXPECT_FALSE(arrowGeometry(40, 40, 40, 40).hasBarbs);
}

class StaffDrawing : public ::testing::Test {
 protected:
  // Skips when no window opens; otherwise it starts from cleared colour and depth buffers with
  // depth testing on.
  void SetUp() override {
    if (!openTestWindow()) GTEST_SKIP() << "no display";
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Voice1 is global and these tests write it, so it is saved here and restored in TearDown.
    saved_ = Voice1;
  }
  void TearDown() override { Voice1 = saved_; }
  // A line at window height y fills the pixel row just below or on it.
  static bool dark(const Picture& picture, int x, int y) {
    for (int row : {y - 1, y}) {
      const auto p = picture.at(x, row);
      if (p[0] < 60 && p[1] < 60 && p[2] < 60) return true;
    }
    return false;
  }
  VoiceRecord saved_;
};

TEST_F(StaffDrawing, MiddleCGetsItsLedgerLineBetweenTheStavesAndVoice1IsRestored) {
  // Voice1 is given values other than the drawn note so the test can see that drawStaffNote puts
  // them back.
  Voice1.Note = 40;
  Voice1.StaffPosition = 250;
  Voice1.Volume = 100;
  Voice1.PointKind = 5;  // no point
  drawStaffLines(640, 920, 0);
  drawStaffNote(780, 0, 27, 1);
  const Picture picture = readBackBuffer();
  for (int y : {360, 380, 400, 420, 440, 480, 500, 520, 540, 560}) EXPECT_TRUE(dark(picture, 700, y)) << y;
  EXPECT_TRUE(dark(picture, 790, 460)) << "the ledger line of middle C";
  EXPECT_TRUE(dark(picture, 813, 460));
  // The note is drawn at x 780, so its ledger line begins at 784 and 782 must stay light.
  EXPECT_FALSE(dark(picture, 782, 460)) << "the ledger line starts at x + 4";
  EXPECT_FALSE(dark(picture, 700, 460)) << "no staff line at middle C";
  EXPECT_EQ(Voice1.Note, 40);
  EXPECT_EQ(Voice1.StaffPosition, 250);
  EXPECT_EQ(VoiceSnapshot1.Note, 27) << "the snapshot keeps the drawn note";
}

TEST_F(StaffDrawing, ThePitchPointMarksTheUnspelledHeight) {
  Voice1.Volume = 100;
  Voice1.PointKind = 1;          // (0.5, 0.5, 1) size 4
  drawStaffNote(780, 2, 28, 1);  // C#4 written as D flat at 190; the point stays at 185 + 300 - 20
  const Picture picture = readBackBuffer();
  // The point's colour (0.5, 0.5, 1) reads back as strong blue with weaker red, at 465 rather than
  // the written position's 475.
  const auto p = picture.at(798, 465);
  EXPECT_GT(p[2], 200);
  EXPECT_LT(p[0], 160);
  const auto away = picture.at(798, 475);
  EXPECT_GT(away[0], 200) << "nothing drawn where the written D flat would put the point";
}

}  // namespace
