// Lecture part B (chapters 16..23) played headless: the scenes set and draw what they show at the
// ticks they show it, up to the end of the introduction (the tables themselves are checked in
// chapter_tables_test.cpp).

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>
#include <vector>

#include "chapter_table_reading.h"
#include "frame/globals.h"
#include "intro/chapter_table.h"
#include "intro/demo_state.h"
#include "intro/introduction_pictures.h"
#include "intro/narration_plan.h"
#include "intro/script_engine.h"
#include "lessons/lesson_choice_screen.h"
#include "support/intro_recording_effects.h"

namespace {

using intro::DrawKind;
using intro::ScriptStep;
using intro::StepKind;
using introharness::Effect;
using introharness::IntroHarness;
using introharness::Record;
using introtables::rowsOf;
using introtables::TableRow;

// ---- Played headless ----

// The harness at a tick of a part B chapter, reached as a user would: ">>" to the chapter, then
// frame by frame (the start tick is drawn twice after ">>").
class PartBRun : public testing::Test {
 protected:
  // A new harness for each test. SetUp enters and prepares it, so every test starts from the
  // beginning of the introduction and reaches its chapter only through skipTo.
  IntroHarness harness;

  void SetUp() override {
    // enter comes before prepare, and both run before any frame that a helper below draws.
    harness.enter();
    harness.prepare();
  }

  // Only moves forward. If lessonprogress has already reached state, the loop draws no frame at
  // all.
  void skipTo(int32_t state) {
    while (intro::lessonprogress < state) {
      // Set again before every frame because a frame uses the pending action up. Each pass is one
      // ">>" press followed by one frame.
      intro::IntroductionPendingAction = intro::ActionNextChapter;
      harness.frame();
    }
  }

  // Runs frames until the next frame to draw has this tick.
  void runTo(int32_t tick) {
    // Matches only an exact tick. A tick that is skipped or already passed runs out the 20000
    // frames and fails, and the message shows the wanted tick.
    ASSERT_TRUE(harness.runUntil([&] { return intro::NarrationTick == tick; }, 20000)) << tick;
  }

  // The records of the frame of the current tick (drawn by this call).
  std::vector<Record> frameAt() {
    // Clearing first keeps the returned records to this one frame. They are copied out, so later
    // frames leave them unchanged.
    harness.effects.clear();
    harness.frame();
    return harness.effects.records;
  }

  // Keeps the calls in the order the frame drew them, which is why the tests can read [0] and [1]
  // as the first and second drawing of a kind.
  static std::vector<intro::DrawCall> drawingsOf(const std::vector<Record>& records, DrawKind kind) {
    std::vector<intro::DrawCall> calls;
    for (const Record& record : records)
      if (record.effect == Effect::Draw && record.call.kind == kind) calls.push_back(record.call);
    return calls;
  }

  // The mascot's place on the frame: (x, y) of its one drawing.
  static std::pair<int32_t, int32_t> mascotOf(const std::vector<Record>& records) {
    const std::vector<intro::DrawCall> mascots = drawingsOf(records, DrawKind::MascotB);
    // Exactly one mascot is expected. With none, (0, 0) is returned so the caller's comparison
    // fails instead of reading an empty vector.
    EXPECT_EQ(mascots.size(), 1u);
    if (mascots.empty()) return {0, 0};
    // After frameAt has drawn tick t, NarrationTick already holds t + 1, the next tick to draw. So
    // values[2] must equal NarrationTick - 1.
    EXPECT_EQ(mascots[0].values[2], intro::NarrationTick - 1) << "the mascot talks on the frame's tick";
    return {mascots[0].values[0], mascots[0].values[1]};
  }

  // For a PlayClip record, b holds the clip's number. Clips are listed in the order started, and
  // repeats are kept.
  static std::vector<int32_t> clipsOf(const std::vector<Record>& records) {
    std::vector<int32_t> clips;
    for (const Record& record : records)
      if (record.effect == Effect::PlayClip) clips.push_back(record.b);
    return clips;
  }
};

// Reading the cases, each step of the answer area moves the mascot 44 pixels along x while y stays
// 120. For example, area 43 gives 480, 44 gives 480 + 44 = 524, and 40 gives 480 - 3 * 44 = 348.
TEST_F(PartBRun, DistanceForcingWalksThePointerAlongTheBarAndTheMascotWithIt) {
  skipTo(17);
  const struct {
    int32_t tick;
    int32_t area;
    int32_t mascotX;
  } cases[] {{750, 43, 480}, {757, 43, 480}, {758, 44, 524}, {771, 45, 568}, {785, 43, 480},
             {790, 42, 436}, {799, 41, 392}, {800, 40, 348}, {814, 40, 348}};
  // Cases are in rising tick order because runTo cannot go back.
  for (const auto& c : cases) {
    runTo(c.tick);
    const std::vector<Record> records = frameAt();
    EXPECT_EQ(intro::DemoAnswerArea, c.area) << c.tick;
    EXPECT_EQ(mascotOf(records), std::make_pair(c.mascotX, 120)) << c.tick;
  }
  // Checked once after the last case, as the chapter has set them by tick 814.
  EXPECT_EQ(intro::DemoGridLevel, 5);
  EXPECT_EQ(intro::DemoReferenceCell, 92);
  EXPECT_EQ(intro::DemoTargetCell, 99);
  // Draws tick 815. Its frame clears both the answer area and the distance test back to 0.
  runTo(815);
  harness.frame();
  EXPECT_EQ(intro::DemoAnswerArea, 0);
  EXPECT_EQ(intro::DemoDistanceTest, 0);
}

// The demonstrated clicks: the mascot presses down on the six ticks before the click, 1, 2, 3, 4, 5
// and 2 pixels above its rest, and stands at rest from the click's tick on; the handle before the
// second one glides the mascot along.
TEST_F(PartBRun, TheMascotPressesDownBeforeEachClick) {
  // Cases are sorted by state and then by tick, so one run walks them all. The click at 3917 shows
  // the press offsets from rest y 120: 3911 gives 121, 3914 gives 124, 3915 gives 125, 3916 gives
  // 122, and 3917 returns to 120.
  const struct {
    int32_t state;
    int32_t tick;
    int32_t x, y;
  } cases[] {
      {17, 3910, 576, 120}, {17, 3911, 576, 121}, {17, 3914, 576, 124}, {17, 3915, 576, 125},
      {17, 3916, 576, 122}, {17, 3917, 576, 120}, {18, 4915, 878, 385}, {18, 4916, 650, 121},
      {18, 4921, 650, 122}, {18, 4922, 650, 120}, {18, 5696, 490, 120}, {18, 5716, 570, 120},
      {18, 5735, 646, 120}, {18, 5736, 650, 121}, {18, 5741, 650, 122}, {18, 5742, 650, 120},
  };
  for (const auto& c : cases) {
    // Skips only when the chapter lies ahead. Within a state, runTo carries on from the previous
    // case.
    if (intro::lessonprogress < c.state) skipTo(c.state);
    runTo(c.tick);
    EXPECT_EQ(mascotOf(frameAt()), std::make_pair(c.x, c.y)) << c.tick;
  }
}

// values[1] and values[2] hold the arrow's start, values[3] its head x, and values[6] its layer.
// From 1260 to 1270 the head moves 140 pixels, from 853 to 993, while the start stays fixed.
TEST_F(PartBRun, DistanceForcingDrawsTheFifthAndThePathDownStepByStep) {
  skipTo(17);
  struct Tip {
    int32_t tick;
    int32_t x1, y1;  // the arrow's start
    int32_t tipX;    // its head
  };
  const Tip tips[] {
      {1260, 833, 440, 853}, {1270, 833, 440, 993},  {1271, 60, 597, 169},   {1302, 60, 597, 447},
      {1303, 60, 597, 446},  {3114, 834, 443, 810},  {3144, 834, 443, 70},   {3145, 1000, 290, 949},
      {3174, 1000, 290, 60}, {3175, 1000, 140, 960}, {3189, 1000, 140, 680}, {3190, 1000, 140, 680},
  };
  for (const Tip& tip : tips) {
    runTo(tip.tick);
    const std::vector<intro::DrawCall> arrows = drawingsOf(frameAt(), DrawKind::Arrow);
    ASSERT_EQ(arrows.size(), 1u) << tip.tick;
    EXPECT_EQ(arrows[0].values[1], tip.x1) << tip.tick;
    EXPECT_EQ(arrows[0].values[2], tip.y1) << tip.tick;
    EXPECT_EQ(arrows[0].values[3], tip.tipX) << tip.tick;
    EXPECT_EQ(arrows[0].values[6], -3) << "in front of the panel";
  }
}

// In each case the highlighted cell is the answer area plus 166, for example 141 + 166 = 307 and
// 148 + 166 = 314. The click at 3917 changes fill from 2 to 5 and outline from 0 to 4, and starts
// clip 2. Clip 198 follows at 3923.
TEST_F(PartBRun, DistanceForcingStepsAThirdOfAHalfStepAndLogsTheAnswerWithAClick) {
  skipTo(17);
  const struct {
    int32_t tick;
    int32_t area;
    int32_t cell, fill, outline;
    std::vector<int32_t> clips;  // started on the frame
  } cases[] {{3851, 141, 307, 2, 0, {}},  {3858, 141, 307, 2, 0, {}}, {3859, 142, 308, 2, 0, {}},
             {3900, 147, 313, 2, 0, {}},  {3901, 148, 314, 2, 0, {}}, {3916, 148, 314, 2, 0, {}},
             {3917, 148, 314, 5, 4, {2}}, {3918, 148, 314, 5, 4, {}}, {3923, 148, 314, 5, 4, {198}}};
  for (const auto& c : cases) {
    runTo(c.tick);
    const std::vector<Record> records = frameAt();
    EXPECT_EQ(intro::DemoAnswerArea, c.area) << c.tick;
    const std::vector<intro::DrawCall> cells = drawingsOf(records, DrawKind::CellHighlight);
    ASSERT_EQ(cells.size(), 1u) << c.tick;
    EXPECT_EQ(cells[0].values[0], c.cell) << c.tick;
    EXPECT_EQ(cells[0].values[2], c.fill) << c.tick;
    EXPECT_EQ(cells[0].values[3], c.outline) << c.tick;
    // Compared as a whole list, so a frame that starts no clip must give an empty list.
    EXPECT_EQ(clipsOf(records), c.clips) << c.tick;
  }
  // Read once after all the cases, at the level the chapter has reached by tick 3923.
  EXPECT_EQ(intro::DemoGridLevel, 7);
}

TEST_F(PartBRun, IdentifyGridDistanceSwitchesTheAddTestAndTheLoggedCell) {
  skipTo(18);
  // Draws tick 6058 so that the add test can be seen still at 0 just before it switches on at
  // 6059.
  runTo(6058);
  harness.frame();
  EXPECT_EQ(intro::DemoAddTest, 0);
  const struct {
    int32_t tick;
    uint8_t addTest;
    int32_t fill105;  // the fill of cell 105, 0 when it is not drawn
  } cases[] {{6059, 1, 0}, {6375, 1, 2}, {6395, 1, 2}, {6396, 1, 5}, {6472, 1, 5}, {6970, 1, 0}, {6971, 0, 0}};
  for (const auto& c : cases) {
    runTo(c.tick);
    const std::vector<Record> records = frameAt();
    EXPECT_EQ(intro::DemoAddTest, c.addTest) << c.tick;
    int32_t fill = 0;
    // A fill of 0 means cell 105 was not drawn on the frame. If it were drawn twice, the last
    // drawing's fill would count.
    for (const intro::DrawCall& call : drawingsOf(records, DrawKind::CellHighlight))
      if (call.values[0] == 105) fill = call.values[2];
    EXPECT_EQ(fill, c.fill105) << c.tick;
  }
}

// nullopt means the frame draws no arrow. From 4864 the head grows 76 pixels every 10 ticks: 678,
// 754, 830, 906. It then holds at 906 up to 4915.
TEST_F(PartBRun, IdentifyGridDistanceCountsTheHalfStepsWithAGrowingArrow) {
  skipTo(18);
  const struct {
    int32_t tick;
    std::optional<int32_t> tipX;
  } cases[] {{4854, std::nullopt}, {4863, std::nullopt}, {4864, 678}, {4874, 754},
             {4884, 830},          {4894, 906},          {4915, 906}};
  for (const auto& c : cases) {
    runTo(c.tick);
    const std::vector<intro::DrawCall> arrows = drawingsOf(frameAt(), DrawKind::Arrow);
    if (!c.tipX) {
      EXPECT_TRUE(arrows.empty()) << c.tick;
      continue;
    }
    ASSERT_EQ(arrows.size(), 1u) << c.tick;
    EXPECT_EQ(arrows[0].values[3], *c.tipX) << c.tick;
  }
}

TEST_F(PartBRun, EasyTestShowsTheTickedBoxWithABlueCircleAndThePicturesInTurn) {
  skipTo(19);
  const struct {
    int32_t tick;
    // The circle's colour is 0 at 7193 and 7200 and 1 in between, so it lights up for ticks
    // 7194..7199.
    int32_t circleColour;  // -1: no circle around the box
    int32_t picture;       // the Images54 choice drawn, 0 none
  } cases[] {{7193, 0, 0},  {7194, 1, 0},  {7199, 1, 0},  {7200, 0, 0}, {7309, -1, 0},
             {7472, -1, 1}, {8012, -1, 1}, {8013, -1, 2}, {9510, -1, 2}};
  for (const auto& c : cases) {
    runTo(c.tick);
    const std::vector<Record> records = frameAt();
    const std::vector<intro::DrawCall> circles = drawingsOf(records, DrawKind::Ellipse);
    if (c.circleColour < 0) {
      EXPECT_TRUE(circles.empty()) << c.tick;
    } else {
      ASSERT_EQ(circles.size(), 1u) << c.tick;
      // The circle's first value stays 810 whatever its colour.
      EXPECT_EQ(circles[0].values[0], 810);
      EXPECT_EQ(circles[0].values[6], c.circleColour) << c.tick;
    }
    const std::vector<intro::DrawCall> pictures = drawingsOf(records, DrawKind::Picture54Choice);
    EXPECT_EQ(pictures.size(), c.picture == 0 ? 0u : 1u) << c.tick;
    if (!pictures.empty()) {
      EXPECT_EQ(pictures[0].values[2], c.picture) << c.tick;
    }
  }
  // The loop ends at 9510, yet the chapter has already moved to 20. This is because the frames of
  // the last clip's row carry the chapter change.
  EXPECT_EQ(intro::lessonprogress, 20) << "the last clip's row runs up to the chapter change";
}

TEST_F(PartBRun, OctaveSelectionClicksThroughTheOctaveBoxesAndWritesTheSharedOctaveMask) {
  skipTo(20);
  std::vector<int32_t> clickTicks;
  std::vector<std::pair<int32_t, int32_t>> maskChanges;   // (tick, mask)
  std::vector<std::pair<int32_t, int32_t>> titleChanges;  // (first tick, title kind) over 9784..9875
  int32_t mask = OctaveMask;
  // Walks frame by frame until chapter 20 ends. The tick is read before frameAt because drawing
  // the frame moves NarrationTick on.
  while (intro::lessonprogress == 20) {
    const int32_t tick = intro::NarrationTick;
    const std::vector<Record> records = frameAt();
    for (const Record& record : records)
      if (record.effect == Effect::PlayClip && record.b == intro::MouseClickClip) clickTicks.push_back(record.tick);
    const std::vector<intro::DrawCall> titles = drawingsOf(records, DrawKind::DemoTestTitle);
    if (tick >= 9784 && tick <= 9875) {
      ASSERT_EQ(titles.size(), 1u) << tick;
      // Stores only the first tick of each run of the same title kind. A title drawn again
      // unchanged adds nothing.
      if (titleChanges.empty() || titleChanges.back().second != titles[0].values[0])
        titleChanges.emplace_back(tick, titles[0].values[0]);
    }
    // A change seen after a frame is dated by the tick that frame drew.
    if (OctaveMask != mask) maskChanges.emplace_back(tick, OctaveMask);
    mask = OctaveMask;
  }
  EXPECT_EQ(clickTicks, (std::vector<int32_t> {9800, 9827, 9854, 10652, 10670, 10758}));
  EXPECT_EQ(titleChanges, (std::vector<std::pair<int32_t, int32_t>> {{9784, 8}, {9801, 4}, {9828, 5}, {9855, 6}}));
  EXPECT_EQ(maskChanges, (std::vector<std::pair<int32_t, int32_t>> {{10038, 2}, {10181, 15}, {10407, 2}}));
  // OctaveMask is not reset when the chapter changes, so its last value, 2, remains.
  EXPECT_EQ(OctaveMask, 2) << "kept after the chapter, until the next writes it";
}

// values[0] of the band stays 451 while values[2], its moving edge, rises to 600 by 15270. It
// falls back to 451 at 15285 and rises again. The first arrow's tip follows the edge minus 1 until
// 15285; after that it trails, at 519 against 590 and 524 against 600. The second tip stays at
// 219.
TEST_F(PartBRun, GridLayoutAnimatesTheAccuracyBandAndTheArrowTip) {
  skipTo(23);
  const struct {
    int32_t tick;
    int32_t edge;
    int32_t tip;
  } cases[] {{15255, 451, 450}, {15269, 590, 589}, {15270, 600, 599}, {15284, 461, 460},
             {15285, 451, 450}, {15299, 590, 519}, {15300, 600, 524}, {15526, 600, 524}};
  for (const auto& c : cases) {
    runTo(c.tick);
    const std::vector<Record> records = frameAt();
    const std::vector<intro::DrawCall> bands = drawingsOf(records, DrawKind::RedBand);
    ASSERT_EQ(bands.size(), 1u) << c.tick;
    EXPECT_EQ(bands[0].values[0], 451);
    EXPECT_EQ(bands[0].values[2], c.edge) << c.tick;
    const std::vector<intro::DrawCall> arrows = drawingsOf(records, DrawKind::Arrow);
    ASSERT_EQ(arrows.size(), 2u) << c.tick;
    EXPECT_EQ(arrows[0].values[3], c.tip) << c.tick;
    EXPECT_EQ(arrows[1].values[3], 219);
    // Checked on every case: the frame sets level 5 and then 4, so only 4 remains after it.
    EXPECT_EQ(intro::DemoGridLevel, 4) << "the frame sets level 5, then 4";
  }
}

TEST_F(PartBRun, TheLastChapterEndsTheIntroductionOnTheFrameOfTick15604) {
  // In its closing row the mascot comes first, then the notes to do, then the end.
  const TableRow closing = rowsOf(intro::LastChapterState).back();
  std::vector<StepKind> order;
  for (const ScriptStep* step : closing.steps)
    if (step->draw == DrawKind::MascotB || step->kind != StepKind::Draw) order.push_back(step->kind);
  EXPECT_EQ(order, (std::vector<StepKind> {StepKind::Draw, StepKind::SetInt, StepKind::EndChapter}));
  // The step before the end is the SetInt, and it targets DemoNotesToDo.
  EXPECT_EQ(closing.steps[closing.steps.size() - 2]->intTarget, &intro::DemoNotesToDo);

  skipTo(23);
  // Set to 100 first, so reading 4 afterwards shows that the closing row wrote it.
  intro::DemoNotesToDo = 100;
  // Cleared so that the records hold only what runs from the start of chapter 23 to the end of the
  // introduction.
  harness.effects.clear();
  ASSERT_TRUE(harness.runUntil([] { return CurrentScreen != ScreenIntroduction; }, 3000));
  const std::vector<Record>& records = harness.effects.records;
  int32_t lastShown = 0;
  // The latest ShowFrame tick found across the records must be 15604. No frame is shown after the
  // end.
  for (const Record& record : records)
    if (record.effect == Effect::ShowFrame) lastShown = std::max(lastShown, record.tick);
  EXPECT_EQ(lastShown, 15604);
  EXPECT_EQ(CurrentScreen, ScreenLessonChoice);
  EXPECT_EQ(intro::DemoNotesToDo, 4);
  EXPECT_EQ(intro::IntroChapter, 23);
  // Progress and tick are back at 0, while IntroChapter still holds 23.
  EXPECT_EQ(intro::lessonprogress, 0);
  EXPECT_EQ(intro::NarrationTick, 0);
  // The end releases all buffers and textures: none remain live once the screen has changed.
  EXPECT_EQ(harness.effects.liveBuffers, 0);
  EXPECT_TRUE(harness.effects.liveTextures.empty());
  // The closing frame still draws the product name and the picture, then the resources go.
  const auto shown15604 = std::find_if(records.begin(), records.end(), [](const Record& record) {
    return record.effect == Effect::ShowFrame && record.tick == 15604;
  });
  ASSERT_NE(shown15604, records.end());
  int32_t closingDrawings = 0;
  // Counts only drawings made at tick 15604 before that frame was shown.
  for (auto it = records.begin(); it != shown15604; ++it)
    if (it->tick == 15604 && it->effect == Effect::Draw &&
        (it->call.kind == DrawKind::LargeText || it->call.kind == DrawKind::Picture54))
      ++closingDrawings;
  EXPECT_EQ(closingDrawings, 2);
  const auto mascot = std::find_if(records.begin(), shown15604, [](const Record& record) {
    return record.tick == 15604 && record.effect == Effect::Draw && record.call.kind == DrawKind::MascotB;
  });
  ASSERT_NE(mascot, shown15604) << "the closing frame draws the mascot";
  EXPECT_EQ(mascot->call.values[0], 610);
  EXPECT_EQ(mascot->call.values[1], 140);
  // The buffers are deleted only after the closing frame has been shown, so its drawings still
  // have their resources.
  EXPECT_TRUE(
      std::any_of(shown15604, records.end(), [](const Record& r) { return r.effect == Effect::DeleteBuffers; }));
}

}  // namespace
