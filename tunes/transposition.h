#pragma once
// Moving a prepared tune by Transposition semitones, and relabelling its notes after the note
// text option changed. Both work from the copies the lesson preparation kept of the tune as it
// was first prepared (OriginalExerciseNotes, OriginalExerciseChords, OriginalKeySignature), so
// repeated changes do not add up.

#include <cstdint>

// The transposition in semitones, -12..12 (the replay options' field).
extern int32_t Transposition;

// The chord code of a saved code moved up by o semitones (0..12): codes 160..219 within their
// block, (5 o + code - 160) mod 60 + 160; codes 280..375, which have no sample, within theirs,
// (8 o + code - 280) mod 96 + 280; any other code unchanged.
int32_t transposedChordCode(int32_t savedCode, int32_t semitones);

// Rebuilds pitches, positions, bands, accidentals, syllables and labels of the notes and the
// codes and names of the chords for the current Transposition; sets FlatSpelling and
// KeySignature (0 while a transposition is in force: the transposed tune is written without a key
// signature). Rests are never moved. With Transposition 0 everything is as prepared again: the
// saved pitches, positions, accidentals, syllables, chords and key; labels of the pitch exercise
// types are made anew for the restored pitches, spelled as the notes are written.
void transposeTune();

// Label of every note := its noteLabel in the current NoteTextMode, with the flat forms in a minor
// key.
void relabelNotes();
