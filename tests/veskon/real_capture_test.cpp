// The capture driver on a real capture device. Runs only when ZELVARO_REAL_CAPTURE_HZ names the
// frequency of a tone that is playing into the default capture source (the end-to-end test
// tests/e2e/test_capture.py plays one into the null sink of its private sound server); skipped
// otherwise.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>

#include "frame/capture_device.h"
#include "frame/globals.h"
#include "music/tune_engine_state.h"
#include "pitch/capture_block.h"
#include "veskon/capture_driver.h"

namespace {

constexpr int32_t AnalysedWindows = 40;  // about 1.9 seconds

TEST(RealCapture, AnalysedWindowsOfACapturedToneGiveItsPitch) {
  const char* wanted = std::getenv("ZELVARO_REAL_CAPTURE_HZ");
  if (!wanted) GTEST_SKIP() << "no tone is playing into the capture source";
  const double expected = std::atof(wanted);
  useDeviceCaptureSource();
  ASSERT_TRUE(openCaptureAtStartup()) << "no capture device";
  startCapture();
  ASSERT_TRUE(CaptureRunning);

  // One block ahead of the analysis, so that every window holds two fresh blocks.
  captureStep();
  for (int32_t k = 0; k < AnalysedWindows; ++k) {
    captureStep();
    analyseCapturedWindow();
    std::printf("window %d: peak %d, %.4f Hz\n", k, WindowPeak, DetectedFrequency);
    EXPECT_NEAR(DetectedFrequency, expected, 0.1) << "window " << k;
  }
  EXPECT_EQ(SampleBase, AnalysedWindows * 2048);

  // Leaving takes in the last block and analyses one more window, then restarts the frame grid.
  RecordedFrames = 1;
  DrawTime = 4321;
  finishCapture();
  EXPECT_FALSE(CaptureRunning);
  EXPECT_EQ(RecordedFrames, 2);
  EXPECT_EQ(SampleBase, (AnalysedWindows + 1) * 2048);
  EXPECT_EQ(FrameClockStart, 4321);
  std::printf("last window: %.4f Hz\n", DetectedFrequency);
  EXPECT_NEAR(DetectedFrequency, expected, 0.1);
}

}  // namespace
