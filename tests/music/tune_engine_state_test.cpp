// The resets of the tune engine's cursors and clocks: a new performance starts all of them over, a
// scoring pass only its own cursors.

#include "music/tune_engine_state.h"

#include <gtest/gtest.h>

namespace {

// Every cursor and clock of the tune engine set to a value a performance could leave behind.
void leaveCursorsBehind() {
  AnalysisTimeMs = 4100;
  PageStartTime = 4000;
  ViewLeftTime = 3500;
  NextMelodyNote = 7;
  NextChord = 3;
  NextBeatEvent = 12;
  TuneTimeOrigin = 990;
  AccompanimentOffset = 88200;
  CurrentNoteIndex = 6;
  AnalysisChordIndex = 2;
  MelodyNotePlaying = 41;
  ChordPlaying = 17;
  Scrolling = true;
}

TEST(TuneCursors, ANewPerformanceStartsEveryCursorAndClockOver) {
  leaveCursorsBehind();
  resetTuneCursors();
  for (const int32_t value : {AnalysisTimeMs, PageStartTime, ViewLeftTime, NextMelodyNote, NextChord, NextBeatEvent,
                              TuneTimeOrigin, AccompanimentOffset, CurrentNoteIndex, AnalysisChordIndex,
                              MelodyNotePlaying, ChordPlaying}) {
    EXPECT_EQ(value, 0);
  }
  EXPECT_FALSE(Scrolling);
}

TEST(TuneCursors, AScoringPassKeepsTheViewClocksAndSoundingSamples) {
  leaveCursorsBehind();
  resetPassCursors();
  for (const int32_t value : {NextMelodyNote, NextChord, NextBeatEvent, TuneTimeOrigin, CurrentNoteIndex,
                              AnalysisChordIndex}) {
    EXPECT_EQ(value, 0);
  }
  EXPECT_EQ(AnalysisTimeMs, 4100);
  EXPECT_EQ(PageStartTime, 4000);
  EXPECT_EQ(ViewLeftTime, 3500);
  EXPECT_EQ(AccompanimentOffset, 88200);
  EXPECT_EQ(MelodyNotePlaying, 41);
  EXPECT_EQ(ChordPlaying, 17);
  EXPECT_TRUE(Scrolling);
}

}  // namespace
