#pragma once
// Staff notation: a grand staff (treble and bass staff, five lines each) with its clefs, single
// whole notes on it with their accidentals and ledger lines, and the arrows that the introduction
// and the Veskon Test draw. Note names, keys and the spelling of staff positions are the music
// helpers' (music/note_spelling.h).
//
// Staff position p lies on the screen at y = p + 280 (the treble lines E4..F5 at y 480..560, the
// bass lines G2..A3 at y 360..440, middle C on a ledger line at y 460); note symbols and
// accidentals take the reference height y = p + 300.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "music/note_spelling.h"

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
void drawArrowAtDepth(int32_t colour, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t lineWidth, int32_t depth);
