// The demonstration test screen: what each phase draws, the time phases it derives from the tick,
// the sounds and tick jumps of the feedback, the counting at the end of a note, the interval text
// and the stops of states that must not happen.

#include "intro/demo_test_screen.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "grid/answer_area_highlight.h"
#include "grid/pitch_cell_frequency.h"
#include "grid/pitch_cell_highlight.h"
#include "intro/demo_state.h"
#include "lessons/lesson_choice_screen.h"
#include "support/draw_list_reading.h"
#include "support/grid_list_text.h"

namespace intro {
namespace {

// Every screen function reads and writes the Demo globals, so SetUp clears them and sets
// OctaveMask to 15; the idle test later finds that 15 as the octave picture's value.
class DemoTestScreenTest : public testing::Test {
 protected:
  void SetUp() override {
    resetDemoState();
    OctaveMask = 15;
  }

  // Each call draws one frame into the fixture's shared list and events, and the tests read both
  // right afterwards as that frame's output. elapsedMs defaults to 5000 for tests that do not
  // check timing.
  void frame(int32_t phase, bool withSound, bool advanceTime, int32_t tick, int32_t elapsedMs = 5000) {
    demoTestScreenFrame(phase, withSound, advanceTime, tick, elapsedMs, list, events);
  }

  // Only the first count entries are copied, so entries left over from an earlier, longer frame
  // never enter a comparison.
  std::vector<DemoEvent> eventList() const {
    return std::vector<DemoEvent>(events.events.begin(), events.events.begin() + events.count);
  }

  // The highlight of a cell at a grid level, as the painters draw it.
  GridDrawList cellHighlightAt(int32_t level, int32_t cell, int32_t shift, int32_t fill, int32_t outline,
                               int32_t marker) {
    // pitchCellHighlightList takes the grid level from the global, so the level is switched only
    // while the expected list is built. It is then put back, so the next frame still sees the
    // level the test set.
    const int32_t saved = DemoGridLevel;
    DemoGridLevel = level;
    GridDrawList part;
    pitchCellHighlightList(introductionGridOwner(), cell, shift, fill, outline, marker, part);
    DemoGridLevel = saved;
    return part;
  }

  GridDrawList list;
  DemoEvents events;
};

// Every field is given a value other than its start value, so each expectation shows that
// setDemoStartValues writes that field. A negative error count and a fine-step shift of 0 are both
// brought back.
TEST_F(DemoTestScreenTest, StartValuesTakeBackWhatAnEarlierRunLeft) {
  // Values an earlier run of the introduction left behind: a fine-step shift, a run's counters
  // and an answer in progress.
  DemoFineStepShift = 0;
  DemoNotesToDo = 96;
  DemoNotesDone = 4;
  DemoAllowedErrors = -1;
  DemoMaximumResponsTime = 2380;
  DemoTimeUsed = 1200;
  DemoClickPhase = 2;
  DemoToneFrequency = 440.0;
  DemoOctave3Selected = 1;
  setDemoStartValues();
  EXPECT_EQ(DemoFineStepShift, 2);
  EXPECT_EQ(DemoNotesToDo, 100);
  EXPECT_EQ(DemoNotesDone, 0);
  EXPECT_EQ(DemoAllowedErrors, 1);
  EXPECT_EQ(DemoMaximumResponsTime, 0);
  EXPECT_EQ(DemoTimeUsed, 0);
  EXPECT_EQ(DemoClickPhase, 0);
  EXPECT_EQ(DemoToneFrequency, 0.0);
  EXPECT_EQ(DemoOctave3Selected, 0);
}

TEST_F(DemoTestScreenTest, IdleScreen) {
  DemoGridLevel = 3;
  frame(1, false, false, 0);
  EXPECT_TRUE(hasText(list, "Veskon Test: 300"));
  EXPECT_TRUE(hasText(list, "Pitch"));
  EXPECT_TRUE(hasText(list, "Extra Time"));
  EXPECT_TRUE(hasText(list, "Notes To Do"));
  EXPECT_TRUE(hasText(list, "Allowed Errors"));
  EXPECT_TRUE(hasText(list, "100"));
  // The second command is the octave picture, and it carries the OctaveMask set in SetUp.
  EXPECT_EQ(list.commands[1].kind, GridCommandKind::OctavePicture);
  EXPECT_EQ(list.commands[1].value, 15);
  // the blue answer-time field and no red bar; no "Time gone" line before phase 4
  EXPECT_EQ(countCommands(list, GridCommandKind::Quads), 1);
  EXPECT_FALSE(hasText(list, "Time gone=0.00 sec"));
  EXPECT_EQ(events.count, 0);
}

TEST_F(DemoTestScreenTest, ReferencePhaseByLevel) {
  DemoGridLevel = 2;
  frame(2, false, false, 12);
  EXPECT_TRUE(hasText(list, "Listen To Reference"));
  EXPECT_TRUE(hasText(list, "Prepare for Grid Sensitivity Grid600"));
  EXPECT_TRUE(hasText(list, "Reference sound C4 = 261.63 Hz"));
  EXPECT_EQ(findText(list, "Prepare for Grid Sensitivity Grid600")->colour, (Rgba {0, 0, 0.8f, 0.4f}));
  // C4 as a level-5 cell, blue outline, marker phase = tick; the level is back afterwards
  EXPECT_TRUE(containsList(list, cellHighlightAt(5, 82, 2, 1, 3, 12)));
  EXPECT_EQ(DemoGridLevel, 2);
  // By tick 40 the marker phase no longer follows the tick; it is 0. That frame also sends a
  // single StopAllVoices event, and by tick 50 the C4 mark is gone.
  frame(2, false, false, 40);
  EXPECT_TRUE(containsList(list, cellHighlightAt(5, 82, 2, 1, 3, 0)));
  EXPECT_EQ(eventList(), (std::vector<DemoEvent> {{DemoEventKind::StopAllVoices, 0, 0.0, false}}));
  frame(2, false, false, 50);
  EXPECT_FALSE(containsList(list, cellHighlightAt(5, 82, 2, 1, 3, 0)));

  // Level 3 takes A4 as its reference, so the mark moves to level-5 cell 91, with the tick (5) as
  // its marker phase.
  DemoGridLevel = 3;
  frame(2, false, false, 5);
  EXPECT_TRUE(hasText(list, "Reference sound A4 = 440.00 Hz"));
  EXPECT_TRUE(containsList(list, cellHighlightAt(5, 91, 2, 1, 3, 5)));
}

// A level above the range (13) and a level of 0 both stop with 7242, at tick 0 and at tick 45
// alike.
TEST_F(DemoTestScreenTest, ReferencePhaseStopsOutsideTheLevels) {
  DemoGridLevel = 13;
  frame(2, false, false, 0);
  EXPECT_EQ(list.stopNumber(), 7242);
  DemoGridLevel = 0;
  frame(2, false, false, 45);
  EXPECT_EQ(list.stopNumber(), 7242);
}

// The words add up as the tick grows: "Get Ready" from tick 0, "Ready" from 6, "Set" from 7 and
// "Go!" from 13.
TEST_F(DemoTestScreenTest, CountIn) {
  frame(3, false, false, 0);
  EXPECT_TRUE(hasText(list, "Get Ready"));
  // hasText matches a whole text, so "Get Ready" alone does not count as "Ready".
  EXPECT_FALSE(hasText(list, "Ready"));
  frame(3, false, false, 6);
  EXPECT_TRUE(hasText(list, "Ready"));
  EXPECT_FALSE(hasText(list, "Set"));
  frame(3, false, false, 7);
  EXPECT_TRUE(hasText(list, "Ready"));
  ASSERT_TRUE(hasText(list, "Set"));
  EXPECT_EQ(findText(list, "Set")->x, 540.0f);
  EXPECT_FALSE(hasText(list, "Go!"));
  // the frame of the box in the colour of the last word
  auto boxFrame = [this]() -> const GridCommand* {
    for (int32_t c = 0; c < list.commandCount; ++c) {
      const GridCommand& command = list.commands[c];
      if (command.kind == GridCommandKind::LineStrip && command.lineWidth == 5.0f &&
          list.vertex(command, 0).x == 410.0f) {
        return &command;
      }
    }
    return nullptr;
  };
  ASSERT_NE(boxFrame(), nullptr);
  // At tick 7 "Set" is the last word and the frame is yellow; at tick 13 "Go!" turns it green.
  EXPECT_EQ(list.vertex(*boxFrame(), 0).colour, (Rgba {0.8f, 0.8f, 0, 0.4f}));
  frame(3, false, false, 13);
  EXPECT_TRUE(hasText(list, "Go!"));
  EXPECT_EQ(list.vertex(*boxFrame(), 0).colour, (Rgba {0, 1, 0, 0.4f}));
}

TEST_F(DemoTestScreenTest, ReferenceMarkBelowLevelFiveIsTheSemitoneCell) {
  // Below level 5 the reference is marked on the level-5 board: reference cell 27 at level 3 is
  // drawn as cell 91 (A4), with outline 0.
  DemoGridLevel = 3;
  DemoReferenceCell = 27;  // A4
  frame(3, false, false, 0);
  EXPECT_TRUE(containsList(list, cellHighlightAt(5, 91, 2, 1, 0, 0)));
  // a reference with no note is not marked, and nothing stops
  DemoReferenceCell = 1;
  frame(4, false, false, 0);
  EXPECT_EQ(list.stopNumber(), 0);
  EXPECT_FALSE(containsList(list, cellHighlightAt(5, 91, 2, 1, 0, 0)));
  // from level 5 on the reference cell itself
  DemoGridLevel = 6;
  DemoReferenceCell = 155;
  frame(3, false, false, 0);
  EXPECT_TRUE(containsList(list, cellHighlightAt(6, 155, 2, 1, 0, 0)));
}

// Phase 1 runs through tick 10, phase 2 from tick 11 through 53, and phase 3 from tick 54. Because
// elapsedMs is 7000 + tick, the response start saved at tick 11 is 7011.
TEST_F(DemoTestScreenTest, AnswerTimePhasesFollowTheTick) {
  struct Case {
    int32_t tick;
    int32_t timePhase;
  };
  const Case cases[] = {{0, 1}, {10, 1}, {11, 2}, {12, 2}, {53, 2}, {54, 3}, {139, 3}};
  std::vector<std::pair<int32_t, DemoEvent>> heard;
  for (int32_t tick = 0; tick <= 139; ++tick) {
    frame(4, true, true, tick, 7000 + tick);
    for (const DemoEvent& event : eventList()) heard.emplace_back(tick, event);
    for (const Case& c : cases) {
      if (c.tick == tick) {
        EXPECT_EQ(DemoTimePhase, c.timePhase) << tick;
      }
    }
  }
  // the answer time starts at tick 11 (the voices shake, sequence 6 plays the test tone) and the
  // extra time at tick 54 (the tone stops)
  EXPECT_EQ(heard, (std::vector<std::pair<int32_t, DemoEvent>> {{11, {DemoEventKind::StartAnswerTime, 0, 0.0, true}},
                                                                {54, {DemoEventKind::StopAllVoices, 0, 0.0, false}}}));
  EXPECT_EQ(DemoResponseStart, 7011);
  EXPECT_EQ(DemoAnswerFrames, 139 - 11);
  // Each answer frame counts 2048000 / 44100 ≈ 46.44 ms, so the 128 frames from tick 11 to 139
  // give 128 × 46.44 ≈ 5944 ms, shown as "5.94".
  EXPECT_TRUE(hasText(list, "Time gone=" + twoDecimals(128 * 2048000.0 / 44100.0 / 1000.0) + " sec"));
  EXPECT_TRUE(hasText(list, "Test"));
  EXPECT_TRUE(hasText(list, "Max         =0.00 sec"));

  // Tick 140 ends the answer time. The frame stops with 7011, sets time phase 4 and the timeout
  // flag, and answers cell 1. The shown time becomes 6000 ms, and DemoTimeUsed becomes the
  // response start plus that time, 13011.
  frame(4, true, true, 140);
  EXPECT_EQ(list.stopNumber(), 7011);
  EXPECT_EQ(DemoTimePhase, 4);
  EXPECT_EQ(DemoTimeoutFlag, 1);
  EXPECT_EQ(DemoAnsweredCell, 1);
  EXPECT_EQ(DemoShownTime, 6000);
  EXPECT_EQ(DemoTimeUsed, 7011 + 6000);
}

TEST_F(DemoTestScreenTest, TimePanelsMeasureTheTimeGone) {
  GridDrawList panel;
  demoTimePhasePanelList(2, 30, panel);
  ASSERT_EQ(commandWords(panel), "T T P10w0 P2w3");
  // The phase bar is frames × 46.4399 / 500 × 30 long, from x 40. For 30 frames that is 1393.2 /
  // 500 × 30 ≈ 83.59.
  EXPECT_NEAR(panel.vertex(panel.commands[3], 1).x - 40.0, 83.59, 0.005);
  EXPECT_EQ(panel.vertex(panel.commands[3], 0).colour, (Rgba {1, 0, 0, 0.4f}));
  demoTimePhasePanelList(1, 10, panel);
  EXPECT_NEAR(panel.vertex(panel.commands[3], 1).x, 40.0 + 10 * 46.4399 / 500 * 30, 1e-3);
  // Phase 7 draws the two texts and the first panel but no bar.
  demoTimePhasePanelList(7, 10, panel);
  EXPECT_EQ(commandWords(panel), "T T P10w0");

  // the answer-time bar: red from the 0.5 s mark to the time gone; full after a timeout
  demoAnswerTimeBarList(3, 100, panel);
  ASSERT_EQ(commandWords(panel), "Q4 Q4");
  // The red bar starts at x 70 and ends at 40 + frames × 46.4399 / 6500 × 390. For 100 frames this
  // is 40 + 278.64 = 318.64.
  EXPECT_EQ(panel.vertex(panel.commands[1], 0).x, 70.0f);
  EXPECT_NEAR(panel.vertex(panel.commands[1], 1).x, 40.0 + 100 * 46.4399 / 6500 * 390, 1e-3);
  EXPECT_EQ(panel.vertex(panel.commands[1], 0).colour, (Rgba {1, 0, 0, 1}));
  DemoTimeoutFlag = 1;
  demoAnswerTimeBarList(5, 20, panel);
  // After a timeout the bar reaches the full 40 + 390 = 430, whatever the frame count.
  EXPECT_EQ(panel.vertex(panel.commands[1], 1).x, 430.0f);
  // Time phase 1 draws only the blue field, with no red bar.
  demoAnswerTimeBarList(1, 20, panel);
  EXPECT_EQ(commandWords(panel), "Q4");
}

TEST_F(DemoTestScreenTest, DistanceModeShowsTheIntervalToFind) {
  // Reference 91 (A4) and target 75 at level 5 are 16 cells apart, each a halfstep. The screen
  // shows "-1 Octave" and "-16 Halfsteps", one arrow, and the last pitch text at x 458 in front (z
  // -4).
  DemoDistanceTest = 1;
  DemoAddTest = 1;
  DemoGridLevel = 5;
  DemoReferenceCell = 91;
  DemoTargetCell = 75;
  frame(4, false, false, 0);
  ASSERT_EQ(list.stopNumber(), 0);
  ASSERT_TRUE(hasText(list, "Last Pitch=A4"));
  EXPECT_EQ(findText(list, "Last Pitch=A4")->x, 458.0f);
  EXPECT_EQ(findText(list, "Last Pitch=A4")->z, -4.0f);
  EXPECT_TRUE(hasText(list, "-1 Octave"));
  EXPECT_TRUE(hasText(list, "-16 Halfsteps"));
  EXPECT_EQ(countCommands(list, GridCommandKind::Arrow), 1);
}

TEST_F(DemoTestScreenTest, IntervalTexts) {
  struct Case {
    int32_t level;
    int32_t reference;
    int32_t target;
    std::vector<PlacedText> texts;
  };
  const Rgba red {1, 0, 0, 0.4f};
  // The cases show the cell scale per level. At level 5 one cell is one halfstep: 98 - 91 gives
  // "+7 Halfsteps". At level 6 a cell is 50 cents: 155 to 152 is -150 cents, shown as "-1
  // Halfsteps" and "-50 Cents". At level 3 a cell is three halfsteps: 24 to 28 gives "+12
  // Halfsteps" and "+1 Octave". Rising texts stand at x 383 and falling ones at x 541. An octave
  // line appears only from 12 halfsteps on, and -16 shows as "-1 Octave".
  const Case cases[] = {
      {5, 91, 75, {{"-1 Octave", 388, 358, red, true}, {"-16 Halfsteps", 541, 358, red, true}}},
      {5, 91, 98, {{"+7 Halfsteps", 383, 358, red, true}}},
      {6, 155, 156, {{"+0 Halfsteps", 383, 358, red, true}, {"+50 Cents", 383, 333, red, true}}},
      {6, 155, 152, {{"-1 Halfsteps", 541, 358, red, true}, {"-50 Cents", 541, 333, red, true}}},
      {5, 70, 70, {{"+0 Halfsteps", 383, 358, red, true}}},
      {5, 58, 94, {{"+3 Octaves", 563, 343, red, true}, {"+36 Halfsteps", 383, 358, red, true}}},
      {5, 94, 58, {{"-3 Octaves", 388, 358, red, true}, {"-36 Halfsteps", 541, 358, red, true}}},
      {3, 24, 28, {{"+1 Octave", 563, 343, red, true}, {"+12 Halfsteps", 383, 358, red, true}}},
  };
  for (const Case& c : cases) {
    DemoGridLevel = c.level;
    DemoReferenceCell = c.reference;
    DemoTargetCell = c.target;
    GridDrawList drawn;
    demoIntervalTextList(drawn);
    const std::vector<PlacedText> got = texts(drawn);
    ASSERT_EQ(got.size(), c.texts.size()) << c.level << " " << c.target;
    for (size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].text, c.texts[i].text);
      EXPECT_EQ(got[i].x, c.texts[i].x) << got[i].text;
      EXPECT_EQ(got[i].y, c.texts[i].y) << got[i].text;
      EXPECT_EQ(got[i].colour, c.texts[i].colour);
    }
  }
  // A span of five octaves stops with 7245, and a level of 13 with 7235.
  GridDrawList texts;
  DemoGridLevel = 1;
  DemoReferenceCell = 2;
  DemoTargetCell = 7;  // five octaves above
  demoIntervalTextList(texts);
  EXPECT_EQ(texts.stopNumber(), 7245);
  DemoGridLevel = 13;
  demoIntervalTextList(texts);
  EXPECT_EQ(texts.stopNumber(), 7235);
}

// A wrong answer at level 5: reference A4, target C#5, answer B4.
class DemoFeedbackTest : public DemoTestScreenTest {
 protected:
  // Phase 5 feedback starts with shown time 2400. That value becomes the maximum response time and
  // the " = 2.40 Sec" text. Target 95 differs from answer 93, so the answer is wrong.
  void SetUp() override {
    DemoTestScreenTest::SetUp();
    DemoGridLevel = 5;
    DemoReferenceCell = 91;
    DemoTargetCell = 95;
    DemoAnsweredCell = 93;
    DemoTimePhase = 5;
    DemoResponseStart = 1000;
    DemoTimeUsed = 3400;
    DemoShownTime = 2400;
    DemoTimeBarStep = 52;
  }
};

// The answer tone plays at tick 40 with number 1000 and is cut at 60. It repeats at 70 and is cut
// at 90. The target tone plays at 100 with number 2000 and is cut at 140. At tick 150 the step
// counter jumps to 190.
TEST_F(DemoFeedbackTest, WrongAnswerSoundsTheAnswerTwiceThenTheTarget) {
  const double answered = pitchCellFrequency(introductionGridOwner(), 93);
  const double target = pitchCellFrequency(introductionGridOwner(), 95);
  std::vector<std::pair<int32_t, DemoEvent>> heard;
  for (int32_t tick = 0; tick < 150; ++tick) {
    frame(5, true, true, tick);
    ASSERT_EQ(list.stopNumber(), 0) << tick;
    for (const DemoEvent& event : eventList()) heard.emplace_back(tick, event);
    const char* header = tick < 40    ? "Answer logged"
                         : tick < 100 ? "Feedback: wrong Answer"
                                      : "Feedback: correct Answer";
    EXPECT_TRUE(hasText(list, header)) << tick;
  }
  const std::vector<std::pair<int32_t, DemoEvent>> expected {
      {40, {DemoEventKind::StopAllVoices, 0, 0.0, false}},  {40, {DemoEventKind::PlayTone, 1000, answered, true}},
      {60, {DemoEventKind::StopAllVoices, 0, 0.0, false}},  {70, {DemoEventKind::RepeatTone, 0, 0.0, true}},
      {90, {DemoEventKind::StopAllVoices, 0, 0.0, false}},  {100, {DemoEventKind::StopAllVoices, 0, 0.0, false}},
      {100, {DemoEventKind::PlayTone, 2000, target, true}}, {140, {DemoEventKind::StopAllVoices, 0, 0.0, false}},
  };
  EXPECT_EQ(heard, expected);
  EXPECT_EQ(DemoAllowedErrors, 0);  // one used up, at tick 40
  EXPECT_EQ(DemoMaximumResponsTime, 2400);
  EXPECT_EQ(DemoToneFrequency, target);
  // the answered cell in red, the target from tick 100 on
  frame(5, true, true, 45);
  EXPECT_TRUE(containsList(list, cellHighlightAt(5, 93, DemoFineStepShift, 7, 1, 45)));
  EXPECT_FALSE(containsList(list, cellHighlightAt(5, 95, 2, 6, 2, 0)));
  frame(5, true, true, 145);
  EXPECT_TRUE(containsList(list, cellHighlightAt(5, 95, 2, 6, 2, 0)));
  EXPECT_TRUE(containsList(list, cellHighlightAt(5, 93, DemoFineStepShift, 7, 1, 0)));
  frame(5, true, true, 150);
  EXPECT_EQ(eventList(), (std::vector<DemoEvent> {{DemoEventKind::SetStepCounter, 190, 0.0, false}}));
}

// With advanceTime false, tick 40 leaves the error count at 1. With sound off, the tone event is
// still sent, but withSound is false. The tone event is the second of the frame, after the stop.
TEST_F(DemoFeedbackTest, WithoutAdvanceTimeNoErrorIsUsedAndWithoutSoundNothingShakes) {
  frame(5, false, false, 40);
  EXPECT_EQ(DemoAllowedErrors, 1);
  EXPECT_EQ(events.events[1].kind, DemoEventKind::PlayTone);
  EXPECT_FALSE(events.events[1].withSound);
}

// Cell 1136 lies off the board. Between ticks 40 and 70 only two stops are sent: no answer tone,
// no repetition, and the earlier note's frequency is not played.
TEST_F(DemoFeedbackTest, AnswerOffTheBoardPlaysNoToneAndNoRepetition) {
  DemoToneFrequency = 330.0;  // a tone of an earlier note
  DemoAnsweredCell = 1136;
  std::vector<DemoEventKind> kinds;
  for (int32_t tick = 40; tick <= 70; ++tick) {
    frame(5, true, true, tick);
    for (const DemoEvent& event : eventList()) kinds.push_back(event.kind);
  }
  EXPECT_EQ(kinds, (std::vector<DemoEventKind> {DemoEventKind::StopAllVoices, DemoEventKind::StopAllVoices}));
}

// A correct answer plays the target at tick 40 with number 2000 and costs no error. At tick 90 the
// counter jumps to 190, earlier than the tick-150 jump after a wrong answer.
TEST_F(DemoFeedbackTest, CorrectAnswerAndTimeout) {
  DemoAnsweredCell = 95;
  frame(5, true, true, 40);
  EXPECT_TRUE(hasText(list, "Feedback: correct Answer"));
  EXPECT_EQ(events.events[1].kind, DemoEventKind::PlayTone);
  EXPECT_EQ(events.events[1].number, 2000);
  EXPECT_EQ(DemoAllowedErrors, 1);
  EXPECT_TRUE(containsList(list, cellHighlightAt(5, 95, 2, 6, 2, 40)));
  frame(5, true, true, 90);
  EXPECT_EQ(eventList(), (std::vector<DemoEvent> {{DemoEventKind::SetStepCounter, 190, 0.0, false}}));

  // A timeout shows a red "Timeout" and the timeout overlay. At tick 40 it costs an error although
  // the header reads correct. At tick 80 only a stop is sent.
  DemoTimeoutFlag = 1;
  DemoAnsweredCell = 1;
  frame(5, true, true, 10);
  EXPECT_TRUE(hasText(list, "Timeout"));
  EXPECT_EQ(findText(list, "Timeout")->colour, (Rgba {1, 0, 0, 1}));
  GridDrawList overlay;
  timeoutOverlayList(overlay);
  EXPECT_TRUE(containsList(list, overlay));
  frame(5, true, true, 40);
  EXPECT_TRUE(hasText(list, "Feedback: correct Answer"));
  EXPECT_EQ(DemoAllowedErrors, 0);
  frame(5, true, true, 80);
  EXPECT_EQ(eventList(), (std::vector<DemoEvent> {{DemoEventKind::StopAllVoices, 0, 0.0, false}}));
  frame(5, true, true, 200);
  EXPECT_TRUE(hasText(list, "Feedback: correct Answer"));  // the green header stays after a timeout
}

// Every wrong answer and every timeout uses up an allowed error, also when none is left: the count
// goes on below 0 and the box shows it with its minus sign.
TEST_F(DemoFeedbackTest, AllowedErrorsGoOnBelowZero) {
  DemoAllowedErrors = 0;
  frame(5, true, true, 40);  // the wrong answer
  EXPECT_EQ(DemoAllowedErrors, -1);
  const GridCommand* count = nullptr;
  for (int32_t c = 0; c < list.commandCount; ++c) {
    const GridCommand& command = list.commands[c];
    // The count is the text at (625, 673). The last match is kept if several are found.
    if (command.kind == GridCommandKind::Text && command.x == 625.0f && command.y == 673.0f) count = &command;
  }
  ASSERT_NE(count, nullptr);
  EXPECT_EQ(list.textOf(*count), "-1");
  EXPECT_TRUE(count->large);

  DemoTimeoutFlag = 1;
  DemoAnsweredCell = 1;
  frame(5, true, true, 40);  // a timeout
  EXPECT_EQ(DemoAllowedErrors, -2);
  // Only tick 40 scores, so calling tick 41 again costs nothing more.
  frame(5, true, true, 41);  // only tick 40 scores
  EXPECT_EQ(DemoAllowedErrors, -2);
}

// In phase 5 the logged answer is drawn with fill 5 and outline 4. Phase 6 at the same tick still
// shows "Answer logged" but no cell mark.
TEST_F(DemoFeedbackTest, LoggedAnswerIsMarkedInPhaseFiveOnly) {
  frame(5, false, false, 39);
  const GridDrawList logged = cellHighlightAt(5, 93, DemoFineStepShift, 5, 4, 0);
  EXPECT_TRUE(containsList(list, logged));
  EXPECT_TRUE(hasText(list, " = 2.40 Sec"));
  frame(6, false, false, 39);
  EXPECT_FALSE(containsList(list, logged));
  EXPECT_TRUE(hasText(list, "Answer logged"));
}

TEST_F(DemoFeedbackTest, MaximumTimeOnlyGrows) {
  // 5000 is above the shown 2400, so the maximum stays 5000 ms and reads "5.00 sec".
  DemoMaximumResponsTime = 5000;
  frame(5, false, false, 40);
  EXPECT_EQ(DemoMaximumResponsTime, 5000);
  EXPECT_TRUE(hasText(list, "Max         =5.00 sec"));
}

TEST_F(DemoFeedbackTest, CountingTheNote) {
  // Tick 190 counts the note: 100/0 becomes 99/1. The counter jumps to 250 and "Continue" is
  // shown. At tick 250 the level stays 5, and the chapter restarts as the frame's second event.
  frame(5, false, false, 190);
  EXPECT_EQ(DemoNotesToDo, 99);
  EXPECT_EQ(DemoNotesDone, 1);
  EXPECT_EQ(eventList(), (std::vector<DemoEvent> {{DemoEventKind::SetStepCounter, 250, 0.0, false}}));
  EXPECT_TRUE(hasText(list, "Continue"));
  frame(5, false, false, 250);
  EXPECT_EQ(DemoGridLevel, 5);
  EXPECT_EQ(events.events[1].kind, DemoEventKind::RestartChapter);

  // the tenth note of a block: a level up, and the block's header from tick 190 on
  DemoNotesToDo = 91;
  DemoNotesDone = 9;
  frame(5, false, false, 190);
  EXPECT_EQ(events.count, 0);
  EXPECT_FALSE(hasText(list, "Continue"));
  frame(5, false, false, 250);
  EXPECT_EQ(DemoGridLevel, 6);
  EXPECT_TRUE(hasText(list, "Statistic for Sensitivity"));
  EXPECT_EQ(eventList(), (std::vector<DemoEvent> {{DemoEventKind::RestartChapter, 0, 0.0, false}}));

  // the run ends when the errors are used up
  DemoAllowedErrors = -1;
  frame(5, false, false, 250);
  EXPECT_EQ(DemoPassedFlag, 0);
  EXPECT_EQ(eventList(), (std::vector<DemoEvent> {{DemoEventKind::SetStepCounter, 340, 0.0, false}}));
  frame(5, false, false, 340);
  EXPECT_EQ(eventList(), (std::vector<DemoEvent> {{DemoEventKind::StopSource, 1, 0.0, false},
                                                  {DemoEventKind::StopSource, 4, 0.0, false}}));

  // no level above 12
  DemoAllowedErrors = 1;
  DemoGridLevel = 12;
  DemoNotesToDo = 20;
  frame(5, false, false, 250);
  EXPECT_EQ(list.stopNumber(), 7245);
}

}  // namespace
}  // namespace intro
