#pragma once
// Note names and keys, and where a note is written on the staff: the naming of notes that the
// whole program shares (the name of a note index in a key, parsing a note name, the tonic of a
// key) and the spelling of staff positions in a key.
//
// Note index: 0..74, semitones upward from A1 (3 = C2, 27 = C4, 36 = A4, 74 = B7).
// Key index: 0..14 as a tune's key field gives it: 0 C/Am, 1 D/Bm, 2 Db/Bbm, 3 E/C#m, 4 Eb/Cm,
// 5 F/Dm, 6 G/Em, 7 Gb/Ebm, 8 A/F#m, 9 Ab/Fm, 10 B/G#m, 11 Bb/Gm, 12 C#/A#m, 13 Cb/Abm, 14 F#/D#m.
// Staff position: 10 per natural step, A1 = 20, C4 = 180 (music/staff_positions.h converts);
// even positions are naturals, odd ones black keys. Accidentals are the characters '^' sharp,
// '_' flat, '=' natural and ' ' none.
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
