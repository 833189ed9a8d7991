#pragma once
// Staff notation and note names: a grand staff (treble and bass staff, five lines each) with its
// clefs, single whole notes on it with their accidentals and ledger lines, and the naming of notes
// that the whole program shares (the name of a note index in a key, parsing a note name, the tonic
// of a key). Also the arrows that the introduction and the Veskon Test draw.
//
// Note index: 0..74, semitones upward from A1 (3 = C2, 27 = C4, 36 = A4, 74 = B7).
// Key index: 0..14 as a tune's key field gives it: 0 C/Am, 1 D/Bm, 2 Db/Bbm, 3 E/C#m, 4 Eb/Cm,
// 5 F/Dm, 6 G/Em, 7 Gb/Ebm, 8 A/F#m, 9 Ab/Fm, 10 B/G#m, 11 Bb/Gm, 12 C#/A#m, 13 Cb/Abm, 14 F#/D#m.
// Staff position: 10 per natural step, A1 = 20, C4 = 180 (frame/sound/staff_positions.h converts);
// even positions are naturals, odd ones black keys. Position p lies on the screen at y = p + 280
// (the treble lines E4..F5 at y 480..560, the bass lines G2..A3 at y 360..440, middle C on a
// ledger line at y 460); note symbols and accidentals take the reference height y = p + 300.
// Accidentals are the characters '^' sharp, '_' flat, '=' natural and ' ' none.
//
// Stops: 18019 a note name whose letter is not A..G, 18020 its octave digit is not 1..7, 18021
// its index lies outside 0..74 (all with error hint 0).

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int32_t KeyCount = 15;

// The key signature by letter A..G as placeStaffNote sees it (+1 sharp, -1 flat, 0 none). It
// starts at 0 and nothing fills it, so the key-signature step of placeStaffNote changes nothing.
extern std::array<int32_t, 7> LetterKeyAccidentals;
// The all-flats spelling that drawStaffNote asks of placeStaffNote; false and never changed.
extern bool StaffNoteFlatSpelling;

// ---- Note names and keys ----

// Whether a key index writes its black keys as flats (2, 4, 5, 7, 9, 11, 13).
bool isFlatKey(int32_t key);

// The note index of a name such as "A1", "C#4", "Bb3" (letter, optional '#' or 'b', octave digit
// 1..7; the octave digit changes at C). Fatal stops 18019, 18020, 18021.
int32_t parseNoteName(std::string_view text);

// Copies the name of the note in the key's spelling into text: "Bb2" in F major, "Cb1" for B1 in
// G flat major, "B#1" for C2 in C sharp major. A key outside 0..14 leaves text unchanged; a note
// outside 0..74 gives an empty text.
void noteNameInKey(int32_t key, int32_t note, std::string& text);

// Semitones from A of the key's tonic (C major 3, A minor 0; C flat major gives 14). A key
// outside 0..14 gives 0.
int32_t keyTonicOffset(bool minor, int32_t key);

// ---- Staff positions ----

// An odd (black-key) position is written 5 lower with '^' in a sharp key, 5 higher with '_' in a
// flat key; an even one is returned unchanged with ' '.
int32_t spellStaffPosition(int32_t position, int32_t key, char& accidental);
// The same with every black key written as a flat.
int32_t spellStaffPositionFlat(int32_t position, int32_t key, char& accidental);

// The letter 'A'..'G' of an even position of 20 or more.
char letterOfStaffPosition(int32_t position);

// Where a note is written: its spelled position and accidental after the key signature, and its
// ledger lines (count and base position; the lines lie at base + 300, + 320 on the screen).
// ledgerBase is left as it was when there are no ledger lines.
void placeStaffNote(bool allFlats, int32_t key, int32_t staffPosition, int32_t& writtenPosition, char& accidental,
                    int32_t& ledgerCount, int32_t& ledgerBase);

// ---- Pictures (pure) ----

// The NotationPictures entry of a note symbol of `duration` 64ths in colour kind 0..3 (kind 3 only
// for the whole note), beamed or not; -1 when the kind has no picture in the duration's row.
int32_t notePictureOf(int32_t duration, int32_t colourKind, bool beamed);
// The NotationPictures entry of an accidental in colour kind 0..3; -1 for ' ', any other
// character, or a kind without pictures.
int32_t accidentalPictureOf(char accidental, int32_t colourKind);

// The barb ends of an arrow from (x1, y1) to (x2, y2): 35 pixels back from the tip and 13 to each
// side. A zero-length arrow has no direction and no barbs (hasBarbs false).
struct ArrowGeometry {
  bool hasBarbs;
  double barb1X, barb1Y;
  double barb2X, barb2Y;
};
ArrowGeometry arrowGeometry(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

// ---- Drawing (OpenGL, window pixels, depths -7..-12, pictures of NotationPictures) ----

// The ten staff lines from x1 to x2 (depth -11 at x1 to -12 at x2); bar lines at barX unless 0.
void drawStaffLines(int32_t x1, int32_t x2, int32_t barX);
// The treble clef at (x, 445) and the bass clef at (x + 9, 377.5).
void drawClefs(int32_t x);
// A note picture 50 x 67 with its lower left corner at (x - 2, y - 34), brightness percent.
void drawNoteSymbol(int32_t duration, int32_t colourKind, bool beamed, double x, double y, int32_t brightness);
// An accidental picture 20 x 28 from (x - 15, y - 33) to (x + 5, y - 5); ' ' draws nothing.
void drawAccidental(double x, double y, char accidental, int32_t colourKind);
// The point that marks the true pitch height, at (x + 18, y - 20), point kind 0..2.
void drawNoteDot(double x, double y, int32_t pointKind);
// count ledger lines at baseY, baseY + 20, ... from x + 4 to x + 34.
void drawLedgerLines(int32_t count, double x, double baseY);
// One whole note on the grand staff, drawn with Voice1 of the tone player (its volume gives the
// brightness, its shake the offset, its point kind the pitch point).
void drawStaffNote(int32_t x, int32_t key, int32_t note, int32_t colourKind);

// Arrow colours 0..7 (others keep the current colour).
void drawArrow(int32_t colour, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t lineWidth);
void drawArrowAtDepth(int32_t colour, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t lineWidth,
                      int32_t depth);
