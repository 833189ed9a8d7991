#pragma once
// The records of a lesson's tune as the ABC reader leaves them: one AbcNote per note or rest of
// "ABC-Notes.txt" (and of "ABC-Chords.txt"), and the counting grid of BeatEvents built for the
// note file. Times and lengths count 64th notes (a quarter note is 16). Also the tables the
// lesson preparation reads into and the tune's header values.

#include <array>
#include <cstdint>
#include <string>

// The first and last note of the arc (tie or slur) that covers a note, by nesting level.
struct ArcSpan {
  int32_t ArcStart;
  int32_t ArcEnd;
};

struct AbcNote {
  int32_t BarKind;         // bar line read just before the note, 0 none, 1..10
  double StartTime;        // start in 64ths from the first note
  int32_t BarSpace;        // sum of the bar-line spaces read just before the note
  int32_t BarSpaceTotal;   // running total of bar-line space up to this note
  int32_t FirstBeatEvent;  // index of the note's first BeatEvent (0 in the chord table)
  int32_t Length;          // length in 64ths
  int32_t StaffPosition;   // written position: A1 = 20, C4 = 180, A4 = 230
  int32_t PitchPosition;   // StaffPosition moved by the accidental
  int32_t Pitch;           // note index 0..74 (A1 = 0, C4 = 27, A4 = 36)
  double BandLow;
  double BandHigh;
  char Letter;      // 'a'..'g' or 'A'..'G' as written, 'r' a rest
  char Accidental;  // '^', '_', '=' or ' '
  char Decoration;  // '.', 'M', 'L', 'R', 'H', '~', 'T', 'u', 'v' or ' '
  char CountLabel;  // counting label of the note's first beat event, 'Z' none
  int32_t LedgerLines;
  int32_t LedgerBase;
  std::string ChordSymbol;  // at most 255 characters
  int32_t ChordCode;        // 160..279 or 0
  std::string Syllable;     // at most 255 characters
  int32_t ArcRole;          // 0 none, 1 an arc starts, 2 inside, 3 an arc ends
  std::array<ArcSpan, 3> Arcs;
  int32_t ArcBalance;  // +1 per arc starting here, -1 per arc ending here
  int32_t TieMark;     // 0 none, 1 tie start, 2 tie middle, 3 tie end
  int32_t BeamRole;    // 0 unbeamed, 1 first, 3 inside, 7 last; 2, 4, 5, 6, 8 for short notes
  int32_t BeamFirst;
  int32_t BeamLast;
  int32_t BeamTop;
  int32_t TupletSize;  // p of a tuplet mark, on the tuplet's first note
  int32_t TupletRole;  // 0 none, 1 first, 2 inside, 3 last
};

struct BeatEvent {
  int32_t Note;  // the note the event belongs to
  int32_t Kind;  // 1 beat, 2 half beat, 3 first quarter, 4 third quarter, 5/6 tuplet notes 2/3
  char Label;    // '1'..'9', '+', 'e', 'a', 't', 'l'
  int32_t BeatNumber;
  uint8_t InTuplet;
  uint8_t SoundingOnset;  // the note's first event when the note starts a sound
  double Time;            // 64ths
  int32_t TimeMs;
  int32_t GapMs;
  int32_t Played;
  int32_t BarSpaceTotal;
  uint8_t BarFlag;  // on a note's first event: a bar line stands before the note
  int32_t BarSpace;
};

// A file holds at most 5010 notes and rests; the record after the last note is the end record.
inline constexpr int32_t AbcNoteTableSize = 5011;
inline constexpr int32_t AbcNoteLimit = AbcNoteTableSize - 1;
// Beat events 0..20043: at most 20043 counted events and the one prepared after them.
inline constexpr int32_t BeatEventTableSize = 20044;

using AbcNoteTable = std::array<AbcNote, AbcNoteTableSize>;
using BeatEventTable = std::array<BeatEvent, BeatEventTableSize>;

// The lesson's tune as the preparation reads it.
extern AbcNoteTable AbcNotes;
extern int32_t AbcNoteCount;
extern AbcNoteTable AbcChords;  // its count is ExerciseChordCount
extern BeatEventTable BeatEvents;
extern int32_t BeatEventCount;

// The tune's header values (Tempo is the exercise option global of lesson_settings.h).
extern int32_t KeySignature;  // key index 0..14
extern int32_t KeyIsMinor;    // 1 or 0
extern int32_t MeterNumerator;
extern int32_t MeterDenominator;
extern int32_t PickupOffset;  // 64ths missing from an incomplete first bar
extern std::string TuneTitle;
extern std::string TuneComposer;
extern std::string TuneLyricist;

// Sets a record to the values of a record not yet read: a quarter-note rest (Length 16, Letter
// 'r', positions and pitch 24, bands 24.0, CountLabel 'Z', blank accidental and decoration,
// LedgerBase 24, everything else 0 or empty).
void resetAbcNote(AbcNote& note);
