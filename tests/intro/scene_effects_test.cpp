// The mascot, bubbles and demonstration panels as steps of a chapter script, played through the
// recording effects: their drawings are recorded with their arguments, the demonstration's tones
// and voice stops reach the effects at their ticks, its clock jumps set the next frame's tick, and
// a panel that ends in a fatal stop is recorded as such.

#include <gtest/gtest.h>
#include <vector>

#include "frame/toolkit/popup_list.h"
#include "grid/pitch_cell_frequency.h"
#include "intro/demo_state.h"
#include "intro/introduction_state.h"
#include "intro/scene_lists.h"
#include "intro/script_engine.h"
#include "lessons/lesson_choice_screen.h"
#include "support/intro_recording_effects.h"

namespace intro {
namespace {

using introharness::Effect;
using introharness::Record;
using introharness::RecordingEffects;

std::vector<Record> recordsOf(const RecordingEffects& effects, Effect effect) { return effects.of(effect); }

class SceneEffectsTest : public testing::Test {
 protected:
  void SetUp() override {
    resetDemoState();
    OctaveMask = 15;
    useIntroEffects(&effects);
  }
  void TearDown() override { useIntroEffects(nullptr); }

  // Plays the steps frame by frame over the ticks first..last, the script clock as the chapter
  // frame keeps it.
  void play(std::span<const ScriptStep> steps, int32_t first, int32_t last) {
    NarrationTick = first;
    NarrationTickJustSet = false;
    while (NarrationTick <= last) {
      runScriptFrame(steps, NarrationTick, effects);
      advanceStepCounter();
    }
  }

  RecordingEffects effects;
};

// A wrong answer at level 5 (reference A4, target C#5, answer B4), its feedback played with sound
// and time advance over ticks 40..149 of the row, as a chapter hands them in.
constexpr ScriptStep WrongAnswerSteps[] {
    row(2000, 2109),
    demoTestScreen(5, true, true, tickValue(-1960)),
    mascot(LipSyncLine::PartA, 750, 168),
    bubbleUp(640, 105, 315, 70, 150, "one", "two", "three"),
};

TEST_F(SceneEffectsTest, FeedbackTonesReachTheEffectsAtTheirTicks) {
  DemoGridLevel = 5;
  DemoReferenceCell = 91;
  DemoTargetCell = 95;
  DemoAnsweredCell = 93;
  DemoTimePhase = 5;
  DemoResponseStart = 1000;
  DemoTimeUsed = 3400;
  play(WrongAnswerSteps, 2000, 2109);
  const double answered = pitchCellFrequency(introductionGridOwner(), 93);
  const double target = pitchCellFrequency(introductionGridOwner(), 95);
  std::vector<std::pair<int32_t, DemoEvent>> sounds;
  for (const Record& record : recordsOf(effects, Effect::DemoSound))
    sounds.emplace_back(record.tick - 1960, record.sound);
  const std::vector<std::pair<int32_t, DemoEvent>> expected {
      {40, {DemoEventKind::StopAllVoices, 0, 0.0, false}},  {40, {DemoEventKind::PlayTone, 1000, answered, true}},
      {60, {DemoEventKind::StopAllVoices, 0, 0.0, false}},  {70, {DemoEventKind::RepeatTone, 0, 0.0, true}},
      {90, {DemoEventKind::StopAllVoices, 0, 0.0, false}},  {100, {DemoEventKind::StopAllVoices, 0, 0.0, false}},
      {100, {DemoEventKind::PlayTone, 2000, target, true}}, {140, {DemoEventKind::StopAllVoices, 0, 0.0, false}},
  };
  EXPECT_EQ(sounds, expected);
  EXPECT_EQ(DemoAllowedErrors, 0);  // used up once, at tick 40

  // every frame: the panel, the mascot and the bubble, in table order, with their arguments
  const std::vector<Record> draws = recordsOf(effects, Effect::Draw);
  ASSERT_EQ(draws.size(), 3u * 110u);
  EXPECT_EQ(draws[0].call.kind, DrawKind::DemoTestScreen);
  EXPECT_EQ(draws[0].call.values[0], 5);
  EXPECT_EQ(draws[0].call.values[3], 40);
  EXPECT_EQ(draws[1].call.kind, DrawKind::MascotA);
  EXPECT_EQ(draws[1].call.values[2], 2000);  // the frame's tick
  EXPECT_EQ(draws[2].call.kind, DrawKind::BubbleUp);
  EXPECT_EQ(draws[2].call.texts[2], "three");
  for (const Record& draw : draws) EXPECT_EQ(draw.a, 0) << draw.tick;  // no fatal stop
}

TEST_F(SceneEffectsTest, ClockJumpsOfThePanelSetTheNextFramesTick) {
  // a correct answer jumps to its counting at tick 90; the counting holds the tick at 250
  DemoGridLevel = 5;
  DemoReferenceCell = 91;
  DemoTargetCell = 95;
  DemoAnsweredCell = 95;
  DemoTimePhase = 5;
  constexpr ScriptStep Feedback[] {row(0, 400), demoTestScreen(5, false, false, tickValue())};
  NarrationTick = 90;
  NarrationTickJustSet = false;
  runScriptFrame(Feedback, NarrationTick, effects);
  advanceStepCounter();
  EXPECT_EQ(NarrationTick, 190);
  runScriptFrame(Feedback, NarrationTick, effects);
  advanceStepCounter();
  EXPECT_EQ(NarrationTick, 250);
  EXPECT_EQ(DemoNotesToDo, 99);
  EXPECT_EQ(DemoNotesDone, 1);
}

TEST_F(SceneEffectsTest, StartOfTheAnswerTimeShakesTheVoicesWithSound) {
  constexpr ScriptStep AnswerTime[] {row(500, 573), demoTestScreen(4, true, true, tickValue(-500))};
  play(AnswerTime, 500, 573);
  const std::vector<Record> sounds = recordsOf(effects, Effect::DemoSound);
  ASSERT_EQ(sounds.size(), 2u);
  EXPECT_EQ(sounds[0].tick, 511);
  EXPECT_EQ(sounds[0].sound, (DemoEvent {DemoEventKind::StartAnswerTime, 0, 0.0, true}));
  EXPECT_EQ(sounds[1].tick, 554);
  EXPECT_EQ(sounds[1].sound.kind, DemoEventKind::StopAllVoices);
}

TEST_F(SceneEffectsTest, ScenesThatStopAreRecordedWithTheirStop) {
  constexpr ScriptStep Steps[] {row(1, 3), mascot(LipSyncLine::Welcome, 10, 20)};
  play(Steps, 1, 3);
  const std::vector<Record> draws = recordsOf(effects, Effect::Draw);
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].a, 7017);  // tick 1 lies before the Welcome table
  EXPECT_EQ(draws[2].a, 7017);
  constexpr ScriptStep Later[] {row(4, 4), mascot(LipSyncLine::Welcome, 10, 20)};
  effects.clear();
  play(Later, 4, 4);
  EXPECT_EQ(recordsOf(effects, Effect::Draw)[0].a, 0);
}

TEST_F(SceneEffectsTest, PopupWritesAndListsRunInTableOrder) {
  constexpr ScriptStep Steps[] {
      row(12382, 12382),
      set(PopupOpen, 1),
      draw(DrawKind::FixedNoteList, {3}),
      draw(DrawKind::DemoTestTitle, {6, tickValue()}),
      set(PopupOpen, 0),
  };
  createDemoWidgets(nullptr);
  play(Steps, 12382, 12382);
  EXPECT_FALSE(PopupOpen);
  EXPECT_EQ(PopupEntries[3].Caption, "C4");
  EXPECT_EQ(PopupEntries[3].State, 1);
  EXPECT_EQ(DemoOctave4Box.Flag, 0);
  const std::vector<Record> draws = recordsOf(effects, Effect::Draw);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[1].call.kind, DrawKind::DemoTestTitle);
}

}  // namespace
}  // namespace intro
