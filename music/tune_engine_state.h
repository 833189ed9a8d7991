#pragma once
// The tune engine's playback state: its analysis frame, cursors and clocks, and its per-frame
// tables. The engine plays and scores a tune with them; the screens that start or leave a tune
// (the lesson preparation, the exercise screen, the Veskon Test, the day statistics) reset them.

#include <array>
#include <cstdint>

// Index of the current 2048-sample analysis frame of a performance, -1 before the first; the tune
// engine counts it, the test and the day statistics screen set it to 0.
extern int32_t RecordedFrames;

// The tune engine's playback state, cleared by the reset of the exercise screen: the time the
// current page of the performance view began, the tune time at its left edge, the cursors of the
// melody, chord and beat playback, the AudioClock time of tune time 0, the accompaniment's resume
// offset, the note being scored, the chord the analysis reached, the sounding melody and chord
// samples (0 none) and whether the view scrolls.
extern int32_t PageStartTime;
extern int32_t ViewLeftTime;
extern int32_t NextMelodyNote;
extern int32_t NextChord;
extern int32_t NextBeatEvent;
extern int32_t TuneTimeOrigin;
extern int32_t AccompanimentOffset;
extern int32_t CurrentNoteIndex;
extern int32_t AnalysisChordIndex;
extern int32_t MelodyNotePlaying;
extern int32_t ChordPlaying;
extern bool Scrolling;

// The tune engine's per-frame tables (frames 0..6462), cleared when a lesson is prepared: a flag,
// the sung frequency in Hz that the pitch scoring compares with a note's band, and the height the
// performance view draws.
inline constexpr int32_t FramePitchTableSize = 6463;
extern std::array<int32_t, FramePitchTableSize> FramePitchFlags;
extern std::array<double, FramePitchTableSize> FramePitchFrequencies;
extern std::array<float, FramePitchTableSize> FramePitchHeights;
