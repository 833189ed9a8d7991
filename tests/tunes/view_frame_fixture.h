#pragma once
// Per-frame tables for the tests of the view's scoring layers: every table cleared, frames one
// analysis frame apart on a page that starts at 0, at the tempo-60 scale of the fixture tunes.

#include <gtest/gtest.h>

#include "lessons/exercise_preparation.h"
#include "lessons/note_conversion.h"
#include "lessons/option_globals_keeper.h"
#include "music/tune_engine_state.h"
#include "tunes/frame_tables.h"

class ViewFrameTest : public testing::Test {
 protected:
  void SetUp() override {
    for (auto* table : {&FrameLevel, &FrameRestLevel, &FrameTime, &FrameBarSpace, &FramePitchBand, &FrameLoudnessMark,
                        &ReplayPitchBand, &ReplayNextNoteBand, &FrameAltPitchFlag}) {
      table->fill(0);
    }
    FrameStaffHeight.fill(0.0f);
    FrameAltHeight.fill(0.0f);
    FramePitch.fill(0.0);
    for (int32_t f = 0; f < FrameTableSize; ++f) FrameTime[static_cast<size_t>(f)] = frameTimeOf(f);
    NotesStartX = 150;
    TimeScale = 0.0714f;
    PageStartTime = 0;
    ViewLeftTime = 0;
    AnalysisTimeMs = 1000000;
    RecordedFrames = -1;
  }

  // Frame f sung at a staff height with a level and a pitch verdict.
  static void sing(int32_t f, float height, int32_t level, int32_t verdict) {
    FrameStaffHeight[static_cast<size_t>(f)] = height;
    FrameRestLevel[static_cast<size_t>(f)] = level;
    ReplayPitchBand[static_cast<size_t>(f)] = verdict;
    if (f > RecordedFrames) RecordedFrames = f;
  }

  static float frameX(int32_t f) {
    return static_cast<float>(NotesStartX +
                              (FrameTime[static_cast<size_t>(f)] + FrameBarSpace[static_cast<size_t>(f)]) *
                                  static_cast<double>(TimeScale));
  }

  OptionGlobalsKeeper keeper_;
};
