#pragma once
// From a loaded recording to the per-frame tables the scoring judges: every frame's window of
// RecordingBuffer measured and its pitch detected.

#include <cstdint>

#include "tunes/recording_file.h"

// Fills the per-frame inputs for the recording of RecordedSampleCount samples (none when no
// recording is loaded). The 4097 samples behind the recording are set to silence (within the
// buffer; the recording itself is never written), so that the last windows end in silence.
// RecordingFrameCount := min(samples div 2048, 6459) - 1, the index of the last frame (-1: none).
// For each frame F: the window statistics of the 4096 samples from 2048 F give FrameLevel and
// FrameRestLevel (the peak) and FrameExtremePos (the position of the peak in the window,
// 0..4095); the pitch detector, with the period carried from frame to frame, gives FramePitch;
// FrameTime = round(F x 46.4399) and FrameBarSpace the bar-space total of the note current at that
// time; FrameAltPitchFlag and FrameForcedHit 0. Every table entry behind the last frame, and
// every verdict, is cleared.
void fillFrameTablesFromRecording();

// The same fill a piece at a time: beginFrameTableFill sets the silence behind the recording and
// RecordingFrameCount; continueFrameTableFill fills the next `frames` frames and returns true once
// every frame is filled and the entries behind the last are cleared. The tables end as
// fillFrameTablesFromRecording leaves them, however the frames are split.
void beginFrameTableFill();
bool continueFrameTableFill(int32_t frames);

// What the replay does before it plays: loads "soundout.raw", fills the tables and re-scores the
// whole recording (reanalyseRecording). The result tells whether a recording was loaded; when
// not, the tables hold no frame and recordingLoadAlertLines says why.
RecordingLoadResult prepareRecordingForReplay();

// The same preparation spread over frames. beginReplayPreparation starts it; each call of
// continueReplayPreparation does its next pieces (a piece of the file read, of the frames filled,
// the re-scoring) while the work stays within `workMs` on platform::tickCountMs (at least one
// piece) and returns true once everything is done; replayPreparationResult is then the result
// prepareRecordingForReplay gives. The pieces run in the order of the whole preparation, so it
// ends in the same state however the frames split it.
inline constexpr int32_t ReplayReadPieceSamples = 1 << 20;  // about 24 s of the recording
inline constexpr int32_t ReplayFillPieceFrames = 128;       // about 6 s
void beginReplayPreparation();
bool continueReplayPreparation(uint32_t workMs);
RecordingLoadResult replayPreparationResult();
// How far the preparation has come: `done` of `of` pieces (of is at least 1).
struct ReplayPreparationProgress {
  int32_t done;
  int32_t of;
};
ReplayPreparationProgress replayPreparationProgress();

// Where the analysis window of a frame starts in RecordingBuffer: 2048 x frame, held where the
// window and the sample after it stay inside the buffer. A loaded recording fits the buffer
// whole, so the analysis never wraps over the start of the recording.
int32_t analysisWindowStart(int32_t frame);
