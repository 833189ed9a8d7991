#pragma once
// Retiming a prepared tune for a new tempo: every millisecond time of the notes, chords and beat
// events recomputed from their times in 64ths at BeatDurationMs, from the copies the lesson
// preparation kept (so that a chord transposition is undone as well, until transposeTune runs
// again).

#include <cstdint>

// Recomputes StartTimeMs and DurationMs of all notes and chords (the chords copied whole from the
// saved ones first) and TimeMs and GapMs of all beat events from BeatDurationMs, with the rules of
// the lesson's note conversion: a time t in 64ths lasts round(t x BeatDurationMs / 16) ms, tuplets
// share out their time exactly, a chord inside a tuplet follows the durations before it, the
// chords' end record starts with the notes' and the last chord lasts 999,999 ms.
void applyTempo();

// The tempo option: Tempo := tempo, BeatDurationMs := 60000 / tempo, HalfBeatMs, BeatCurveSlope, the view's
// scale (TimeScale, ViewTimeSpan, ScrollPeriod, ScrollDuration), then applyTempo. A tempo not
// above 0 changes nothing.
void setTempo(int32_t tempo);
