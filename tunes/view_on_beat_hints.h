#pragma once
// The on-beat hints of the performance view (ShowOnBeatHints): for each note sung on the current
// page up to the one being scored, vertical lines from y 600 at the loudest moment of its attack:
// yellow when it came early, blue when late, green inside the window of BeatAccuracy x 10 ms
// around its beat (a second, taller green line when it earned on-beat points), red when the
// note's body got louder than its attack, with a cyan line at the body's loudest moment; a rest
// or tied continuation that stayed quiet shows green at its own onset, pink when it did not.

#include <cstdint>

#include "tunes/view_drawing.h"

// The hints; nothing while ShowOnBeatHints is clear.
void onBeatHintsList(ViewDrawList& list);
void drawOnBeatHints();
