// The screen module of the test: pointer bands, which states take which input, the answer's
// release time, Quit and abort codes, the step counter and the step transitions; and the pure
// parts of the layout.

#include "veskon/veskon_test_screen.h"

#include <gtest/gtest.h>

#include "app/screen_table.h"
#include "frame/globals.h"
#include "frame/screen_dispatch.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "lessons/lesson_choice_screen.h"
#include "support/fatal_stop_catcher.h"
#include "support/veskon_run_harness.h"
#include "veskon/veskon_test_layout.h"
#include "veskon/veskon_test_run.h"
#include "veskon/veskon_test_state.h"

namespace {

// Each test starts with no alert, the screen and pointer scopes reset, no tone start time and the
// narrow level-5 board. TearDown resets the screen scope again and puts CurrentScreen back on the
// test screen, so a test that leaves it elsewhere (as GotoNextStep does) cannot change the next
// one.
class Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    runharness::prepareEnvironment();
    setAlert("", "", "");
    resetVeskonRunState(VeskonRunScope::Screen);
    resetVeskonRunState(VeskonRunScope::Pointer);
    ResponseStart = 0;
    GridLevel = 5;
  }
  void TearDown() override {
    resetVeskonRunState(VeskonRunScope::Screen);
    CurrentScreen = ScreenVeskonTest;
    clearFocus();
  }
  // GLUT gives y from the top.
  static void mouse(int button, int state, int x, int yFromBottom) {
    // The tests give y from the bottom, as the band checks measure it. For example, mouse(0, 0,
    // 300, 300) hands the handler WindowHeight - 300.
    handleVeskonTestMouse(button, state, x, WindowHeight - yFromBottom);
  }
};

// The test's pointer routines behind the window callbacks, with frames that draw nothing; a frame
// may start the test tone.
int32_t ToneStartsAt = -1;
// Used as the screen's frame routine. While ToneStartsAt is -1 it leaves ResponseStart alone; once
// set, the frame that runs moves ResponseStart to that time, so a test can choose the frame in
// which the tone begins.
void frameStartingTheTone() {
  if (ToneStartsAt >= 0) ResponseStart = ToneStartsAt;
}
// Only the test screen's entry is filled, and its first two routines are null, so dispatching
// through this table runs the test's input handlers and the tone frame without drawing anything.
ScreenRoutineTable pointerOnlyTable() {
  ScreenRoutineTable table {};
  table[ScreenVeskonTest] = ScreenRoutines {nullptr,
                                            nullptr,
                                            frameStartingTheTone,
                                            handleVeskonTestKey,
                                            handleVeskonTestSpecialKey,
                                            handleVeskonTestMouse,
                                            handleVeskonTestMotion,
                                            handleVeskonTestPassiveMotion};
  return table;
}
// Built once, when the program starts; the quick-click test installs it and later puts the real
// table back.
const ScreenRoutineTable PointerOnlyTable = pointerOnlyTable();

}  // namespace

// The values show each band's edges. The strip takes x from 29 and y from 132 to 195 inclusive. At
// level 5 the board takes y from 53 to 658 and does not take x 20. From level 8 it takes both x 20
// and x 1034.
TEST_F(Screen, BandsAreExclusiveAndTheBoardWidensAtLevel8) {
  EXPECT_TRUE(insideDistanceStrip(29, 132));
  EXPECT_TRUE(insideDistanceStrip(1023, 195));
  EXPECT_FALSE(insideDistanceStrip(28, 150));
  EXPECT_FALSE(insideDistanceStrip(500, 131));
  EXPECT_FALSE(insideDistanceStrip(500, 196));
  EXPECT_TRUE(insidePitchBoard(25, 53, 5));
  EXPECT_FALSE(insidePitchBoard(500, 52, 5));
  EXPECT_FALSE(insidePitchBoard(500, 659, 5));
  EXPECT_FALSE(insidePitchBoard(20, 300, 5));
  EXPECT_TRUE(insidePitchBoard(20, 300, 8));
  EXPECT_TRUE(insidePitchBoard(1034, 300, 8));
}

// In the answer state (5), a press only marks the grid as pressed (state 2, action 58) and leaves
// ClickTime at 0. The release then sets state 4 and takes the current time, 5123.
TEST_F(Screen, AnswerStateTakesAPressAsPressedAndOnlyAReleaseAsTheAnswerTime) {
  TestDistanceTest = false;
  lessonprogress = 5;
  runharness::VirtualNow = 5000;
  mouse(0, 0, 300, 300);
  EXPECT_TRUE(GridClickFlag);
  EXPECT_EQ(GridClickState, 2);
  EXPECT_EQ(PendingAction18, 58);
  EXPECT_EQ(ClickTime, 0);
  runharness::VirtualNow = 5123;
  mouse(2, 1, 300, 300);  // any button answers
  EXPECT_EQ(GridClickState, 4);
  EXPECT_EQ(ClickTime, 5123);
  // The strip in strip mode: 61; the board's record is left alone.
  TestDistanceTest = true;
  // y 150 lies inside the strip's 132..195, so the strip takes the release.
  mouse(0, 1, 400, 150);
  EXPECT_TRUE(DistanceClickFlag);
  EXPECT_EQ(DistanceClickState, 4);
  EXPECT_EQ(PendingAction18, 61);
  EXPECT_TRUE(GridClickFlag);
  TestDistanceTest = false;
}

// The press and release both arrive before any frame runs, so the release is held with state 2.
// The frame at 5046 then applies it with the release's own time, 5010, not the frame's.
TEST_F(Screen, AQuickClickAnswersWithTheTimeOfItsReleaseNotOfTheFrameThatTakesIt) {
  installScreenTable(PointerOnlyTable);
  CurrentScreen = ScreenVeskonTest;
  TestDistanceTest = false;
  lessonprogress = 5;
  ResponseStart = 4000;
  ToneStartsAt = -1;
  runharness::VirtualNow = 5000;
  // handleMouse takes y from the top as given, so WindowHeight - 300 hits the same point as
  // mouse(..., 300).
  handleMouse(0, 0, 300, WindowHeight - 300);
  runharness::VirtualNow = 5010;
  handleMouse(0, 1, 300, WindowHeight - 300);  // the same frame: it waits
  EXPECT_EQ(GridClickState, 2);
  EXPECT_EQ(ClickTime, 0);
  runharness::VirtualNow = 5046;
  displayCurrentScreen();
  EXPECT_EQ(GridClickState, 4);
  EXPECT_EQ(ClickTime, 5010);

  // A release that came before the frame that starts the test tone does not answer, as a release
  // before the tone never does.
  ClickTime = 0;
  runharness::VirtualNow = 6000;
  // With ToneStartsAt still -1, this frame leaves ResponseStart at 4000.
  displayCurrentScreen();
  handleMouse(0, 0, 300, WindowHeight - 300);
  runharness::VirtualNow = 6005;
  handleMouse(0, 1, 300, WindowHeight - 300);
  // The release at 6005 comes before the ResponseStart of 6046 that this frame sets. The answer is
  // still taken (state 4), but ClickTime stays 0.
  ToneStartsAt = 6046;
  runharness::VirtualNow = 6046;
  displayCurrentScreen();
  EXPECT_EQ(GridClickState, 4);
  EXPECT_EQ(ClickTime, 0);
  ToneStartsAt = -1;
  // Puts the real table back so later tests dispatch to the real screen routines.
  installScreenTable(ScreenTable);
}

// In the reference state (4), clicks on Quit at (990, 37) and on the board set no action and no
// grid flag. Only Return with Quit focused gives 55.
TEST_F(Screen, ReferenceStateIgnoresThePointerButReturnOnTheFocusedQuitStillQuits) {
  lessonprogress = 4;
  mouse(0, 1, 990, 37);
  mouse(0, 1, 300, 300);
  EXPECT_EQ(PendingAction18, 0);
  EXPECT_FALSE(GridClickFlag);
  setFocus(&VeskonTestQuitWidget);
  handleVeskonTestKey(KeyReturn, 0, 0);
  EXPECT_EQ(PendingAction18, 55);
  // Another key, or Return without the focus, does nothing: no status bar shows while a note
  // runs, and an unseen Alert would take the next click.
  for (const int32_t state : {2, 3, 4, 5, 6, 7}) {
    lessonprogress = state;
    PendingAction18 = 0;
    clearFocus();
    handleVeskonTestKey('x', 0, 0);
    handleVeskonTestKey(KeyReturn, 0, 0);
    EXPECT_FALSE(alertShown()) << "state " << state;
    EXPECT_EQ(PendingAction18, 0) << "state " << state;
  }
}

// Quit's code depends on the state. States 3 and 7 give 55, while states 5 and 6, the answer and
// the feedback, give 62. A right-button press and release in state 5 gives no code.
TEST_F(Screen, QuitGivesAbortDuringTheAnswerAndTheFeedbackAndOnlyOnTheLeftRelease) {
  const struct {
    int32_t state;
    int32_t button;
    int32_t code;
  } cases[] = {{3, 0, 55}, {5, 0, 62}, {6, 0, 62}, {7, 0, 55}, {5, 2, 0}};
  for (const auto& c : cases) {
    lessonprogress = c.state;
    PendingAction18 = 0;
    // Both codes are cleared before each case, so a code left by the previous case cannot pass as
    // this one's.
    ReleasedAction18 = 0;
    mouse(c.button, 0, 990, 37);
    mouse(c.button, 1, 990, 37);
    EXPECT_EQ(PendingAction18, c.code) << "state " << c.state << " button " << c.button;
  }
}

// While an alert shows, a press neither reaches the board nor closes the alert. The release only
// closes it, leaving no grid flag and no answer time.
TEST_F(Screen, AnAlertTakesTheNextReleaseAndNothingElse) {
  lessonprogress = 5;
  setAlert("Click \"Quit\" to return", "to the lessons choice menu", "");
  mouse(0, 0, 300, 300);
  EXPECT_FALSE(GridClickFlag);
  EXPECT_TRUE(alertShown());
  mouse(0, 1, 300, 300);
  EXPECT_FALSE(alertShown());
  EXPECT_FALSE(GridClickFlag);
  EXPECT_EQ(ClickTime, 0);
}

// y 160 is inside the strip. Hovering over it gives state 1 (action 59), and dragging gives state
// 2 (action 60) and records x. Hovering at y 300, off the strip, clears the flag and the state.
TEST_F(Screen, HoverAndDragRecordThePointerState) {
  TestDistanceTest = true;
  lessonprogress = 5;
  handleVeskonTestPassiveMotion(500, WindowHeight - 160);
  EXPECT_EQ(DistanceClickState, 1);
  EXPECT_EQ(PendingAction18, 59);
  handleVeskonTestMotion(510, WindowHeight - 160);
  EXPECT_EQ(DistanceClickState, 2);
  EXPECT_EQ(PendingAction18, 60);
  EXPECT_EQ(XDistanceTestPosition, 510);
  handleVeskonTestPassiveMotion(500, WindowHeight - 300);
  EXPECT_FALSE(DistanceClickFlag);
  EXPECT_EQ(DistanceClickState, 0);
  TestDistanceTest = false;
}

// setStepCounter(20) makes the next advance a no-op, so the counter reads 20 and then 21.
TEST_F(Screen, StepCounterSwallowsTheAdvanceAfterItWasSet) {
  setStepCounter(20);
  advanceStepCounter();
  EXPECT_EQ(StepCounter, 20);
  advanceStepCounter();
  EXPECT_EQ(StepCounter, 21);
}

// Each case enters a state from NextStep. Only step 5 also sets StepCounter, to 60. Step 6 leaves
// for the lesson choice screen with NextStep back at 1 and lessonprogress 0. Steps 0 and 7 stop
// with 18504.
TEST_F(Screen, GotoNextStepEntersTheNamedStateAndStopsOutsideOneToSix) {
  const struct {
    int32_t next;
    int32_t state;
    int32_t step;
  } cases[] = {{1, 5, 0}, {2, 3, 0}, {3, 4, 0}, {4, 5, 0}, {5, 6, 60}};
  for (const auto& c : cases) {
    NextStep = c.next;
    NotePrepared = true;
    gotoNextStep();
    EXPECT_EQ(lessonprogress, c.state) << c.next;
    EXPECT_EQ(StepCounter, c.step) << c.next;
  }
  NextStep = 6;
  gotoNextStep();
  EXPECT_EQ(CurrentScreen, ScreenLessonChoice);
  EXPECT_EQ(NextStep, 1);
  EXPECT_EQ(lessonprogress, 0);
  NextStep = 0;
  EXPECT_FATAL_STOP(gotoNextStep(), 18504);
  NextStep = 7;
  EXPECT_FATAL_STOP(gotoNextStep(), 18504);
  // Puts NextStep back at 1, the value step 6 leaves.
  NextStep = 1;
}

// Drawing in state 2 stops with 18746 and leaves "Welcome" as the progress name. State 8 stops
// with 18736, and the name begins with the number.
TEST_F(Screen, UnknownStatesStop) {
  lessonprogress = 2;
  EXPECT_FATAL_STOP(drawVeskonTestScreen(), 18746);
  EXPECT_EQ(ProgressName, "Welcome");
  lessonprogress = 8;
  EXPECT_FATAL_STOP(drawVeskonTestScreen(), 18736);
  EXPECT_EQ(ProgressName, "8unknown lessonprogress");
}

// The cases show how a distance in cells becomes text. At level 7, 4 cells read +1 Halfsteps and
// +33 Cents. At level 3, -9 cells read -27 Halfsteps and -2 Octaves. A zero distance still shows
// "+0 Halfsteps". Positive texts sit at x 383 and negative ones at x 541.
TEST(TestLayout, AddModeReadoutNamesOctavesHalfStepsAndCents) {
  const struct {
    int32_t level;
    int32_t d;
    std::vector<PlacedText> texts;
  } cases[] = {
      {5, 14, {{"+1 Octave", 563, 191}, {"+14 Halfsteps", 383, 206}}},
      {5, -5, {{"-5 Halfsteps", 541, 206}}},
      {7, 4, {{"+1 Halfsteps", 383, 206}, {"+33 Cents", 383, 181}}},
      {7, -4, {{"-1 Halfsteps", 541, 206}, {"-33 Cents", 541, 181}}},
      {3, -9, {{"-2 Octaves", 388, 206}, {"-27 Halfsteps", 541, 206}}},
      {12, -37, {{"-1 Octave", 388, 206}, {"-12 Halfsteps", 541, 206}, {"-7 Cents", 541, 181}}},
      {8, 0, {{"+0 Halfsteps", 383, 206}}},
  };
  for (const auto& c : cases) {
    const int32_t reference = 500;  // only the distance counts
    const DistanceReadout readout = distanceReadout(c.level, reference + c.d, reference);
    // ASSERT stops the case on a wrong count, before the texts are indexed.
    ASSERT_EQ(readout.count, static_cast<int32_t>(c.texts.size())) << c.level << " " << c.d;
    for (size_t i = 0; i < c.texts.size(); ++i) {
      EXPECT_EQ(readout.texts[i].text, c.texts[i].text);
      EXPECT_EQ(readout.texts[i].x, c.texts[i].x) << c.texts[i].text;
      EXPECT_EQ(readout.texts[i].y, c.texts[i].y) << c.texts[i].text;
    }
  }
  // Level 0 and level 13 both stop with 18735; distanceReadout(1, 10, 2) stops with 18745.
  EXPECT_FATAL_STOP(distanceReadout(0, 5, 4), 18735);
  EXPECT_FATAL_STOP(distanceReadout(1, 10, 2), 18745);
  EXPECT_FATAL_STOP(checkTargetAreaOnStrip(13, 5, 4), 18735);
}

TEST(TestLayout, TheReferenceIsMarkedOnItsNoteAtTheCoarseLevelsAndOnItsOwnCellFromLevel5) {
  // Levels 1..4: a cell spans several notes (a whole octave at level 1), so the reference's note is
  // marked on the semitone layout (58 = C2 .. 106 = C6). Levels 5..12: the reference cell itself.
  const struct {
    int32_t level;
    int32_t reference;
    int32_t cell;
    bool onSemitoneLayout;
  } cases[] = {
      {1, 4, 82, true},        // C4, the default reference of level 1
      {1, 2, 58, true},        // C2
      {1, 6, 106, true},       // C6
      {2, 11, 82, true},       // C4
      {4, 45, 82, true},       // C4
      {5, 91, 91, false},      // A4 on the semitone grid itself
      {7, 304, 304, false},    // A4 at level 7
      {7, 305, 305, false},    // A4 + 33 cents: its own cell, not its note's
      {12, 1089, 1089, false}  // A4 at level 12
  };
  for (const auto& c : cases) {
    // Every case checks both the marked cell and which layout it is drawn on.
    const ReferenceMark mark = referenceMark(c.level, c.reference);
    EXPECT_EQ(mark.cell, c.cell) << "level " << c.level << " reference " << c.reference;
    EXPECT_EQ(mark.onSemitoneLayout, c.onSemitoneLayout) << "level " << c.level << " reference " << c.reference;
  }
}

// The caption follows the step. At 100 the answer is only logged. At 150 it reports the outcome,
// and a timeout counts as correct. By 210 it shows "correct" even for a wrong outcome. At 300 only
// the flag gives the statistic's title. secondsText prints two decimals, so 2.345 gives "2.35".
TEST(TestLayout, FeedbackCaptionFollowsTheStepAndOutcome) {
  EXPECT_EQ(feedbackCaption(100, AnswerOutcome::Wrong, false).text, "Answer logged");
  EXPECT_EQ(feedbackCaption(150, AnswerOutcome::Wrong, false).text, "Feedback: wrong Answer");
  EXPECT_EQ(feedbackCaption(210, AnswerOutcome::Wrong, false).text, "Feedback: correct Answer");
  EXPECT_EQ(feedbackCaption(150, AnswerOutcome::Timeout, false).text, "Feedback: correct Answer");
  EXPECT_EQ(feedbackCaption(300, AnswerOutcome::Correct, true).text, "Statistic for Sensitivity");
  EXPECT_TRUE(feedbackCaption(300, AnswerOutcome::Correct, false).text.empty());
  EXPECT_EQ(secondsText(2.345), "2.35");
  EXPECT_EQ(secondsText(6.0), "6.00");
}
