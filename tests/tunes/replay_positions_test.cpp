// Pausing and resuming a replay.

#include "tunes/replay_positions.h"

#include <gtest/gtest.h>

#include "engine_test_support.h"
#include "tune_fixture.h"
#include "tunes/recording_analysis.h"

namespace {

using ReplayPositionsTest = tunestest::EngineTest;

TEST_F(ReplayPositionsTest, AResumeRestartsAtTheFramePlayedLastAfterAPauseOrAJump) {
  prepareTune(FourNotesTune);
  RecordingLoaded = true;
  RecordedSampleCount = 44100 * 4;
  fillFrameTablesFromRecording();
  reanalyseRecording();  // the re-scoring before the replay leaves ReplayFrame at the last frame
  ASSERT_EQ(ReplayFrame, 85);
  resetPlaybackScoring();
  for (int32_t f = 0; f <= 20; ++f) {
    beginPlaybackFrame();
    judgePlaybackFrame();
    finishPlaybackFrame();
  }
  AudioClock = 980;
  freezeReplayPositions();
  EXPECT_EQ(ReplayStartSample, 20 * 2048);
  EXPECT_EQ(FreezeTime, 980);
  prepareReplayResume();
  EXPECT_EQ(ReplayResumeOffset, 20 * 2048);
  EXPECT_EQ(AccompanimentOffset, 20 * 2048);
  EXPECT_EQ(AudioClock, 929);  // frame 20, not the end of the recording

  rescoreRecordingUpTo(40, nullptr);
  prepareReplayResume();
  EXPECT_EQ(ReplayResumeOffset, 40 * 2048);
  EXPECT_EQ(AudioClock, 1858);
}

}  // namespace
