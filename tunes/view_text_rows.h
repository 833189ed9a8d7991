#pragma once
// The text rows of the performance view, written note by note 10 pixels right of each note's x
// in the ordinary font and coloured by phase (done blue, current green, upcoming black):
//   y 295  the syllables (lyrics, or the fixed-do syllable of a moved note, underlined when the
//          exercise moved it down);
//   y 282  the counting hints: the beats and the note starts of the beat events;
//   y 265  the note labels of the chosen note-text mode ("^" raised to 271), or, in mode 0, the
//          part bands that shade y 255..280 before and after the current part;
//   y 580  the chord names;  y 590  the accent ">" of accented chords.

#include <cstdint>
#include <string_view>

#include "tunes/view_drawing.h"

// A label split for drawing: the text at (x + 10, 265) and a raised "^" at (x + caretOffset, 271)
// when `raised`.
struct LabelParts {
  std::string_view text;
  bool raised;
  int32_t caretOffset;
};
LabelParts splitLabel(std::string_view label);

void noteSyllablesList(int32_t k, ViewDrawList& list);
void noteLabelsList(int32_t k, ViewDrawList& list);
void chordNamesList(int32_t k, ViewDrawList& list);
void chordAccentsList(int32_t k, ViewDrawList& list);
void countingHintsList(ViewDrawList& list);
void partBandsList(ViewDrawList& list);

// The drawing routines: k is NextMelodyNote for the note rows and NextChord for the chord rows;
// the counting hints' argument is not used. The counting hints are shown while
// ShowCountingHints is set.
void drawNoteSyllables(int32_t melodyNote);
void drawNoteLabels(int32_t melodyNote);
void drawChordNames(int32_t chordIndex);
void drawChordAccents(int32_t chordIndex);
void drawCountingHints(int32_t melodyNote);
void drawPartBands();
