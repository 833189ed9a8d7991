/*
 * Builds a small test screen on the shared screen routines, with six widgets wired to action
 * codes, and keeps its state in globals so that tests can drive it and inspect it. PatternInput
 * hands the pending and released action slots, the control table and the follow-up rule to the
 * shared mouse, motion and key routines. Each input handler acts only while PatternPhase is 1.
 * getPatternButtonAction first lets the shared routines settle the released action, then carries
 * out the screen's own codes. resetPatternScreen clears the toolkit before rebuilding the widgets.
 */
#include "pattern_test_screen.h"

#include <array>
#include <string_view>

#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "support/toolkit_state.h"

// Every handler below ignores input unless this is 1; setUpPatternScreen sets it.
int32_t PatternPhase = 0;
int32_t PatternPendingAction = 0;
int32_t PatternReleasedAction = 0;
int32_t PatternAnimationTick = 0;
Widget PatternOkButton, PatternCheckBox, PatternNameField, PatternPasswordField, PatternOpener, PatternHiddenButton;
bool PatternHiddenShown = false;
int32_t PatternOkCount = 0;
int32_t PatternChosenEntry = -1;
std::string PatternName;
std::string PatternPassword;
int32_t PatternEndedFields = 0;

namespace {

// Visibility test for the Hide control, so that control counts only while PatternHiddenShown is
// true.
bool hiddenShown() { return PatternHiddenShown; }

// Each entry ties a widget to the code it raises and to two prompt texts. The opener acts on a
// left press, while the other five act on a left release.
const ScreenControl PatternControls[] {
    {&PatternOkButton, {.leftRelease = 31}, "Release Button to accept", "Click to accept"},
    {&PatternCheckBox, {.leftRelease = 32}, "Release Button to tick", "Click to tick"},
    {&PatternNameField, {.leftRelease = 35}, "Release Button to type a name", "Click to type a name"},
    {&PatternPasswordField, {.leftRelease = 36}, "Release Button to type a password", "Click to type a password"},
    {&PatternOpener, {.leftPress = 50}, "Release Button to choose", "Click to choose"},
    {&PatternHiddenButton, {.leftRelease = 33}, "Release Button to hide", "Click to hide", hiddenShown},
};

// Follow-up 2 starts editing the name again.
int32_t followUp(int32_t code) { return code == 2 ? 35 : 0; }

const ScreenInput PatternInput {&PatternPendingAction, &PatternReleasedAction, PatternControls, followUp};

void chooseEntry() { PatternChosenEntry = PopupHitIndex; }

void fieldEnded(int32_t) { ++PatternEndedFields; }

// The field number picks where the edited text goes. Field 0 raises an alert instead, and the
// result is false in every case.
bool entryDone(int32_t fieldNo) {
  if (fieldNo == 2) PatternName = editedText();
  if (fieldNo == 4) PatternPassword = editedText();
  if (fieldNo == 0) setAlert("", "Click OK", "");
  return false;
}

const ScreenActionHooks PatternHooks {chooseEntry, fieldEnded, entryDone, {}};

}  // namespace

void setUpPatternScreen() {
  PatternPhase = 1;
  createWidget(0, PatternOkButton, PushButton, 100, 160, 100, 118, WidgetIdle, 1, "OK", nullptr);
  createWidget(0, PatternCheckBox, CheckBox, 200, 216, 100, 116, WidgetIdle, 1, "", &PatternOkButton);
  createWidget(2, PatternNameField, TextField, 100, 400, 300, 316, WidgetIdle, 1, "", &PatternCheckBox);
  createWidget(4, PatternPasswordField, PasswordField, 100, 400, 260, 276, WidgetIdle, 1, "", &PatternNameField);
  createWidget(0, PatternOpener, DropDownOpener, 500, 600, 470, 490, WidgetIdle, 1, "Grid100", &PatternPasswordField);
  createWidget(0, PatternHiddenButton, PushButton, 700, 760, 100, 118, WidgetIdle, 1, "Hide", &PatternOpener);
  // Each widget names the one created before it. The OK button is created a second time, now
  // naming the Hide button, which did not exist at its first creation.
  createWidget(0, PatternOkButton, PushButton, 100, 160, 100, 118, WidgetIdle, 1, "OK", &PatternHiddenButton);
  PatternNameField.MaxLength = 40;
}

void resetPatternScreen() {
  resetToolkitState();
  PatternPendingAction = 0;
  PatternReleasedAction = 0;
  PatternAnimationTick = 0;
  PatternOkCount = 0;
  PatternChosenEntry = -1;
  PatternName.clear();
  PatternPassword.clear();
  PatternEndedFields = 0;
  PatternHiddenShown = false;
  setUpPatternScreen();
}

// Only the name and password fields take typed keys, and only once the shared routine has accepted
// the key.
void handlePatternKey(unsigned char key, int, int) {
  if (!screenTakesKey(PatternInput, key) || PatternPhase != 1) return;
  if (EditFieldNo == 2 || EditFieldNo == 4) applyFieldKey(key);
}

void handlePatternSpecialKey(int key, int, int) {
  if (!screenTakesSpecialKey() || PatternPhase != 1) return;
  if (EditFieldNo != 0) applyFieldArrowKey(key);
}

void handlePatternMouse(int button, int state, int x, int y) {
  if (PatternPhase == 1) handleScreenMouse(PatternInput, button, state, x, y);
}

void handlePatternMotion(int x, int y) {
  if (PatternPhase == 1) handleScreenMotion(PatternInput, x, y);
}

void handlePatternPassiveMotion(int x, int y) {
  if (PatternPhase == 1) handleScreenPassiveMotion(PatternInput, x, y);
}

void getPatternButtonAction() {
  // The released action is taken before the shared hooks run, so a release can still reach the
  // switch below in the same call.
  takeReleasedAction(PatternInput);
  if (runSharedAction(PatternInput, PatternHooks, PatternAnimationTick)) return;
  switch (PatternPendingAction) {
    case 31:
      ++PatternOkCount;
      PatternOkButton.State = WidgetIdle;
      PatternPendingAction = 0;
      break;
    case 32:
      // A flag of 0 becomes 1; 1, or any other value, becomes 0.
      PatternCheckBox.Flag = PatternCheckBox.Flag == 0 ? 1 : 0;
      PatternPendingAction = 0;
      break;
    case 35:
      startEditingField(PatternNameField, "Type your Name and press <Return> or hit <Escape>", PatternPendingAction);
      break;
    case 36:
      startEditingField(PatternPasswordField, "Type a Password and press <Return> or hit <Escape>",
                        PatternPendingAction);
      break;
    // The opener is put back to idle with Flag 2 before list 1 opens over it with three entries.
    case 50: {
      static constexpr std::array<std::string_view, 3> entries {"Grid1200", "Grid600", "Grid300"};
      PatternOpener.State = WidgetIdle;
      PatternOpener.Flag = 2;
      openPopupList(1, PatternOpener, entries, "Choose from the menu");
      PatternPendingAction = 0;
      break;
    }
    default: break;
  }
}
