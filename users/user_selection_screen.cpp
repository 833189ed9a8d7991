/*
 * Runs the user selection screen: one row per user slot with a name button that starts the
 * lessons, a tessitura list, a Del button and an Import button, plus a new-user field, an admin
 * password field and Add, Authorize, Exit and About buttons. setUpUserSelectionScreen creates the
 * widgets once, and buildUserRows refills the rows from UsersTable. Clicks and keys only store an
 * action code in UserSelectionPendingAction. drawUserSelectionScreen then runs that code through
 * getUserSelectionButtonAction before drawing each frame. Deleting users needs DeletionAllowed,
 * which only authorize sets after a password check, and every exit through leaveScreen clears it.
 */
#include "users/user_selection_screen.h"

#include <span>
#include <string_view>

#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/screen_dispatch.h"
#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/screen_drawing.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "platform/file_dialogs.h"
#include "users/admin_password.h"
#include "users/name_filter.h"
#include "users/statistics_import.h"
#include "users/user_records.h"
#include "users/user_store.h"

// PhaseEntering until the first draw after the screen is entered, then PhaseActive; the key
// handlers ignore input until the phase is active.
int32_t UserSelectionPhase = 0;
// The action code to run on the next frame, 0 for none; row controls add their row number to their
// kind's base code.
int32_t UserSelectionPendingAction = 0;
int32_t UserSelectionReleasedAction = 0;
// Passed to runSharedAction and finishScreenFrame; divided by AnimationTicksPerPicture, it picks
// the loop animation picture.
int32_t UserSelectionAnimationTick = 0;
int32_t UserSelectionFont = 2;
// 3 is "high", entry 0 of TessituraEntries, matching the caption the new-user list starts with.
int32_t NewUserTessitura = 3;
// True only between a successful authorize and the next withdrawDeletion, which runs on setup, on
// a second Authorize and on leaving the screen.
bool DeletionAllowed = false;
// Copied from the password field by entryDone when an entry ends, and checked by authorize.
std::string AdminPasswordEntry;

Widget AboutButton;
// Index k of each array belongs to row k, which shows UsersTable slot k.
std::array<Widget, UserRowCount> UserNameButtons, UserTessituraPopups, UserDeleteButtons, UserImportButtons;
Widget NewUserField, NewUserTessituraPopup, AddUserButton, AdminPasswordField, AuthorizeButton, ExitButton;

namespace {

constexpr int32_t PhaseEntering = 0;
constexpr int32_t PhaseActive = 2;

// Action codes of the screen (row k adds k to the first code of its kind).
constexpr int32_t ActionContinueEntry = 6;
// Each row range is six codes wide (10 to 16, 17 to 23, 23 to 29). More than six rows would
// overlap the next kind, and the range tests in getUserSelectionButtonAction would take the first
// match.
constexpr int32_t ActionOpenRowList = 10;
constexpr int32_t ActionOpenNewUserList = 16;
constexpr int32_t ActionStartUser = 17;
constexpr int32_t ActionDeleteUser = 23;
constexpr int32_t ActionAddUser = 29;
constexpr int32_t ActionImport = 31;
constexpr int32_t ActionAuthorize = 38;
constexpr int32_t ActionExit = 40;
constexpr int32_t ActionAbout = 42;
constexpr int32_t ActionEditNewUser = 43;
constexpr int32_t ActionEditPassword = 45;

// Field numbers given to createWidget and compared with EditFieldNo; fieldEnded stops the program
// for any other number.
constexpr int32_t NewUserFieldNo = 1;
constexpr int32_t PasswordFieldNo = 3;
// Row lists use IDs row + 1, so chooseTessitura and releaseFocusAndOpener tell the new-user list
// apart by this ID.
constexpr int32_t NewUserListId = 7;  // rows have lists 1..6
// Equal to MaximumNameLength, so a typed name fits the record without setText cutting it.
constexpr int32_t TextLimit = 40;     // the name field of a user record

// AlertFollowUp codes.
constexpr int32_t FollowUpEditNewUser = 1;
// followUpAction turns these into the action that reopens the matching field; 0 or any other value
// gives no action.
constexpr int32_t FollowUpEditPassword = 3;

constexpr int32_t UserSelectionStatusPicture = 4;

constexpr int32_t SpecialKeyUp = 101;
constexpr int32_t SpecialKeyDown = 103;

constexpr int32_t LastRow = UserRowCount - 1;

// The tessitura lists offer "high", "medium", "low": entry i is tessitura 3 - i.
constexpr std::array<std::string_view, 3> TessituraEntries {"high", "medium", "low"};

// Row 0 sits at 568 and each next row 22 lower, so row 5 sits at 458; widgets are 18 high, which
// leaves a 4-pixel gap.
int32_t rowBottom(int32_t row) { return 568 - 22 * row; }

std::string_view tessituraName(int32_t tessitura) {
  // A tessitura outside 0..3, possible from a damaged file, shows as an empty caption instead of
  // reading past the array.
  if (tessitura < 0 || tessitura >= static_cast<int32_t>(TessituraNames.size())) return "";
  return TessituraNames[static_cast<size_t>(tessitura)];
}

// The controls in creation order: About, the rows (name, tessitura, Del), the Import buttons,
// then the new-user widgets, the password field, Authorize and Exit.
constexpr size_t ControlCount = 1 + 3 * UserRowCount + UserRowCount + 6;

// Each entry pairs a widget with its action code and two help texts. The tessitura openers fire on
// a left press, every other control on a left release.
std::array<ScreenControl, ControlCount> buildControls() {
  std::array<ScreenControl, ControlCount> controls {};
  size_t i = 0;
  controls[i++] = {&AboutButton,
                   {.leftRelease = ActionAbout},
                   "Release Button to display About-Info",
                   "Click to display About Info"};
  for (int32_t k = 0; k < UserRowCount; ++k) {
    const auto row = static_cast<size_t>(k);
    controls[i++] = {
        &UserNameButtons[row],
        {.leftRelease = ActionStartUser + k},
        "Release Button to start lesson with this user",
        k == 0 ? "Click to start the lessons with this user" : "Click to start the lessons with this User"};
    controls[i++] = {&UserTessituraPopups[row],
                     {.leftPress = ActionOpenRowList + k},
                     "Release Button to set Tessitura for this user",
                     "Click to set the Tessitura for this User"};
    controls[i++] = {&UserDeleteButtons[row],
                     {.leftRelease = ActionDeleteUser + k},
                     "Release Button to delete this user",
                     "Click to delete this User"};
  }
  for (int32_t k = 0; k < UserRowCount; ++k) {
    controls[i++] = {&UserImportButtons[static_cast<size_t>(k)],
                     {.leftRelease = ActionImport + k},
                     "Release Button to import statistics for this user",
                     "Click to import statistics for this User"};
  }
  controls[i++] = {&NewUserField,
                   {.leftRelease = ActionEditNewUser},
                   "Release Button to clear the field and enter a new user name",
                   "Click to enter a new user name"};
  controls[i++] = {&NewUserTessituraPopup,
                   {.leftPress = ActionOpenNewUserList},
                   "Release Button to set Tessitura for the new user",
                   "Click to set the Tessitura for the new User"};
  controls[i++] = {&AddUserButton,
                   {.leftRelease = ActionAddUser},
                   "Release Button to add the new user to the selection list",
                   "Click to add the new user to the selection list"};
  controls[i++] = {&AdminPasswordField,
                   {.leftRelease = ActionEditPassword},
                   "Release Button to enter the password for user deletions",
                   "Click to clear and set the user deletion password"};
  controls[i++] = {&AuthorizeButton,
                   {.leftRelease = ActionAuthorize},
                   "Release Button to authorize/deauthorize user deletion",
                   "Click to activate/deactivate the authorization for user deletion"};
  controls[i++] = {
      &ExitButton, {.leftRelease = ActionExit}, "Release Button to exit the program", "Click to exit the program"};
  return controls;
}

// Built once during static initialisation, ahead of UserSelectionInput, which refers to it.
const std::array<ScreenControl, ControlCount> UserSelectionControls = buildControls();

int32_t followUpAction(int32_t followUp) {
  if (followUp == FollowUpEditNewUser) return ActionEditNewUser;
  if (followUp == FollowUpEditPassword) return ActionEditPassword;
  return 0;
}

}  // namespace

// Bundles the pending and released codes, the controls and the follow-up mapping for the shared
// routines drawScreenButtons, takeReleasedAction, runSharedAction and screenTakesKey.
const ScreenInput UserSelectionInput {&UserSelectionPendingAction, &UserSelectionReleasedAction, UserSelectionControls,
                                      followUpAction};

namespace {

int32_t& pending() { return UserSelectionPendingAction; }

// The row whose name button has the focus, or -1.
int32_t focusedRow() {
  for (int32_t k = 0; k < UserRowCount; ++k) {
    if (UserNameButtons[static_cast<size_t>(k)].Focus) return k;
  }
  return -1;
}

// Expects a row in 0..LastRow and does not check it.
void focusRow(int32_t row) { setFocus(&UserNameButtons[static_cast<size_t>(row)]); }

// Ends the running entry where it stands: the typed text stays in the field.
void endEntryInPlace() {
  // The widget is set idle before editing stops, and the pointer is cleared last so no later step
  // sees a finished entry.
  if (EditedWidget) EditedWidget->State = WidgetIdle;
  stopFieldEditing();
  EditedWidget = nullptr;
}

// Starts an entry in a field with the caret at the end of its text.
void startEntryAtEnd(Widget& field, std::string_view prompt) {
  beginFieldEntry(field, FieldTextCapacity);
  setFocus(&field);
  PromptLine = prompt;
  // Leaves an action code that none of the branches of getUserSelectionButtonAction names, so the
  // entry goes on through the shared dispatch.
  pending() = ActionContinueEntry;
}

// The authorisation to delete users ends.
void withdrawDeletion() {
  DeletionAllowed = false;
  AdminPasswordEntry.clear();
  AuthorizeButton.Caption = "Authorize";
  // Also blanks the field, so no masked text of an old password stays on screen.
  setFieldText(AdminPasswordField, "");
}

// Every way out of the screen.
void leaveScreen(int32_t screen) {
  clearFocus();
  PromptLine.clear();
  withdrawDeletion();
  UserSelectionPhase = PhaseEntering;
  CurrentScreen = screen;
  pending() = 0;
}

// Expects PopupHitIndex 0..2 and maps it to tessitura 3..1; index 1 ("medium") gives 2. A row list
// changes only a row with a user, and its caption changes only when setUserTessitura accepts.
void chooseTessitura() {
  const int32_t tessitura = 3 - PopupHitIndex;
  const std::string caption = std::string(TessituraEntries[static_cast<size_t>(PopupHitIndex)]);
  if (PopupListId >= 1 && PopupListId <= UserRowCount) {
    const auto row = static_cast<size_t>(PopupListId - 1);
    const int32_t id = UsersTable[row].UserId;
    if (id != 0 && setUserTessitura(id, tessitura)) UserTessituraPopups[row].Caption = caption;
  } else if (PopupListId == NewUserListId) {
    NewUserTessitura = tessitura;
    NewUserTessituraPopup.Caption = caption;
  }
  PromptLine.clear();
}

// Codes 3 and 4 can only end one of the two fields.
void fieldEnded(int32_t fieldNo) {
  if (fieldNo != NewUserFieldNo && fieldNo != PasswordFieldNo) stopProgram(0, 5762);
}

bool entryDone(int32_t fieldNo) {
  if (fieldNo == NewUserFieldNo) NewUserField.Caption = editedText();
  if (fieldNo == PasswordFieldNo) AdminPasswordEntry = editedText();
  // Field number 0 means no named field ended, so only the start hint is shown.
  if (fieldNo == 0) {
    PromptLine.clear();
    setAlert("", "Click a user from the list to start the lessons", "or click \"Exit\" to quit the program");
  }
  // Return or Tab moves the focus to the button that uses the text, so a second Return adds the
  // user or authorises through handleUserSelectionKey.
  if (LastEditKey == KeyReturn || LastEditKey == KeyTab) {
    if (fieldNo == NewUserFieldNo) setFocus(&AddUserButton);
    if (fieldNo == PasswordFieldNo) setFocus(&AuthorizeButton);
  }
  // Always false, whichever field ended.
  return false;
}

const ScreenActionHooks UserSelectionHooks {chooseTessitura, fieldEnded, entryDone, {}};

// Codes 3 and 4, a click beside the open list or beside the edited field: the focus goes, and the
// open list's opener is no longer shown pressed.
void releaseFocusAndOpener() {
  clearFocus();
  // With no list open, or while an entry runs, only the focus is cleared.
  if (!PopupOpen || EditingActive) return;
  if (PopupListId == NewUserListId) {
    NewUserTessituraPopup.State = WidgetIdle;
  } else if (PopupListId >= 1 && PopupListId <= UserRowCount) {
    UserTessituraPopups[static_cast<size_t>(PopupListId - 1)].State = WidgetIdle;
  }
}

// The focus moves to focusAfter: the row's name button for a row list, the Add button for the
// new-user list.
void openTessituraList(int32_t listId, Widget& opener, Widget& focusAfter) {
  openPopupList(listId, opener, TessituraEntries, "Choose your tesitura from the menu");
  setFocus(&focusAfter);
  pending() = 0;
}

void startUser(int32_t row) {
  const auto slot = static_cast<size_t>(row);
  UserNameButtons[slot].State = WidgetIdle;
  pending() = 0;
  const UserRecord& user = UsersTable[slot];
  // ID 0 marks a free slot and larger values mark reserved slots, so neither can start lessons;
  // the follow-up sends the user to the new-user field.
  if (user.UserId < 1 || user.UserId > MaximumUserId) {
    setAlert("Please add a user first.", "", "");
    AlertFollowUp = FollowUpEditNewUser;
    return;
  }
  // The current-user globals are filled before prepareScreenEntry, and leaveScreen switches
  // CurrentScreen last.
  CurrentUserRow = row;
  CurrentUserId = user.UserId;
  CurrentUserName = textOf(user.UserName);
  CurrentTessitura = user.Tessitura;
  prepareScreenEntry(ScreenLessonChoice);
  leaveScreen(ScreenLessonChoice);
}

void deleteRow(int32_t row) {
  const auto slot = static_cast<size_t>(row);
  if (!DeletionAllowed) {
    setAlert("Please set AdminPassword to Activate User Deletion", "", "");
    AlertFollowUp = FollowUpEditPassword;
  } else if (deleteUser(UsersTable[slot].UserId)) {
    buildUserRows();
  }
  // The focus returns to row 0 whether or not anything was deleted.
  focusRow(0);
  UserDeleteButtons[slot].State = WidgetIdle;
  PromptLine.clear();
  pending() = 0;
}

void addNewUser() {
  AddUserButton.State = WidgetIdle;
  PromptLine.clear();
  pending() = 0;
  // Copied, not referenced, because the field is cleared below while the name is still needed for
  // the row caption.
  const std::string name = NewUserField.Caption;
  if (name.empty()) {
    setAlert("UserName must have at least one Character", "", "");
    AlertFollowUp = FollowUpEditNewUser;
    return;
  }
  // addUser returns 0 when no user ID or slot is left.
  const int32_t id = addUser(name);
  if (id == 0) {
    setAlert("No more Users possible", "", "");
    AlertFollowUp = 0;
    return;
  }
  setUserTessitura(id, NewUserTessitura);
  // The name is taken: a second "Add" must not add it again.
  setFieldText(NewUserField, "");
  const int32_t slot = findUserSlot(id);
  // The row captions are updated only when the new slot is one of the shown rows.
  if (slot >= 0 && slot < UserRowCount) {
    const auto row = static_cast<size_t>(slot);
    UserNameButtons[row].Caption = name;
    // The new-user list's caption always matches NewUserTessitura, so it is the right caption for
    // the row.
    UserTessituraPopups[row].Caption = NewUserTessituraPopup.Caption;
    focusRow(slot);
  }
}

void authorize() {
  PromptLine.clear();
  // A toggle: without authorisation, check the password; with it, withdraw it.
  if (!DeletionAllowed) {
    if (isAdminPassword(AdminPasswordEntry)) {
      AuthorizeButton.Caption = "Authorized";
      // The field is blanked, but AdminPasswordEntry keeps the text until withdrawDeletion.
      setFieldText(AdminPasswordField, "");
      DeletionAllowed = true;
      setAlert("User deletion allowed", "", "");
      AlertFollowUp = 0;
    } else {
      setAlert("wrong PassWord", "", "");
      AlertFollowUp = FollowUpEditPassword;
    }
  } else {
    withdrawDeletion();
    setAlert("User deletion prohibited", "", "");
    AlertFollowUp = 0;
  }
  focusRow(0);
  AuthorizeButton.State = WidgetIdle;
  pending() = 0;
}

void importRow(int32_t row) {
  const auto slot = static_cast<size_t>(row);
  AlertFollowUp = 0;
  if (UsersTable[slot].UserId == 0) {
    // A row without a user has nothing to import into.
    setAlert("Please add a user first.", "", "");
    AlertFollowUp = FollowUpEditNewUser;
  } else {
    // An empty path means the file dialog was cancelled.
    const std::string path = platform::chooseImportFile();
    if (path.empty()) {
      setAlert("Import canceled", "", "");
    } else {
      const int32_t result = importTimeLineStatistics(row, path);
      // The users file is saved only on success, but the alert reports every result.
      if (result == ImportSucceeded) saveUsersFile();
      const ImportResultAlert alert = importResultAlert(result);
      setAlert(alert.Line1, alert.Line2, "");
    }
  }
  focusRow(0);
  UserImportButtons[slot].State = WidgetIdle;
  PromptLine.clear();
  pending() = 0;
}

// The column headings start at the same x (130, 500, 620, 720) as the row widgets. Each heading
// sits just above its group: 590 over row 0's top of 586, 410 over the new-user row's 406, and 370
// over the password row's 362.
void drawUserSelectionContent() {
  const int32_t font = UserSelectionFont;
  drawProductHeading(font, "Zelvaro ........................... ");
  drawColouredText(font, BoxGreen, "User Management: Click your Name from the list or add a new user", 30, 617);
  drawOutline(BoxGreen, 25, 338, 983, 610);
  drawColouredText(font, HeadingBlack, "User Name: ", 130, 590);
  drawColouredText(font, HeadingBlack, "Tessitura: ", 500, 590);
  drawColouredText(font, HeadingBlack, "Delete: ", 620, 590);
  drawColouredText(font, HeadingBlack, "Import TimeLine Stats: ", 720, 590);
  drawColouredText(font, HeadingBlack, "New User: ", 130, 410);
  drawColouredText(font, HeadingBlack, "Tessitura: ", 500, 410);
  drawColouredText(font, HeadingBlack, "Add User: ", 620, 410);
  drawColouredText(font, HeadingBlack, "Admin Password ", 130, 370);
  drawColouredText(font, HeadingBlack, "Activate (needed for delete Users)", 500, 370);
  drawControlBox(font, "Quit Program .............");
}

// Up and Down: between the rows' name buttons and into the two fields at either end.
void moveWithArrow(int32_t key) {
  const bool up = key == SpecialKeyUp;
  if (EditingActive && EditFieldNo == NewUserFieldNo) {
    endEntryInPlace();
    if (up) {
      focusRow(LastRow);
      PromptLine.clear();
      pending() = 0;
    } else {
      startEntryAtEnd(AdminPasswordField, "Type the CalvenorAdmin Password");
    }
    return;
  }
  if (EditingActive && EditFieldNo == PasswordFieldNo) {
    endEntryInPlace();
    if (up) {
      startEntryAtEnd(NewUserField, "Type a User Name");
    } else {
      focusRow(0);
      PromptLine.clear();
      pending() = 0;
    }
    return;
  }
  const int32_t row = focusedRow();
  if (up && row == 0) {
    startEntryAtEnd(AdminPasswordField, "Type the CalvenorAdmin Password");
    return;
  }
  if (!up && row == LastRow) {
    startEntryAtEnd(NewUserField, "Type a User Name");
    return;
  }
  if (row < 0) {
    focusRow(0);
  } else {
    focusRow(up ? row - 1 : row + 1);
  }
  PromptLine.clear();
  pending() = 0;
}

}  // namespace

// Called at setup and again after a delete. Each row's widgets are chained name, tessitura, Del,
// after the previous row's Del and starting from About. Free slots get a blank name.
void buildUserRows() {
  Widget* previous = &AboutButton;
  for (int32_t k = 0; k < UserRowCount; ++k) {
    const auto row = static_cast<size_t>(k);
    const UserRecord& user = UsersTable[row];
    const std::string name = user.UserId != 0 ? textOf(user.UserName) : "";
    const int32_t bottom = rowBottom(k), top = bottom + 18;
    createWidget(0, UserNameButtons[row], PushButton, 130, 390, bottom, top, WidgetIdle, 1, name, previous);
    createWidget(0, UserTessituraPopups[row], DropDownOpener, 500, 572, bottom, top, WidgetIdle, 1,
                 std::string(tessituraName(user.Tessitura)), &UserNameButtons[row]);
    createWidget(0, UserDeleteButtons[row], PushButton, 620, 657, bottom, top, WidgetIdle, 1, "Del",
                 &UserTessituraPopups[row]);
    previous = &UserDeleteButtons[row];
  }
  // The Import buttons are chained only to each other, starting with no predecessor.
  for (int32_t k = 0; k < UserRowCount; ++k) {
    const auto row = static_cast<size_t>(k);
    const int32_t bottom = rowBottom(k);
    createWidget(0, UserImportButtons[row], PushButton, 720, 787, bottom, bottom + 18, WidgetIdle, 1, "Import",
                 k == 0 ? nullptr : &UserImportButtons[row - 1]);
  }
  // The Import buttons stay out of the Tab ring: row 5's Del button leads on to the new-user field.
  UserImportButtons[LastRow].Next = &NewUserField;
  // Done on every call, so the Tab ring still passes from the last Del to the new-user field after
  // deleteRow rebuilds the rows.
  UserDeleteButtons[LastRow].Next = &NewUserField;
}

// Widgets are created in Tab order from About through Exit, and Exit's Next closes the ring back
// to About.
void setUpUserSelectionScreen() {
  createWidget(0, AboutButton, PushButton, 620, 683, 680, 698, WidgetIdle, 1, "About", nullptr);
  buildUserRows();
  NewUserTessitura = 3;
  createWidget(NewUserFieldNo, NewUserField, TextField, 130, 390, 388, 406, WidgetIdle, 1, "",
               &UserDeleteButtons[LastRow]);
  createWidget(0, NewUserTessituraPopup, DropDownOpener, 500, 572, 388, 406, WidgetIdle, 1,
               std::string(tessituraName(NewUserTessitura)), &NewUserField);
  createWidget(0, AddUserButton, PushButton, 620, 657, 388, 406, WidgetIdle, 1, "Add", &NewUserTessituraPopup);
  createWidget(PasswordFieldNo, AdminPasswordField, PasswordField, 130, 470, 344, 362, WidgetIdle, 1, "",
               &AddUserButton);
  createWidget(0, AuthorizeButton, PushButton, 500, 609, 344, 362, WidgetIdle, 1, "Authorize", &AdminPasswordField);
  createWidget(0, ExitButton, PushButton, 620, 669, 158, 176, WidgetIdle, 1, "Exit", &AuthorizeButton);
  ExitButton.Next = &AboutButton;
  // Limits typing to the 40 characters a record's name field holds.
  NewUserField.MaxLength = TextLimit;
  AdminPasswordField.MaxLength = TextLimit;
  withdrawDeletion();
  UserSelectionFont = 2;
  UserSelectionPhase = PhaseEntering;
}

void drawUserSelectionButtons() { drawScreenButtons(UserSelectionInput); }

void getUserSelectionButtonAction() {
  takeReleasedAction(UserSelectionInput);
  // Codes 3 and 4 still go on to runSharedAction after the focus and the list opener are released.
  if (pending() == 3 || pending() == 4) releaseFocusAndOpener();
  // Codes that runSharedAction handles end here; the branches below handle only this screen's
  // codes.
  if (runSharedAction(UserSelectionInput, UserSelectionHooks, UserSelectionAnimationTick)) return;
  const int32_t action = pending();
  if (action >= ActionOpenRowList && action < ActionOpenRowList + UserRowCount) {
    Widget& opener = UserTessituraPopups[static_cast<size_t>(action - ActionOpenRowList)];
    // The opener is set idle before its list opens; its list ID is the row plus 1.
    opener.State = WidgetIdle;
    openTessituraList(action - ActionOpenRowList + 1, opener,
                      UserNameButtons[static_cast<size_t>(action - ActionOpenRowList)]);
  } else if (action == ActionOpenNewUserList) {
    openTessituraList(NewUserListId, NewUserTessituraPopup, AddUserButton);
  } else if (action >= ActionStartUser && action < ActionStartUser + UserRowCount) {
    startUser(action - ActionStartUser);
  } else if (action >= ActionDeleteUser && action < ActionDeleteUser + UserRowCount) {
    deleteRow(action - ActionDeleteUser);
  } else if (action == ActionAddUser) {
    addNewUser();
  } else if (action >= ActionImport && action < ActionImport + UserRowCount) {
    importRow(action - ActionImport);
  } else if (action == ActionAuthorize) {
    authorize();
  } else if (action == ActionExit) {
    ExitButton.State = WidgetIdle;
    leaveScreen(ScreenExitProgram);
  } else if (action == ActionAbout) {
    AboutButton.State = WidgetIdle;
    leaveScreen(ScreenAbout);
  } else if (action == ActionEditNewUser) {
    startEditingField(NewUserField, "Type a new Username and press <Return> or hit <Escape>", pending());
  } else if (action == ActionEditPassword) {
    startEditingField(AdminPasswordField, "Type a password and press <Return> or hit <Escape>", pending());
  } else {
    // Unknown codes are dropped so that they cannot repeat every frame.
    pending() = 0;
  }
}

void drawUserSelectionScreen() {
  // The first call after entering only resets the screen and draws nothing; drawing starts with
  // the next call.
  if (UserSelectionPhase == PhaseEntering) {
    restartFrameGrid();
    ToolTipLine.clear();
    PromptLine.clear();
    focusRow(0);
    setAlert("", "Select a user by clicking on its name", "or click in the New User Field to add a new User");
    AlertFollowUp = 0;
    UserSelectionPhase = PhaseActive;
    return;
  }
  // The action runs before drawing, so this frame already shows its result.
  if (pending() != 0 || UserSelectionReleasedAction != 0) getUserSelectionButtonAction();
  beginScreenDrawing();
  drawLoopAnimation(UserSelectionAnimationTick / AnimationTicksPerPicture);
  drawUserSelectionContent();
  drawUserSelectionButtons();
  drawPopupList();
  drawFieldCaret();
  drawStatusBar(UserSelectionStatusPicture, "Make your Choice: Select a User or Add a new User");
  finishScreenFrame(UserSelectionAnimationTick);
}

void handleUserSelectionKey(unsigned char key, int, int) {
  if (!screenTakesKey(UserSelectionInput, key) || UserSelectionPhase != PhaseActive) return;
  // While either field is being edited, every key goes to the field, filtered by nameFieldTakes
  // (with the password flag for the password field).
  if (EditingActive && (EditFieldNo == NewUserFieldNo || EditFieldNo == PasswordFieldNo)) {
    if (nameFieldTakes(key, EditLength, EditFieldNo == PasswordFieldNo)) applyFieldKey(key);
    return;
  }
  AlertFollowUp = 0;
  // Outside an entry, only Return does anything; other keys just show the hint.
  if (key != KeyReturn) {
    setAlert("Click a name or hit <Return> to start,", "or click in the field NewUser",
             "or \"Exit\" to quit the program");
    return;
  }
  const int32_t row = focusedRow();
  if (row >= 0) {
    // Return only queues an action, and the action runs on the next draw.
    pending() = ActionStartUser + row;
  } else if (AddUserButton.Focus) {
    pending() = ActionAddUser;
  } else if (AuthorizeButton.Focus) {
    pending() = ActionAuthorize;
  } else {
    setAlert("Click a name to start,", "or click in the field NewUser", "or \"Exit\" to quit the program");
  }
}

void handleUserSelectionSpecialKey(int key, int, int) {
  if (!screenTakesSpecialKey() || UserSelectionPhase != PhaseActive) return;
  if (key == SpecialKeyUp || key == SpecialKeyDown) {
    moveWithArrow(key);
  } else if (EditingActive) {
    applyFieldArrowKey(key);
  }
}

// True only after the first frame following entry has reset the screen.
bool userSelectionTakesInput() { return UserSelectionPhase == PhaseActive; }
