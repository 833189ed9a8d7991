#pragma once
// The performance view: the scrolling grand staff on which a recording is replayed and judged.
// Over the fixed staff (lines, clefs, signatures) it draws, on the time axis of the current page,
// the tune's notes with their beams, signs, arcs and bar lines, the text rows, the chord names,
// the "now" line of the clock and the beat curve, and over them what the scoring found: the
// amplitude curve, the on-beat hints, the sung pitch track and the scope; Zorbo walks along; the
// header names the tune, and the four scores stand top left.
//
// The replay draws drawPerformanceView every playback frame and while frozen, and the plain view
// (no beat curve, amplitude curve, hints, mascot, scope or pitch track) before and during the
// count-off. Both clear the colour buffer themselves; the caller has cleared the depth buffer.
// They read the prepared tune (ExerciseNotes, ExerciseChords, BeatEvents), the page and cursors
// (PageStartTime, ViewLeftTime, TuneTimeOrigin, CurrentNoteIndex, CurrentPartStart/End,
// AudioClock, RecordedFrames, AnalysisTimeMs, ScrollOffset), the per-frame tables and scores of
// the scoring, BeatCurve (updateBeatCurve) and the display options of the replay.

#include <cstdint>

#include "tunes/view_drawing.h"

// time: AudioClock while playing, FreezeTime while frozen; note: the melody cursor
// (NextMelodyNote or FreezeNote); chord: the chord cursor.
void drawPerformanceView(int32_t time, int32_t note, int32_t chord);
// The plain view; the replay passes (0, 0, 0).
void drawPerformanceViewPlain(int32_t time, int32_t note, int32_t chord);

// The x of the "now" line at `time` for melody cursor `note`: the bar space of the note before
// the cursor (the first note's while the cursor is 0).
double nowLineX(int32_t time, int32_t note);

void tuneHeaderList(ViewDrawList& list);
void scoresList(ViewDrawList& list);
void scrollIndicatorList(ViewDrawList& list);

// The pieces of the view: the title, composer and lyricist with a rule under them; "Tempo = ";
// the four scores in their frame; the scroll indicator (a yellow line and bar that grow with a
// starting page scroll and shrink as the page slides).
void drawTuneHeader();
void drawTempo();
void drawScores();
void drawScrollIndicator();
