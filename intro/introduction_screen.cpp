/*
 * Runs the narrated introduction screen. drawIntroductionScreen dispatches on lessonprogress to
 * one of three frames: the preparation frame, the wait for the frame timer, or a chapter frame. A
 * chapter frame first hands any pending or released button action to getIntroductionButtonAction
 * and draws nothing else that frame. Otherwise it draws the panels, plays the chapter's script
 * rows for NarrationTick and closes with advanceStepCounter. Every chapter change, whether from
 * "<<", ">>" or a script row, goes through changeIntroChapter. Leaving frees the loaded resources
 * and returns to the lesson choice screen.
 */
#include "intro/introduction_screen.h"

#include <string>

#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "intro/chapter_table.h"
#include "intro/demo_state.h"
#include "intro/introduction_effects.h"
#include "intro/introduction_pictures.h"
#include "intro/introduction_preparation.h"
#include "intro/narration_clips.h"
#include "intro/script_engine.h"
#include "lessons/lesson_choice_screen.h"
#include "music/tune_engine_state.h"

namespace intro {

Widget PreviousChapterButton;
Widget NextChapterButton;
Widget QuitIntroductionButton;

namespace {

const ScreenControl NavigationControls[] {
    {&PreviousChapterButton,
     {.leftRelease = ActionPreviousChapter},
     "Release Button to repeat previous practice session",
     "Click to repeat previous practice session"},
    {&NextChapterButton,
     {.leftRelease = ActionNextChapter},
     "Release Button to leave current practice session and continue",
     "Click to leave current practice session and continue"},
    {&QuitIntroductionButton,
     {.leftRelease = ActionQuitIntroduction},
     "Release Button to return to the lessons choice menu",
     "Click to return to the lessons choice menu"},
};

}  // namespace

const ScreenInput IntroductionInput {&IntroductionPendingAction, &IntroductionReleasedAction, NavigationControls};

const ScreenActionHooks IntroductionHooks {nullptr, nullptr, nullptr, "Click \"Quit\" to finish introduction"};

// The sources stopped and detached when the introduction's resources are freed, in this order.
// Source 1 reports detach failure with stop 7003, the others with 7002.
constexpr int32_t SourcesReleased[5] {4, 6, 2, 5, 1};

bool introductionTakesInput() {
  return lessonprogress == PreparationState ||
         (lessonprogress >= FirstChapterState && lessonprogress <= LastChapterState);
}

namespace {

// Shared by action 14 and "Quit". It puts the tick, its just-set flag and the state back to their
// entry values, so the next entry starts again at loading step 0. It then frees the resources and
// switches to the lesson choice screen.
void leaveIntroduction() {
  IntroEffects& effects = introEffects();
  effects.stopCapture();
  effects.restartFrameGrid();
  clearFocus();
  NarrationTick = 0;
  // A tick set by a chapter change just before would otherwise swallow the advance of the next
  // entry's first loading step, which would then run twice.
  NarrationTickJustSet = false;
  lessonprogress = PreparationState;
  releaseIntroductionResources();
  CurrentScreen = ScreenLessonChoice;
  effects.setWidgetState(QuitIntroductionButton, WidgetIdle);
  PromptLine.clear();
}

// Actions 56..60: the instrument answers; 61 and 62: the note answers.
void answerInstrument(int32_t action) {
  Widget* const buttons[] {&DemoTrumpetButton, &DemoGuitarButton, &DemoPianoButton, &DemoOrganButton,
                           &DemoViolinButton};
  // Actions 56..60 map to instruments 1..5, and the button is at index instrument - 1. Example:
  // action 58 gives instrument 3, the piano button.
  const int32_t instrument = action - 55;
  Widget& button = *buttons[instrument - 1];
  button.Flag = button.Flag == 0 ? 1 : 0;
  // The answer result is 2 when the chosen instrument is the expected one, else 1.
  DemoAnswerResult = DemoExpectedInstrument == instrument ? 2 : 1;
  button.State = WidgetIdle;
}

void answerNote(int32_t action) {
  Widget& button = action == 61 ? DemoLowNoteButton : DemoHighNoteButton;
  button.Flag = button.Flag == 0 ? 1 : 0;
  DemoAnswerResult = DemoExpectedInstrument == 1 ? 2 : 1;
  // Action 61 records note choice 1 (low), action 62 records choice 2 (high).
  DemoNoteChoice = action == 61 ? 1 : 2;
  button.State = WidgetIdle;
}

void waitInitialisation() {
  // Nothing is drawn until the frame timer has settled.
  if (NextDelay < 20) return;
  OctaveMask = 15;
  setDemoStartValues();
  resetTuneCursors();
  ReplaySync = false;
  NarrationTick = 0;
  // Enters the first chapter state directly, with NarrationTick at 0 and no chapter change, so no
  // start tick is set.
  lessonprogress = FirstChapterState;
}

}  // namespace

void getIntroductionButtonAction() {
  takeReleasedAction(IntroductionInput);
  int32_t& pending = IntroductionPendingAction;
  // Actions 3 and 4 drop the focus before the shared handling sees them.
  if (pending == 3 || pending == 4) clearFocus();
  // When the shared handling takes the action, this returns before the pending action is cleared
  // below.
  if (runSharedAction(IntroductionInput, IntroductionHooks, NarrationTick)) return;
  switch (pending) {
    case ActionLeaveIntroduction: leaveIntroduction(); break;
    case ActionPreviousChapter:
      // During the preparation the chapter is not changed; the button only returns to idle.
      if (lessonprogress != PreparationState) {
        // At chapter 1, "<<" leaves IntroChapter at 1, so changeIntroChapter restarts the first
        // chapter.
        if (IntroChapter > 1) --IntroChapter;
        changeIntroChapter();
      }
      introEffects().setWidgetState(PreviousChapterButton, WidgetIdle);
      PromptLine.clear();
      break;
    case ActionNextChapter:
      if (lessonprogress != PreparationState) {
        // From chapter 22, ">>" makes IntroChapter 23, so the next state is 24 and the
        // introduction ends.
        if (IntroChapter < 24) ++IntroChapter;
        changeIntroChapter();
      }
      introEffects().setWidgetState(NextChapterButton, WidgetIdle);
      PromptLine.clear();
      break;
    case ActionQuitIntroduction:
      introEffects().stopSource(NarrationSource);
      introEffects().stopAndDetachSource(MusicSource, 7006, 7007);
      leaveIntroduction();
      break;
    case 56:
    case 57:
    case 58:
    case 59:
    case 60:
      answerInstrument(pending);
      PromptLine.clear();
      break;
    case 61:
    case 62:
      answerNote(pending);
      PromptLine.clear();
      break;
    default: break;  // no control of this screen raises another code
  }
  // Cleared after every handled case, so each action runs once.
  pending = 0;
}

void changeIntroChapter() {
  IntroEffects& effects = introEffects();
  effects.stopSource(NarrationSource);
  effects.stopSource(6);
  effects.stopSource(2);
  effects.stopCapture();
  effects.restartFrameGrid();
  NarrationTick = 0;
  // Chapter n runs in state n + 1. Example: IntroChapter 5 enters state 6.
  const int32_t next = IntroChapter + 1;
  if (next == FirstChapterState) {
    // The first chapter's tick is set directly, without the just-set flag that setStepCounter
    // raises.
    NarrationTick = 1;
    lessonprogress = FirstChapterState;
  } else if (next > FirstChapterState && next <= LastChapterState) {
    effects.stopSource(NarrationSource);
    effects.stopSource(MusicSource);
    // setStepCounter marks the tick as just set, so the frame's closing advanceStepCounter leaves
    // the start tick in place.
    setStepCounter(chapterOfState(next).startTick);
    lessonprogress = next;
    if (next == 3) DemoNotesToDo = 100;
  } else if (next == FinishState) {
    effects.stopSource(NarrationSource);
    effects.stopSource(MusicSource);
    freeIntroPictures(IntroPictureSet::Images1);
    freeIntroPictures(IntroPictureSet::Images14);
    freeIntroPictures(IntroPictureSet::Images50);
    releaseIntroductionResources();
    clearFocus();
    setStepCounter(0);
    lessonprogress = PreparationState;
    CurrentScreen = ScreenLessonChoice;
  } else {
    // Any other target state stops the program with 7005.
    stopProgram(0, 7005);
  }
}

void releaseIntroductionResources() {
  freeAllIntroPictures();
  IntroEffects& effects = introEffects();
  for (int32_t source : SourcesReleased) effects.stopAndDetachSource(source, 7001, source == 1 ? 7003 : 7002);
  deleteNarrationClips();
}

void introductionFrameHook() {}

void enterIntroduction() {
  lessonprogress = PreparationState;
  NarrationTick = 0;
  NarrationTickJustSet = false;
}

void drawChapterFrame(int32_t state) {
  // A frame with an action only handles it. Nothing is drawn and NarrationTick is not advanced, so
  // the script resumes at the same tick next frame.
  if (IntroductionPendingAction != 0 || IntroductionReleasedAction != 0) {
    getIntroductionButtonAction();
    return;
  }
  IntroEffects& effects = introEffects();
  const bool welcome = state == FirstChapterState;
  effects.clearFrame();
  if (welcome) {
    effects.draw({DrawKind::SeparatorLine});
    effects.draw({DrawKind::NavigationPanel, {1}});
  } else {
    effects.draw({DrawKind::NavigationPanel, {2}});
  }
  effects.draw({DrawKind::NavigationButtons});
  effects.texturingOff();
  // Plays the chapter's rows for the current tick. It returns true when a row asks for the next
  // chapter.
  const bool changeAsked = runScriptFrame(chapterOfState(state).steps(), NarrationTick, effects);
  effects.texturingOff();
  introductionFrameHook();
  if (welcome) {
    effects.draw({DrawKind::NarrowStatusBar, {3}, {"Learn how the program works"}});
  } else {
    effects.stepTonePlayer();
  }
  effects.showFrame();
  // The chapter change a row asked for is the frame's last action; it sets the next chapter's start
  // tick, so the advance below is skipped.
  if (changeAsked) {
    ++IntroChapter;
    changeIntroChapter();
  }
  advanceStepCounter();
}

}  // namespace intro

using namespace intro;

void setUpIntroductionScreen() {
  // Setup starts the introduction at chapter 1 in the preparation state.
  IntroChapter = 1;
  lessonprogress = PreparationState;
  createWidget(0, PreviousChapterButton, PushButton, 1045, 1075, 50, 68, WidgetIdle, 1, "<<", nullptr);
  createWidget(0, NextChapterButton, PushButton, 1080, 1110, 50, 68, WidgetIdle, 1, ">>", &PreviousChapterButton);
  createWidget(0, QuitIntroductionButton, PushButton, 1045, 1094, 28, 46, WidgetIdle, 1, "Quit", &NextChapterButton);
  createDemoWidgets(&QuitIntroductionButton);
  LessonScreenFont = 2;
}

void drawIntroductionScreen() {
  const int32_t state = lessonprogress;
  // A state outside 0..24 stops the program with 7042, and ProgressName carries the bad state.
  if (state < PreparationState || state > FinishState) {
    ProgressName = std::to_string(state) + "unknown lessonprogress";
    stopProgram(0, 7042);
  }
  ProgressName = std::string(stateName(state));
  if (state == PreparationState) {
    drawPreparationFrame();
  } else if (state == WaitInitialisationState) {
    waitInitialisation();
  } else if (state <= LastChapterState) {
    drawChapterFrame(state);
  }
}

void handleIntroductionKey(unsigned char key, int, int) {
  if (!screenTakesKey(IntroductionInput, key)) return;
  // Return counts only in the chapters, and only while no edit field is active.
  if (lessonprogress < FirstChapterState || EditFieldNo != 0) return;
  // Return acts as ">>" only while ">>" holds the focus, which the preparation gives it.
  if (key == 13 && FocusedWidget == &NextChapterButton) IntroductionPendingAction = ActionNextChapter;
}

void handleIntroductionSpecialKey(int, int, int) { screenTakesSpecialKey(); }
