#pragma once
// The capture driver of the Veskon Test. The test never starts the capture itself; when another
// screen left it running, leaving the test takes in the last block, analyses the current window
// and restarts the frame grid.

#include <cstdint>

// Where the next captured block goes in RecordingBuffer, and where the next analysis window
// starts; both follow the ring of RecordingBuffer and start at 0 with the program.
extern int32_t CaptureWritePos;
extern int32_t AnalysisPos;

// Results of the last analysis (window statistics and pitch detection); they keep their values
// until the next one. The detected period also goes into the next detection.
extern int32_t WindowPeak;
extern int32_t WindowExtremePos;
extern int16_t WindowOffset;
extern double WindowMagnitudeSum;
extern double DetectedFrequency;  // Hz, or a status code below 10
extern double DetectedPeriod;     // samples, or 0
extern int32_t DetectorStatus;

// Takes one block from the capture device (waiting for it while capture runs) and writes it into
// the ring at CaptureWritePos, which moves on by one block.
void captureStep();

// Analyses the window at AnalysisPos into SmoothedWindow and the results above, adds 2048 to
// SampleBase and moves AnalysisPos on by one block.
void analyseCapturedWindow();

// Ends the capture when the test is left. With capture stopped it only calls stopCapture.
// Otherwise it stops the capture; when frames were recorded it takes in the last block, counts
// the frame and analyses the window; then it restarts the fixed frame grid at DrawTime.
void finishCapture();
