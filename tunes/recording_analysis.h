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

// What the replay does before it plays: loads "soundout.raw", fills the tables and re-scores the
// whole recording (reanalyseRecording). The result tells whether a recording was loaded; when
// not, the tables hold no frame and recordingLoadAlertLines says why.
RecordingLoadResult prepareRecordingForReplay();

// Where the analysis window of a frame starts in RecordingBuffer: 2048 x frame, held where the
// window and the sample after it stay inside the buffer. A loaded recording fits the buffer
// whole, so the analysis never wraps over the start of the recording.
int32_t analysisWindowStart(int32_t frame);
