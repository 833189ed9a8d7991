/*
 * Computes the beams, stem extensions and tuplet numbers of the notes on the page for cursor k.
 * Each note's BeamFirst, BeamLast and BeamTop give a beam line, and its BeamRole decides which
 * stretch of that line the note covers. beamsList turns the segments into quads, then adds a
 * tuplet "3" and a stem-extension picture where these apply. Every x comes from cursorX rounded by
 * beamX, so all the pieces of a group line up.
 */
#include "tunes/view_beams.h"

#include "music/tune_engine_state.h"
#include "tunes/view_note_times.h"

namespace {

constexpr Rgba DoneBeam {0.0f, 173.0f / 255.0f, 239.0f / 255.0f, 0.4f};
constexpr Rgba CurrentBeam {140.0f / 255.0f, 198.0f / 255.0f, 63.0f / 255.0f, 0.4f};
constexpr Rgba UpcomingBeam {90.0f / 255.0f, 90.0f / 255.0f, 90.0f / 255.0f, 0.4f};
constexpr int32_t SymbolOffset = 300;

double beamX(int32_t j, int32_t k) { return roundedPixel(cursorX(j, k)); }

// The group's beam line through its highest note, sloped by its first and last note.
struct BeamLine {
  double topX, topY, slope;
  double at(double x) const { return topY + (x - topX) * slope; }
};

BeamLine beamLineOf(const ExerciseNote& note, int32_t k) {
  const double firstX = beamX(note.BeamFirst, k);
  double lastX = beamX(note.BeamLast, k);
  // A group whose last note is not right of its first gets a run of 1, so the slope stays finite.
  if (lastX - firstX <= 0) lastX += 1;
  // For example, first at x 100, staff 10, and last at x 140, staff 30, give a slope of 0.5; with
  // the top at x 120, staff 30, the line is at 320 at x 100.
  const double rise = viewNote(note.BeamLast).StaffPosition - viewNote(note.BeamFirst).StaffPosition;
  return {beamX(note.BeamTop, k), static_cast<double>(viewNote(note.BeamTop).StaffPosition + SymbolOffset),
          rise / (lastX - firstX)};
}

void addBand(ViewDrawList& list, const BeamSegment& segment, double low, double high, Rgba colour) {
  list.begin(GridCommandKind::Quads, -11.0f);
  list.add(static_cast<float>(segment.fromX + 25), static_cast<float>(segment.fromY + low), colour);
  list.add(static_cast<float>(segment.toX + 25), static_cast<float>(segment.toY + low), colour);
  list.add(static_cast<float>(segment.toX + 25), static_cast<float>(segment.toY + high), colour);
  list.add(static_cast<float>(segment.fromX + 25), static_cast<float>(segment.fromY + high), colour);
}

// A two-note group needs no stem extension; its notes are skipped below.
bool isTwoNoteGroup(int32_t i, const ExerciseNote& note) {
  return (i == note.BeamFirst && i + 1 == note.BeamLast) || (i == note.BeamLast && i - 1 == note.BeamFirst);
}

// The beam's height over the note that its stem extension reaches up to.
double stemLevel(int32_t role, const BeamSegment& primary) {
  // Roles up to 2 take the segment's start, 3..6 its middle and 7..8 its end.
  if (role <= 2) return primary.fromY;
  if (role <= 6) return (primary.fromY + primary.toY) / 2;
  return primary.toY;
}

// Before the cursor's note this gives 40, at k - 1 it gives 39 and after it 38, matching the
// played, current and planned phases.
int32_t stemExtensionPicture(int32_t i, int32_t k) {
  if (i < k - 1) return 40;
  if (i == k - 1) return 39;
  return 38;
}

}  // namespace

Rgba beamColour(int32_t i) {
  if (i < CurrentNoteIndex) return DoneBeam;
  // The current note stays grey until it has been played (PlayedAt -1).
  if (i == CurrentNoteIndex && viewNote(i).PlayedAt != -1) return CurrentBeam;
  return UpcomingBeam;
}

bool beamSegmentsOf(int32_t i, int32_t k, BeamSegments& segments) {
  const ExerciseNote& note = viewNote(i);
  const int32_t role = note.BeamRole;
  if (role < 1 || role > 8) return false;
  const BeamLine line = beamLineOf(note, k);
  const double xi = beamX(i, k);
  // Reads note i + 1, which is why beamsList stops one short of ExerciseNoteCount.
  const double xn = beamX(i + 1, k);
  // The gap before the next note is 8 pixels when that note's Length is 4 or less, otherwise 16.
  const double gap = viewNote(i + 1).Length <= 4 ? 8 : 16;
  double from = xi;
  double to = xn - gap;
  switch (role) {
    case 2: to = xn - 8; break;
    case 3: from = xi - 16; break;
    case 4:
    case 5:
    case 6: from = xi - 8; break;
    // Roles 7 and 8 draw only a stub ending at the note itself, 16 or 8 pixels long.
    case 7:
      from = xi - 16;
      to = xi;
      break;
    case 8:
      from = xi - 8;
      to = xi;
      break;
    default: break;
  }
  segments.primary = {from, line.at(from), to, line.at(to)};
  segments.hasSecondary = role == 2 || role == 4 || role == 5 || role == 6 || role == 8;
  // Roles 2, 5 and 8 run the secondary beam along the primary segment; roles 4 and 6 get their own
  // shorter stretch.
  segments.secondary = segments.primary;
  if (role == 4) segments.secondary = {xi - 8, line.at(xi - 8), xi, line.at(xi)};
  if (role == 6) segments.secondary = {xi, line.at(xi), xn - gap, line.at(xn - gap)};
  return true;
}

void beamsList(int32_t k, ViewDrawList& list) {
  for (int32_t i = 0; i <= ExerciseNoteCount - 1; ++i) {
    const ExerciseNote& note = viewNote(i);
    if (!upcomingVisible(note) || (note.PlayedAt < PageStartTime && note.PlayedAt != -1)) continue;
    const Rgba colour = beamColour(i);
    BeamSegments segments {};
    if (!beamSegmentsOf(i, k, segments)) {
      // An unbeamed tuplet shows its number over its inner notes, in the colour a beam would have.
      if (note.BeamRole == 0 && note.TupletRole == 2) {
        list.text("3", false, static_cast<float>(beamX(i, k) + 20), static_cast<float>(note.StaffPosition + 340),
                  colour);
      }
      continue;
    }
    // The bands are offsets from the beam line: primary 24..29, secondary 15..20.
    addBand(list, segments.primary, 24, 29, colour);
    if (segments.hasSecondary) addBand(list, segments.secondary, 15, 20, colour);
    if (note.TupletRole == 2) {
      list.text("3", false, static_cast<float>(beamX(i, k) + 20),
                static_cast<float>((segments.primary.fromY + segments.primary.toY) / 2 + 40), colour);
    }
    if (isTwoNoteGroup(i, note) || i == note.BeamTop) continue;
    const double level = stemLevel(note.BeamRole, segments.primary);
    // The picture is 50 × 67, its top near the beam at the stemLevel for the note's role.
    addNotationPicture(list, stemExtensionPicture(i, k), cursorX(i, k) - 2, level - 32, 50, 67, -9.0f);
  }
}

void drawBeams(int32_t melodyNote) {
  drawComputedList([melodyNote](ViewDrawList& list) { beamsList(melodyNote, list); });
}
