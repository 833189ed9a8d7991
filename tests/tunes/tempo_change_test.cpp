// Retiming a prepared tune for a new tempo.

#include "tunes/tempo_change.h"

#include <gtest/gtest.h>
#include <string>

#include "engine_test_support.h"
#include "tune_fixture.h"
#include "tunes/transposition.h"
#include "tunes/view_time_axis.h"

namespace {

// Every duration in these tunes has three digits, so at 120 the text for seven notes reads "500
// 333 333 334 167 167 166", and offsets 4 and 16 pick out the two triplets.
std::string durations(int32_t count) {
  std::string text;
  for (int32_t i = 0; i < count; ++i) text += (i ? " " : "") + std::to_string(tuneNote(i).DurationMs);
  return text;
}

class TempoChangeTest : public tunestest::EngineTest {
 protected:
  // The third test sets Transposition to 2, so it is reset here before later tests run.
  void TearDown() override {
    Transposition = 0;
    EngineTest::TearDown();
  }
};

TEST_F(TempoChangeTest, AtOneHundredTwentyBeatsAMinute) {
  prepareTune("X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n|C (3DEF (3G/A/B/ c|]\n");
  // Halving the beat from 1000 ms to 500 ms makes each triplet's parts sum exactly to its span:
  // 333+333+334 = 1000 and 167+167+166 = 500.
  setTempo(120);
  EXPECT_EQ(BeatDurationMs, 500.0);
  EXPECT_EQ(tuneNote(0).DurationMs, 500);                 // a quarter
  EXPECT_EQ(durations(7).substr(4, 11), "333 333 334");   // a triplet of quarters
  EXPECT_EQ(durations(7).substr(16, 11), "167 167 166");  // a triplet of eighths
  EXPECT_EQ(tuneNote(4).StartTime, 48.0);
  // 500 for the quarter plus 1000 for the quarter triplet.
  EXPECT_EQ(tuneNote(4).StartTimeMs, 1500);
  // The chord entry one past the last starts with the note entry one past the last.
  EXPECT_EQ(ExerciseChords[static_cast<size_t>(ExerciseChordCount)].StartTimeMs,
            tuneNote(ExerciseNoteCount).StartTimeMs);
  EXPECT_EQ(ExerciseChords[static_cast<size_t>(ExerciseChordCount) - 1].DurationMs, 999999);
  EXPECT_EQ(Tempo, 120);
  EXPECT_EQ(ViewTimeSpan, 8964);  // the view's scale follows the beat
  EXPECT_EQ(ScrollPeriod, 4902);
}

TEST_F(TempoChangeTest, EveryBeatEventIsRetimed) {
  prepareTune("X:1\nM:4/4\nL:1/4\nQ:1/4=35\nK:C\n|C D E F|]\n");
  ASSERT_EQ(BeatEventCount, 20);
  // 76 64ths are 4.75 beats, and 4.75 × 1714.3 rounds to 8143; at 60 the same event lands at 4750,
  // which is 19 × 250.
  EXPECT_EQ(BeatEvents[19].TimeMs, 8143);  // 76 64ths at 1714.3 ms a beat
  setTempo(60);
  for (int32_t k = 0; k < BeatEventCount; ++k) {
    EXPECT_EQ(BeatEvents[static_cast<size_t>(k)].TimeMs, 250 * k) << k;
    if (k + 1 < BeatEventCount) {
      // The last event has no following event, so its gap is not checked.
      EXPECT_EQ(BeatEvents[static_cast<size_t>(k)].GapMs, 250) << k;
    }
  }
}

TEST_F(TempoChangeTest, TheSameTempoAgainChangesNothingButUndoesAChordTransposition) {
  prepareTune("X:1\nM:6/8\nL:1/8\nQ:1/4=70\nK:C\n|(2cd e (3fga b|(3c/d/e/ f2 g|]\n",
              "X:1\nM:6/8\nL:1/8\n\"C\"z \"G\"z z (3\"F\"z\"C\"zz z|z3 z3|]\n");
  Transposition = 2;
  transposeTune();
  EXPECT_EQ(ExerciseChords[0].ChordSymbol, "D");
  setTempo(70);
  EXPECT_EQ(ExerciseChords[0].ChordSymbol, "C");
  // The bound uses <= so that the entry one past the last note is compared as well.
  for (int32_t i = 0; i <= ExerciseNoteCount; ++i) {
    EXPECT_EQ(tuneNote(i).StartTimeMs, OriginalExerciseNotes[static_cast<size_t>(i)].StartTimeMs) << i;
    EXPECT_EQ(tuneNote(i).DurationMs, OriginalExerciseNotes[static_cast<size_t>(i)].DurationMs) << i;
  }
  for (int32_t i = 0; i <= ExerciseChordCount; ++i) {
    EXPECT_EQ(ExerciseChords[static_cast<size_t>(i)].StartTimeMs,
              OriginalExerciseChords[static_cast<size_t>(i)].StartTimeMs)
        << i;
  }
  for (int32_t k = 0; k + 1 < BeatEventCount; ++k) {
    EXPECT_EQ(BeatEvents[static_cast<size_t>(k)].GapMs, OriginalBeatEvents[static_cast<size_t>(k)].GapMs) << k;
  }
}

}  // namespace
