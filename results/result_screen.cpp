/*
 * Shows the result overview after an exercise and routes its buttons. The first draw in phase 0
 * runs evaluateExercise once, moves to phase 1 and draws nothing that frame. Each later frame
 * first runs any pending or released action code, then redraws the lesson, user, score table,
 * verdict and navigation. Mouse actions reach the switch in getExerciseOverviewButtonAction
 * through the shared ScreenInput, which pairs the pending and released codes with the controls
 * table. Keys set the same pending codes directly. Every way out goes through leaveScreen, which
 * sets phase 0 again, so the next entry evaluates afresh.
 */
#include "results/result_screen.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <array>
#include <cstdio>

#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/sound/sound_layer.h"
#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/screen_drawing.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_drawing.h"
#include "frame/toolkit/text_field.h"
#include "frame/trace.h"
#include "lessons/lesson_choice_screen.h"
#include "lessons/lesson_settings.h"
#include "lessons/note_selection_screen.h"
#include "results/result_evaluation.h"
#include "tunes/replay_options_screen.h"
#include "users/score_store.h"
#include "users/user_records.h"
#include "users/user_selection_screen.h"
#include "veskon/veskon_test_state.h"

// 0: evaluate on the next draw; 1: showing the results and taking input.
int32_t ExerciseOverviewPhase = 0;
int32_t ExerciseOverviewFont = 2;
// Counts drawn frames from 0 on entering phase 1, wraps at AnimationTickLimit, drives the loop
// animation and is handed to runSharedAction.
int32_t ExerciseOverviewAnimationTick = 0;
// An action code waiting to run in getExerciseOverviewButtonAction; it stays set until a case
// clears it through leaveScreen.
int32_t ExerciseOverviewPendingAction = 0;
int32_t ExerciseOverviewReleasedAction = 0;
Widget ExerciseOverviewNewTestWidget;
Widget ExerciseOverviewRepeatTestWidget;
Widget ExerciseOverviewExitWidget;
// Becomes a text field only when ActionEditSilencePeriod runs.
Widget ExerciseOverviewSilencePeriodField;

namespace {

// Action codes used as values of the pending and released codes; the controls map left-button
// releases to 26..28.
constexpr int32_t ActionReplay = 25;
constexpr int32_t ActionExit = 26;
constexpr int32_t ActionNewTest = 27;
constexpr int32_t ActionRepeatTest = 28;
constexpr int32_t ActionRestartLesson = 32;
constexpr int32_t ActionEditSilencePeriod = 33;
constexpr int32_t SilencePeriodFieldNo = 1;
constexpr int32_t AnimationTickLimit = 19000;
constexpr int32_t StatusPicture = 11;

// The colours of the high-score holder's name by score level, each drawn at alpha 0.4.
constexpr DrawColour LevelBlue {0.0f, 0.0f, 1.0f, 0.4f};
constexpr DrawColour LevelGreen {0.0f, 0.752941f, 0.0f, 0.4f};
constexpr DrawColour LevelYellow {0.65f, 0.65f, 0.0f, 0.4f};

// Each entry binds a widget to the code its left release raises and to its two help texts.
const ScreenControl OverviewControls[] {
    {&ExerciseOverviewExitWidget, {.leftRelease = ActionExit}, "Release Button to exit", "Click to exit"},
    {&ExerciseOverviewNewTestWidget,
     {.leftRelease = ActionNewTest},
     "Release Button to go to the lesson select menu",
     "Click to go to the lesson select menu"},
    {&ExerciseOverviewRepeatTestWidget,
     {.leftRelease = ActionRepeatTest},
     "Release Button to repeat lesson",
     "Click to go to repeat the lesson"},
};
// An Alert dismissed with AlertFollowUp 1 starts the SilencePeriod entry; nothing on this screen
// sets the follow-up, so the entry is never started.
int32_t followUpAction(int32_t followUp) { return followUp == 1 ? ActionEditSilencePeriod : 0; }

}  // namespace

const ScreenInput ExerciseOverviewInput {&ExerciseOverviewPendingAction, &ExerciseOverviewReleasedAction,
                                         OverviewControls, followUpAction};

namespace {

// Field 0 clears the prompt and raises the lesson-change alert; every field number returns false.
bool entryDone(int32_t fieldNo) {
  if (fieldNo == 0) {
    PromptLine.clear();
    setAlert("", "Click \"Change\" ", "to select a lesson");
    AlertFollowUp = 0;
  }
  return false;
}

const ScreenActionHooks OverviewHooks {.entryDone = entryDone};

// The test build raises the replay action with F12, which no control of a normal run has; F11 does
// the same with the options shown first, for that one replay (ShowOptionScreens is put back when
// the options are left).
#ifdef ZELVARO_REPLAY_KEY
constexpr bool ReplayKeyEnabled = true;
#else
// Without the build switch the special-key handler drops every key, so the replay action is never
// raised.
constexpr bool ReplayKeyEnabled = false;
#endif
constexpr int ReplayTestKey = GLUT_KEY_F12;
constexpr int ReplayOptionsTestKey = GLUT_KEY_F11;
// F11 raised the pending replay action.
bool ReplayOptionsAskedFor = false;

// An out-of-range lesson index gives an empty title instead of reading past LessonTitles.
std::string_view lessonTitle() {
  if (SelectedLesson < 0 || SelectedLesson >= static_cast<int32_t>(LessonTitles.size())) return {};
  return LessonTitles[static_cast<size_t>(SelectedLesson)];
}

std::string_view tessituraName(int32_t tessitura) {
  if (tessitura < 0 || tessitura >= static_cast<int32_t>(TessituraNames.size())) return {};
  return TessituraNames[static_cast<size_t>(tessitura)];
}

void text(const DrawColour& colour, std::string_view line, double x, double y) {
  drawColouredText(ExerciseOverviewFont, colour, line, x, y);
}

// The level that getLessonScore fills is not used here.
void drawPersonalScore() {
  int32_t tessitura = 0;
  int32_t level = 0;
  const int32_t score = getLessonScore(SelectedLesson, CurrentUserId, tessitura, level);
  text(HeadingBlack, std::to_string(score), 300, 540);
  text(HeadingBlack, tessituraName(tessitura), 430, 540);
}

// Level 2 green, 3 yellow, 4 red; every other level, 0 and 1 included, blue.
const DrawColour& scoreLevelColour(int32_t level) {
  switch (level) {
    case 2: return LevelGreen;
    case 3: return LevelYellow;
    case 4: return LineRed;
    default: return LevelBlue;
  }
}

void drawHighScore() {
  int32_t bestId = 0;
  int32_t tessitura = 0;
  int32_t level = 0;
  std::string holder;
  const int32_t best = getBestScore(SelectedLesson, bestId, tessitura, holder, level);
  text(HeadingBlack, std::to_string(best), 530, 540);
  text(HeadingBlack, tessituraName(tessitura), 620, 540);
  // The current user's own high score is drawn in black; another holder's name takes their level's
  // colour.
  text(bestId == CurrentUserId ? HeadingBlack : scoreLevelColour(level), holder, 710, 540);
}

// Stops sound source 1, idles the pressed widget, clears focus and sets phase 0 so the next entry
// re-evaluates, then switches screen and drops the pending action.
void leaveScreen(Widget* widget, int32_t screen) {
  stopSource(SoundSources[1]);
  if (widget) widget->State = WidgetIdle;
  clearFocus();
  ExerciseOverviewPhase = 0;
  CurrentScreen = screen;
  PromptLine.clear();
  ExerciseOverviewPendingAction = 0;
}

void drawOverview() {
  text(HeadingBlack, std::string("Exercise Title: ") + std::string(lessonTitle()), 30, 650);
  text(HeadingBlack, exerciseTypeLine(static_cast<int32_t>(CurrentExerciseType)), 470, 650);
  // The animation picture index steps once every AnimationTicksPerPicture ticks and repeats every
  // AnimationTickPeriod ticks.
  drawLoopAnimation((ExerciseOverviewAnimationTick % AnimationTickPeriod) / AnimationTicksPerPicture);
  text(HeadingBlack, "User:", 30, 630);
  text(HeadingBlack, CurrentUserName, 90, 630);
  text(HeadingBlack, "Tessitura:", 470, 630);
  text(HeadingBlack, tessituraName(CurrentTessitura), 605, 630);
  drawLineStrip(RuleOlive, {{25, 623}, {930, 623}});

  text(BoxGreen, "Score Overview: ", 30, 587);
  drawLineStrip(BoxGreen, {{25, 580}, {912, 580}, {912, 532}, {25, 532}, {25, 580}});
  text(HeadingBlack, "Lesson:", 30, 560);
  text(HeadingBlack, "PersonalScore", 300, 560);
  text(HeadingBlack, "Tessit.", 430, 560);
  text(HeadingBlack, "HighScore ", 530, 560);
  text(HeadingBlack, "Tessit. ", 620, 560);
  text(HeadingBlack, "Who: ", 710, 560);
  text(HeadingBlack, lessonTitle(), 30, 540);
  drawPersonalScore();
  drawHighScore();

  // A failed test (PassedGridLevel 0) draws the verdict, score line and box in red.
  const DrawColour& verdictColour = PassedGridLevel == 0 ? LineRed : BoxGreen;
  text(verdictColour, exerciseOverviewVerdict(PassedGridLevel, MaxTimeUsed), 30, 325);
  text(verdictColour, "Your score for this session: ", 30, 300);
  // drawLargeText takes no colour argument, so the GL colour is set just before it.
  glColor4f(verdictColour.R, verdictColour.G, verdictColour.B, verdictColour.A);
  drawLargeText(ExerciseOverviewFont, " " + std::to_string(VeskonTestScore), 290, 300);
  drawLineStrip(verdictColour, {{25, 348}, {912, 348}, {912, 280}, {25, 280}, {25, 348}});

  text(BoxGreen, "Navigation:", 410, 177);
  drawLineStrip(BoxGreen, {{405, 170}, {912, 170}, {912, 122}, {405, 122}, {405, 170}});
  text(HeadingBlack, "Exit Program ....", 410, 150);
  text(HeadingBlack, "Choose new Delay  ......", 410, 128);
}

}  // namespace

// Types 0 and 4..6 share one line; 7, 8 and unknown types give an empty view.
std::string_view exerciseTypeLine(int32_t exerciseType) {
  switch (exerciseType) {
    case 0:
    case 4:
    case 5:
    case 6: return "Exercise Type: Pitch";
    case 1: return "Exercise Type: Rhythm";
    case 2: return "Exercise Type: Loudness";
    case 3: return "Exercise Type: NoteOk";
    case 9: return "Exercise Type: Interval";
    case 10: return "Exercise Type: LeftOrRight";
    case 11: return "Exercise Type: HowManyNotes";
    case 12: return "Exercise Type: WhichNote";
    case 13: return "Exercise Type: NoteInChord";
    case 14: return "Exercise Type: SingleChordNote";
    case 15: return "Exercise Type: EarTraining";
    case 16: return "Exercise Type: Triad";
    case 17: return "Exercise Type: Seventh";
    case 18: return "Exercise Type: Move Notes";
    case 19: return "Exercise Type: LearningBox";
    case 20: return "Exercise Type: SingleNoteRecognition";
    case 21: return "Exercise Type: IntervalRecognition";
    case 22: return "Exercise Type: SamePitch";
    case 23: return "Exercise Type: Absolute Pitch Test";
    case 24: return "Exercise Type: Veskon Test";
    default: return {};
  }
}

// Levels 1..12 are named from GridLevelNames and 13 has its own text. Any level below 0 or above
// 13 stops the program before the time is added.
std::string exerciseOverviewVerdict(int32_t passedGridLevel, double maxTimeUsed) {
  std::string verdict;
  if (passedGridLevel == 0) {
    verdict = "You failed the Veskon Test";
  } else if (passedGridLevel >= 1 && passedGridLevel <= 12) {
    verdict = "You passed the Veskon Test for a grid sensitivite of ";
    verdict += GridLevelNames[static_cast<size_t>(passedGridLevel)];
  } else if (passedGridLevel == 13) {
    verdict = "Unknown Grid Sensitivity";
  } else {
    stopProgram(0, 8761);
  }
  char time[64];
  // One decimal place: 4.27 seconds becomes "4.3".
  std::snprintf(time, sizeof time, "%.1f", maxTimeUsed);
  verdict += " Your Maximum Time used: ";
  verdict += time;
  verdict += " sec;";
  // The verdict is cut to 255 characters.
  if (verdict.size() > 255) verdict.resize(255);
  return verdict;
}

// Creates the three buttons and resets the phase and font, so the screen evaluates again on its
// next draw.
void setUpExerciseOverviewScreen() {
  createWidget(0, ExerciseOverviewExitWidget, PushButton, 650, 770, 146, 164, WidgetIdle, 1, "Exit", nullptr);
  createWidget(0, ExerciseOverviewNewTestWidget, PushButton, 650, 770, 124, 142, WidgetIdle, 1, "New Test", nullptr);
  createWidget(0, ExerciseOverviewRepeatTestWidget, PushButton, 785, 905, 124, 142, WidgetIdle, 1, "Repeat Test",
               nullptr);
  ExerciseOverviewPhase = 0;
  ExerciseOverviewFont = 2;
}

void getExerciseOverviewButtonAction() {
  takeReleasedAction(ExerciseOverviewInput);
  // When the shared handling takes the action, this screen's switch is skipped for that frame.
  if (runSharedAction(ExerciseOverviewInput, OverviewHooks, ExerciseOverviewAnimationTick)) return;
  switch (ExerciseOverviewPendingAction) {
    case ActionReplay:
    case ActionExit:
      // Both prepare the replay options (the exit too, as it always has); only the replay opens
      // them.
      stopSource(SoundSources[1]);
      // Only the exit idles its button here; the replay comes from a key and has no button.
      if (ExerciseOverviewPendingAction == ActionExit) ExerciseOverviewExitWidget.State = WidgetIdle;
      setUpReplayOptionsScreen();
      // The options are shown for this one replay only when F11 raised it; the flag is cleared
      // either way.
      if (ExerciseOverviewPendingAction == ActionReplay && ReplayOptionsAskedFor) showReplayOptionsThisTime();
      ReplayOptionsAskedFor = false;
      DirectReplay = 1;
      leaveScreen(nullptr, ExerciseOverviewPendingAction == ActionReplay ? ScreenReplayOptions : ScreenExitProgram);
      break;
    case ActionEditSilencePeriod: {
      Widget& field = ExerciseOverviewSilencePeriodField;
      field.Kind = TextField;
      field.FieldNo = SilencePeriodFieldNo;
      // The entry's field number is 1, so entryDone's field-0 alert does not follow it.
      startEditingField(field, "Enter the new SilencePeriod ", ExerciseOverviewPendingAction);
      break;
    }
    case ActionNewTest:
      setUpNoteSelectionScreen();
      leaveScreen(&ExerciseOverviewNewTestWidget, ScreenLessonChoice);
      break;
    case ActionRepeatTest:
      setUpNoteSelectionScreen();
      leaveScreen(&ExerciseOverviewRepeatTestWidget, ScreenLessonLoading);
      break;
    case ActionRestartLesson:
      // Reloads the user's current lesson rather than the one just played.
      SelectedLesson = UserCurrentLesson;
      setUpNoteSelectionScreen();
      leaveScreen(nullptr, ScreenLessonLoading);
      break;
    default: break;  // codes without an effect here stay pending
  }
}

void drawExerciseOverviewScreen() {
  // The evaluation runs on the first draw only, and that frame draws nothing.
  if (ExerciseOverviewPhase == 0) {
    evaluateExercise();
    ExerciseOverviewPhase = 1;
    ExerciseOverviewAnimationTick = 0;
    setFocus(&ExerciseOverviewNewTestWidget);
    if (TraceEnabled) {
      // The trace is skipped for levels outside 0..GridLevelCount - 1.
      if (PassedGridLevel >= 0 && PassedGridLevel < GridLevelCount) {
        traceLine("overview", "%s|score=%d", exerciseOverviewVerdict(PassedGridLevel, MaxTimeUsed).c_str(),
                  VeskonTestScore);
      }
    }
    return;
  }
  // Actions run before drawing, so a screen change takes effect before this frame paints the
  // overview.
  if (ExerciseOverviewPendingAction != 0 || ExerciseOverviewReleasedAction != 0) getExerciseOverviewButtonAction();
  beginScreenDrawing();
  drawOverview();
  drawScreenButtons(ExerciseOverviewInput);
  drawPopupList();
  drawFieldCaret();
  drawStatusBar(StatusPicture, "Check Your Progress");
  showScreenFrame();
  if (++ExerciseOverviewAnimationTick >= AnimationTickLimit) ExerciseOverviewAnimationTick = 0;
}

void handleExerciseOverviewKey(unsigned char key, int, int) {
  // Keys count only in phase 1 and when the shared input lets them through.
  if (!screenTakesKey(ExerciseOverviewInput, key) || ExerciseOverviewPhase != 1) return;
  if (EditingActive) return;  // the screen has no field of its own
  // Return raises New Test or Repeat Test when one of them has focus; otherwise it raises only a
  // hint alert.
  if (key == KeyReturn) {
    if (FocusedWidget == &ExerciseOverviewNewTestWidget) {
      ExerciseOverviewPendingAction = ActionNewTest;
      return;
    }
    if (FocusedWidget == &ExerciseOverviewRepeatTestWidget) {
      ExerciseOverviewPendingAction = ActionRepeatTest;
      return;
    }
    setAlert("Click \"Quit\"", "to return to the lessons choice menu", "");
  } else {
    setAlert("Click \"Quit\" or hit <Return>", "to return to the lessons choice menu", "");
  }
  // A zero follow-up means dismissing these alerts never starts the SilencePeriod entry.
  AlertFollowUp = 0;
}

void handleExerciseOverviewSpecialKey(int key, int, int) {
  if (!screenTakesSpecialKey()) return;
  if (!ReplayKeyEnabled || ExerciseOverviewPhase != 1 || EditingActive) return;
  if (key != ReplayTestKey && key != ReplayOptionsTestKey) return;
  // F11 asks for the replay options first; F12 replays directly.
  ReplayOptionsAskedFor = key == ReplayOptionsTestKey;
  ExerciseOverviewPendingAction = ActionReplay;
}

// Mouse and motion events reach the shared handling only after the evaluation frame has passed.
bool exerciseOverviewTakesInput() { return ExerciseOverviewPhase == 1; }
