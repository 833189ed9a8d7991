/*
 * Shows a fixed message that the sound input device is not supported, with one button whose left
 * release moves CurrentScreen to the exit screen. drawTerminateScreen spends its first frame
 * entering the screen. Only then, in phase 1, does it take button actions, draw the message and
 * advance its animation tick.
 */
#include "app/terminate_screen.h"

#include <GL/gl.h>

#include "frame/globals.h"
#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_drawing.h"
#include "frame/toolkit/text_field.h"

int32_t TerminatePhase = 0;
int32_t TerminatePendingAction = 0;
int32_t TerminateReleasedAction = 0;
int32_t TerminateAnimationTick = 0;
int32_t TerminateFont = 2;
Widget TerminateCloseWidget;

namespace {

constexpr int32_t ActionTerminate = 25;

const ScreenControl TerminateControls[] {
    {&TerminateCloseWidget,
     {.leftRelease = ActionTerminate},
     "Release Button to terminate program",
     "Click to terminate program"},
};

}  // namespace

const ScreenInput TerminateInput {&TerminatePendingAction, &TerminateReleasedAction, TerminateControls};

namespace {

// Text-entry hook: only field 0 is handled. It clears the prompt, the alert's follow-up and the
// pending action and restores the Exit hint. Other fields return false.
bool terminateEntryDone(int32_t fieldNo) {
  if (fieldNo != 0) return false;
  PromptLine.clear();
  setAlert("", "Click \"Exit\" to terminate the program", "");
  AlertFollowUp = 0;
  TerminatePendingAction = 0;
  return true;
}

const ScreenActionHooks TerminateHooks {nullptr, nullptr, terminateEntryDone, {}};

// The shared handling runs first. An unhandled terminate action flips the Close button's flag,
// returns it idle and moves to the exit screen.
void getTerminateButtonAction() {
  takeReleasedAction(TerminateInput);
  if (runSharedAction(TerminateInput, TerminateHooks, TerminateAnimationTick)) return;
  if (TerminatePendingAction == ActionTerminate) {
    TerminateCloseWidget.Flag = TerminateCloseWidget.Flag == 0 ? 1 : 0;
    TerminateCloseWidget.State = WidgetIdle;
    PromptLine.clear();
    CurrentScreen = ScreenExitProgram;
  }
  TerminatePendingAction = 0;
}

}  // namespace

void setUpTerminateScreen() {
  TerminatePhase = 0;
  TerminateFont = 2;
  createWidget(0, TerminateCloseWidget, PushButton, 130, 179, 268, 286, WidgetIdle, 1, "Close", nullptr);
}

// Once the controls took the key, in the active phase any key but 13, the carriage return, clears
// AlertFollowUp.
void handleTerminateKey(unsigned char key, int, int) {
  if (!screenTakesKey(TerminateInput, key)) return;
  if (TerminatePhase == 1 && key != 13) AlertFollowUp = 0;
}

void handleTerminateSpecialKey(int, int, int) {}

bool terminateTakesInput() { return TerminatePhase == 1; }

void drawTerminateScreen() {
  if (TerminatePhase == 0) {
    enterScreen();
    TerminatePhase = 1;
    return;
  }
  // Actions run before drawing, so this frame already shows their outcome.
  if (TerminatePendingAction != 0 || TerminateReleasedAction != 0) getTerminateButtonAction();
  beginScreenDrawing();
  drawLoopAnimation(TerminateAnimationTick / AnimationTicksPerPicture);
  glColor4f(0, 0, 0, 0.4f);
  drawText(TerminateFont, "Sorry", 130, 620);
  drawText(TerminateFont, "Your sound input device is not supported", 130, 420);
  drawText(TerminateFont, "Try using a different input source from the System Preferences --> Sound --> Input", 130,
           400);
  drawText(TerminateFont, "Exit ", 130, 290);
  drawScreenButtons(TerminateInput);
  drawPopupList();
  drawFieldCaret();
  // Picture 0 would show the Alert layout, which hides the status text and the Close button's
  // tool-tips; the plain layout with the first status picture shows them.
  drawStatusBar(1, "Sorry, we can not continue");
  finishScreenFrame(TerminateAnimationTick);
}
