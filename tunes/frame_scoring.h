#pragma once
// The judgement of a sung performance against the tune, one analysis frame (2048 samples,
// 46.4399 ms) at a time: which note is due, whether the frame's pitch lies in the note's band,
// whether its loudness fits the note's mark, how loud each note's onset and body were, and, when
// a note ends, whether it was sung long enough in tune and on the beat. The results are the four
// scores and the per-frame verdicts of frame_tables.h.
//
// Two users run the rules. A replay's playback frame: beginPlaybackFrame (before the frame is
// drawn: the frame advances, the note whose successor has begun is closed, a capture block is
// drained), judgePlaybackFrame, then, after the view is drawn, finishPlaybackFrame (the part
// progression). The re-scoring pass runs the same note rules over the stored frames without
// sound: reanalyseRecording over the whole recording, rescoreRecordingUpTo over frames 0..f (the
// analyze cursor's jump, which also moves the chord and beat cursors and may draw between
// frames).
//
// A note is closed when its successor begins; the end record (a quarter rest after the last
// note) is never closed, so a recording longer than the tune scores its later frames as frames of
// that rest.
//
// Stops: 5003 a frame beyond 6460; 5005 (playback) and 9266 (re-scoring) a note cursor outside
// the notes 0..ExerciseNoteCount.

#include <cstdint>

#include "music/exercise_records.h"

// The scoring's state, one line each, with the reset that clears it: Scores, the four scores
// (resetScores); Analysis, what every re-scoring pass and every playback starts over, the scores
// included; Playback, what only a playback starts over (resetPlaybackScoring); Kept, values set
// where a frame or a pass is taken up, which no reset clears. The result screen reads the scores:
// frames in the band (and silent frames of rests), on-beat points (1..10 per note closed on the
// beat, 1 per silent rest), notes with more than five hit frames, frames whose level fits the mark.
#define ZELVARO_SCORING_STATE(X)                                                                          \
  X(int32_t, PitchHitScore, Scores)                                                                       \
  X(int32_t, OnBeatScore, Scores)                                                                         \
  X(int32_t, NoteOkScore, Scores)                                                                         \
  X(int32_t, LoudnessScore, Scores)                                                                       \
  X(int32_t, NoteStartHits, Analysis)       /* PitchHitScore when the current note began */               \
  X(int32_t, NoteStartPart, Analysis)       /* the part in which it began */                              \
  X(int32_t, WaitFrames, Analysis)          /* frames the tune was held */                                \
  X(uint8_t, AccompanimentPaused, Analysis) /* the WaitTillHit rule paused the accompaniment */           \
  X(int32_t, PartFrames, Analysis)          /* frames of a failed part, for its restart */                \
  X(int32_t, PartStartFrame, Analysis)      /* the first frame of the current part */                     \
  X(int32_t, ReplayPartIndex, Analysis)     /* the current exercise part */                               \
  X(int32_t, ReplayAnalysisPos, Analysis)   /* where the next frame's window starts in RecordingBuffer */ \
  X(int32_t, WindowSampleBase, Playback)    /* SampleBase at the current frame's start */                 \
  X(uint8_t, WaitTillHit, Kept)             /* holds the tune while its note is not hit; never set */     \
  X(int32_t, ReplayFrame, Kept)             /* the frame the re-scoring pass is at */                     \
  X(int32_t, ReplayFrameTime, Kept)         /* its time, round(ReplayFrame x 46.4399) */                  \
  X(double, ReplayFramePitch, Kept)         /* the current frame's values, from the tables */             \
  X(int32_t, ReplayPeak, Kept)                                                                            \
  X(int32_t, ReplayExtremePos, Kept)                                                                      \
  X(int32_t, FreezeTime, Kept)  /* where a re-scoring pass left the view: the time, */                    \
  X(int32_t, FreezeNote, Kept)  /* the melody and */                                                      \
  X(int32_t, FreezeChord, Kept) /* the chord cursor */

#define ZELVARO_DECLARE_SCORING_STATE(type, name, scope) extern type name;
ZELVARO_SCORING_STATE(ZELVARO_DECLARE_SCORING_STATE)
#undef ZELVARO_DECLARE_SCORING_STATE

// Levels: a zone or rest frame quieter than this is silent; the loudness bands.
inline constexpr int32_t SilenceLevel = 8000;
inline constexpr int32_t SoftLevel = 16000;
inline constexpr int32_t LoudLevel = 24000;

// ---- Decisions ----

// A frequency against a note's band: 3 above BandHigh, 1 below BandLow, else 2 (a frequency on
// an edge is a hit). Detector status codes and 0 are low.
int32_t pitchVerdict(double frequency, const ExerciseNote& note);

// A level against a loudness mark: 'L' wants 24000 or more (else 1, too soft); 'T' wants 16000
// or less (else 3, too loud); any other mark wants more than 16000 and less than 24000 (1 below,
// 3 above). 2 is right.
int32_t loudnessVerdict(char mark, int32_t level);

// On-beat points of a sung note whose loudest onset sample lies at `measuredMs`, expected at
// `expectedMs`, with a tolerance of `toleranceMs`: 10 - |k| for k = round((m - e) x 10 / T) when
// |m - e| <= T and |k| < 10, else 0; no points for a tolerance of 0 or less.
int32_t onBeatPointsOf(double measuredMs, double expectedMs, int32_t toleranceMs);

// The points of a note as it is closed: a rest earns 1 when its onset and body zones stayed
// silent; a sung note earns onBeatPointsOf its onset peak position against its onset plus its
// ScoredOrigin, with the tolerance BeatAccuracy x 10 ms, when its body stayed below 8000 and its
// onset reached 8000.
int32_t onBeatPointsOfNote(const ExerciseNote& note);

// ---- Playback ----

// The four scores back to 0 (the count-off of a replay starts them over).
void resetScores();

// The first frame of a playback: frame -1, the clocks, cursors, counters and scores 0, the page at
// its start, part 0 current. RecordingBuffer is left as it is.
void resetPlaybackScoring();

// Makes part `index` the current one: its Start, End, Value and RandomPitch into the CurrentPart
// globals, its current flag 1.
void selectExercisePart(int32_t index);

// Advances the frame (RecordedFrames), sets WindowSampleBase and AnalysisTimeMs from SampleBase,
// closes the current note when its successor has begun, advances the chord index and moves the
// view's scroll. `part` is the current part. False from frame 6459 on (fatal stop 5003 from 6461).
bool scoreFrameTiming(int32_t part);

// Judges the current frame's pitch and loudness against the current note.
void scoreFramePitch();

// Records the frame's level into the loudness zone of the current or the next note; the sample
// position stored is windowBase + extremePos.
void trackNoteLoudness(int32_t windowBase, int32_t level, int32_t extremePos);

// A playback frame before it is drawn: scoreFrameTiming(ReplayPartIndex), one capture block
// drained (the clock), the frame's window analysed for the scope (SmoothedWindow), SampleBase and
// ReplayAnalysisPos moved on by a block.
void beginPlaybackFrame();

// Fetches the frame's values (and its FrameStaffHeight), adds 6 to NoteHits on a forced hit,
// runs scoreFramePitch and trackNoteLoudness.
void judgePlaybackFrame();

// The part progression after the frame is drawn (advancing the accompaniment's offset).
void finishPlaybackFrame();

// ---- Re-scoring ----

// The re-scoring pass's judgement of frame ReplayFrame at its time.
void scoreReplayFrame(int32_t frameTime);

// When the current part's last note has ended (within a frame): the part's restart frames or the
// accompaniment's offset (when `advanceAccompaniment`), the next part's first frame, and unless
// the part is the last (end mark 9) the next part made current.
void advancePartProgression(int32_t frame, bool advanceAccompaniment);

// Re-scores the whole recording: frames 0..RecordingFrameCount.
void reanalyseRecording();

// The analyze cursor's jump: re-scores frames 0..frame (held within the recording), moving the
// chord and beat cursors too and analysing the last frame's window for the scope. `afterFrame`,
// when given, is called after each frame (the replay draws the cursor and shows the frame).
void rescoreRecordingUpTo(int32_t frame, void (*afterFrame)(int32_t frame));
