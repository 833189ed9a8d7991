#include "music/note_spelling.h"

#include "frame/fatal_stop.h"
#include "music/note_staff_position.h"
#include "music/notes.h"

std::array<int32_t, 7> LetterKeyAccidentals {};
bool StaffNoteFlatSpelling = false;

namespace {

constexpr int32_t StopBadLetter = 18019;
constexpr int32_t StopBadOctave = 18020;
constexpr int32_t StopIndexOutOfRange = 18021;

// How the families of keys spell the notes.
enum class Spelling { Sharps, Flats, FlatsCFlat, FlatsCFlatFFlat, SharpsESharp, SharpsESharpBSharp };

Spelling spellingOfKey(int32_t key) {
  switch (key) {
    case 7: return Spelling::FlatsCFlat;           // G flat: B written C flat
    case 13: return Spelling::FlatsCFlatFFlat;     // C flat: also E written F flat
    case 14: return Spelling::SharpsESharp;        // F sharp: F written E sharp
    case 12: return Spelling::SharpsESharpBSharp;  // C sharp: also C written B sharp
    default: return isFlatKey(key) ? Spelling::Flats : Spelling::Sharps;
  }
}

// The name of a note in one family of keys.
std::string spelledName(Spelling spelling, int32_t note) {
  const std::string_view sharpName = NoteNames[static_cast<size_t>(note)];
  const char letter = sharpName[0];
  const char octave = sharpName.back();
  const bool black = sharpName.size() == 3;
  const bool flats =
      spelling == Spelling::Flats || spelling == Spelling::FlatsCFlat || spelling == Spelling::FlatsCFlatFFlat;
  if (black) {
    if (!flats) return std::string(sharpName);
    const char above = letter == 'G' ? 'A' : static_cast<char>(letter + 1);
    return {above, 'b', octave};
  }
  if (letter == 'B' && (spelling == Spelling::FlatsCFlat || spelling == Spelling::FlatsCFlatFFlat)) {
    return {'C', 'b', octave};
  }
  if (letter == 'E' && spelling == Spelling::FlatsCFlatFFlat) return {'F', 'b', octave};
  if (letter == 'F' && (spelling == Spelling::SharpsESharp || spelling == Spelling::SharpsESharpBSharp)) {
    return {'E', '#', octave};
  }
  // The B below C carries the octave digit of the B.
  if (letter == 'C' && spelling == Spelling::SharpsESharpBSharp) return {'B', '#', static_cast<char>(octave - 1)};
  return std::string(sharpName);
}

// Tonics of the keys in semitones from A.
constexpr std::array<int32_t, KeyCount> MajorTonics {3, 5, 4, 7, 6, 8, 10, 9, 0, 11, 2, 1, 4, 14, 9};
constexpr std::array<int32_t, KeyCount> MinorTonics {0, 2, 1, 4, 3, 5, 7, 6, 9, 8, 11, 10, 1, 11, 6};

// Semitones above A of the letters A..G within their octave.
constexpr std::array<int32_t, 7> LetterOffsets {0, 2, 3, 5, 7, 8, 10};

int32_t letterAccidental(char letter) { return LetterKeyAccidentals[static_cast<size_t>(letter - 'A')]; }

}  // namespace

bool isFlatKey(int32_t key) {
  return key == 2 || key == 4 || key == 5 || key == 7 || key == 9 || key == 11 || key == 13;
}

int32_t parseNoteName(std::string_view text) {
  const char letter = text.empty() ? '\0' : text[0];
  if (letter < 'A' || letter > 'G') stopProgram(0, StopBadLetter);
  const int32_t offset = LetterOffsets[static_cast<size_t>(letter - 'A')];
  const char sign = text.size() > 1 ? text[1] : '\0';
  const bool signed_ = sign == '#' || sign == 'b';
  const size_t digitAt = signed_ ? 2 : 1;
  const int32_t octave = text.size() > digitAt ? text[digitAt] - '0' : -1;
  if (octave < 1 || octave > 7) stopProgram(0, StopBadOctave);
  // The octave digit changes at C: A and B belong to the octave below the C of the same digit.
  int32_t index = offset + (octave - (letter <= 'B' ? 1 : 2)) * 12;
  if (sign == '#') ++index;
  if (sign == 'b') --index;
  if (index < 0 || index >= NoteCount) stopProgram(0, StopIndexOutOfRange);
  return index;
}

void noteNameInKey(int32_t key, int32_t note, std::string& text) {
  if (key < 0 || key >= KeyCount) return;
  if (note < 0 || note >= NoteCount) {
    text.clear();
    return;
  }
  text = spelledName(spellingOfKey(key), note);
}

int32_t keyTonicOffset(bool minor, int32_t key) {
  if (key < 0 || key >= KeyCount) return 0;
  return (minor ? MinorTonics : MajorTonics)[static_cast<size_t>(key)];
}

int32_t spellStaffPosition(int32_t position, int32_t key, char& accidental) {
  if (position % 2 == 0) {
    accidental = ' ';
    return position;
  }
  if (isFlatKey(key)) {
    accidental = '_';
    return position + 5;
  }
  accidental = '^';
  return position - 5;
}

int32_t spellStaffPositionFlat(int32_t position, int32_t, char& accidental) {
  if (position % 2 == 0) {
    accidental = ' ';
    return position;
  }
  accidental = '_';
  return position + 5;
}

char letterOfStaffPosition(int32_t position) {
  const int32_t step = (position - 20) / 10;
  return static_cast<char>('A' + ((step % 7) + 7) % 7);
}

void placeStaffNote(bool allFlats, int32_t key, int32_t staffPosition, int32_t& writtenPosition, char& accidental,
                    int32_t& ledgerCount, int32_t& ledgerBase) {
  writtenPosition = allFlats ? spellStaffPositionFlat(staffPosition, key, accidental)
                             : spellStaffPosition(staffPosition, key, accidental);
  // The key signature: a letter the key alters needs no accidental of its own, an unaltered one a
  // natural sign; B, C, E and F may be written as the key's C flat, B sharp, F flat or E sharp.
  const char letter = letterOfStaffPosition(writtenPosition);
  if (letter == 'B' && letterAccidental('C') == -1 && accidental != '_') {
    writtenPosition += 10;
    accidental = ' ';
  } else if (letter == 'C' && letterAccidental('B') == 1 && accidental != '^') {
    writtenPosition -= 10;
    accidental = ' ';
  } else if (letter == 'E' && letterAccidental('F') == -1 && accidental != '_') {
    writtenPosition += 10;
    accidental = ' ';
  } else if (letter == 'F' && letterAccidental('E') == 1 && accidental != '^') {
    writtenPosition -= 10;
    accidental = ' ';
  } else {
    const int32_t k = letterAccidental(letter);
    if (k == 1 || k == -1) {
      if (accidental == ' ') accidental = '=';
      if (accidental == (k == 1 ? '^' : '_')) accidental = ' ';
    }
  }
  ledgerLinesOf(writtenPosition, ledgerCount, ledgerBase);
}
