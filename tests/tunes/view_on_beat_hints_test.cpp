// The on-beat hints of the performance view.

#include "tunes/view_on_beat_hints.h"

#include <gtest/gtest.h>

#include "lessons/option_globals_keeper.h"
#include "support/draw_list_reading.h"
#include "tune_view_fixture.h"
#include "tunes/view_drawing.h"

namespace {

ExerciseNote& note(int32_t i) { return ExerciseNotes[static_cast<size_t>(i)]; }

constexpr Rgba Early {1, 1, 0, 0.4f};
constexpr Rgba Late {0, 0, 1, 0.4f};
constexpr Rgba OnBeat {0, 0.753f, 0, 0.4f};
constexpr Rgba Pink {1, 0.8f, 1, 0.4f};
constexpr Rgba Red {1, 0, 0, 0.4f};
constexpr Rgba Earned {0, 1, 0.4f, 0.4f};
constexpr Rgba Cyan {0, 1, 1, 0.4f};

class OnBeatHintsTest : public testing::Test {
 protected:
  void SetUp() override {
    prepareViewTune("X:1\nM:4/4\nL:1/4\nQ:1/4=60\nK:C\n|C z E|F G A B|]\n");
    ShowOnBeatHints = 1;
    BeatAccuracy = 12;  // a window of 120 ms either side
    for (int32_t i = 0; i < 5; ++i) note(i).PlayedAt = note(i).StartTimeMs;
    CurrentNoteIndex = 4;
  }
  // Note i's attack loudest at `ms` with `level`, its body at `bodyMs` with `body`.
  static void attack(int32_t i, double ms, int32_t level, double bodyMs = 0, int32_t body = 100) {
    note(i).OnsetPeakSample = static_cast<int32_t>(ms * 44.1);
    note(i).OnsetPeakLevel = level;
    note(i).BodyPeakSample = static_cast<int32_t>(bodyMs * 44.1);
    note(i).BodyPeakLevel = body;
  }
  static float x(double ms, int32_t barSpaceOf) {
    return static_cast<float>((ms + note(barSpaceOf).BarSpaceTotal - ViewLeftTime) * static_cast<double>(TimeScale) +
                              NotesStartX + 1);
  }
  OptionGlobalsKeeper keeper_;
};

TEST_F(OnBeatHintsTest, EarlyLateAndOnBeatAttacks) {
  attack(0, 30, 20000);               // on the beat, quiet body: green, and the taller line of the points
  attack(1, 1000, 100, 1500, 100);    // a quiet rest: green at its own onset
  attack(2, 1850, 12288);             // early
  attack(3, 3130, 9216, 3500, 9000);  // late, with a loud body: blue, and cyan at the body's peak
  attack(4, 3990, 20000);             // the current note, before its beat but inside the window
  const std::vector<ListSegment> lines = segments(computed(onBeatHintsList));
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0].from.colour, OnBeat);
  EXPECT_FLOAT_EQ(lines[0].from.x, x(30, 0));
  EXPECT_EQ(lines[0].from.y, 600.0f);
  EXPECT_EQ(lines[0].to.y, 639.0f);  // 620 + 20000 div 1024
  EXPECT_EQ(lines[0].from.z, -9.0f);
  EXPECT_EQ(lines[1].from.colour, Earned);
  EXPECT_EQ(lines[1].to.y, 680.0f);
  EXPECT_EQ(lines[2].from.colour, OnBeat);
  EXPECT_FLOAT_EQ(lines[2].from.x, x(1000, 1));
  EXPECT_EQ(lines[3].from.colour, Early);
  EXPECT_EQ(lines[3].to.y, 632.0f);
  // The early attack of the note after the bar line stands in the bar before it.
  ASSERT_GT(note(3).BarSpaceTotal, note(2).BarSpaceTotal);
  EXPECT_FLOAT_EQ(lines[3].from.x, x(1850, 1));
  EXPECT_EQ(lines[4].from.colour, Late);
  EXPECT_FLOAT_EQ(lines[4].from.x, x(3130, 3));
  EXPECT_EQ(lines[5].from.colour, Cyan);
  EXPECT_FLOAT_EQ(lines[5].from.x, x(3500, 3));
  EXPECT_EQ(lines[5].to.y, 628.0f);
  EXPECT_EQ(lines[6].from.colour, OnBeat);
  EXPECT_FLOAT_EQ(lines[6].from.x, x(3990, 3));  // before its beat: the bar space of the note before
  EXPECT_EQ(lines[7].from.colour, Earned);
}

TEST_F(OnBeatHintsTest, ALoudRestAndALoudBody) {
  attack(1, 1050, 9000);               // a rest that was not quiet: pink at the attack
  attack(4, 4000, 20000, 4400, 9000);  // a loud body: red, and cyan
  CurrentNoteIndex = 4;
  std::vector<ListSegment> lines = segments(computed(onBeatHintsList));
  std::vector<Rgba> colours;
  for (const ListSegment& line : lines) colours.push_back(line.from.colour);
  ASSERT_GE(colours.size(), 3u);
  EXPECT_EQ(colours[1], Pink);
  EXPECT_FLOAT_EQ(lines[1].from.x, x(1050, 1));
  EXPECT_EQ(colours[colours.size() - 2], Red);
  EXPECT_EQ(colours.back(), Cyan);
}

TEST_F(OnBeatHintsTest, WindowsOfTheCurrentAndOfEarlierNotes) {
  // The current note's beat is its onset plus TuneTimeOrigin, the others' plus their ScoredOrigin;
  // the first note's is its onset alone.
  TuneTimeOrigin = 200;
  note(0).ScoredOrigin = 500;
  note(2).ScoredOrigin = 200;
  attack(0, 0, 20000);
  attack(2, 2200, 20000);
  attack(3, 3000, 20000);
  attack(4, 4200, 20000);
  const std::vector<ListSegment> lines = segments(computed(onBeatHintsList));
  for (const ListSegment& line : lines) EXPECT_NE(line.from.colour, Late);
  // Notes played before the page began, and hints with the option off, are left out.
  PageStartTime = 2500;
  EXPECT_EQ(segments(computed(onBeatHintsList)).size(), 4u);  // notes 3 and 4, two lines each
  ShowOnBeatHints = 0;
  EXPECT_EQ(computed(onBeatHintsList).commandCount, 0);
}

}  // namespace
