#pragma once
// Texts under the notes of a tune: fixed-do syllables and the labels of the note-text option.

#include <cstdint>
#include <string>

// Which text noteLabel makes, 0..5 (NoteTextNames): 0 lyrics, 1 pitch name in the key, 2
// fixed-do syllable, 3 scale degree, 4 movable-do syllable, 5 half steps from the previous note.
extern int32_t NoteTextMode;

// Writes the fixed-do syllable of the pitch class of note index n ("Do" for C), with the flat
// forms of the black keys ("Ra", "Me", "Se", "Le", "Te") when flat is set, else the sharp forms
// ("Di", "Ri", "Fi", "Si", "Li"). A negative pitch class writes nothing.
void fixedDoSyllable(bool flat, int32_t n, std::string& out);

// Writes the label of note index n, tune note i (ExerciseNotes) by NoteTextMode; flat chooses the
// flat forms of chromatic names. Mode 0 writes "error!"; modes that have no text for the note
// (an unknown key, another mode) write nothing.
void noteLabel(bool flat, int32_t n, int32_t i, std::string& out);
