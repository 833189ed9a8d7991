#pragma once
// The ABC notation reader: reads a lesson's tune ("ABC-Notes.txt") or its chords
// ("ABC-Chords.txt"), a small subset of ABC notation, into a table of AbcNote records, one per
// note or rest, with the tune's header values; then completes the table and, for the tune,
// builds its beat events (tune_timing.h).
//
// Lesson files are written by hand: whatever a file holds, the reader either reads it or ends the
// program with a fatal stop (hint 0) whose log line names the file. Its stop numbers:
//   3501  a note begins while the record being filled already has a decoration
//   3502  no file name
//   3503  the file cannot be opened or read
//   3504  the file holds no note or rest
//   3505  a line (continuation lines joined) longer than 1000 characters
//   3506  more than 5010 notes and rests
//   3507  lyric syllables beyond the last record of the table
//   3508  more than 20,043 beat events
//   3509  a slur end ')' before the first note
//   3510  a tuplet mark with fewer notes after it than its size
//   3511  a meter that cannot be counted: numerator 0, or denominator 0 or 32 and more (tune);
//         denominator 0 (chords)
//   3512  a note length while the unit note length is 1/0 ("L:1/0", "L:")
//   3513  no tempo above 0 after the tune ("Q:" missing or 0), or a "Q:" note value of 0
//   3514  a note longer than 65,536 64ths (1024 whole notes)

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "music/abc_records.h"

// Bar-line space by bar kind 0..14: 0 for kind 0, 307 for the others.
extern const std::array<int32_t, 15> AbcBarSpace;
// Running total of bar-line space while one file is read.
extern int32_t AbcBarSpaceTotal;
// True only while readAbcChords runs.
extern bool ReadingAbcChords;

// The longest note the reader accepts, in 64ths.
inline constexpr int32_t AbcLengthLimit = 65536;

// Where one reading of a tune puts its results. Outputs that a file does not mention keep their
// values, except count, beat count and pickup (always set) and the meter denominator (4 before the
// first line).
struct AbcTuneOutputs {
  AbcNoteTable* notes;
  int32_t* count;
  BeatEventTable* beats;  // none for the chord file
  int32_t* beatCount;
  int32_t* key;
  int32_t* keyIsMinor;
  int32_t* meterNumerator;
  int32_t* meterDenominator;
  int32_t* tempo;
  int32_t* pickup;
  std::string* title;
  std::string* composer;
  std::string* lyricist;
};

// The lesson's own tables and header values: AbcNotes, AbcNoteCount, BeatEvents,
// BeatEventCount, KeySignature, KeyIsMinor, MeterNumerator, MeterDenominator, Tempo,
// PickupOffset, TuneTitle, TuneComposer, TuneLyricist.
AbcTuneOutputs lessonTuneOutputs();

// Reads a tune file into the outputs, completes its notes and builds its beat events. Returns
// true whenever it returns; every failure is a fatal stop.
bool readAbcTune(const std::string& fileName, const AbcTuneOutputs& outputs);

// Reads a chord file into a table of its own; the header fields of the chord file act on its own
// reading only, and no beat events are built.
bool readAbcChords(const std::string& fileName, AbcNoteTable& chords, int32_t& count);

// The same readers on a text in memory (the name only appears in a stop's log line).
bool readAbcTuneText(std::string_view text, const std::string& fileName, const AbcTuneOutputs& outputs);
bool readAbcChordsText(std::string_view text, const std::string& fileName, AbcNoteTable& chords, int32_t& count);

// The key index 0..14 of a key name ("C", "Am", "F#", "Bbm" ...), compared exactly. A match sets
// the seven letter accidentals (A..G: +1 sharp, -1 flat, 0 natural); no match gives 0 and leaves
// them. keyIsMinor becomes 1 when the name ends in 'm', else 0.
int32_t keyFromName(std::string_view name, std::array<int32_t, 7>& letterAccidentals, int32_t& keyIsMinor);
