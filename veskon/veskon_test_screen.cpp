#include "veskon/veskon_test_screen.h"

#include <AL/al.h>

#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/screen_dispatch.h"
#include "frame/sound/sound_layer.h"
#include "frame/sound/tone_player.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "frame/toolkit/widget_drawing.h"
#include "lessons/lesson_choice_screen.h"
#include "lessons/note_selection_screen.h"
#include "music/tune_engine_state.h"
#include "veskon/capture_driver.h"
#include "veskon/veskon_test_state.h"

Widget VeskonTestQuitWidget;

namespace {

constexpr int32_t ActionBackToLessonChoice = 14;
constexpr int32_t ActionMarkFrame = 15;
constexpr int32_t ActionQuit = 55;
constexpr int32_t ActionBoardHover = 56;
constexpr int32_t ActionBoardDrag = 57;
constexpr int32_t ActionBoardClick = 58;
constexpr int32_t ActionStripHover = 59;
constexpr int32_t ActionStripDrag = 60;
constexpr int32_t ActionStripClick = 61;
constexpr int32_t ActionAbort = 62;

constexpr std::string_view QuitHelp = "Click \"Quit\" to return to the lessons choice menu";

const ScreenControl QuitControls[] {
    {&VeskonTestQuitWidget,
     {.leftRelease = ActionQuit},
     "Release Button to return to the lessons choice menu",
     "Click to return to the lessons choice menu"},
};
const ScreenInput QuitInput {&PendingAction18, &ReleasedAction18, QuitControls};

// How the pointer handlers serve the states of the run.
enum class Branch { None, General, Answer, Feedback };

Branch mouseBranch() {
  switch (lessonprogress) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 7:
    case 8:
    case 9:
    case 10: return Branch::General;
    case 5: return Branch::Answer;
    case 6: return Branch::Feedback;
    default: return Branch::None;  // 4: the reference tone takes no pointer input, not even Quit
  }
}

bool motionServed() { return lessonprogress == 0 || (lessonprogress >= 5 && lessonprogress <= 10); }

Branch passiveBranch() {
  if (lessonprogress == 5) return Branch::Answer;
  if (lessonprogress == 0 || (lessonprogress >= 6 && lessonprogress <= 10)) return Branch::General;
  return Branch::None;
}

// The pointer left the band of the current mode: an edited field keeps its editing, otherwise the
// prompt goes.
void leaveBand() {
  if (EditingActive && EditedWidget) {
    EditedWidget->State = WidgetEdited;
    PendingAction18 = 6;
  } else {
    PromptLine.clear();
  }
}

void recordStrip(int32_t x, int32_t py) {
  XDistanceTestPosition = x;
  YDistanceTestPosition = py;
  DistanceClickFlag = true;
}

void recordBoard(int32_t x, int32_t py) {
  GridClickX = x;
  GridClickY = py;
  GridClickFlag = true;
}

// In the answer state a press marks the pointer pressed; a release also takes the answer's time:
// the moment of the release, even when it reached the screen a frame later. A release from before
// the test tone began does not answer, as in the frames before the tone.
void recordAnswerButton(int32_t& pointerState, int state, int32_t action) {
  if (state == 1) {
    pointerState = PointerReleased;
    const int32_t released = mouseEventTime();
    ClickTime = released < ResponseStart ? 0 : released;
  } else if (state == 0) {
    pointerState = PointerPressed;
  }
  PendingAction18 = action;
}

void stopSharedSourceChecked(int32_t index, int32_t stopNumber) {
  alSourceStop(SoundSources[static_cast<size_t>(index)]);
  if (alGetError() != AL_NO_ERROR) stopProgram(0, stopNumber);
}

void quitTest() {
  finishCapture();
  stopSource(SoundSources[1]);
  stopAllVoices();
  stopSharedSourceChecked(4, 18506);
  alSourcei(SoundSources[4], AL_BUFFER, 0);
  if (alGetError() != AL_NO_ERROR) stopProgram(0, 18507);
  stopLessonSource();
  clearFocus();
  setStepCounter(0);
  lessonprogress = 0;
  if (LastCompletedLevel != 0) {
    // A completed block: the run ends through its last feedback steps on the result screen.
    setStepCounter(443);
    lessonprogress = 6;
  } else {
    setUpNoteSelectionScreen();
    CurrentScreen = ScreenLessonChoice;
  }
  VeskonTestQuitWidget.State = WidgetIdle;
  PromptLine.clear();
}

void abortTest() {
  finishCapture();
  stopSource(SoundSources[1]);
  stopAllVoices();
  AbortFlag = true;
  VeskonTestQuitWidget.State = WidgetIdle;
  PromptLine.clear();
}

// The pointer moved (pressed or not) over the answer surface of the run, the strip or the board:
// there its place, its state and the frame's action are recorded; beside it the surface lets go
// of it (while answering, a pointer that left counts as used up).
void trackAnswerPointer(int x, int py, int32_t state, int32_t stripAction, int32_t boardAction, bool consumeBeside) {
  if (TestDistanceTest) {
    if (insideDistanceStrip(x, py)) {
      recordStrip(x, py);
      DistanceClickState = state;
      PendingAction18 = stripAction;
      return;
    }
    DistanceClickFlag = false;
    if (consumeBeside) DistanceClickState = PointerConsumed;
    leaveBand();
    setAlert("", "", "");
  } else {
    if (insidePitchBoard(x, py, GridLevel)) {
      recordBoard(x, py);
      GridClickState = state;
      PendingAction18 = boardAction;
      return;
    }
    GridClickFlag = false;
    if (consumeBeside) GridClickState = PointerConsumed;
    leaveBand();
  }
  ToolTipLine.clear();
}

}  // namespace

bool insideDistanceStrip(int32_t x, int32_t y) { return 28 < x && x < 1024 && 131 < y && y < 196; }

bool insidePitchBoard(int32_t x, int32_t y, int32_t level) {
  const bool insideX = level == 8 ? 14 < x && x < 1035 : 24 < x && x < 1025;
  return insideX && 52 < y && y < 659;
}

void setUpVeskonTestScreen() {
  resetVeskonRunState(VeskonRunScope::Screen);
  resetVeskonRunState(VeskonRunScope::Pointer);
  resetVeskonRunState(VeskonRunScope::Run);
  createWidget(0, VeskonTestQuitWidget, PushButton, 970, 1019, 28, 46, WidgetIdle, 0, "Quit", nullptr);
}

int32_t releaseVeskonTestButtons(Widget& widget) { return releaseScreenButtons(QuitInput, widget); }

void drawVeskonTestButtons() { drawWidget(VeskonTestQuitWidget); }

void handleVeskonTestSpecialKey(int, int, int) {}

void handleVeskonTestKey(unsigned char key, int, int) {
  if (lessonprogress < 2 || lessonprogress > 10 || EditFieldNo != 0) return;
  // Only Return on the focused Quit acts. Other keys raise no hint: the run's states draw no status
  // bar, so an Alert would stay unseen and swallow the release that answers the note.
  if (key == KeyReturn && VeskonTestQuitWidget.Focus) PendingAction18 = ActionQuit;
}

void handleVeskonTestMouse(int button, int state, int x, int y) {
  const Branch branch = mouseBranch();
  if (branch == Branch::None) return;
  if (alertShown()) {
    if (state == 1) {
      EditingActive = false;
      PromptLine.clear();
      setAlert("", "", "");
      ToolTipLine.clear();
      PendingAction18 = 0;
      if (branch != Branch::Answer) clearFocus();
    }
    return;
  }
  if (PopupOpen || EditingActive) {
    handleScreenMouse(QuitInput, button, state, x, y);
    return;
  }
  const int32_t quitRelease = branch == Branch::General ? ActionQuit : ActionAbort;
  if (handleWidgetButton(button, state, x, y, VeskonTestQuitWidget, 0, 0, quitRelease, 0, ReleasedAction18)) {
    PendingAction18 = releaseVeskonTestButtons(VeskonTestQuitWidget);
    ToolTipLine.clear();
    return;
  }
  const int32_t py = WindowHeight - y;
  const bool answering = branch == Branch::Answer;
  if (TestDistanceTest) {
    if (insideDistanceStrip(x, py)) {
      recordStrip(x, py);
      if (answering) recordAnswerButton(DistanceClickState, state, ActionStripClick);
      return;
    }
    DistanceClickFlag = false;
    if (branch == Branch::Feedback) return;
  } else {
    if (insidePitchBoard(x, py, GridLevel)) {
      recordBoard(x, py);
      if (answering) recordAnswerButton(GridClickState, state, ActionBoardClick);
      return;
    }
    GridClickFlag = false;
  }
  leaveBand();
  setAlert("", "", "");
  ToolTipLine.clear();
}

void handleVeskonTestMotion(int x, int y) {
  if (!motionServed()) return;
  if (PopupOpen || EditingActive) {
    handleScreenMotion(QuitInput, x, y);
    return;
  }
  if (handleWidgetDrag(x, y, VeskonTestQuitWidget, 0, 0)) {
    PendingAction18 = releaseVeskonTestButtons(VeskonTestQuitWidget);
    ToolTipLine = "Release Button to return to the lessons choice menu";
    return;
  }
  trackAnswerPointer(x, WindowHeight - y, PointerPressed, ActionStripDrag, ActionBoardDrag, false);
}

void handleVeskonTestPassiveMotion(int x, int y) {
  const Branch branch = passiveBranch();
  if (branch == Branch::None) return;
  if (PopupOpen) {
    handleScreenPassiveMotion(QuitInput, x, y);
    return;
  }
  if (handleWidgetHover(x, y, VeskonTestQuitWidget, 0)) {
    PendingAction18 = releaseVeskonTestButtons(VeskonTestQuitWidget);
    ToolTipLine = "Click to return to the lessons choice menu";
    return;
  }
  trackAnswerPointer(x, WindowHeight - y, PointerHovering, ActionStripHover, ActionBoardHover,
                     branch == Branch::Answer);
}

void getVeskonTestButtonAction() {
  takeReleasedAction(QuitInput);
  switch (PendingAction18) {
    case ActionBackToLessonChoice:
      restartFrameGrid();
      clearFocus();
      setStepCounter(0);
      lessonprogress = 0;
      CurrentScreen = ScreenLessonChoice;
      PromptLine.clear();
      PendingAction18 = 0;
      return;
    case ActionMarkFrame:
      // The current analysis frame counts as a hit of the current note.
      markForcedHit(RecordedFrames);
      PromptLine.clear();
      PendingAction18 = 0;
      return;
    case ActionQuit:
      quitTest();
      PendingAction18 = 0;
      return;
    case ActionBoardHover:
    case ActionBoardDrag:
    case ActionBoardClick:
    case ActionStripHover:
    case ActionStripDrag:
    case ActionStripClick: PendingAction18 = 0; return;
    case ActionAbort:
      abortTest();
      PendingAction18 = 0;
      return;
    case 3:
    case 4: clearFocus(); break;
    default: break;
  }
  runSharedAction(QuitInput, ScreenActionHooks {.helpText = QuitHelp}, StepCounter);
}

void gotoNextStep() {
  stopSource(SoundSources[1]);
  stopSource(SoundSources[6]);
  if (NextStep < 1 || NextStep > 6) stopProgram(NextStep, 18504);
  if (NextStep >= 2) {
    stopSource(SoundSources[1]);
    stopSource(SoundSources[4]);
  }
  switch (NextStep) {
    case 1:
      setStepCounter(0);
      lessonprogress = 5;
      break;
    case 2:
    case 3:
    case 4:
      NotePrepared = false;
      setStepCounter(0);
      lessonprogress = NextStep + 1;
      break;
    case 5:
      restartFrameGrid();
      setStepCounter(60);
      lessonprogress = 6;
      break;
    case 6:
      stopLessonSource();
      clearFocus();
      NextStep = 1;
      CurrentScreen = ScreenLessonChoice;
      setStepCounter(0);
      lessonprogress = 0;
      break;
  }
  if (lessonprogress == 4) ReferenceChosen = false;
}

void stopLessonSource() { stopSharedSourceChecked(4, 18501); }

void beginTestStatistics() {}
