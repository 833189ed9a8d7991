#pragma once
// The tune engine's playback state that other screens touch: its analysis frame, cursors and
// clocks, the hit counter of the current note and the per-frame tables that the lesson
// preparation clears. The engine (tunes/) plays and scores a tune with them; the screens that
// start or leave a tune (the lesson preparation, the exercise screen, the Veskon Test, the
// introduction, the day statistics) reset them.

#include <array>
#include <cstdint>

// Index of the current 2048-sample analysis frame of a performance, -1 before the first; the tune
// engine counts it, the test and the day statistics screen set it to 0.
extern int32_t RecordedFrames;

// The tune engine's cursors and clocks, all 0 (false) when a performance starts: the start of the
// current analysis frame in ms (round(SampleBase x 1000 / 44100)), the time the current page of the
// performance view began, the tune time at its left edge, the cursors of the melody, chord and beat
// playback, the AudioClock time of tune time 0, the accompaniment's resume offset in samples, the
// note being scored, the chord the analysis reached, the sounding melody and chord samples (0 none)
// and whether the view scrolls. The variables are defined from this one list, so the resets below
// cannot leave one out; `Pass` marks the cursors that every scoring pass over a recording starts
// over, `Performance` those that only a new performance does.
#define ZELVARO_TUNE_CURSORS(X)                \
  X(int32_t, AnalysisTimeMs, Performance)      \
  X(int32_t, PageStartTime, Performance)       \
  X(int32_t, ViewLeftTime, Performance)        \
  X(int32_t, NextMelodyNote, Pass)             \
  X(int32_t, NextChord, Pass)                  \
  X(int32_t, NextBeatEvent, Pass)              \
  X(int32_t, TuneTimeOrigin, Pass)             \
  X(int32_t, AccompanimentOffset, Performance) \
  X(int32_t, CurrentNoteIndex, Pass)           \
  X(int32_t, AnalysisChordIndex, Pass)         \
  X(int32_t, MelodyNotePlaying, Performance)   \
  X(int32_t, ChordPlaying, Performance)        \
  X(bool, Scrolling, Performance)

#define ZELVARO_DECLARE_TUNE_CURSOR(type, name, scope) extern type name;
ZELVARO_TUNE_CURSORS(ZELVARO_DECLARE_TUNE_CURSOR)
#undef ZELVARO_DECLARE_TUNE_CURSOR

// The count of the bar during a count-off (1..MeterNumerator; 0 before it).
extern int32_t CountOffBeat;

// Frames of the current note whose pitch lay in the note's band; 6 and more make the note count
// as sung whatever its frames say (the Veskon Test's action 15 sets it).
extern int32_t NoteHits;

// Every cursor and clock of the list above back to 0, for a screen that starts a performance from
// the beginning.
void resetTuneCursors();

// The cursors a scoring pass over a recording starts from (those marked `Pass`) back to 0; the
// view, the clocks and the sounding samples of a playback that goes on are kept.
void resetPassCursors();

// The per-frame tables, indexed by the 2048-sample analysis frame 0..6463 (frame f covers samples
// 2048 f .. 2048 f + 2047 of a recording).
inline constexpr int32_t FrameTableSize = 6464;

// A frame at which the running exercise set NoteHits to 6 (1), else 0.
extern std::array<uint8_t, FrameTableSize> FrameForcedHit;

// The current note counts as sung from analysis frame `frame` on: FrameForcedHit[frame] := 1 (a
// frame outside the table is not marked) and NoteHits := 6.
void markForcedHit(int32_t frame);

// A second pitch in a frame, cleared when a lesson is prepared: 0 when the frame holds one pitch,
// otherwise the time (ms on the frames' time axis) at which the second pitch begins; its frequency
// in Hz, which the scoring compares with the next note's band; and its height on the staff scale
// of the pitch track.
extern std::array<int32_t, FrameTableSize> FrameAltPitchFlag;
extern std::array<double, FrameTableSize> FrameAltPitch;
extern std::array<float, FrameTableSize> FrameAltHeight;
