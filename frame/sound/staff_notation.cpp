#include "frame/sound/staff_notation.h"

#include <GL/gl.h>

#include <cmath>

#include "frame/fatal_stop.h"
#include "frame/notes.h"
#include "frame/sound/staff_positions.h"
#include "frame/sound/tone_player.h"
#include "frame/startup_pictures.h"
#include "frame/toolkit/drawing_helpers.h"
#include "tunes/note_staff_position.h"

std::array<int32_t, 7> LetterKeyAccidentals {};
bool StaffNoteFlatSpelling = false;

namespace {

constexpr int32_t StopBadLetter = 18019;
constexpr int32_t StopBadOctave = 18020;
constexpr int32_t StopIndexOutOfRange = 18021;

// The screen height of staff position p's line or space, and of its symbols.
constexpr int32_t SymbolOffset = 300;

// How the families of keys spell the notes.
enum class Spelling { Sharps, Flats, FlatsCFlat, FlatsCFlatFFlat, SharpsESharp, SharpsESharpBSharp };

Spelling spellingOfKey(int32_t key) {
  switch (key) {
    case 7: return Spelling::FlatsCFlat;         // G flat: B written C flat
    case 13: return Spelling::FlatsCFlatFFlat;   // C flat: also E written F flat
    case 14: return Spelling::SharpsESharp;      // F sharp: F written E sharp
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
  const bool flats = spelling == Spelling::Flats || spelling == Spelling::FlatsCFlat ||
                     spelling == Spelling::FlatsCFlatFFlat;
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

// Note pictures by duration row: colour kinds 0..2 unbeamed and beamed; the whole note has a
// fourth picture for colour kind 3.
struct NotePictureRow {
  int32_t duration;
  int32_t unbeamed;  // first picture of kinds 0..2
  int32_t beamed;
};
constexpr std::array<NotePictureRow, 9> NotePictureRows {{
    {4, 61, 73},   // sixteenth; a beamed one is drawn with the stemmed quarter
    {6, 64, 76},   // dotted sixteenth
    {8, 67, 73},   // eighth
    {12, 70, 76},  // dotted eighth
    {16, 73, 73},  // quarter
    {24, 76, 76},  // dotted quarter
    {32, 79, 79},  // half
    {48, 82, 82},  // dotted half
    {64, 85, 85},  // whole
}};
constexpr int32_t WholeNoteKind3Picture = 88;
constexpr int32_t FallbackNotePicture = 73;

void setColour(float r, float g, float b, float a) { glColor4f(r, g, b, a); }

void drawNotationPicture(int32_t picture, double left, double bottom, double right, double top, double z,
                         bool blend) {
  if (picture < 0 || picture >= static_cast<int32_t>(NotationPictures.size())) return;
  drawPictureQuad(NotationPictures[static_cast<size_t>(picture)], left, bottom, right, top, z, blend);
}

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

int32_t notePictureOf(int32_t duration, int32_t colourKind, bool beamed) {
  int32_t first = FallbackNotePicture;
  for (const NotePictureRow& row : NotePictureRows) {
    if (row.duration == duration) first = beamed ? row.beamed : row.unbeamed;
  }
  if (colourKind == 3 && duration == 64) return WholeNoteKind3Picture;
  if (colourKind < 0 || colourKind > 2) return -1;
  return first + colourKind;
}

int32_t accidentalPictureOf(char accidental, int32_t colourKind) {
  int32_t sharp = 0;
  switch (colourKind) {
    case 0:
    case 3: sharp = 44; break;
    case 1: sharp = 45; break;
    case 2: sharp = 46; break;
    default: return -1;
  }
  switch (accidental) {
    case '^': return sharp;
    case '_': return sharp + 3;
    case '=': return sharp + 6;
    default: return -1;
  }
}

ArrowGeometry arrowGeometry(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int64_t ax = int64_t {x2} - x1;
  const int64_t ay = int64_t {y2} - y1;
  const int64_t squares = ax * ax + ay * ay;
  if (squares == 0) return {false, 0, 0, 0, 0};
  const double s = 35.0 / std::sqrt(static_cast<double>(squares));
  const double dx = static_cast<double>(ax) * s;
  const double dy = static_cast<double>(ay) * s;
  const double side = 13.0 / 35.0;
  return {true, x2 - dx + dy * side, y2 - dy - dx * side, x2 - dx - dy * side, y2 - dy + dx * side};
}

void drawStaffLines(int32_t x1, int32_t x2, int32_t barX) {
  static constexpr std::array<int32_t, 10> LineYs {480, 500, 520, 540, 560, 360, 380, 400, 420, 440};
  setColour(0, 0, 0, 0.4f);
  glBegin(GL_LINES);
  for (int32_t y : LineYs) {
    glVertex3d(x1, y, -11);
    glVertex3d(x2, y, -12);
  }
  if (barX != 0) {
    glVertex3d(barX, 480, -11);
    glVertex3d(barX, 560, -11);
    glVertex3d(barX, 360, -11);
    glVertex3d(barX, 440, -11);
  }
  glEnd();
}

void drawClefs(int32_t x) {
  setColour(1, 1, 1, 0.4f);
  drawNotationPicture(0, x, 445, x + 90, 445 + 150.6977, -11, false);
  drawNotationPicture(1, x + 9, 377.5, x + 9 + 70, 377.5 + 70, -11, false);
  // The clefs leave culling and the alpha test on for what follows.
  glEnable(GL_CULL_FACE);
  glAlphaFunc(GL_GREATER, 0.1f);
  glEnable(GL_ALPHA_TEST);
}

void drawNoteSymbol(int32_t duration, int32_t colourKind, bool beamed, double x, double y, int32_t brightness) {
  const float b = static_cast<float>(brightness) / 100.0f;
  setColour(b, b, b, b);
  drawNotationPicture(notePictureOf(duration, colourKind, beamed), x - 2, y - 34, x + 48, y + 33, -10, true);
  glDisable(GL_CULL_FACE);
}

void drawAccidental(double x, double y, char accidental, int32_t colourKind) {
  const int32_t picture = accidentalPictureOf(accidental, colourKind);
  if (picture < 0) return;
  setColour(1, 1, 1, 0.4f);
  drawNotationPicture(picture, x - 15, y - 33, x + 5, y - 5, -10, false);
}

void drawNoteDot(double x, double y, int32_t pointKind) {
  switch (pointKind) {
    case 0:
      glPointSize(3);
      setColour(1, 0.5f, 1, 0.4f);
      break;
    case 1:
      glPointSize(4);
      setColour(0.5f, 0.5f, 1, 0.4f);
      break;
    case 2:
      glPointSize(4);
      setColour(0.1f, 0.5f, 0.1f, 0.4f);
      break;
    default: return;
  }
  glEnable(GL_POINT_SMOOTH);
  glBegin(GL_POINTS);
  glVertex3d(x + 18, y - 20, -9);
  glEnd();
  glDisable(GL_POINT_SMOOTH);
  glPointSize(1);
}

void drawLedgerLines(int32_t count, double x, double baseY) {
  if (count <= 0) return;
  setColour(0, 0, 0, 0.4f);
  glBegin(GL_LINES);
  for (int32_t i = 0; i < count; ++i) {
    glVertex3d(x + 4, baseY + 20.0 * i, -10);
    glVertex3d(x + 34, baseY + 20.0 * i, -10);
  }
  glEnd();
}

void drawStaffNote(int32_t x, int32_t key, int32_t note, int32_t colourKind) {
  const int32_t savedNote = Voice1.Note;
  const int32_t savedPosition = Voice1.StaffPosition;
  const std::array<bool, 4> savedShown {Voice1.Shown, Voice2.Shown, Voice3.Shown, Voice4.Shown};
  Voice1.Note = note;
  Voice1.StaffPosition = staffPositionOf(note);
  VoiceSnapshot1 = Voice1;
  VoiceSnapshot2 = Voice2;
  VoiceSnapshot3 = Voice3;
  VoiceSnapshot4 = Voice4;

  int32_t written = 0;
  char accidental = ' ';
  int32_t ledgerCount = 0;
  int32_t ledgerBase = 0;
  placeStaffNote(StaffNoteFlatSpelling, key, Voice1.StaffPosition, written, accidental, ledgerCount, ledgerBase);
  drawLedgerLines(ledgerCount, x, ledgerBase + SymbolOffset);
  const bool shaking = Voice1.Shaking == 1;
  const int32_t dx = shaking ? ShakeOffsetX : 0;
  const int32_t dy = shaking ? ShakeOffsetY : 0;
  drawNoteSymbol(64, colourKind, false, x + dx, written + SymbolOffset + dy, Voice1.Volume);
  drawAccidental(x + dx, written + SymbolOffset + dy, accidental, colourKind);
  // The point marks the true pitch: on the line or space of the unspelled position.
  drawNoteDot(x, Voice1.StaffPosition + SymbolOffset, Voice1.PointKind);

  Voice1.Note = savedNote;
  Voice1.StaffPosition = savedPosition;
  Voice1.Shown = savedShown[0];
  Voice2.Shown = savedShown[1];
  Voice3.Shown = savedShown[2];
  Voice4.Shown = savedShown[3];
}

void drawArrow(int32_t colour, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t lineWidth) {
  drawArrowAtDepth(colour, x1, y1, x2, y2, lineWidth, -7);
}

void drawArrowAtDepth(int32_t colour, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t lineWidth,
                      int32_t depth) {
  switch (colour) {
    case 0: setColour(0, 0, 0, 0.4f); break;
    case 1: setColour(1, 0, 0, 0.4f); break;
    case 2: setColour(0, 1, 0, 0.4f); break;
    case 3: setColour(1, 1, 0, 0.4f); break;
    case 4: setColour(0.8f, 0.4f, 0.6f, 1); break;
    case 5: setColour(0, 0.549f, 0, 1); break;
    case 6: setColour(0.8f, 0.8f, 0, 1); break;
    case 7: setColour(0, 0, 0.8f, 0.4f); break;
    default: break;
  }
  const ArrowGeometry arrow = arrowGeometry(x1, y1, x2, y2);
  glLineWidth(static_cast<float>(lineWidth));
  glBegin(GL_LINES);
  glVertex3d(x1, y1, depth);
  glVertex3d(x2, y2, depth);
  if (arrow.hasBarbs) {
    glVertex3d(arrow.barb1X, arrow.barb1Y, depth);
    glVertex3d(x2, y2, depth);
    glVertex3d(arrow.barb2X, arrow.barb2Y, depth);
    glVertex3d(x2, y2, depth);
  }
  glEnd();
  glLineWidth(1);
}
