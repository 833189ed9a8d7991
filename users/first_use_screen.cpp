/*
 * Runs the first-use screen, whose four widgets turn clicks into action codes in
 * FirstUsePendingAction. The first drawFirstUseScreen call, made in PhaseEntering, opens the name
 * entry at once and switches to PhaseActive; the input handlers ignore events until then. On each
 * later frame a waiting action goes first to the toolkit's runSharedAction, which calls back
 * entryDone and fieldEnded when a field entry ends, and whatever it leaves is handled here. Go
 * checks the name and password, writes the new data files through createUsersFile and moves to the
 * user selection screen.
 */
#include "users/first_use_screen.h"

#include <GL/gl.h>

#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/screen_drawing.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "users/admin_password.h"
#include "users/name_filter.h"
#include "users/user_selection_screen.h"
#include "users/user_store.h"

int32_t FirstUsePhase = 0;
int32_t FirstUsePendingAction = 0;
int32_t FirstUseReleasedAction = 0;
int32_t FirstUseAnimationTick = 0;
int32_t FirstUseFont = 2;
std::string FirstUseAdminName;
std::string FirstUseAdminPassword;
Widget FirstUseNameField, FirstUsePasswordField, FirstUseGoButton, FirstUseExitButton;

namespace {

// FirstUsePhase goes from 0 to 2 once the opening frame has started the name entry; no other value
// is set here.
constexpr int32_t PhaseEntering = 0;
constexpr int32_t PhaseActive = 2;

constexpr int32_t ActionContinueEntry = 6;
constexpr int32_t ActionFinish = 31;
constexpr int32_t ActionExit = 32;
constexpr int32_t ActionEditName = 35;
constexpr int32_t ActionEditPassword = 36;

// Field numbers given to createWidget, which EditFieldNo and entryDone are compared with; 0 marks
// a widget that is not a field.
constexpr int32_t NameFieldNo = 2;
constexpr int32_t PasswordFieldNo = 4;
constexpr size_t MinimumPasswordLength = 5;

// AlertFollowUp codes of the screen.
constexpr int32_t FollowUpSecondDismissal = 1;
constexpr int32_t FollowUpEditName = 2;
constexpr int32_t FollowUpEditPassword = 4;

constexpr int32_t FirstUseStatusPicture = 2;

const ScreenControl FirstUseControls[] {
    {&FirstUseNameField,
     {.leftRelease = ActionEditName},
     "Release Button to activate Name Input Field",
     "Click to clear and activate Name Input Field"},
    {&FirstUsePasswordField,
     {.leftRelease = ActionEditPassword},
     "Release Button to activate Password Input Field",
     "Click to clear and activate Password Input Field"},
    {&FirstUseGoButton,
     {.leftRelease = ActionFinish},
     "Release Button to finish Installation and begin using the program",
     "Click to finish Installation and begin using the program"},
    {&FirstUseExitButton,
     {.leftRelease = ActionExit},
     "Release Button to Exit the program",
     "Click to Exit the program"},
};

// Turns an AlertFollowUp code left by finishInstallation into the action that reopens the field at
// fault; FollowUpSecondDismissal, 0 and any other code give no action.
int32_t followUpAction(int32_t followUp) {
  if (followUp == FollowUpEditName) return ActionEditName;
  if (followUp == FollowUpEditPassword) return ActionEditPassword;
  return 0;
}

const ScreenInput FirstUseInput {&FirstUsePendingAction, &FirstUseReleasedAction, FirstUseControls, followUpAction};

// An input error found when an entry ends: the entry stops, and the Alert needs two dismissals
// (the first is the release of the click that may have ended the entry).
void entryError(std::string_view message) {
  setAlert(message, "", "");
  stopFieldEditing();
  AlertFollowUp = FollowUpSecondDismissal;
  // With the pending action cleared, the next frame has nothing to run.
  FirstUsePendingAction = 0;
}

bool endedByTabOrReturn() { return LastEditKey == KeyTab || LastEditKey == KeyReturn; }

// The end of an entry, by the field that was edited (0: the entry was given up with Escape).
// Returns true when the screen decided what follows.
bool entryDone(int32_t fieldNo) {
  if (fieldNo == NameFieldNo) {
    // The caption is set before the check, so a refused empty name shows as an empty field.
    FirstUseAdminName = editedText();
    FirstUseNameField.Caption = FirstUseAdminName;
    if (FirstUseAdminName.empty()) {
      entryError("AdminName must have at least 1 character");
      return true;
    }
    setAlert("", "AdminName set to: ", FirstUseAdminName);
    PromptLine.clear();
    // Any other ending, such as a click, returns false and leaves what follows to the shared
    // action code; Tab or Return goes straight on into the password field.
    if (!endedByTabOrReturn()) return false;
    beginFieldEntry(FirstUsePasswordField, FieldTextCapacity);  // the caret at the end
    setFocus(&FirstUsePasswordField);
    PromptLine = "Type a password and press <Return> or hit <Escape>";
    FirstUsePendingAction = ActionContinueEntry;
    return true;
  }
  if (fieldNo == PasswordFieldNo) {
    // The text is stored before its length is checked. Five or more characters pass. One to four
    // are refused but stay stored, so finishInstallation refuses them again. An empty password
    // passes here and becomes the default at Go.
    FirstUseAdminPassword = editedText();
    if (FirstUseAdminPassword.size() >= MinimumPasswordLength) {
      setAlert("", "AdminPassword changed 1", "");
      PromptLine.clear();
    } else if (!FirstUseAdminPassword.empty()) {
      entryError("AdminPassword must have at least 5 characters");
      return true;
    }
    if (!endedByTabOrReturn()) return false;
    // The entry is ended here by hand and focus moves to Go, so a further Return finishes the
    // installation through handleFirstUseKey.
    EditingActive = false;
    EditFieldNo = 0;
    EditDone = true;
    setFocus(&FirstUseGoButton);
    PromptLine = "Click Go to Finish or hit <Return>";
    FirstUsePendingAction = ActionContinueEntry;
    return true;
  }
  // fieldNo 0: Escape gave the entry up, so only the hint about Go and Exit is shown.
  PromptLine.clear();
  setAlert("", "Click \"Go\" to finish the Installation", "or click \"Exit\" to quit the program unchanged");
  return false;
}

// Codes 3 and 4 can only end one of the two fields.
void fieldEnded(int32_t fieldNo) {
  // Stops the program (0, 510) when an entry ended on a field this screen does not have.
  if (fieldNo != NameFieldNo && fieldNo != PasswordFieldNo) stopProgram(0, 510);
}

const ScreenActionHooks FirstUseHooks {nullptr, fieldEnded, entryDone, {}};

void finishInstallation() {
  clearFocus();
  // An empty name is refused with FollowUpEditName, which followUpAction turns into
  // ActionEditName.
  if (FirstUseAdminName.empty()) {
    setAlert("AdminName must have at least 1 Character", "", "");
    AlertFollowUp = FollowUpEditName;
  } else {
    // An empty password is replaced by DefaultAdminPassword, and the length test below runs after
    // that, on the value actually stored.
    if (FirstUseAdminPassword.empty()) {
      FirstUseAdminPassword = DefaultAdminPassword;
      setAlert("", "", "");
    } else if (FirstUseAdminPassword.size() >= MinimumPasswordLength) {
      setAlert("", "AdminPassword changed 2", "");
    }
    if (FirstUseAdminPassword.size() < MinimumPasswordLength) {
      setAlert("AdminPassword must have at least 5 characters", "", "");
      AlertFollowUp = FollowUpEditPassword;
    } else {
      // createUsersFile writes the score file too, before the users file, so that an
      // installation stopped half-way has no users file and starts here again.
      createUsersFile(FirstUseAdminName, FirstUseAdminPassword);
      setUpUserSelectionScreen();
      CurrentScreen = ScreenUserSelection;
    }
  }
  // These resets run on every path, so a refused Go can be clicked again.
  FirstUseGoButton.State = WidgetIdle;
  PromptLine.clear();
  FirstUsePendingAction = 0;
}

// Each label sits just above its widget, whose tops are at 406, 366, 328 and 288; the wording
// depends on whether the phase is still PhaseEntering.
void drawFirstUseTexts() {
  const bool entering = FirstUsePhase == PhaseEntering;
  const std::string passwordNote =
      "(the default Password is \"" + std::string(DefaultAdminPassword) + "\" - hit Return to keep it)";
  drawColouredText(FirstUseFont, HeadingBlack, entering ? "Admin User: " : "New User: ", 130, 410);
  drawColouredText(FirstUseFont, HeadingBlack,
                   (entering ? "Admin Password " : "Set Teacher Admin Password ") + passwordNote, 130, 370);
  drawColouredText(FirstUseFont, HeadingBlack, "Finish Initialisation", 130, 330);
  drawColouredText(FirstUseFont, HeadingBlack, entering ? "Quit Program" : "quit Programm", 130, 290);
}

void drawFirstUseFrame() {
  beginScreenDrawing();
  // The tick count divided by AnimationTicksPerPicture chooses the animation picture.
  drawLoopAnimation(FirstUseAnimationTick / AnimationTicksPerPicture);
  drawFirstUseTexts();
  drawFirstUseButtons();
  drawPopupList();
  if (FirstUsePhase == PhaseActive) drawFieldCaret();
  drawStatusBar(FirstUseStatusPicture, FirstUsePhase == PhaseEntering ? "First Time Use: Finishing installation"
                                                                      : "First Time Use: Finish installation");
}

}  // namespace

void setUpFirstUseScreen() {
  createWidget(NameFieldNo, FirstUseNameField, TextField, 130, 390, 390, 406, WidgetIdle, 1, "", nullptr);
  createWidget(PasswordFieldNo, FirstUsePasswordField, PasswordField, 130, 390, 350, 366, WidgetIdle, 1, "",
               &FirstUseNameField);
  createWidget(0, FirstUseGoButton, PushButton, 130, 175, 310, 328, WidgetIdle, 1, "Go", &FirstUsePasswordField);
  createWidget(0, FirstUseExitButton, PushButton, 130, 175, 270, 288, WidgetIdle, 1, "Exit", &FirstUseGoButton);
  // The last widget's Next leads back to the name field, which closes the chain.
  FirstUseExitButton.Next = &FirstUseNameField;
  FirstUseNameField.MaxLength = FirstUseTextLimit;
  FirstUsePasswordField.MaxLength = FirstUseTextLimit;
  FirstUseFont = 2;
  FirstUsePhase = PhaseEntering;
}

void drawFirstUseButtons() { drawScreenButtons(FirstUseInput); }

void getFirstUseButtonAction() {
  // takeReleasedAction runs before runSharedAction, and only actions the shared code leaves
  // unhandled reach the switch.
  takeReleasedAction(FirstUseInput);
  if (runSharedAction(FirstUseInput, FirstUseHooks, FirstUseAnimationTick)) return;
  switch (FirstUsePendingAction) {
    case ActionFinish: finishInstallation(); break;
    case ActionExit:
      CurrentScreen = ScreenExitProgram;
      FirstUseExitButton.State = WidgetIdle;
      PromptLine.clear();
      FirstUsePendingAction = 0;
      break;
    case ActionEditName:
      startEditingField(FirstUseNameField, "Type your Name and press <Return> or hit <Escape>", FirstUsePendingAction);
      break;
    case ActionEditPassword:
      startEditingField(FirstUsePasswordField, "Type a Password and press <Return> or hit <Escape>",
                        FirstUsePendingAction);
      break;
    // Any other code is dropped, so it does not run again on the next frame.
    default: FirstUsePendingAction = 0; break;
  }
}

void drawFirstUseScreen() {
  if (FirstUsePhase == PhaseEntering) {
    // Editing of the name starts at once.
    FirstUseNameField.Caption.clear();
    beginFieldEntry(FirstUseNameField, 0);
    setFocus(&FirstUseNameField);
    ToolTipLine.clear();
    PromptLine = "Please type your Name and press <Return>";
    setAlert("", "", "");
    FirstUsePendingAction = ActionContinueEntry;
    drawFirstUseFrame();
    showScreenFrame();
    restartFrameGrid();
    AlertFollowUp = 0;
    FirstUsePhase = PhaseActive;
    return;
  }
  // Later frames look for actions only when one is pending or has been released.
  if (FirstUsePendingAction != 0 || FirstUseReleasedAction != 0) getFirstUseButtonAction();
  drawFirstUseFrame();
  finishScreenFrame(FirstUseAnimationTick);
}

void handleFirstUseKey(unsigned char key, int, int) {
  // Return or Escape on an Alert that needs a second dismissal is used up as that dismissal and
  // goes no further.
  if (alertShown() && (key == KeyReturn || key == KeyEscape) && AlertFollowUp == FollowUpSecondDismissal) {
    AlertFollowUp = 0;
    return;
  }
  if (!screenTakesKey(FirstUseInput, key) || FirstUsePhase != PhaseActive) return;
  // Outside an entry, Return with Go focused finishes the installation; any other key only brings
  // up the hint Alert.
  if (!EditingActive) {
    if (key == KeyReturn && FirstUseGoButton.Focus) {
      FirstUsePendingAction = ActionFinish;
    } else {
      setAlert("Click a field to change it", "Click \"Go\" to finish the Installation",
               "or \"Exit\" to quit the program without changes");
      AlertFollowUp = 0;
    }
    return;
  }
  // While a field is being edited, keys go through the name filter, which allows blanks anywhere
  // and '+' only in the password field.
  const bool password = EditFieldNo == PasswordFieldNo;
  if ((EditFieldNo == NameFieldNo || password) && nameFieldTakes(key, EditLength, password)) applyFieldKey(key);
}

void handleFirstUseSpecialKey(int key, int, int) {
  if (!screenTakesSpecialKey() || FirstUsePhase != PhaseActive) return;
  if (EditingActive) applyFieldArrowKey(key);
}

void handleFirstUseMouse(int button, int state, int x, int y) {
  if (FirstUsePhase != PhaseActive) return;
  // A state 1 event while the two-dismissal Alert is shown is taken as that dismissal.
  if (alertShown() && state == 1 && AlertFollowUp == FollowUpSecondDismissal) {
    AlertFollowUp = 0;
    return;
  }
  handleScreenMouse(FirstUseInput, button, state, x, y);
}

void handleFirstUseMotion(int x, int y) {
  if (FirstUsePhase == PhaseActive) handleScreenMotion(FirstUseInput, x, y);
}

void handleFirstUsePassiveMotion(int x, int y) {
  // Hovering is ignored while a released action waits to be run.
  if (FirstUsePhase == PhaseActive && FirstUseReleasedAction == 0) handleScreenPassiveMotion(FirstUseInput, x, y);
}
