/*
 * Holds the tune's shared tables and header values, all zero or empty until the ABC reader and the
 * lesson preparation fill them. Also gives a record the values it carries before any note is read
 * into it.
 */
#include "music/abc_records.h"

AbcNoteTable AbcNotes {};
int32_t AbcNoteCount = 0;
AbcNoteTable AbcChords {};
BeatEventTable BeatEvents {};
int32_t BeatEventCount = 0;

int32_t KeySignature = 0;
int32_t KeyIsMinor = 0;
int32_t MeterNumerator = 0;
int32_t MeterDenominator = 0;
int32_t PickupOffset = 0;
std::string TuneTitle;
std::string TuneComposer;
std::string TuneLyricist;

void resetAbcNote(AbcNote& note) {
  note.BarKind = 0;
  note.StartTime = 0.0;
  note.BarSpace = 0;
  note.BarSpaceTotal = 0;
  note.FirstBeatEvent = 0;
  // Lengths count 64ths, so 16 makes the unread record a quarter-note rest.
  note.Length = 16;
  note.StaffPosition = 24;
  note.PitchPosition = 24;
  note.Pitch = 24;
  note.BandLow = 24.0;
  note.BandHigh = 24.0;
  note.Letter = 'r';
  note.Accidental = ' ';
  note.Decoration = ' ';
  note.CountLabel = 'Z';
  note.LedgerLines = 0;
  note.LedgerBase = 24;
  note.ChordSymbol.clear();
  note.ChordCode = 0;
  note.Syllable.clear();
  note.ArcRole = 0;
  note.Arcs = {};
  note.ArcBalance = 0;
  note.TieMark = 0;
  note.BeamRole = 0;
  note.BeamFirst = 0;
  note.BeamLast = 0;
  note.BeamTop = 0;
  note.TupletSize = 0;
  note.TupletRole = 0;
}
