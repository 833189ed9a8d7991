#pragma once
// The beams of beamed eighths and sixteenths on the performance view (the notes themselves show
// the quarter-note picture, a head with a plain stem), the stem extensions that reach from a note
// up to its group's beam, and the tuplet number "3" over the inner notes of a tuplet.
//
// A group's beam line passes through its highest note (BeamTop) and takes its slope from its first
// and last note. Each note draws its own segment of the primary beam (y 24..29 above the line)
// and, for sixteenths, of the secondary beam (15..20), ending 8 or 16 pixels before the next
// note, where that note's segment begins. Notes are placed at their played x once the scheduler
// has passed them (j < k - 1), else at their planned x, rounded.

#include <cstdint>

#include "tunes/view_drawing.h"

// The beam colour of note i: done (i < CurrentNoteIndex) blue, current and played green, else
// grey; alpha 0.4.
Rgba beamColour(int32_t i);

// One segment of a beam: from (fromX, fromY) to (toX, toY), on the beam line.
struct BeamSegment {
  double fromX, fromY, toX, toY;
};
// The primary and, when `hasSecondary`, the secondary segment of note i for cursor k; false when
// the note is not beamed.
struct BeamSegments {
  BeamSegment primary;
  BeamSegment secondary;
  bool hasSecondary;
};
bool beamSegmentsOf(int32_t i, int32_t k, BeamSegments& segments);

// Every beam, stem extension and tuplet number of the notes on the page, for cursor k.
void beamsList(int32_t k, ViewDrawList& list);

// The drawing routine; the composer passes NextMelodyNote.
void drawBeams(int32_t melodyNote);
