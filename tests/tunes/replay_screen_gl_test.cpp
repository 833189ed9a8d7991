// The replay screen as it draws itself: the count-off, the playback and the frozen view of a
// replay of the fixture tune, read back from the window just before each frame is shown. With
// ZELVARO_SCREENSHOT_DIR set the frames are saved as PNG files.

#include <GL/gl.h>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "engine_test_support.h"
#include "frame/toolkit/screen_pattern.h"
#include "lessons/lesson_settings.h"
#include "lessons/option_globals_keeper.h"
#include "platform/clock.h"
#include "support/screen_pointer.h"
#include "tune_fixture.h"
#include "tunes/frame_scoring.h"
#include "tunes/replay_devices.h"
#include "tunes/replay_screen.h"
#include "tunes/replay_screen_painter.h"
#include "view_gl_support.h"

namespace {

int32_t Now = 0;
int32_t virtualElapsed() { return Now; }
uint32_t virtualTicks() { return static_cast<uint32_t>(Now); }
void virtualSleep(int32_t ms) { Now += ms; }
void noDevice() {}
void noLoad(int32_t, int32_t) {}
void noPlay(int32_t) {}

Picture LastFrame;
void keepFrame() { LastFrame = readBackBuffer(); }

class ReplayScreenGlTest : public tunestest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    if (!openTestWindow()) GTEST_SKIP() << "no display";
    Now = 1000;
    platform::useClock({virtualElapsed, virtualTicks, virtualSleep});
    useReplayDevices({noDevice, noLoad, noPlay, noDevice, noDevice, noDevice, noDevice, noDevice});
    useRealReplayScreenPainter();
    ScreenFrameDrawn = keepFrame;
    setUpReplayScreen();
    ShowPitchProgression = 1;
    ShowAmplitudeEnvelope = 1;
    ShowAmplitudeProgression = 1;
    ShowOnBeatHints = 1;
    ShowCountingHints = 1;
    ShowScope = 1;
    ShowZorbo = 1;
    BlindExercise = 0;
    prepareTune(FourNotesTune);
    TuneTitle = "Four Quarters";
    TuneComposer = "Zelvaro";
    TuneLyricist = "nobody";
    loadViewPictures();
    CountOffType = 1;
    NextDelay = 40;
    EarlyWake = false;
    ReplaySync = false;
  }

  void TearDown() override {
    ScreenFrameDrawn = nullptr;
    useRealReplayDevices();
    platform::useRealClock();
    CountOffType = 0;
    EngineTest::TearDown();
  }

  static void frame() {
    Now += 46;
    DrawTime = Now;
    // A regular tick of the frame timer sets the clock from the samples taken.
    AudioClock = static_cast<int32_t>(std::lrint(SampleBase * 1000.0 / CaptureRate));
    drawReplayScreen();
  }

  template <typename Condition>
  static bool runUntil(Condition done) {
    for (int32_t i = 0; i < 500 && !done(); ++i) frame();
    return done();
  }

  OptionGlobalsKeeper keeper_;
};

// Whether anything is drawn on the row between the two x: a pixel other than the clear colour.
bool drawnBetween(const Picture& picture, int x1, int x2, int y) {
  for (int x = x1; x <= x2; ++x) {
    if (picture.at(x, y) != std::array<int, 3> {229, 229, 229}) return true;
  }
  return false;
}

TEST_F(ReplayScreenGlTest, CountOffPlaybackAndFreeze) {
  writeRecording(sungTune(180810, [](double age) { return 5000.0 + 15000.0 * std::exp(-age / 0.05); }));
  CurrentScreen = 24;
  replayprogress = 0;
  ASSERT_TRUE(runUntil([] { return replayprogress == 2 && CountOffFrame == 30; }));
  const Picture countOff = LastFrame;
  saveScreenshot(countOff, "replay_count_off.png");
  // The navigation panel's frame (x 465..983, y 9..95) and the Quit button.
  EXPECT_TRUE(drawnBetween(countOff, 470, 980, 95));
  EXPECT_TRUE(drawnBetween(countOff, 642, 700, 50));

  ASSERT_TRUE(runUntil([] { return replayprogress == 7 && AnalysisTimeMs >= 2500; }));
  const Picture playing = LastFrame;
  saveScreenshot(playing, "replay_playing.png");
  // The Pause button (x 640..703, y 15..35) has appeared.
  int32_t changed = 0;
  for (int y = 18; y <= 32; ++y) {
    for (int x = 645; x <= 698; ++x) changed += playing.at(x, y) != countOff.at(x, y) ? 1 : 0;
  }
  EXPECT_GT(changed, 300);
  // The analyze cursor's knob stands at the played share of the recording.
  const int knob = 490 + static_cast<int>(std::lrint(RecordedFrames * 450.0 / RecordingFrameCount));
  EXPECT_TRUE(drawnBetween(playing, knob - 1, knob + 1, 80));
  EXPECT_NE(playing.rgb, countOff.rgb);

  tableMouse<ScreenReplay>(0, 0, 670, WindowHeight - 25);
  tableMouse<ScreenReplay>(0, 1, 670, WindowHeight - 25);
  frame();
  frame();
  ASSERT_EQ(replayprogress, 8);
  saveScreenshot(LastFrame, "replay_frozen.png");
  tableMouse<ScreenReplay>(0, 0, 490 + 100, WindowHeight - 80);
  tableMouse<ScreenReplay>(0, 1, 490 + 100, WindowHeight - 80);
  frame();
  saveScreenshot(LastFrame, "replay_after_jump.png");
  EXPECT_EQ(RecordedFrames, 19);  // round(100 / 450 x 87)
}

}  // namespace
