/*
 * Computes the tie and slur arcs and the bar lines of the performance view into draw lists for
 * cursor k. An arc comes from each note with ArcRole 1 that is on the page and is stretched
 * between the cursorX positions of its first and last note. Bar lines are drawn in three phases:
 * notes before the cursor at their played x, the note at k - 1 at its clock x, and the notes after
 * it at their planned x.
 */
#include "tunes/view_arcs_and_bars.h"

#include "music/tune_engine_state.h"
#include "tunes/view_note_times.h"

namespace {

constexpr Rgba DoneBarColour {0.4f, 0.3f, 1.0f, 0.4f};
constexpr Rgba CurrentBarColour {1.0f, 0.0f, 1.0f, 0.4f};
constexpr Rgba UpcomingBarColour {0.0f, 0.0f, 0.0f, 0.4f};
constexpr int32_t DoubleBar = 2;

// Each pair is two vertical segments, y 480..560 and 360..440, one per staff; both x are rounded
// once for the pair.
void addBarLine(ViewDrawList& list, const ExerciseNote& note, double x, Rgba colour) {
  if (note.BarKind == 0) return;
  auto addPair = [&](double at) {
    const auto lineX = static_cast<float>(roundedPixel(at));
    list.add(lineX, 480.0f, colour);
    list.add(lineX, 560.0f, colour);
    list.add(lineX, 360.0f, colour);
    list.add(lineX, 440.0f, colour);
  };
  addPair(x - 3);
  if (note.BarKind == DoubleBar) addPair(x - 7);
}

// The arc that note i starts: the reader records an arc at the nesting level it closed on, so an
// outer slur around an inner one sits at level 1 of its first note (level 0 holds nothing there).
const ArcSpan* arcStartingAt(int32_t i) {
  // Takes the first arc recorded on note i that starts there and ends at a later note.
  for (const ArcSpan& arc : viewNote(i).Arcs) {
    if (arc.ArcStart == i && arc.ArcEnd > i) return &arc;
  }
  return nullptr;
}

}  // namespace

int32_t arcPicture(int32_t a, int32_t b, int32_t k) {
  // The start is compared with CurrentNoteIndex but the end with k; for example, with k 10 and
  // CurrentNoteIndex 5, an arc 3..9 gives 42 and an arc 3..8 gives 43.
  if (a > CurrentNoteIndex) return 41;
  if (b >= k - 1) return 42;
  return 43;
}

void tieArcsList(int32_t k, ViewDrawList& list) {
  for (int32_t i = 0; i <= ExerciseNoteCount - 2; ++i) {
    const ExerciseNote& note = viewNote(i);
    if (note.ArcRole != 1) continue;
    // Notes played before the page began are skipped, as they are for the beams.
    if (!upcomingVisible(note) || (note.PlayedAt < PageStartTime && note.PlayedAt != -1)) continue;
    const ArcSpan* arc = arcStartingAt(i);
    if (arc == nullptr) continue;
    const int32_t a = arc->ArcStart;
    const int32_t b = arc->ArcEnd;
    const double xa = roundedPixel(cursorX(a, k));
    const double xb = roundedPixel(cursorX(b, k));
    const double ya = viewNote(a).StaffPosition;
    const double yb = viewNote(b).StaffPosition;
    // The corners are 20 pixels deep, from 258 to 278 below each note's staff position, so the arc
    // tilts when the two notes differ in height.
    const double corners[4][2] = {{xa + 15, ya + 258}, {xb + 15, yb + 258}, {xb + 15, yb + 278}, {xa + 15, ya + 278}};
    addNotationPictureCorners(list, arcPicture(a, b, k), corners, -11.0f);
  }
}

void barLinesList(int32_t k, ViewDrawList& list) {
  list.begin(GridCommandKind::Lines, -12.0f);
  for (int32_t i = 0; i <= k - 2 && i <= ExerciseNoteCount; ++i) {
    // A bar line before a note played before the page began goes with the note's head.
    const ExerciseNote& note = viewNote(i);
    if (doneVisible(note)) addBarLine(list, note, playedX(note), DoneBarColour);
  }
  // Clamped so that cursors 0 and 1 both treat note 0 as the current one.
  const int32_t c = k - 1 > 0 ? k - 1 : 0;
  if (c <= ExerciseNoteCount) addBarLine(list, viewNote(c), clockX(viewNote(c)), CurrentBarColour);
  for (int32_t i = c + 1; i <= ExerciseNoteCount; ++i) {
    const ExerciseNote& note = viewNote(i);
    // The first note out of view ends the upcoming phase; no later note is checked.
    if (!upcomingVisible(note)) break;
    addBarLine(list, note, plannedX(note), UpcomingBarColour);
  }
}

void drawTieArcs(int32_t melodyNote) {
  drawComputedList([melodyNote](ViewDrawList& list) { tieArcsList(melodyNote, list); });
}

void drawBarLines(int32_t melodyNote) {
  drawComputedList([melodyNote](ViewDrawList& list) { barLinesList(melodyNote, list); });
}
