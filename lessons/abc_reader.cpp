#include "lessons/abc_reader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "lessons/lesson_settings.h"
#include "lessons/lesson_text_lines.h"
#include "lessons/tune_timing.h"
#include "music/chord_codes.h"
#include "music/note_staff_position.h"
#include "music/notes.h"
#include "music/staff_positions.h"

const std::array<int32_t, 15> AbcBarSpace {0, 307, 307, 307, 307, 307, 307, 307, 307, 307, 307, 307, 307, 307, 307};
int32_t AbcBarSpaceTotal = 0;
bool ReadingAbcChords = false;

AbcTuneOutputs lessonTuneOutputs() {
  return AbcTuneOutputs {&AbcNotes,   &AbcNoteCount,   &BeatEvents,       &BeatEventCount, &KeySignature,
                         &KeyIsMinor, &MeterNumerator, &MeterDenominator, &Tempo,          &PickupOffset,
                         &TuneTitle,  &TuneComposer,   &TuneLyricist};
}

namespace {

// Texts of the records and header fields hold at most 255 characters.
constexpr size_t TextLimit = 255;
// A number of more than nine digits reads as 999,999,999.
constexpr int32_t NumberLimit = 999'999'999;

// Key names and the accidentals of the letters A..G they set.
struct KeyName {
  std::string_view major;
  std::string_view minor;
  std::array<int32_t, 7> accidentals;  // A, B, C, D, E, F, G
};

constexpr std::array<KeyName, 15> KeyNames {{
    {"C", "Am", {0, 0, 0, 0, 0, 0, 0}},
    {"D", "Bm", {0, 0, 1, 0, 0, 1, 0}},
    {"Db", "Bbm", {-1, -1, 0, -1, -1, 0, -1}},
    {"E", "C#m", {0, 0, 1, 1, 0, 1, 1}},
    {"Eb", "Cm", {-1, -1, 0, 0, -1, 0, 0}},
    {"F", "Dm", {0, -1, 0, 0, 0, 0, 0}},
    {"G", "Em", {0, 0, 0, 0, 0, 1, 0}},
    {"Gb", "Ebm", {-1, -1, -1, -1, -1, 0, -1}},
    {"A", "F#m", {0, 0, 1, 0, 0, 1, 1}},
    {"Ab", "Fm", {-1, -1, 0, -1, -1, 0, 0}},
    {"B", "G#m", {1, 0, 1, 1, 0, 1, 1}},
    {"Bb", "Gm", {0, -1, 0, 0, -1, 0, 0}},
    {"C#", "A#m", {1, 1, 1, 1, 1, 1, 1}},
    {"Cb", "Abm", {-1, -1, -1, -1, -1, -1, -1}},
    {"F#", "D#m", {1, 0, 1, 1, 1, 1, 1}},
}};

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }
bool isDecoration(char c) { return std::string_view(".MLRH~Tuv").find(c) != std::string_view::npos; }
bool isNoteLetter(char c) { return (c >= 'a' && c <= 'g') || (c >= 'A' && c <= 'G'); }
char upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

int32_t saturatingAdd(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The working state of one reading.
struct AbcReading {
  const std::string* fileName;
  AbcTuneOutputs out;
  AbcNoteTable& notes;
  int32_t count = 0;  // notes completed; the record being filled is notes[count]
  int32_t unitNumerator = 1;
  int32_t unitDenominator = 1;
  char letter = 'r';  // current note letter
  int32_t octave = 0;
  std::array<int32_t, 7> letterAccidentals {};
  bool tiePending = false;
  int32_t brokenRhythm = 0;  // 0 none, 1 the next note is lengthened, 2 shortened
  int32_t countBeforeLine = 0;
  int32_t countBeforePreviousLine = 0;
  int32_t slurClosedAt = -1;  // the note a ')' last closed an arc at
  LessonLine line {};
  int64_t pos = 0;

  char at(int64_t position) const { return line.at(position); }
  char here() const { return line.at(pos); }
  AbcNote& filling() { return notes[static_cast<size_t>(count)]; }
  AbcNote& note(int32_t index) { return notes[static_cast<size_t>(index)]; }
  [[noreturn]] void stop(int32_t stopNumber) const { stopProgramForFile(0, stopNumber, *fileName); }
};

int32_t readAbcNumber(AbcReading& r) {
  int32_t value = 0;
  while (isDigit(r.here())) {
    value = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(value) * 10 + (r.here() - '0'), NumberLimit));
    ++r.pos;
  }
  return value;
}

// The group data of a beam group just closed: its last note is the one before the record being
// filled.
void finishBeamGroup(AbcReading& r) {
  const int32_t last = r.count - 1;
  int32_t first = r.count - 2;
  while (first > 0 && r.note(first).BeamRole != 1) --first;
  first = std::max(first, 0);
  int32_t top = first;
  const int32_t lastPosition = r.note(last).StaffPosition;
  for (int32_t m = first; m <= last; ++m) {
    const int32_t position = r.note(m).StaffPosition;
    const int32_t topPosition = r.note(top).StaffPosition;
    if (position > topPosition || (position == topPosition && position > lastPosition)) top = m;
  }
  for (int32_t m = last; m >= 0; --m) {
    AbcNote& member = r.note(m);
    member.BeamFirst = first;
    member.BeamLast = last;
    member.BeamTop = top;
    if (member.BeamRole == 1) break;
  }
}

// Closes the beam group of the record before the one being filled.
void closePreviousBeam(AbcReading& r) {
  AbcNote& previous = r.note(r.count - 1);
  if (previous.BeamRole == 3) {
    previous.BeamRole = 7;
    finishBeamGroup(r);
  } else if (previous.BeamRole == 1) {
    previous.BeamRole = 0;
  }
}

void skipAbcBlanks(AbcReading& r) {
  if (!isBlank(r.here())) return;
  r.filling().BeamRole = 0;
  if (r.count >= 1) closePreviousBeam(r);
  while (r.pos < LessonLineBufferSize && isBlank(r.here())) ++r.pos;
}

// Closes the arc that ends at note e, walking back from `start` for its opening note.
void closeArc(AbcReading& r, int32_t start, int32_t e) {
  int32_t pendingEnds = 0;
  int32_t level = 0;
  int32_t opening = 0;
  for (int32_t m = start; m >= 0; --m) {
    const int32_t role = r.note(m).ArcRole;
    if (role == 3) {
      ++pendingEnds;
      level = 1;
    } else if (role == 1) {
      if (pendingEnds > 0) {
        --pendingEnds;
      } else {
        opening = m;
        break;
      }
    }
  }
  for (int32_t m = opening; m <= e; ++m) {
    AbcNote& covered = r.note(m);
    covered.Arcs[static_cast<size_t>(level)] = ArcSpan {opening, e};
    if (m > opening && m < e && covered.ArcRole == 0) covered.ArcRole = 2;
  }
}

// The rest of a header line from the position; when it is empty, the one character after it
// (the line end).
std::string restOfLine(const AbcReading& r) {
  std::string text;
  if (r.pos >= r.line.count) {
    text.push_back(r.here());
    return text;
  }
  for (int64_t p = r.pos; p < r.line.count && text.size() < TextLimit; ++p) text.push_back(r.at(p));
  return text;
}

int32_t roundedTempo(double value) {
  const double rounded = std::nearbyint(value);
  if (!(rounded < static_cast<double>(std::numeric_limits<int32_t>::max()))) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(rounded);
}

void readTempoField(AbcReading& r) {
  int32_t tempo = readAbcNumber(r);
  if (r.here() == '/') {
    ++r.pos;
    const int32_t noteValue = readAbcNumber(r);
    skipAbcBlanks(r);
    ++r.pos;  // '='
    skipAbcBlanks(r);
    tempo = readAbcNumber(r);
    if (tempo != 0) {
      if (noteValue == 0) r.stop(3513);
      tempo = roundedTempo(4.0 / noteValue * tempo);
    }
  } else if (r.unitDenominator != 0) {
    tempo = roundedTempo(4.0 / r.unitDenominator * tempo);
  }
  *r.out.tempo = tempo;
}

// Numerator and denominator of an "M:" or "L:" field: "C" (or "c") is 4/4.
void readFraction(AbcReading& r, int32_t& numerator, int32_t& denominator) {
  if (r.here() == 'c' || r.here() == 'C') {
    numerator = 4;
    denominator = 4;
    return;
  }
  numerator = readAbcNumber(r);
  ++r.pos;
  denominator = readAbcNumber(r);
}

void clearSyllable(AbcReading& r, int32_t k) {
  if (k >= 0 && k < AbcNoteTableSize) r.note(k).Syllable.clear();
}

void appendToSyllable(AbcReading& r, int32_t k, char c) {
  if (k >= AbcNoteTableSize) r.stop(3507);
  std::string& syllable = r.note(k).Syllable;
  if (syllable.size() < TextLimit) syllable.push_back(c);
}

// A "w:" line: its syllables go onto the notes of the line before.
void readLyrics(AbcReading& r) {
  int32_t k = r.countBeforePreviousLine;
  clearSyllable(r, k);
  while (r.pos < r.line.count) {
    while (k < r.countBeforeLine && r.note(k).Letter == 'r') {
      clearSyllable(r, k);
      ++k;
      clearSyllable(r, k);
    }
    skipAbcBlanks(r);
    const char c = r.here();
    if (c == '*' || c == '_') {
      ++r.pos;
      appendToSyllable(r, k, c == '*' ? ' ' : '_');
      ++k;
      clearSyllable(r, k);
    } else if (c == '-' || c == '|') {
      ++r.pos;
    } else {
      // A word: up to a blank, '-', '_', '|', '*', a backslash or the line end.
      while (r.pos < r.line.count) {
        const char w = r.here();
        if (w == '\\') {
          ++r.pos;
          if (r.here() == '-') {
            appendToSyllable(r, k, '-');
            ++r.pos;
            continue;
          }
          break;  // a backslash not before '-' ends the syllable and is passed over
        }
        if (isBlank(w) || w == '_' || w == '|' || w == '*') break;
        appendToSyllable(r, k, w == '~' ? ' ' : w);
        ++r.pos;
        if (w == '-') break;
      }
      ++k;
      clearSyllable(r, k);
      skipAbcBlanks(r);
    }
  }
}

void parseHeaderField(AbcReading& r) {
  const char field = r.here();
  r.pos += 2;
  skipAbcBlanks(r);
  switch (field) {
    case 'T': *r.out.title = restOfLine(r); break;
    case 'C': *r.out.composer = restOfLine(r); break;
    case 'S': *r.out.lyricist = restOfLine(r); break;
    case 'K': {
      std::string name;
      for (const char c : restOfLine(r)) {
        if ((c >= '1' && c <= 'y') || c == '#') name.push_back(c);
      }
      *r.out.key = keyFromName(name, r.letterAccidentals, *r.out.keyIsMinor);
      break;
    }
    case 'M': readFraction(r, *r.out.meterNumerator, *r.out.meterDenominator); break;
    case 'L': readFraction(r, r.unitNumerator, r.unitDenominator); break;
    case 'Q': readTempoField(r); break;
    case 'w': readLyrics(r); break;
    default: break;
  }
}

// Bar lines and the forms of '[' , ']' and ':' around them.
void applyBarKind(AbcReading& r, int32_t kind) {
  AbcNote& record = r.filling();
  record.BarKind = kind;
  const int32_t space = AbcBarSpace[static_cast<size_t>(kind)];
  record.BarSpace = saturatingAdd(record.BarSpace, space);
  AbcBarSpaceTotal = saturatingAdd(AbcBarSpaceTotal, space);
  record.BarSpaceTotal = AbcBarSpaceTotal;
}

void parseBarLine(AbcReading& r) {
  const char c = r.here();
  const char next = r.at(r.pos + 1);
  if (c == '|') {
    if (next == '|') {
      applyBarKind(r, 2);
      r.pos += 2;
      if (r.here() == ':') {
        applyBarKind(r, 5);
        ++r.pos;
      }
    } else if (next == ':') {
      applyBarKind(r, 3);
      r.pos += 2;
      if (r.here() == ':') {
        applyBarKind(r, 4);
        ++r.pos;
      }
    } else if (next == ']') {
      applyBarKind(r, 6);
      r.pos += 2;
      if (r.here() == ':') {
        applyBarKind(r, 7);
        ++r.pos;
      }
    } else {
      applyBarKind(r, 1);
      ++r.pos;
    }
  } else if (c == ']') {
    if (next == '|') applyBarKind(r, 6);
    r.pos += next == '|' ? 2 : 1;
  } else if (c == '[') {
    if (next == '|') applyBarKind(r, 10);
    r.pos += next == '|' ? 2 : 1;
  } else if (next == ':') {
    applyBarKind(r, 8);
    r.pos += 2;
  } else if (next == '|') {
    applyBarKind(r, 9);
    r.pos += 2;
  } else {
    applyBarKind(r, 0);
    ++r.pos;
  }
}

int32_t letterIndex(char letter) { return upper(letter) - 'A'; }  // A 0 .. G 6

// A sharp raises B and E by a whole natural step (to C and F), other letters by half of one; a
// flat lowers C and F by a whole step, other letters by half of one.
int32_t accidentalShift(char letter, int32_t sign) {
  const char name = upper(letter);
  if (sign > 0) return name == 'B' || name == 'E' ? 10 : 5;
  if (sign < 0) return name == 'C' || name == 'F' ? -10 : -5;
  return 0;
}

// The length of a note in 64ths from the digits and slashes after it and the broken rhythm.
int32_t readNoteLength(AbcReading& r) {
  int32_t multiplier = readAbcNumber(r);
  if (multiplier == 0) multiplier = 1;
  int64_t divisor = 1;
  if (r.here() == '/') {
    ++r.pos;
    divisor = readAbcNumber(r);
    if (divisor == 0) {
      // One '/' halves, '//' quarters: every further '/' doubles the divisor.
      divisor = 2;
      while (r.here() == '/') {
        ++r.pos;
        divisor = std::min<int64_t>(divisor * 2, int64_t {1} << 40);
      }
    }
  }
  if (r.unitDenominator == 0) r.stop(3512);
  const int64_t base = (64 / r.unitDenominator) * static_cast<int64_t>(multiplier) / divisor;
  int64_t length = base;
  int32_t nextState = 0;
  if (r.here() == '>') {
    ++r.pos;
    length = base + base / 2;
    nextState = 2;
  } else if (r.here() == '<') {
    ++r.pos;
    length = base / 2;
    nextState = 1;
  }
  if (r.brokenRhythm == 1) length = length + length / 2;
  if (r.brokenRhythm == 2) length = length / 2;
  r.brokenRhythm = nextState;
  if (length > AbcLengthLimit) r.stop(3514);
  return static_cast<int32_t>(length);
}

void parseNote(AbcReading& r) {
  if (r.count >= AbcNoteLimit) r.stop(3506);
  AbcNote& record = r.filling();
  if (record.Decoration != ' ') r.stop(3501);
  if (r.tiePending) {
    record.ArcRole = 3;
    closeArc(r, r.count - 1, r.count);
    --record.ArcBalance;
    r.tiePending = false;
  }
  while (isDecoration(r.here())) {
    record.Decoration = r.here();
    ++r.pos;
  }
  const char accidental = r.here();
  if (accidental == '=' || accidental == '^' || accidental == '_') {
    record.Accidental = accidental;
    ++r.pos;
  }

  // The letter and its octave marks give the written staff position.
  const char c = r.here();
  if (isNoteLetter(c)) {
    r.letter = c;
    r.octave = c >= 'a' ? 1 : 0;
    ++r.pos;
    while (r.here() == '\'' || r.here() == ',') {
      r.octave += r.here() == '\'' ? 1 : -1;
      ++r.pos;
    }
    const int32_t k = upper(c) - 'A';
    const int32_t octaveBase = k <= 1 ? r.octave + 3 : r.octave + 2;
    record.StaffPosition = octaveBase * 70 + k * 10 + 20;
  } else if (c == 'z' || c == 'x') {
    record.StaffPosition = r.count == 0 ? 220 : r.note(r.count - 1).StaffPosition;
    r.letter = 'r';
    r.octave = 0;
    ++r.pos;
  }
  const bool rest = r.letter == 'r';

  // The user's tessitura moves the tune down by two octaves (low) or one (medium).
  if (CurrentTessitura == 1) record.StaffPosition -= 140;
  if (CurrentTessitura == 2) record.StaffPosition -= 70;
  if (rest && CurrentTessitura >= 1 && CurrentTessitura <= 3) {
    record.StaffPosition = record.StaffPosition >= 180 ? 220 : 100;
  }
  ledgerLinesOf(record.StaffPosition, record.LedgerLines, record.LedgerBase);

  if (record.Accidental == '=') {
    record.PitchPosition = record.StaffPosition;
  } else if (record.Accidental == '^') {
    record.PitchPosition = record.StaffPosition + accidentalShift(r.letter, 1);
  } else if (record.Accidental == '_') {
    record.PitchPosition = record.StaffPosition + accidentalShift(r.letter, -1);
  } else if (!rest && letterIndex(r.letter) >= 0 && letterIndex(r.letter) < 7) {
    const int32_t keySign = r.letterAccidentals[static_cast<size_t>(letterIndex(r.letter))];
    record.PitchPosition = record.StaffPosition + accidentalShift(r.letter, keySign);
  } else {
    record.PitchPosition = record.StaffPosition;
  }
  // Notes beyond the 75 note indices (a tune moved below A1 by the tessitura, or written above
  // B7) sound at the nearest end of the range.
  record.Pitch = std::clamp(semitoneOfStaffPosition(record.PitchPosition), 0, NoteCount - 1);
  record.Letter = r.letter;

  record.Length = readNoteLength(r);

  // Notes of an eighth and shorter are beamed until a blank or a longer note.
  if (record.Length <= 12) {
    if (r.count == 0 || r.note(r.count - 1).BeamRole == 0 || r.note(r.count - 1).BeamRole == 7) {
      record.BeamRole = 1;
      record.BeamFirst = r.count;
    } else {
      record.BeamRole = 3;
      int32_t first = r.count - 1;
      while (first > 0 && r.note(first).BeamRole != 1) --first;
      record.BeamFirst = first;
    }
  } else {
    record.BeamRole = 0;
    if (r.count > 1) closePreviousBeam(r);
  }

  if (r.here() == '-') {
    ++r.pos;
    r.tiePending = true;
    if (record.ArcRole == 3) {
      record.ArcRole = 2;
    } else {
      ++record.ArcBalance;
      record.ArcRole = 1;
    }
  }
  ++r.count;
}

void parseChordSymbol(AbcReading& r) {
  ++r.pos;
  std::string symbol;
  while (r.pos < r.line.count && r.here() != '"') {
    if (symbol.size() < TextLimit) symbol.push_back(r.here());
    ++r.pos;
  }
  if (r.here() == '"') ++r.pos;
  const int32_t code = chordCodeOf(symbol);
  AbcNote& record = r.filling();
  record.ChordSymbol = symbol;
  record.ChordCode = code <= 279 ? code : 0;
}

void parseAbcBodyItem(AbcReading& r) {
  r.filling().BarSpaceTotal = AbcBarSpaceTotal;
  const char c = r.here();
  if (isNoteLetter(c) || c == 'z' || c == 'x' || c == '^' || c == '_' || c == '=' || isDecoration(c)) {
    parseNote(r);
  } else if (isBlank(c)) {
    skipAbcBlanks(r);
  } else if (c == '"') {
    parseChordSymbol(r);
  } else if (c == '(') {
    const char next = r.at(r.pos + 1);
    AbcNote& record = r.filling();
    if (next >= '2' && next <= '9') {
      record.TupletSize = next - '0';
      r.pos += 2;
    } else {
      record.ArcBalance = std::min(record.ArcBalance + 1, AbcNoteTableSize);
      record.ArcRole = 1;
      ++r.pos;
    }
  } else if (c == ')') {
    if (r.count == 0) r.stop(3509);
    AbcNote& previous = r.note(r.count - 1);
    previous.ArcRole = 3;
    // Closing the same note again finds the same arc: the walk reads only the notes before it,
    // which nothing has changed since. Skipping it keeps a file of many ')' from taking minutes.
    if (r.slurClosedAt != r.count - 1) closeArc(r, r.count - 2, r.count - 1);
    r.slurClosedAt = r.count - 1;
    previous.ArcBalance = std::max(previous.ArcBalance - 1, -AbcNoteTableSize);
    ++r.pos;
  } else if (c == '|' || c == ':' || c == '[' || c == ']') {
    parseBarLine(r);
  } else {
    ++r.pos;
  }
}

bool isHeaderLetter(char c) { return (c >= 'A' && c <= 'I') || (c >= 'K' && c <= 'X') || c == 'w' || c == 'Z'; }

void parseAbcLine(AbcReading& r) {
  if (r.line.count == 0) return;
  r.pos = 0;
  skipAbcBlanks(r);
  const char c = r.here();
  if (c == '%') return;
  if (isHeaderLetter(c) && r.at(r.pos + 1) == ':') {
    parseHeaderField(r);
    return;
  }
  r.brokenRhythm = 0;
  while (r.pos < r.line.count) parseAbcBodyItem(r);
}

bool readAbc(LessonTextSource source, const std::string& fileName, const AbcTuneOutputs& outputs, bool chords) {
  AbcReading r {&fileName, outputs, *outputs.notes};
  AbcBarSpaceTotal = 0;
  for (AbcNote& note : r.notes) resetAbcNote(note);
  *outputs.meterDenominator = 4;

  JoinedLineReader lines {source, true};  // every line end reads as CR LF
  for (;;) {
    const JoinedLine result = readJoinedLine(lines, r.line);
    if (result == JoinedLine::EndOfFile) break;
    if (result == JoinedLine::ReadError) r.stop(3503);
    if (result == JoinedLine::TooLong) r.stop(3505);
    r.countBeforeLine = r.count;
    parseAbcLine(r);
    r.countBeforePreviousLine = r.countBeforeLine;
  }
  if (r.count < 1) r.stop(3504);
  if (!chords && *outputs.tempo <= 0) r.stop(3513);
  *outputs.count = r.count;
  completeAbcTune(r.notes, r.count, *outputs.meterNumerator, *outputs.meterDenominator, *outputs.pickup,
                  chords ? nullptr : outputs.beats, outputs.beatCount, fileName);
  return true;
}

bool readAbcFile(const std::string& fileName, const AbcTuneOutputs& outputs, bool chords) {
  const LessonFile file = openLessonFile(fileName, 3502, 3503);
  return readAbc(lessonFileSource(file.get()), fileName, outputs, chords);
}

// The outputs of a chord reading: the table and count, and private places for everything else.
struct ChordReadingPlaces {
  int32_t beatCount = 0;
  int32_t key = 0;
  int32_t keyIsMinor = 0;
  int32_t meterNumerator = 0;
  int32_t meterDenominator = 4;
  int32_t tempo = 0;
  int32_t pickup = 0;
  std::string title;
  std::string composer;
  std::string lyricist;

  AbcTuneOutputs outputs(AbcNoteTable& chords, int32_t& count) {
    return AbcTuneOutputs {&chords,           &count, nullptr, &beatCount, &key,      &keyIsMinor, &meterNumerator,
                           &meterDenominator, &tempo, &pickup, &title,     &composer, &lyricist};
  }
};

// Sets ReadingAbcChords for the time of one chord reading.
struct ChordReadingFlag {
  ChordReadingFlag() { ReadingAbcChords = true; }
  ~ChordReadingFlag() { ReadingAbcChords = false; }
  ChordReadingFlag(const ChordReadingFlag&) = delete;
  ChordReadingFlag& operator=(const ChordReadingFlag&) = delete;
};

}  // namespace

int32_t keyFromName(std::string_view name, std::array<int32_t, 7>& letterAccidentals, int32_t& keyIsMinor) {
  keyIsMinor = !name.empty() && name.back() == 'm' ? 1 : 0;
  for (size_t key = 0; key < KeyNames.size(); ++key) {
    if (name == KeyNames[key].major || name == KeyNames[key].minor) {
      letterAccidentals = KeyNames[key].accidentals;
      return static_cast<int32_t>(key);
    }
  }
  return 0;
}

bool readAbcTune(const std::string& fileName, const AbcTuneOutputs& outputs) {
  return readAbcFile(fileName, outputs, false);
}

bool readAbcTuneText(std::string_view text, const std::string& fileName, const AbcTuneOutputs& outputs) {
  return readAbc(lessonTextSource(text), fileName, outputs, false);
}

bool readAbcChords(const std::string& fileName, AbcNoteTable& chords, int32_t& count) {
  const ChordReadingFlag flag;
  ChordReadingPlaces places;
  return readAbcFile(fileName, places.outputs(chords, count), true);
}

bool readAbcChordsText(std::string_view text, const std::string& fileName, AbcNoteTable& chords, int32_t& count) {
  const ChordReadingFlag flag;
  ChordReadingPlaces places;
  return readAbc(lessonTextSource(text), fileName, places.outputs(chords, count), true);
}
