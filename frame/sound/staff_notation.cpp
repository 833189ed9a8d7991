/*
 * Draws a grand staff in OpenGL immediate mode: staff and bar lines, the clefs, single notes with
 * ledger lines, accidentals and a pitch dot, and arrows with barbed heads. Picture choice and
 * arrow geometry are pure helpers the drawing functions call. drawStaffNote borrows Voice1: it
 * sets the note, copies all four voices into the snapshots, draws with Voice1's volume, shake flag
 * and point kind, then puts back Voice1's note and staff position and all four Shown flags. Some
 * functions leave GL state, such as culling and the alpha test, for the calls after them.
 */
#include "frame/sound/staff_notation.h"

#include <GL/gl.h>
#include <cmath>

#include "frame/fatal_stop.h"
#include "frame/sound/tone_player.h"
#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/picture_loaders.h"
#include "music/note_staff_position.h"
#include "music/notes.h"
#include "music/staff_positions.h"

namespace {

// The screen height of staff position p's line or space, and of its symbols.
constexpr int32_t SymbolOffset = 300;

// Note pictures by duration row: colour kinds 0..2 unbeamed and beamed; the whole note has a
// fourth picture for colour kind 3.
struct NotePictureRow {
  int32_t duration;
  int32_t unbeamed;  // first picture of kinds 0..2
  int32_t beamed;
};
// Each row gives the picture for colour kind 0; kinds 1 and 2 are the next two, so a dotted
// quarter in kind 2 is 76 + 2 = 78.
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

void drawNotationPicture(int32_t picture, double left, double bottom, double right, double top, double z, bool blend) {
  if (picture < 0 || picture >= static_cast<int32_t>(NotationPictures.size())) return;
  drawPictureQuad(NotationPictures[static_cast<size_t>(picture)], left, bottom, right, top, z, blend);
}

}  // namespace

int32_t notePictureOf(int32_t duration, int32_t colourKind, bool beamed) {
  int32_t first = FallbackNotePicture;
  // A duration with no row keeps the fallback 73, so duration 5 in kind 1 gives 74.
  for (const NotePictureRow& row : NotePictureRows) {
    if (row.duration == duration) first = beamed ? row.beamed : row.unbeamed;
  }
  // The kind-3 whole note is checked before the range test, since kind 3 otherwise falls outside
  // 0..2 and yields -1.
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
  // '^' takes the base picture, '_' base + 3 and '=' base + 6, so a kind-1 '_' is 45 + 3 = 48.
  switch (accidental) {
    case '^': return sharp;
    case '_': return sharp + 3;
    case '=': return sharp + 6;
    default: return -1;
  }
}

ArrowGeometry arrowGeometry(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // Widened to 64 bits so the squared length cannot overflow for any int32 coordinates.
  const int64_t ax = int64_t {x2} - x1;
  const int64_t ay = int64_t {y2} - y1;
  const int64_t squares = ax * ax + ay * ay;
  if (squares == 0) return {false, 0, 0, 0, 0};
  // s scales the direction to length 35; the barbs step 35 back along it and 13 across. From (0,
  // 0) to (100, 0): s = 0.35, dx = 35, dy = 0, barbs at (65, -13) and (65, 13).
  const double s = 35.0 / std::sqrt(static_cast<double>(squares));
  const double dx = static_cast<double>(ax) * s;
  const double dy = static_cast<double>(ay) * s;
  const double side = 13.0 / 35.0;
  return {true, x2 - dx + dy * side, y2 - dy - dx * side, x2 - dx - dy * side, y2 - dy + dx * side};
}

void drawStaffLines(int32_t x1, int32_t x2, int32_t barX) {
  // The treble staff's five lines at 480..560, then the bass staff's at 360..440, each 20 apart.
  static constexpr std::array<int32_t, 10> LineYs {480, 500, 520, 540, 560, 360, 380, 400, 420, 440};
  setColour(0, 0, 0, 0.4f);
  glBegin(GL_LINES);
  for (int32_t y : LineYs) {
    glVertex3d(x1, y, -11);
    glVertex3d(x2, y, -12);
  }
  // Each bar segment runs from a staff's lowest to its highest line, leaving the gap between the
  // staves open.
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
  // Turns off the culling that drawClefs left on, so later drawing is not culled.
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
  // Only kinds 0..2 get here; the point size goes back to 1 after the single smoothed point.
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
    // Ledger lines step upward from baseY, 20 apart and 30 pixels wide.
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
  // The snapshots are refreshed from all four voices after Voice1 takes the note, and they are not
  // put back at the end.
  VoiceSnapshot1 = Voice1;
  VoiceSnapshot2 = Voice2;
  VoiceSnapshot3 = Voice3;
  VoiceSnapshot4 = Voice4;

  int32_t written = 0;
  char accidental = ' ';
  int32_t ledgerCount = 0;
  int32_t ledgerBase = 0;
  // placeStaffNote writes the spelled position, accidental and ledger count and base into the four
  // outputs, which the drawing below places at their value + 300.
  placeStaffNote(StaffNoteFlatSpelling, key, Voice1.StaffPosition, written, accidental, ledgerCount, ledgerBase);
  drawLedgerLines(ledgerCount, x, ledgerBase + SymbolOffset);
  const bool shaking = Voice1.Shaking == 1;
  const int32_t dx = shaking ? ShakeOffsetX : 0;
  const int32_t dy = shaking ? ShakeOffsetY : 0;
  // Duration 64 selects the whole-note picture; the shake offset moves the note and accidental but
  // not the dot.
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
  // Colours 4..6 are opaque and the rest use alpha 0.4; an unknown colour keeps the current GL
  // colour.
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
  // The shaft and both barbs end at the tip as separate line pairs; the width is put back to 1
  // afterwards.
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
