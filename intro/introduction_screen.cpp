#include "intro/introduction_screen.h"

#include <GL/gl.h>

#include "frame/globals.h"
#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_drawing.h"
#include "frame/toolkit/text_field.h"

int32_t IntroductionPhase = 0;
int32_t IntroductionPendingAction = 0;
int32_t IntroductionReleasedAction = 0;
int32_t IntroductionAnimationTick = 0;
Widget IntroductionBackWidget;

namespace {

constexpr int32_t ActionBack = 31;
constexpr int32_t IntroductionFont = 2;

const ScreenControl IntroductionControls[] {
    {&IntroductionBackWidget,
     {.leftRelease = ActionBack},
     "Release Button to return to the lesson choice",
     "Click to return to the lesson choice"},
};

const ScreenInput IntroductionInput {&IntroductionPendingAction, &IntroductionReleasedAction, IntroductionControls};

const ScreenActionHooks IntroductionHooks {nullptr, nullptr, nullptr, " Click \"Back\" to return to the lesson choice"};

void getIntroductionButtonAction() {
  takeReleasedAction(IntroductionInput);
  if (runSharedAction(IntroductionInput, IntroductionHooks, IntroductionAnimationTick)) return;
  if (IntroductionPendingAction == ActionBack) {
    IntroductionBackWidget.State = WidgetIdle;
    PromptLine.clear();
    IntroductionPhase = 0;
    CurrentScreen = ScreenLessonChoice;
  }
  IntroductionPendingAction = 0;
}

}  // namespace

void setUpIntroductionScreen() {
  IntroductionPhase = 0;
  createWidget(0, IntroductionBackWidget, PushButton, 130, 179, 368, 386, WidgetIdle, 1, "Back", nullptr);
}

void handleIntroductionKey(unsigned char key, int, int) {
  if (!screenTakesKey(IntroductionInput, key) || IntroductionPhase != 1) return;
  if (key == 13 || key == 27) IntroductionPendingAction = ActionBack;
}

void handleIntroductionSpecialKey(int, int, int) { screenTakesSpecialKey(); }

void handleIntroductionMouse(int button, int state, int x, int y) {
  if (IntroductionPhase == 1) handleScreenMouse(IntroductionInput, button, state, x, y);
}

void handleIntroductionMotion(int x, int y) {
  if (IntroductionPhase == 1) handleScreenMotion(IntroductionInput, x, y);
}

void handleIntroductionPassiveMotion(int x, int y) {
  if (IntroductionPhase == 1) handleScreenPassiveMotion(IntroductionInput, x, y);
}

void drawIntroductionScreen() {
  if (IntroductionPhase == 0) {
    enterScreen();
    restartFrameGrid();
    IntroductionPhase = 1;
    return;
  }
  if (IntroductionPendingAction != 0 || IntroductionReleasedAction != 0) getIntroductionButtonAction();
  if (IntroductionPhase != 1) return;
  beginScreenDrawing();
  drawLoopAnimation(IntroductionAnimationTick / AnimationTicksPerPicture);
  glColor4f(0, 0, 0, 0.5f);
  drawLargeText(IntroductionFont, "Introduction", 130, 620);
  glColor4f(0, 0, 0, 0.4f);
  drawText(IntroductionFont, "The narrated introduction is not part of this version of Zelvaro.", 130, 500);
  drawText(IntroductionFont, "The Veskon Test, its options and its statistics are all available", 130, 470);
  drawText(IntroductionFont, "from the lesson choice.", 130, 450);
  drawText(IntroductionFont, "Return to the lesson choice", 130, 390);
  drawScreenButtons(IntroductionInput);
  drawPopupList();
  drawFieldCaret();
  drawStatusBar(1, "Introduction");
  finishScreenFrame(IntroductionAnimationTick);
}
