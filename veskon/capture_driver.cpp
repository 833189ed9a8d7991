/*
 * Moves captured audio blocks into the RecordingBuffer ring and runs the window statistics and
 * pitch detection on it, keeping both positions and the last results in the globals defined here.
 * captureStep and analyseCapturedWindow each move their own position on by one block.
 * finishCapture runs one of each when a running capture ends.
 */
#include "veskon/capture_driver.h"

#include <algorithm>

#include "frame/capture_device.h"
#include "frame/globals.h"
#include "music/tune_engine_state.h"
#include "pitch/capture_block.h"
#include "pitch/pitch_detector.h"
#include "pitch/recording_buffer.h"
#include "pitch/window_statistics.h"

int32_t CaptureWritePos = 0;
int32_t AnalysisPos = 0;

int32_t WindowPeak = 0;
int32_t WindowExtremePos = 0;
int16_t WindowOffset = 0;
double WindowMagnitudeSum = 0.0;
double DetectedFrequency = 0.0;
double DetectedPeriod = 0.0;
int32_t DetectorStatus = 0;

void captureStep() {
  drainCaptureBlock();
  // The block is copied at the current write position before it moves. The ring's wrap is left to
  // nextCaptureWritePos.
  std::copy(CaptureScratch.begin(), CaptureScratch.end(), RecordingBuffer.begin() + CaptureWritePos);
  CaptureWritePos = nextCaptureWritePos(CaptureWritePos);
}

void analyseCapturedWindow() {
  analyseWindow(AnalysisPos, SmoothedWindow, WindowPeak, WindowExtremePos, WindowOffset, WindowMagnitudeSum);
  detectPitch(SmoothedWindow, DetectedFrequency, WindowMagnitudeSum, WindowPeak, WindowExtremePos, WindowOffset,
              DetectedPeriod, DetectorStatus);
  SampleBase += CaptureBlockSamples;
  advanceAnalysisPos(AnalysisPos);
}

void finishCapture() {
  // With no capture running there is no last block to take in, and the frame clock is left as it
  // was.
  if (!CaptureRunning) {
    stopCapture();
    return;
  }
  stopCapture();
  if (RecordedFrames > 0) {
    captureStep();
    RecordedFrames += 1;
    analyseCapturedWindow();
  }
  FrameCounter = 0;
  FrameClockStart = DrawTime;
}
