/*
 * Runs the about box: setUpAboutScreen makes the Close button and resets the phase.
 * drawAboutScreen spends its first frame entering the screen, focusing Close and tracing the
 * version; on later frames it handles a pending or released action before drawing. A click on
 * Close, or Return while Close has focus, leads to ActionClose, which getAboutButtonAction turns
 * into a switch to the user selection screen.
 */
#include "users/about_screen.h"

#include <GL/gl.h>

#include "frame/globals.h"
#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/screen_drawing.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "frame/trace.h"

int32_t AboutPhase = 0;
int32_t AboutPendingAction = 0;
int32_t AboutReleasedAction = 0;
int32_t AboutAnimationTick = 0;
int32_t AboutFont = 2;
Widget AboutCloseButton;

namespace {

constexpr int32_t ActionClose = 25;
constexpr int32_t AboutStatusPicture = 3;

// The screen's single control: releasing the left button on Close posts ActionClose.
const ScreenControl AboutControls[] {
    {&AboutCloseButton,
     {.leftRelease = ActionClose},
     "Release Button to return to the User selection dialog",
     "Click to return to the User selection dialog"},
};
}  // namespace

const ScreenInput AboutInput {&AboutPendingAction, &AboutReleasedAction, AboutControls};

namespace {

void drawAboutContent() {
  drawProductHeading(AboutFont, "Zelvaro");
  drawTextPanel(100, 230, 940, 650);
  drawColouredText(AboutFont, PanelBlack, "About", 130, 620);
  drawColouredText(AboutFont, PanelBlack, "Zelvaro is made by Brevantis", 130, 420);
  drawColouredText(AboutFont, PanelBlack, "Version", 130, 340);
  drawColouredText(AboutFont, PanelBlack, VersionString, 130, 320);
  drawControlBox(AboutFont, "Close About-Box .........");
}

}  // namespace

void setUpAboutScreen() {
  AboutPhase = 0;
  createWidget(0, AboutCloseButton, PushButton, 580, 643, 158, 176, WidgetIdle, 1, "Close", nullptr);
  AboutFont = 2;
}

void drawAboutButtons() { drawScreenButtons(AboutInput); }

void getAboutButtonAction() {
  takeReleasedAction(AboutInput);
  // When the shared handling takes the action, the screen's own handling is left out.
  if (runSharedAction(AboutInput, {}, AboutAnimationTick)) return;
  if (AboutPendingAction == ActionClose) {
    AboutCloseButton.State = WidgetIdle;
    PromptLine.clear();
    clearFocus();
    // Back to phase 0, so that the next visit runs the entering frame again.
    AboutPhase = 0;
    CurrentScreen = ScreenUserSelection;
  }
  AboutPendingAction = 0;
}

void drawAboutScreen() {
  if (AboutPhase == 0) {
    enterScreen();
    setFocus(&AboutCloseButton);
    AboutPhase = 1;
    traceLine("about", "%.*s", static_cast<int>(VersionString.size()), VersionString.data());
    // The entering frame draws nothing.
    return;
  }
  if (AboutPendingAction != 0 || AboutReleasedAction != 0) getAboutButtonAction();
  beginScreenDrawing();
  drawLoopAnimation(AboutAnimationTick / AnimationTicksPerPicture);
  drawAboutContent();
  drawAboutButtons();
  drawPopupList();
  drawFieldCaret();
  drawStatusBar(AboutStatusPicture, "About Zelvaro");
  finishScreenFrame(AboutAnimationTick);
}

void handleAboutKey(unsigned char key, int, int) {
  // Keys count only once the screen has been entered and while no field is being edited.
  if (!screenTakesKey(AboutInput, key) || AboutPhase != 1 || EditingActive) return;
  AlertFollowUp = 0;
  // Any key but Return, and Return without focus on Close, only shows a hint.
  if (key != KeyReturn) {
    setAlert("Click \"Quit\" or hit <Return>", "to return", "");
  } else if (AboutCloseButton.Focus) {
    AboutPendingAction = ActionClose;
  } else {
    setAlert("Click \"Quit\" to return", "", "");
  }
}

void handleAboutSpecialKey(int, int, int) { screenTakesSpecialKey(); }

bool aboutTakesInput() { return AboutPhase == 1; }
