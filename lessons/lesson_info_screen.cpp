/*
 * Shows a short note about SelectedLesson and one Close button that moves CurrentScreen to the
 * lesson's own screen. drawLessonInfoScreen works in two phases: in phase 0 it only enters the
 * screen, focuses Close and switches to phase 1; each later frame first runs any pending or
 * released action, then draws. Mouse releases reach LessonInfoPendingAction through
 * LessonInfoInput and the shared handling, and Return on the focused Close sets the same action.
 * Leaving resets the phase to 0, so the next visit enters afresh.
 */
#include "lessons/lesson_info_screen.h"

#include <GL/gl.h>
#include <string>

#include "frame/globals.h"
#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "lessons/lesson_screen_drawing.h"

int32_t LessonInfoPhase = 0;
int32_t LessonInfoPendingAction = 0;
int32_t LessonInfoReleasedAction = 0;
int32_t LessonInfoAnimationTick = 0;
int32_t LessonInfoFont = 2;
Widget LessonInfoCloseButton;

namespace {

constexpr int32_t ActionClose = 25;
constexpr int32_t StatusPicture = 3;
// The animation tick runs 0..111 and then wraps to 0; drawLoopAnimation gets the tick divided by
// AnimationTicksPerPicture.
constexpr int32_t LastTick = 111;

// The only control: a left release on Close yields ActionClose. The two texts are the prompts the
// shared handling shows for the button.
const ScreenControl InfoControls[] {
    {&LessonInfoCloseButton,
     {.leftRelease = ActionClose},
     "Release Button to return to the exercise choices",
     "Click to return to the exercise choices"},
};
}  // namespace

const ScreenInput LessonInfoInput {&LessonInfoPendingAction, &LessonInfoReleasedAction, InfoControls};

namespace {

// Raises the quit alert only for field 0, and returns false in every case.
bool entryDone(int32_t fieldNo) {
  if (fieldNo == 0) {
    AlertFollowUp = 0;
    setAlert("", "Click \"Quit\" to return to the exercise choices menu", "");
  }
  return false;
}
const ScreenActionHooks InfoHooks {nullptr, nullptr, entryDone, {}};

// Lessons 1..4 get fixed notes. Any other value, 0 included, gets the "no information" panel that
// names lessonFolderNameOf(SelectedLesson).
void drawInfoContent() {
  const std::string noLesson = "for this Lesson:" + std::string(lessonFolderNameOf(SelectedLesson));
  switch (SelectedLesson) {
    case 1: drawLessonNotePanel(LessonInfoFont, "Not Possible", ""); break;
    case 2:
    case 3:
    case 4: drawLessonNotePanel(LessonInfoFont, "No Comment", "Not possible"); break;
    default: drawLessonNotePanel(LessonInfoFont, "No Introdutory Informaion available yet", noLesson); break;
  }
}

}  // namespace

int32_t lessonInfoNextScreen(int32_t lesson) {
  switch (lesson) {
    case 1: return ScreenIntroduction;
    case 2: return ScreenExercise;
    case 3: return ScreenVeskonTest;
    case 4: return ScreenDummyLesson;
    default: return 0;
  }
}

// Phase 0 makes the next draw enter the screen; the tick and font return to their starting values.
void setUpLessonInfoScreen() {
  LessonInfoPhase = 0;
  createWidget(0, LessonInfoCloseButton, PushButton, 130, 193, 270, 288, WidgetIdle, 1, "Close", nullptr);
  LessonInfoAnimationTick = 0;
  LessonInfoFont = 2;
}

void drawLessonInfoButtons() { drawScreenButtons(LessonInfoInput); }

void getLessonInfoButtonAction() {
  takeReleasedAction(LessonInfoInput);
  // The shared handling has first say; when it reports true, this returns before the pending
  // action is cleared.
  if (runSharedAction(LessonInfoInput, InfoHooks, LessonInfoAnimationTick)) return;
  if (LessonInfoPendingAction == ActionClose) {
    // Flag flips between 0 and 1. Phase 0 means a later visit enters again with the focus on
    // Close.
    LessonInfoCloseButton.Flag = LessonInfoCloseButton.Flag == 0 ? 1 : 0;
    LessonInfoCloseButton.State = WidgetIdle;
    clearFocus();
    LessonInfoPhase = 0;
    PromptLine.clear();
    const int32_t next = lessonInfoNextScreen(SelectedLesson);
    // Without a lesson there is nothing to start: back to where one is chosen.
    CurrentScreen = next != 0 ? next : ScreenLessonChoice;
  }
  // Cleared after any value, so an action other than Close is dropped.
  LessonInfoPendingAction = 0;
}

void drawLessonInfoScreen() {
  if (LessonInfoPhase == 0) {
    enterScreen();
    setFocus(&LessonInfoCloseButton);
    LessonInfoPhase = 1;
    return;
  }
  // Actions run before drawing, so a Close switches CurrentScreen, yet this frame is still drawn
  // in full.
  if (LessonInfoPendingAction != 0 || LessonInfoReleasedAction != 0) getLessonInfoButtonAction();
  beginScreenDrawing();
  drawLoopAnimation(LessonInfoAnimationTick / AnimationTicksPerPicture);
  drawInfoContent();
  drawLessonInfoButtons();
  drawPopupList();
  drawFieldCaret();
  drawStatusBar(StatusPicture, "Info about Song/Exercise");
  showScreenFrame();
  LessonInfoAnimationTick = LessonInfoAnimationTick >= LastTick ? 0 : LessonInfoAnimationTick + 1;
}

void handleLessonInfoKey(unsigned char key, int, int) {
  // Keys count only in phase 1, outside text editing, and once the shared check accepts them.
  // Return on the focused Close acts like a click; any other key gets the alert below.
  if (!screenTakesKey(LessonInfoInput, key) || LessonInfoPhase != 1 || EditingActive) return;
  if (key == KeyReturn && LessonInfoCloseButton.Focus) {
    LessonInfoPendingAction = ActionClose;
    return;
  }
  setAlert(key == KeyReturn ? "Click \"Quit\" to return" : "Click \"Quit\" or hit <Return>", "", "");
}

void handleLessonInfoSpecialKey(int, int, int) { screenTakesSpecialKey(); }

// False during the entry frame (phase 0), so input waits until the focus is set.
bool lessonInfoTakesInput() { return LessonInfoPhase == 1; }
