// Lecture part A, the chapters "Welcome" to "UsingSinusWaves" (states 2..15): one headless
// play-through whose frames are checked at the ticks where the scenes change (the tables
// themselves are checked in chapter_tables_test.cpp).

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "chapter_table_reading.h"
#include "frame/toolkit/popup_list.h"
#include "intro/chapter_table.h"
#include "intro/demo_state.h"
#include "intro/narration_plan.h"
#include "intro/script_engine.h"
#include "support/intro_recording_effects.h"

namespace {

using intro::DrawCall;
using intro::DrawKind;
using intro::ScriptStep;
using intro::StepKind;
using introharness::Effect;
using introharness::IntroHarness;
using introharness::Record;
using introtables::isBubble;

constexpr int32_t FirstPartAState = 2;
constexpr int32_t LastPartAState = 15;

// ---- One play-through of part A ----

// One shown frame: its state and tick, what it did, and the demonstration's values after it.
struct Frame {
  int32_t state;
  int32_t tick;
  std::vector<Record> records;
  int32_t notesToDo;
  int32_t allowedErrors;
  int32_t gridLevel;
  int32_t answeredCell;
  int32_t referenceCell;
  int32_t startButtonState;
  bool popupOpen;
};

const std::vector<Frame>& partA() {
  static const std::vector<Frame> frames = [] {
    std::vector<Frame> played;
    IntroHarness harness;
    harness.enter();
    harness.prepare();
    while (intro::lessonprogress >= FirstPartAState && intro::lessonprogress <= LastPartAState) {
      const int32_t state = intro::lessonprogress;
      const int32_t tick = intro::NarrationTick;
      harness.effects.clear();
      harness.frame();
      played.push_back({state, tick, harness.effects.records, intro::DemoNotesToDo, intro::DemoAllowedErrors,
                        intro::DemoGridLevel, intro::DemoAnsweredCell, intro::DemoReferenceCell,
                        intro::DemoStartTestButton.State, PopupOpen});
    }
    return played;
  }();
  return frames;
}

const Frame& frameAt(int32_t state, int32_t tick) {
  for (const Frame& frame : partA())
    if (frame.state == state && frame.tick == tick) return frame;
  ADD_FAILURE() << "no frame of state " << state << " at tick " << tick;
  static const Frame none {};
  return none;
}

std::vector<DrawCall> drawsOf(const Frame& frame, DrawKind kind) {
  std::vector<DrawCall> draws;
  for (const Record& record : frame.records)
    if (record.effect == Effect::Draw && record.call.kind == kind) draws.push_back(record.call);
  return draws;
}

// Whether the frame draws a kind with these leading values.
bool drawsWith(const Frame& frame, DrawKind kind, std::vector<int32_t> values) {
  for (const DrawCall& call : drawsOf(frame, kind))
    if (std::equal(values.begin(), values.end(), call.values.begin())) return true;
  return false;
}

int32_t countOf(const Frame& frame, Effect effect) {
  return static_cast<int32_t>(std::count_if(frame.records.begin(), frame.records.end(),
                                            [&](const Record& record) { return record.effect == effect; }));
}

bool isSound(const Record& record, intro::DemoEventKind kind) {
  return record.effect == Effect::DemoSound && record.sound.kind == kind;
}

int32_t soundsOf(const Frame& frame, intro::DemoEventKind kind) {
  return static_cast<int32_t>(std::count_if(frame.records.begin(), frame.records.end(),
                                            [&](const Record& record) { return isSound(record, kind); }));
}

TEST(LecturePartAPlay, ShowsEveryTickOfEachChapterOnceAndTheJumpsAndChangesAtTheirTicks) {
  const std::vector<Frame>& frames = partA();
  // Welcome 0..3 and 54..1031, then 1071 and 1111..20477 (the jump at 1073 skips 1074..1110).
  ASSERT_EQ(frames.size(), static_cast<size_t>(4 + (1031 - 54 + 1) + 3 + (20477 - 1111 + 1)));
  for (size_t i = 1; i < frames.size(); ++i) {
    const Frame& before = frames[i - 1];
    const Frame& frame = frames[i];
    if (frame.state != before.state) {
      EXPECT_EQ(frame.state, before.state + 1);
      EXPECT_EQ(before.tick, intro::chapterOfState(before.state).lastTick);
      EXPECT_EQ(frame.tick, intro::chapterOfState(frame.state).startTick);
    } else if (before.tick == 3) {
      EXPECT_EQ(frame.tick, 54);
    } else if (before.tick == 1073) {
      EXPECT_EQ(frame.tick, 1111);
    } else {
      EXPECT_EQ(frame.tick, before.tick + 1) << frame.state;
    }
  }
  EXPECT_EQ(frames.back().tick, 20477);
  EXPECT_EQ(intro::lessonprogress, 16);
  EXPECT_EQ(intro::NarrationTick, 1);
}

TEST(LecturePartAPlay, WelcomeClicksStartTestAt1025AndHandsOverAfter1031) {
  const Frame& click = frameAt(2, 1025);
  EXPECT_EQ(click.startButtonState, WidgetHovered);
  const auto clip = std::find_if(click.records.begin(), click.records.end(),
                                 [](const Record& r) { return r.effect == Effect::PlayClip; });
  ASSERT_NE(clip, click.records.end());
  EXPECT_EQ(clip->a, intro::NarrationSource);
  EXPECT_EQ(clip->b, intro::MouseClickClip);
  EXPECT_EQ(frameAt(2, 1029).startButtonState, WidgetHovered);
  EXPECT_EQ(frameAt(2, 1030).startButtonState, WidgetIdle);
  // The frame after the last Welcome frame is 1071 of the next chapter.
  const std::vector<Frame>& frames = partA();
  const auto last = std::find_if(frames.begin(), frames.end(), [](const Frame& f) { return f.tick == 1031; });
  ASSERT_NE(last + 1, frames.end());
  EXPECT_EQ((last + 1)->state, 3);
  EXPECT_EQ((last + 1)->tick, 1071);
}

TEST(LecturePartAPlay, TheNotesToDoRunDownFrom100To90AndTheAllowedErrorsFollowTheScript) {
  EXPECT_EQ(frameAt(3, 1071).notesToDo, 100);
  EXPECT_EQ(frameAt(5, 4859).notesToDo, 100);
  EXPECT_EQ(frameAt(5, 4860).notesToDo, 99);
  EXPECT_EQ(frameAt(5, 5421).notesToDo, 98);
  EXPECT_EQ(frameAt(5, 5670).notesToDo, 98);
  EXPECT_EQ(frameAt(5, 5671).notesToDo, 97);
  EXPECT_EQ(frameAt(7, 7048).notesToDo, 97);
  EXPECT_EQ(frameAt(7, 7052).notesToDo, 97);
  EXPECT_EQ(frameAt(7, 7053).notesToDo, 96);
  EXPECT_EQ(frameAt(7, 7082).notesToDo, 91);
  for (int32_t tick = 7083; tick <= 8177; ++tick) ASSERT_EQ(frameAt(7, tick).notesToDo, 90) << tick;
  // The wrong answer uses up the one allowed error, the timeout one more: the count shows -1 from the
  // timeout's scoring until "StatsSummery" sets it to 0.
  EXPECT_EQ(frameAt(5, 5262).allowedErrors, 1);
  EXPECT_EQ(frameAt(5, 5263).allowedErrors, 0);
  EXPECT_EQ(frameAt(5, 5690).allowedErrors, 0);
  for (const Frame& frame : partA()) {
    const bool afterTimeout = frame.state > 5 || (frame.state == 5 && frame.tick >= 5691);
    const bool beforeReset = frame.state < 7 || (frame.state == 7 && frame.tick < 7969);
    if (afterTimeout && beforeReset) {
      ASSERT_EQ(frame.allowedErrors, -1) << frame.state << " " << frame.tick;
    }
  }
  EXPECT_EQ(frameAt(7, 7968).allowedErrors, -1);
  EXPECT_EQ(frameAt(7, 7969).allowedErrors, 0);
  EXPECT_EQ(frameAt(12, 15330).allowedErrors, 1);
  EXPECT_EQ(frameAt(12, 15331).allowedErrors, -1);
  EXPECT_EQ(frameAt(12, 15704).allowedErrors, -1);
  EXPECT_EQ(frameAt(12, 15705).allowedErrors, 1);
}

// The scenes where they change: a table of (state, tick, drawing, leading values, drawn or not).
struct SceneCheck {
  int32_t state;
  int32_t tick;
  DrawKind kind;
  std::vector<int32_t> values;
  bool drawn;
};

TEST(LecturePartAPlay, TheScenesChangeAtTheirTicks) {
  using enum DrawKind;
  const SceneCheck checks[] {
      // The reference's place on the grid, the timer, the title's cents.
      {3, 1184, Ellipse, {755, 430, 100, 40, 80, 3}, true},
      {3, 1981, Ellipse, {70, 30, 30, 18, 18, 3}, true},
      {3, 1982, Ellipse, {70, 30, 30, 18, 18, 3}, false},
      // The growing arrow to the maximum time reaches (960, 670) at 2929 and stays.
      {4, 2909, Arrow, {4, 590, 50, 590, 50, 3}, true},
      {4, 2928, Arrow, {4, 590, 50, 942, 639, 3}, true},
      {4, 2929, Arrow, {4, 590, 50, 960, 670, 3}, true},
      {4, 2989, Arrow, {4, 590, 50, 960, 670, 3}, true},
      // The arrow from the reference glides from x 695 to x 304, then x 294 stands.
      {4, 3621, Arrow, {4, 755, 440, 695, 440, 3}, true},
      {4, 3660, Arrow, {4, 755, 440, 304, 440, 3}, true},
      {4, 3661, Arrow, {4, 755, 440, 294, 440, 3}, true},
      {4, 3438, CellHighlight, {91, 2, 1, 3, 0, 5}, true},
      // The count: no arrow at 3906..3915, -3 half-steps at 3936, -6 from 3966.
      {4, 3915, Arrow, {4, 755, 440}, false},
      {4, 3916, Arrow, {4, 755, 440, 685, 440, 3}, true},
      {4, 3936, Arrow, {4, 755, 440, 535, 440, 3}, true},
      {4, 3965, Arrow, {4, 755, 440, 375, 440, 3}, true},
      {4, 3966, Arrow, {4, 755, 440, 294, 440, 3}, true},
      // The correct answer's green outline turns blue after 25 ticks, on level 3.
      {5, 5967, CellHighlight, {25, 2, 6, 2, 0, 3}, true},
      {5, 5991, CellHighlight, {25, 2, 6, 2, 0, 3}, true},
      {5, 5992, CellHighlight, {25, 2, 6, 3, 0, 3}, true},
      {5, 6057, CellHighlight, {85, 2, 1, 3, 0, 5}, true},
      // The growing arrows reach x 50 and 530 at 6685, where the markers jump to 20 and 500.
      {6, 6684, Arrow, {4, 270, 440, 54, 440, 3}, true},
      {6, 6684, AreaMarker, {24, 440, 1}, true},
      {6, 6685, Arrow, {4, 270, 440, 50, 440, 3}, true},
      {6, 6685, Arrow, {4, 270, 440, 530, 440, 3}, true},
      {6, 6685, AreaMarker, {20, 440, 1}, true},
      {6, 6685, AreaMarker, {500, 440, 1}, true},
      {6, 7008, CellHighlight, {85}, false},
      // Red frames at 8339..8367, nothing at 8368, the converging arrows from 8369.
      {8, 8338, RedFrame, {412, 357, 445, 505}, false},
      {8, 8339, RedFrame, {412, 357, 445, 505}, true},
      {8, 8367, RedFrame, {605, 357, 638, 505}, true},
      {8, 8368, RedFrame, {412}, false},
      {8, 8368, Arrow, {1}, false},
      {8, 8369, Arrow, {1, 360, 440, 447, 440, 5}, true},
      {8, 8448, Arrow, {1, 685, 440, 602, 440, 5}, true},
      {8, 8449, Arrow, {1, 685, 440, 562, 440, 5}, true},
      {8, 8631, Arrow, {1, 360, 440, 512, 440, 5}, true},
      // Visited cells keep their brown mark until 8799 and 8829.
      {8, 8719, CellHighlight, {295}, false},
      {8, 8720, CellHighlight, {295, 2, 2, 0, 0, 0}, true},
      {8, 8740, CellHighlight, {296, 2, 2, 0, 0, 0}, true},
      {8, 8799, CellHighlight, {295, 2, 2, 0, 0, 0}, true},
      {8, 8800, CellHighlight, {295}, false},
      {8, 8829, CellHighlight, {296, 2, 2, 0, 0, 0}, true},
      {8, 8830, CellHighlight, {296}, false},
      // The tone pair's moving markers: the first cell's from the pair's start, the second's from 45 ticks on.
      {8, 9100, CellHighlight, {304, 2, 1, 3, 22, 0}, true},
      {8, 9100, CellHighlight, {294, 2, 2, 3, 0, 0}, true},
      {8, 9130, CellHighlight, {304, 2, 1, 3, 0, 0}, true},
      {8, 9130, CellHighlight, {294, 2, 2, 3, 52, 0}, true},
      {8, 9165, CellHighlight, {294, 2, 2, 3, 0, 0}, true},
      {8, 9960, LargeText, {1050, 630, 1}, true},
      // The lowered F#4 blinks: off 11027..11030, on 11031..11034, off again from 11035.
      {9, 11030, CellHighlight, {294, 2, 6, 3}, false},
      {9, 11031, CellHighlight, {294, 2, 6, 3}, true},
      {9, 11034, CellHighlight, {294, 2, 6, 3}, true},
      {9, 11035, CellHighlight, {294, 2, 6, 3}, false},
      {9, 11039, CellHighlight, {294, 2, 6, 3}, true},
      {9, 11112, CellHighlight, {294, 2, 6, 3}, false},
      // The octave's arrows: the right tip at x 926 at t = 0 and 534 at t = 110, both at 530 from 11634.
      {10, 11523, Arrow, {4, 986, 290, 926, 290, 3}, true},
      {10, 11633, Arrow, {4, 986, 290, 534, 290, 3}, true},
      {10, 11634, Arrow, {4, 63, 440, 530, 440, 3}, true},
      // The click at 11759 logs the hovered cell from 11760.
      {10, 11759, CellHighlight, {4, 2, 2, 0}, true},
      {10, 11760, CellHighlight, {4, 2, 5, 4}, true},
      {10, 11760, CellHighlight, {4, 2, 2, 0}, false},
      // Tick 12344 lights no octave cell, 12345 lights C4.
      {10, 12344, CellHighlight, {4}, false},
      {10, 12345, CellHighlight, {4, 2, 2, 0}, true},
      {10, 12384, CellHighlight, {2}, false},
      {10, 12385, CellHighlight, {2, 2, 2, 0}, true},
      // The interval steps and the compound steps.
      {10, 12974, CellHighlight, {25}, false},
      {10, 12975, CellHighlight, {25, 2, 2, 0}, true},
      {10, 13001, Arrow, {4, 120, 440, 528, 440, 3}, true},
      {10, 13051, Arrow, {4, 120, 440, 984, 440, 3}, true},
      {10, 13095, Arrow, {4, 984, 440, 63, 440, 3}, true},
      {10, 13095, Arrow, {4, 63, 600, 294, 600, 3}, true},
      {10, 13197, Arrow, {4, 63, 600, 984, 600, 3}, true},
      // C4 on level 3 up to t = 30, on level 4 from 13229.
      {11, 13228, CellHighlight, {24, 2, 1, 3}, true},
      {11, 13229, CellHighlight, {45, 2, 1, 3}, true},
      {11, 13229, CellHighlight, {24}, false},
      // The half-step count: none counted at t = 7, one at t = 8, all twelve from 13936.
      {11, 13865, LineRow, {4, 140, 76917, 1, 400, 480}, true},
      {11, 13865, Arrow, {4, 65, 440, 140, 440, 3}, true},
      {11, 13866, LineRow, {4, 140, 76917, 2, 400, 480}, true},
      {11, 13866, Arrow, {4, 65, 440, 217, 440, 3}, true},
      {11, 13872, Arrow, {4, 65, 440, 217, 440, 3}, true},
      {11, 13935, Arrow, {4, 65, 440, 909, 440, 3}, true},
      {11, 13936, LineRow, {4, 140, 76917, 12, 400, 480}, true},
      {11, 13936, Arrow, {4, 65, 440, 986, 440, 3}, true},
      // The half-step shrinks to 50 cents: x 102 at t = 29, x 101 from t = 30.
      {11, 14033, Line, {4, 102, 400, 102, 480}, true},
      {11, 14034, Line, {4, 101, 400, 101, 480}, true},
      // The quarter-step mark blinks six on, six off from 14103.
      {11, 14103, Line, {1, 101, 400, 101, 480, 3, -6}, true},
      {11, 14108, Line, {1, 101}, true},
      {11, 14109, Line, {1, 101}, false},
      {11, 14115, Line, {1, 101}, true},
      {11, 14220, LineRow, {4, 60, 76917, 13}, true},
      // The red quarter-step marks, blinking in the same phase from 14103 (off at 14221..14222), steady from 14251.
      {11, 14222, LineRow, {1}, false},
      {11, 14223, LineRow, {1, 101, 76917, 13}, true},
      {11, 14229, LineRow, {1}, false},
      {11, 14245, LineRow, {1}, false},
      {11, 14251, LineRow, {1, 101, 76917, 13}, true},
      {11, 14256, LineRow, {1, 101, 76917, 13}, true},
      // The sounding cell's marker circles.
      {11, 14380, CellHighlight, {164, 2, 6, 3, 14380, 0}, true},
      {11, 14622, CellHighlight, {164, 2, 1, 3, 0, 0}, true},
      {11, 15030, CellHighlight, {170, 2, 2, 0, 15030, 0}, true},
      // The circled values of the score.
      {12, 15547, Ellipse, {330, 485, 40, 40, 20, 3}, true},
      {12, 15548, Ellipse, {240, 465, 40, 20, 20, 3}, true},
      {12, 15600, Ellipse, {325, 445, 40, 20, 20, 3}, true},
      {12, 15600, Line, {1, 364, 452, 344, 448, 3, -11}, true},
      {12, 15704, Line, {1, 364, 452, 286, 436, 3, -11}, true},
      {13, 17266, Ellipse, {570, 330, 40, 45, 20, 3}, true},
      // The accepted ranges: width 0 at 18353, 434 at 18367, 444 again at 18368, standing from 18398.
      {14, 18353, RangeBand, {295, 295}, true},
      {14, 18353, Arrow, {4, 120, 440, 294, 440, 3}, true},
      {14, 18367, RangeBand, {295, 434}, true},
      {14, 18368, RangeBand, {295, 444}, true},
      {14, 18398, RangeBand, {295, 444}, true},
      {14, 18398, Arrow, {4, 120, 440, 368, 440, 3}, true},
      {14, 18611, Arrow, {4, 120, 440, 369, 440, 3}, true},
      {14, 18612, Arrow, {4, 120, 440, 371, 440, 3}, true},
      {14, 18791, RangeBand, {360, 381}, true},
      {14, 19015, CellHighlight, {4}, false},
      {14, 19016, CellHighlight, {4, 2, 2, 0}, true},
      // The lowest octave lights up from 20263; all eleven from 20313; the cross from 20340.
      {15, 20262, CellHighlight, {58}, false},
      {15, 20263, CellHighlight, {58, 2, 1, 3}, true},
      {15, 20312, CellHighlight, {68}, false},
      {15, 20313, CellHighlight, {68, 2, 1, 3}, true},
      {15, 20340, Line, {1, 50, 70, 820, 170, 2, -5}, true},
      {15, 20438, CellHighlight, {58}, false},
  };
  for (const SceneCheck& check : checks) {
    const bool drawn = drawsWith(frameAt(check.state, check.tick), check.kind, check.values);
    EXPECT_EQ(drawn, check.drawn) << "state " << check.state << " tick " << check.tick << " kind "
                                  << static_cast<int32_t>(check.kind) << " values from " << check.values.front();
  }
}

TEST(LecturePartAPlay, TheGridLevelFollowsTheScenesAndStaysForTheNextFrame) {
  struct LevelCheck {
    int32_t state;
    int32_t tick;
    int32_t level;  // after the frame
  };
  const LevelCheck checks[] {
      {3, 1071, 3},   {8, 8347, 3},   {8, 8348, 4},   {8, 8449, 5},   {8, 8631, 7},   {9, 10042, 7},
      {10, 11291, 1}, {10, 11838, 1}, {10, 11839, 2}, {10, 11878, 2}, {10, 11879, 3}, {10, 11929, 7},
      {10, 12343, 7}, {10, 12344, 1}, {10, 12564, 3}, {11, 13198, 3}, {11, 13229, 4}, {11, 13652, 6},
      {14, 18067, 5}, {14, 18353, 4}, {14, 18567, 5}, {14, 18746, 7}, {14, 19015, 1}, {15, 19835, 5},
  };
  for (const LevelCheck& check : checks)
    EXPECT_EQ(frameAt(check.state, check.tick).gridLevel, check.level) << check.tick;
}

TEST(LecturePartAPlay, TheDemonstratedTonesSoundAtTheirTicksWithTheirCellsFrequencies) {
  // The tone a frame sounds (voices shaken, voice sequence started), 0 when none.
  const auto toneOf = [](const Frame& frame) -> double {
    for (const Record& record : frame.records)
      if (isSound(record, intro::DemoEventKind::PlayTone) && record.sound.withSound) return record.sound.frequency;
    return 0.0;
  };
  const double a4 = 440.0;
  const double fSharp4 = a4 * std::pow(2.0, -3.0 / 12);
  EXPECT_NEAR(toneOf(frameAt(3, 1286)), a4, 0.01);  // the reference, A4 on level 3
  // The tone pairs of the 33-cent grid: A4 against F#4 lowered by 33 cents, against F#4, then the 33 cents.
  EXPECT_NEAR(toneOf(frameAt(8, 9078)), a4, 0.01);
  EXPECT_NEAR(toneOf(frameAt(8, 9123)), fSharp4 * std::pow(2.0, -33.0 / 1200), 0.01);
  EXPECT_NEAR(toneOf(frameAt(8, 9230)), a4, 0.01);
  EXPECT_NEAR(toneOf(frameAt(8, 9275)), fSharp4, 0.01);
  EXPECT_NEAR(toneOf(frameAt(8, 9555)), fSharp4, 0.01);
  EXPECT_NEAR(toneOf(frameAt(8, 9600)), fSharp4 * std::pow(2.0, -33.0 / 1200), 0.01);
  // Between E4 and F4, and between G4 and G#4, on the 50-cent grid.
  EXPECT_NEAR(toneOf(frameAt(11, 14376)), a4 * std::pow(2.0, -4.5 / 12), 0.01);
  EXPECT_NEAR(toneOf(frameAt(11, 15024)), a4 * std::pow(2.0, -1.5 / 12), 0.01);
  // Besides these, only the running feedback sounds: the right answer's D#4 at 4860, the wrong
  // answer's F#4 at 5263, the correct D#4 after it at 5421 and after the timeout at 5691; each once.
  std::vector<int32_t> sounding;
  for (const Frame& frame : partA())
    if (toneOf(frame) != 0.0) sounding.push_back(frame.tick);
  EXPECT_EQ(sounding,
            (std::vector<int32_t> {1286, 4860, 5263, 5421, 5691, 9078, 9123, 9230, 9275, 9555, 9600, 14376, 15024}));
  const double dSharp4 = a4 * std::pow(2.0, -6.0 / 12);
  EXPECT_NEAR(toneOf(frameAt(5, 4860)), dSharp4, 0.01);
  EXPECT_NEAR(toneOf(frameAt(5, 5263)), fSharp4, 0.01);
  EXPECT_NEAR(toneOf(frameAt(5, 5421)), dSharp4, 0.01);
  EXPECT_NEAR(toneOf(frameAt(5, 5691)), dSharp4, 0.01);
  // The pairs stop the voices where they pause and before each tone, and keep the narration silent.
  for (const int32_t tick : {9078, 9118, 9123, 9163, 9230, 9270, 9275, 9315, 9555, 9595, 9600, 9640}) {
    EXPECT_GE(soundsOf(frameAt(8, tick), intro::DemoEventKind::StopAllVoices), 1) << tick;
    EXPECT_GE(countOf(frameAt(8, tick), Effect::StopSource), 1) << tick;
  }
  EXPECT_GE(soundsOf(frameAt(11, 14416), intro::DemoEventKind::StopAllVoices), 1);
}

bool isMascot(DrawKind kind) { return kind == DrawKind::MascotWelcome || kind == DrawKind::MascotA; }

TEST(LecturePartAPlay, EveryFrameShowsOneMascotOfItsTimeLineAtMostOneBubbleAndNoSceneEndsTheProgram) {
  for (const Frame& frame : partA()) {
    int32_t mascots = 0, bubbles = 0;
    for (const Record& record : frame.records) {
      if (record.effect != Effect::Draw) continue;
      // A scene whose list ends in a fatal stop would end the program here.
      ASSERT_EQ(record.a, 0) << frame.state << " tick " << frame.tick << " kind "
                             << static_cast<int32_t>(record.call.kind);
      if (isBubble(record.call.kind)) ++bubbles;
      if (!isMascot(record.call.kind)) continue;
      ++mascots;
      EXPECT_EQ(record.call.kind, frame.state == 2 ? DrawKind::MascotWelcome : DrawKind::MascotA) << frame.tick;
      EXPECT_EQ(record.call.values[2], frame.tick);
    }
    const bool loading = frame.state == 2 && frame.tick <= 3;
    ASSERT_EQ(mascots, loading ? 0 : 1) << frame.state << " tick " << frame.tick;
    ASSERT_LE(bubbles, 1) << frame.state << " tick " << frame.tick;
    ASSERT_FALSE(frame.popupOpen) << frame.tick;  // the level list is open only while the title draws it
  }
}

TEST(LecturePartAPlay, TheMascotStandsAndWalksWhereTheTablesPutIt) {
  struct MascotCheck {
    int32_t state;
    int32_t tick;
    int32_t x;
    int32_t y;
  };
  const MascotCheck checks[] {
      // Welcome: beside the title, the walk to the option page, down to "Start Test".
      {2, 54, 580, 390},
      {2, 376, 580, 390},
      {2, 377, 580, 390},
      {2, 396, 751, 281},
      {2, 416, 931, 166},
      {2, 417, 940, 160},
      {2, 1018, 950, 72},
      {2, 1019, 920, 68},
      {2, 1031, 950, 68},
      // The overview: gliding down to the bottom left, partly below the window, and away to the right.
      {3, 1071, 950, 68},
      {3, 1892, 750, 168},
      {3, 1916, 88, -34},
      {3, 1917, 60, -42},
      {3, 2397, 738, 250},
      // The demonstrated answer: the pointer's path, the press and the click.
      {4, 2743, 730, 240},
      {4, 2744, 730, 240},
      {4, 2786, 46, 240},
      {4, 2787, 30, 240},
      {4, 2806, 268, 240},
      {4, 2813, 270, 250},
      {4, 2814, 270, 240},
      {4, 3660, 330, 240},
      {4, 3915, 720, 240},
      {4, 3936, 500, 240},
      {4, 3966, 260, 240},
      {5, 4924, 502, 240},
      {6, 7047, 768, 489},
      // The mouse demonstration of the first steps.
      {10, 11714, 180, 10},
      {10, 11744, 180, 410},
      {10, 11754, 180, 250},
      {10, 11759, 180, 250},
      {10, 11760, 180, 255},
      {10, 11762, 180, 255},
      {10, 11763, 180, 250},
      // Counting the half-steps.
      {11, 13865, 90, 250},
      {11, 13866, 168, 250},
      {11, 13936, 948, 250},
      // Down the level list.
      {13, 16318, 1000, 360},
      {13, 16319, 1000, 340},
      {13, 16697, 1000, 150},
      // With the 200-cent band.
      {14, 18353, 250, 260},
      {14, 18367, 389, 260},
      {14, 18368, 399, 260},
      {14, 18374, 339, 260},
      {14, 18375, 334, 260},
      // Up and away at the end of part A.
      {15, 20438, 560, 240},
      {15, 20477, 706, 357},
  };
  for (const MascotCheck& check : checks) {
    const Frame& frame = frameAt(check.state, check.tick);
    bool found = false;
    for (const Record& record : frame.records)
      if (record.effect == Effect::Draw && isMascot(record.call.kind)) {
        found = true;
        EXPECT_EQ(record.call.values[0], check.x) << check.tick;
        EXPECT_EQ(record.call.values[1], check.y) << check.tick;
      }
    EXPECT_TRUE(found) << check.tick;
  }
}

// The text of the first text box a frame draws ("" when none).
std::string boxText(const Frame& frame, size_t line) {
  for (const DrawCall& call : drawsOf(frame, DrawKind::TextBox)) return std::string(call.texts[line]);
  return {};
}

TEST(LecturePartAPlay, PanelsBoxesAndListsFollowTheirRows) {
  using enum DrawKind;
  const SceneCheck checks[] {
      // The test screen's phase and tick: the reference tone, the count-in, the running answer time,
      // the press and the still screen after the click, the running feedback, "Ready", "Set", "Go!".
      {3, 1286, DemoTestScreen, {2, 1, 0, 0}, true},
      {3, 1325, DemoTestScreen, {2, 1, 0, 39}, true},
      {3, 1842, DemoTestScreen, {3, 0, 0, 0}, true},
      {4, 2733, DemoTestScreen, {4, 1, 1, 0}, true},
      {4, 2806, DemoTestScreen, {4, 1, 1, 73}, true},
      {4, 2813, DemoTestScreen, {4, 0, 0, 80}, true},
      {4, 2814, DemoTestScreen, {4, 0, 0, 81}, true},
      {5, 4860, DemoTestScreen, {5, 1, 1, 40}, true},
      {5, 5263, DemoTestScreen, {5, 1, 1, 40}, true},
      {5, 5421, DemoTestScreen, {5, 1, 1, 100}, true},
      {5, 5470, DemoTestScreen, {5, 1, 1, 149}, true},
      {5, 5491, DemoTestScreen, {6, 0, 0, 39}, true},
      {5, 5651, DemoTestScreen, {5, 1, 1, 0}, true},
      {6, 6842, DemoTestScreen, {3, 0, 0, 5}, true},
      {6, 6843, DemoTestScreen, {3, 0, 0, 10}, true},
      {6, 6849, DemoTestScreen, {3, 0, 0, 18}, true},
      {9, 10042, DemoTestScreen, {5, 0, 0, 39}, true},
      {10, 11291, DemoTestScreen, {1, 0, 0, 11291}, true},
      // The option page, the summary and the result pages.
      {2, 417, DemoTestTitle, {1, 417}, true},
      {2, 1031, DemoTestTitle, {1, 1031}, true},
      {7, 7261, StatisticSummary, {1}, false},
      {7, 7262, StatisticSummary, {1, 0, 0}, true},
      {8, 8178, StatisticSummary, {1, 0, 0}, true},
      {12, 15430, ScoreOverview, {1, 7, 0, 433}, true},
      {12, 15600, ScoreFormula, {30, 50, 6}, true},
      {13, 17123, ScoreOverview, {2, 3, 0, 362}, true},
      {14, 19154, ScoreOverview, {1, 7, 0, 433}, true},
      // The starting-level list: opened with the first entry hovered, walked down to Grid7, closed.
      {13, 16179, LevelList, {0}, false},
      {13, 16180, LevelList, {0}, true},
      {13, 16318, LevelList, {1}, true},
      {13, 16319, LevelList, {2}, true},
      {13, 16404, LevelList, {5}, true},
      {13, 16697, LevelList, {11}, true},
      {13, 16707, LevelList, {11}, false},
      // The count's box at 3936, the shrinking half-step's number box.
      {4, 3936, TextBox, {475, 450, 180, 40}, true},
      {11, 14004, NumberBox, {60, 485, 125, 60, 100}, true},
      {11, 14033, NumberBox, {60, 485, 125, 60, 52}, true},
      {11, 14034, NumberBox, {60}, false},
  };
  for (const SceneCheck& check : checks) {
    const bool drawn = drawsWith(frameAt(check.state, check.tick), check.kind, check.values);
    EXPECT_EQ(drawn, check.drawn) << "state " << check.state << " tick " << check.tick << " kind "
                                  << static_cast<int32_t>(check.kind);
  }
  EXPECT_EQ(boxText(frameAt(4, 3906), 0), "0 half-steps");
  EXPECT_EQ(boxText(frameAt(4, 3936), 0), "-3 half-steps");
  EXPECT_EQ(boxText(frameAt(4, 3966), 0), "-6 half-steps");
  EXPECT_EQ(boxText(frameAt(8, 8347), 1), "300 cents");
  EXPECT_EQ(boxText(frameAt(8, 8348), 1), "200 cents");
  EXPECT_EQ(boxText(frameAt(8, 8419), 1), "100 cents");  // thirty ticks before the grid changes
  EXPECT_EQ(boxText(frameAt(11, 14034), 0), "50 cents");
  EXPECT_EQ(drawsOf(frameAt(11, 14004), DrawKind::NumberBox).front().texts[0], " cents");
  // The title shows the list in the frames that hover an entry; the list is filled before it.
  const Frame& listed = frameAt(13, 16300);
  const auto kindAt = [&](DrawKind kind) {
    return std::find_if(listed.records.begin(), listed.records.end(),
                        [&](const Record& r) { return r.effect == Effect::Draw && r.call.kind == kind; });
  };
  EXPECT_LT(kindAt(DrawKind::LevelList), kindAt(DrawKind::DemoTestTitle));
  // The drop-down is hovered under the click from 16174 to 16178 and shows "Grid1200".
  EXPECT_EQ(intro::DemoStartingSensitivityDropDown.Caption, "Grid1200");
}

// "<<" from the next chapter enters "LoggingAndFeedback" again: each entry plays its three answers
// once more, so the notes to do go down by three and the allowed errors by two (the wrong answer
// and the timeout) every time, below 0 as far as the entries take them. The chapter is left after
// tick 5856, where the timeout of the third answer is over (left during it, the first answer of the
// next entry would count as a timeout too).
TEST(LecturePartAPlay, EnteringLoggingAndFeedbackAgainRepeatsItsDecrements) {
  IntroHarness harness;
  harness.enter();
  harness.prepare();
  while (intro::lessonprogress < 5) {
    intro::IntroductionPendingAction = intro::ActionNextChapter;
    harness.frame();
  }
  ASSERT_EQ(intro::DemoAllowedErrors, 1);  // set where "Test Program Overview" starts
  for (int32_t entry = 0; entry < 3; ++entry) {
    ASSERT_TRUE(harness.runUntil([] { return intro::NarrationTick == 5900; }, 2000));
    EXPECT_EQ(intro::DemoAllowedErrors, -1 - 2 * entry) << entry;
    EXPECT_EQ(intro::DemoNotesToDo, 97 - 3 * entry) << entry;
    intro::IntroductionPendingAction = intro::ActionNextChapter;
    harness.frame();
    intro::IntroductionPendingAction = intro::ActionPreviousChapter;
    harness.frame();
    ASSERT_EQ(intro::lessonprogress, 5);
  }
}

// "<<" from the next chapter enters "StatsSummery" again, and each entry counts its seven notes down
// once more, on below 0.
TEST(LecturePartAPlay, EnteringStatsSummeryAgainCountsItsSevenNotesDownEachTime) {
  IntroHarness harness;
  harness.enter();
  harness.prepare();
  while (intro::lessonprogress < 7) {
    intro::IntroductionPendingAction = intro::ActionNextChapter;
    harness.frame();
  }
  ASSERT_EQ(intro::DemoNotesToDo, 100);  // chapter 2 set it; the skipped chapter 4 counted nothing
  std::vector<int32_t> afterEachEntry;
  for (int32_t entry = 0; entry < 16; ++entry) {
    ASSERT_TRUE(harness.runUntil([] { return intro::NarrationTick == 7090; }, 200));
    afterEachEntry.push_back(intro::DemoNotesToDo);
    intro::IntroductionPendingAction = intro::ActionNextChapter;
    harness.frame();
    intro::IntroductionPendingAction = intro::ActionPreviousChapter;
    harness.frame();
    ASSERT_EQ(intro::lessonprogress, 7);
  }
  for (size_t entry = 0; entry < afterEachEntry.size(); ++entry)
    EXPECT_EQ(afterEachEntry[entry], 100 - 7 * (static_cast<int32_t>(entry) + 1)) << entry;
  EXPECT_EQ(afterEachEntry.back(), -12);
}

}  // namespace
