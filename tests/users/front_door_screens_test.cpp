// The first-use, user selection and about screens driven through their handlers and draw routines
// (in a GLUT window under Xvfb), with a private data folder. The end-to-end tests drive the same
// screens in the real program; these cover the rules that are cheaper to reach here.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "support/gl_test_window.h"
#include "support/screen_pointer.h"
#include "support/toolkit_state.h"
#include "users/about_screen.h"
#include "users/admin_password.h"
#include "users/data_file_journal.h"
#include "users/first_use_screen.h"
#include "users/name_filter.h"
#include "users/user_records.h"
#include "users/user_selection_screen.h"
#include "users/user_store.h"

namespace {

constexpr int SpecialUp = 101;
constexpr int SpecialDown = 103;

// A fresh data folder with ResourceFiles/, zeroed user tables, and a clean toolkit.
class FrontDoorTest : public testing::Test {
 protected:
  // The data files are written as the program writes them, less the syncs to the disk: they make
  // no difference here and cost seconds per installation.
  static void skipSyncs() {
    static DiskRoutines routines = realDiskRoutines();
    routines.syncFile = [](int) { return 0; };
    routines.syncFolder = [](int) { return 0; };
    useDiskRoutines(routines);
  }

  static void makeDataFolder(std::string& folder) {
    skipSyncs();
    char pattern[] = "/tmp/zelvaro-front-door-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder = pattern;
    std::filesystem::create_directory(folder + "/ResourceFiles");
    DataFolder = folder + "/";
  }

  void SetUp() override {
    if (!openTestWindow()) GTEST_SKIP() << "no display";
    resetToolkitState();
  }

  static void type(void (*handler)(unsigned char, int, int), std::string_view keys) {
    for (const char key : keys) handler(static_cast<unsigned char>(key), 0, 0);
  }

  static void click(void (*mouse)(int, int, int, int), void (*frame)(), int x, int y) {
    mouse(0, 0, x, glutY(y));
    frame();
    mouse(0, 1, x, glutY(y));
    frame();
  }
};

TEST(NameFilterTest, NamesAndPasswordsTakeTheirCharacters) {
  struct Case {
    unsigned char key;
    int32_t length;
    bool name, password;
  };
  const std::vector<Case> cases {
      {'a', 0, true, true},   {'Z', 3, true, true},   {'7', 0, true, true},    {'-', 0, true, true},
      {'_', 2, true, true},   {' ', 0, false, true},  {' ', 1, true, true},    {'+', 1, false, true},
      {'.', 1, false, false}, {'@', 1, false, false}, {0xe9, 1, false, false}, {8, 0, true, true},
      {9, 0, true, true},     {10, 0, true, true},    {13, 0, true, true},     {27, 0, true, true},
      {127, 0, true, true},   {1, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key));
    EXPECT_EQ(nameFieldTakes(c.key, c.length, false), c.name);
    EXPECT_EQ(nameFieldTakes(c.key, c.length, true), c.password);
  }
}

class FirstUseScreenTest : public FrontDoorTest {
 protected:
  std::string folder_;

  void SetUp() override {
    FrontDoorTest::SetUp();
    if (IsSkipped()) return;
    makeDataFolder(folder_);
    std::memset(static_cast<void*>(UsersTable.data()), 0, sizeof UsersTable);
    UsedUserIds = 0;
    FirstUseAdminName.clear();
    FirstUseAdminPassword.clear();
    FirstUseNameField = Widget {};
    FirstUsePasswordField = Widget {};
    CurrentScreen = ScreenFirstUse;
    setUpFirstUseScreen();
    drawFirstUseScreen();  // the entering frame starts editing the name
  }

  void TearDown() override {
    useDiskRoutines(realDiskRoutines());
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  void key(std::string_view keys) { type(handleFirstUseKey, keys); }
  static void frame() { drawFirstUseScreen(); }
  bool filesCreated() const { return std::filesystem::exists(folder_ + "/ResourceFiles/UsersFile"); }
};

TEST_F(FirstUseScreenTest, NamesAndPasswordsStopAtFortyCharactersAndInstall) {
  ASSERT_EQ(EditFieldNo, 2);
  key(std::string(45, 'n'));
  EXPECT_EQ(FirstUseNameField.Caption, std::string(40, 'n'));
  key("\r");
  frame();
  EXPECT_EQ(FirstUseAdminName, std::string(40, 'n'));
  ASSERT_EQ(EditFieldNo, 4);  // Return went on to the password
  key(std::string(41, 'p'));
  EXPECT_EQ(FirstUsePasswordField.Caption, std::string(40, '*'));
  key("\r");
  frame();
  EXPECT_EQ(FirstUseAdminPassword, std::string(40, 'p'));
  EXPECT_TRUE(FirstUseGoButton.Focus);
  frame();
  key("\r");
  frame();
  EXPECT_EQ(CurrentScreen, ScreenUserSelection);
  EXPECT_EQ(textOf(UsersTable[0].UserName), std::string(40, 'n'));
  EXPECT_TRUE(isAdminPassword(std::string(40, 'p')));
  EXPECT_FALSE(isAdminPassword(std::string(39, 'p')));
}

TEST_F(FirstUseScreenTest, AShortPasswordAlertNeedsTwoDismissalsAndCreatesNothing) {
  key(" Ann");  // the leading blank is refused
  EXPECT_EQ(FirstUseNameField.Caption, "Ann");
  key("\r");
  frame();
  key("a+ c\r");
  frame();
  EXPECT_EQ(AlertLine1, "AdminPassword must have at least 5 characters");
  EXPECT_FALSE(EditingActive);
  // The first release (which may be the end of the click that ended the entry) leaves the Alert.
  handleFirstUseMouse(0, 1, 10, 10);
  EXPECT_EQ(AlertLine1, "AdminPassword must have at least 5 characters");
  handleFirstUseMouse(0, 1, 10, 10);
  EXPECT_TRUE(AlertLine1.empty());
  EXPECT_EQ(FirstUsePendingAction, 0);

  // Go with it: the Alert reopens the password field, which starts from the entry's characters.
  click(handleFirstUseMouse, frame, 150, 319);
  EXPECT_EQ(AlertLine1, "AdminPassword must have at least 5 characters");
  EXPECT_FALSE(filesCreated());
  key("\r");
  frame();
  ASSERT_EQ(EditFieldNo, 4);
  EXPECT_EQ(editedText(), "a+ c");
  EXPECT_EQ(CurrentScreen, ScreenFirstUse);
}

TEST_F(FirstUseScreenTest, GoWithoutANameReopensTheNameAndExitCreatesNothing) {
  key("\x1b");  // gives up the first entry
  frame();
  frame();
  click(handleFirstUseMouse, frame, 150, 319);
  EXPECT_EQ(AlertLine1, "AdminName must have at least 1 Character");
  key("\x1b");
  frame();
  EXPECT_EQ(EditFieldNo, 2);
  key("\x1b");
  frame();
  frame();
  click(handleFirstUseMouse, frame, 150, 279);
  EXPECT_EQ(CurrentScreen, ScreenExitProgram);
  EXPECT_FALSE(filesCreated());
}

// One installation for the suite (the timeline file is 290 MB); each test leaves the
// administrator alone in the table again.
class UserSelectionScreenTest : public FrontDoorTest {
 protected:
  static inline std::string folder_;
  static inline std::string binFolder_;
  static inline std::string savedPath_;

  static void SetUpTestSuite() {
    if (!std::getenv("DISPLAY")) return;
    makeDataFolder(folder_);
    createUsersFile("Maria", "secret1");
    binFolder_ = folder_ + "/bin";
    std::filesystem::create_directory(binFolder_);
    savedPath_ = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (binFolder_ + ":" + savedPath_).c_str(), 1);
  }

  static void TearDownTestSuite() {
    if (folder_.empty()) return;
    setenv("PATH", savedPath_.c_str(), 1);
    useDiskRoutines(realDiskRoutines());
    std::filesystem::remove_all(folder_);
    folder_.clear();
  }

  void SetUp() override {
    FrontDoorTest::SetUp();
    if (IsSkipped()) return;
    DataFolder = folder_ + "/";
    setUpUserSelectionScreen();
    setUpAboutScreen();
    CurrentScreen = ScreenUserSelection;
    frame();
    setAlert("", "", "");
  }

  void TearDown() override {
    for (int32_t slot = UserRowCount - 1; slot >= 1; --slot) {
      if (UsersTable[slot].UserId != 0) deleteUser(UsersTable[slot].UserId);
    }
    std::filesystem::remove(binFolder_ + "/zenity");
  }

  void key(std::string_view keys) { type(handleUserSelectionKey, keys); }
  static void frame() { drawUserSelectionScreen(); }
  static void clickAt(int x, int y) { click(tableMouse<ScreenUserSelection>, frame, x, y); }
  static int rowY(int row) { return 577 - 22 * row; }

  void authorise(std::string_view password) {
    clickAt(300, 353);
    key(password);
    key("\r");
    frame();
    clickAt(554, 353);
  }
};

TEST_F(UserSelectionScreenTest, StartingAUserSetsTheCurrentUserAndEndsTheAuthorisation) {
  authorise("secret1");
  ASSERT_TRUE(DeletionAllowed);
  EXPECT_EQ(AuthorizeButton.Caption, "Authorized");
  setAlert("", "", "");
  clickAt(250, rowY(0));
  EXPECT_EQ(CurrentScreen, ScreenLessonChoice);
  EXPECT_EQ(CurrentUserRow, 0);
  EXPECT_EQ(CurrentUserId, 1);
  EXPECT_EQ(CurrentUserName, "Maria");
  EXPECT_EQ(CurrentTessitura, 3);
  EXPECT_FALSE(DeletionAllowed);
  EXPECT_EQ(AuthorizeButton.Caption, "Authorize");
  EXPECT_TRUE(AdminPasswordEntry.empty());

  // Back on the screen, Del asks for the password again and opens its field.
  CurrentScreen = ScreenUserSelection;
  frame();
  setAlert("", "", "");
  addUser("Bob");
  buildUserRows();
  clickAt(638, rowY(1));
  EXPECT_EQ(AlertLine1, "Please set AdminPassword to Activate User Deletion");
  clickAt(900, 250);
  EXPECT_EQ(EditFieldNo, 3);
  EXPECT_EQ(UsersTable[1].UserId, 2);
}

TEST_F(UserSelectionScreenTest, ArrowKeysWalkTheRowsAndEnterTheFieldsAtEitherEnd) {
  ASSERT_TRUE(UserNameButtons[0].Focus);
  handleUserSelectionSpecialKey(SpecialDown, 0, 0);
  EXPECT_TRUE(UserNameButtons[1].Focus);
  handleUserSelectionSpecialKey(SpecialUp, 0, 0);
  handleUserSelectionSpecialKey(SpecialUp, 0, 0);
  EXPECT_EQ(EditFieldNo, 3);  // up from row 0: the password field
  EXPECT_EQ(PromptLine, "Type the CalvenorAdmin Password");
  key("pw");
  handleUserSelectionSpecialKey(SpecialUp, 0, 0);
  EXPECT_EQ(EditFieldNo, 1);                // up from the password field: the new-user field
  EXPECT_TRUE(AdminPasswordEntry.empty());  // an entry left by Up is not stored
  handleUserSelectionSpecialKey(SpecialUp, 0, 0);
  EXPECT_FALSE(EditingActive);
  EXPECT_TRUE(UserNameButtons[5].Focus);
  handleUserSelectionSpecialKey(SpecialDown, 0, 0);
  EXPECT_EQ(EditFieldNo, 1);  // down from row 5: the new-user field
  handleUserSelectionSpecialKey(SpecialDown, 0, 0);
  EXPECT_EQ(EditFieldNo, 3);
  handleUserSelectionSpecialKey(SpecialDown, 0, 0);
  EXPECT_FALSE(EditingActive);
  EXPECT_TRUE(UserNameButtons[0].Focus);
}

TEST_F(UserSelectionScreenTest, EmptyRowsCannotBeStartedGivenATessituraOrImportedInto) {
  // A stand-in file dialog that leaves a mark when it runs.
  const std::string mark = folder_ + "/dialog-ran";
  {
    std::ofstream script(binFolder_ + "/zenity");
    script << "#!/bin/sh\ntouch '" << mark << "'\nexit 1\n";
  }
  std::filesystem::permissions(binFolder_ + "/zenity", std::filesystem::perms::owner_all);

  clickAt(250, rowY(3));
  EXPECT_EQ(AlertLine1, "Please add a user first.");
  clickAt(900, 250);
  EXPECT_EQ(EditFieldNo, 1);  // the new-user field opens
  key("\x1b");
  frame();
  frame();

  tableMouse<ScreenUserSelection>(0, 0, 536, glutY(rowY(3)));
  frame();
  ASSERT_TRUE(PopupOpen);
  clickAt(536, rowY(3) - 66);  // "low"
  EXPECT_FALSE(PopupOpen);
  EXPECT_EQ(UserTessituraPopups[3].Caption, "");
  EXPECT_EQ(UsersTable[3].Tessitura, 0);

  setAlert("", "", "");
  clickAt(753, rowY(3));
  EXPECT_EQ(AlertLine1, "Please add a user first.");
  EXPECT_FALSE(std::filesystem::exists(mark));

  // Row 0 does have a user: its Import runs the dialog, which is cancelled.
  setAlert("", "", "");
  clickAt(753, rowY(0));
  EXPECT_EQ(AlertLine1, "Import canceled");
  EXPECT_TRUE(std::filesystem::exists(mark));
}

TEST_F(UserSelectionScreenTest, AddIsRefusedWithoutANameAndWhenEveryRowIsTaken) {
  clickAt(638, 397);
  EXPECT_EQ(AlertLine1, "UserName must have at least one Character");
  clickAt(900, 250);
  ASSERT_EQ(EditFieldNo, 1);
  key("Bob\r");
  frame();
  EXPECT_TRUE(AddUserButton.Focus);
  key("\r");
  frame();
  EXPECT_EQ(textOf(UsersTable[1].UserName), "Bob");
  EXPECT_EQ(UserNameButtons[1].Caption, "Bob");
  EXPECT_EQ(UserTessituraPopups[1].Caption, "high");
  for (const char* name : {"C", "D", "E", "F"}) addUser(name);
  buildUserRows();
  clickAt(250, 397);
  key("Gus\r");
  frame();
  clickAt(638, 397);
  EXPECT_EQ(AlertLine1, "No more Users possible");
}

TEST_F(UserSelectionScreenTest, AddedNamesLeaveTheFieldSoASecondAddAddsNobody) {
  clickAt(250, 397);
  ASSERT_EQ(EditFieldNo, 1);
  key("Bob\r");
  frame();
  clickAt(638, 397);
  EXPECT_EQ(textOf(UsersTable[1].UserName), "Bob");
  EXPECT_EQ(NewUserField.Caption, "");
  setAlert("", "", "");
  clickAt(638, 397);
  EXPECT_EQ(AlertLine1, "UserName must have at least one Character");
  EXPECT_EQ(UsersTable[2].UserId, 0);
}

TEST_F(UserSelectionScreenTest, AClickBesideAnOpenListOrTheEditedFieldLeavesNothingPressedOrFocused) {
  // The new-user list and a row's list, each closed by a click beside it.
  for (const int y : {397, rowY(0)}) {
    SCOPED_TRACE(y);
    Widget& opener = y == 397 ? NewUserTessituraPopup : UserTessituraPopups[0];
    tableMouse<ScreenUserSelection>(0, 0, 536, glutY(y));
    frame();
    ASSERT_TRUE(PopupOpen);
    tableMouse<ScreenUserSelection>(0, 1, 536, glutY(y));
    frame();
    clickAt(900, 250);
    EXPECT_FALSE(PopupOpen);
    EXPECT_EQ(opener.State, WidgetIdle);
    EXPECT_EQ(FocusedWidget, nullptr);
  }
  // The new-user field: the entry ends where it stands and the field loses the focus.
  clickAt(250, 397);
  ASSERT_EQ(EditFieldNo, 1);
  key("Ann");
  clickAt(900, 250);
  frame();
  EXPECT_FALSE(EditingActive);
  EXPECT_EQ(NewUserField.Caption, "Ann");
  EXPECT_FALSE(NewUserField.Focus);
  EXPECT_EQ(FocusedWidget, nullptr);
}

class AboutScreenTest : public FrontDoorTest {
 protected:
  void SetUp() override {
    FrontDoorTest::SetUp();
    if (IsSkipped()) return;
    setUpAboutScreen();
    CurrentScreen = ScreenAbout;
    drawAboutScreen();
    drawAboutScreen();
  }
};

TEST_F(AboutScreenTest, ReturnClosesTheBoxWhileCloseHasTheFocus) {
  handleAboutSpecialKey(101, 0, 0);
  handleAboutKey('\r', 0, 0);
  drawAboutScreen();
  EXPECT_EQ(CurrentScreen, ScreenUserSelection);
  EXPECT_EQ(AboutPhase, 0);
}

TEST_F(AboutScreenTest, AfterAnAlertOnlyTheCloseButtonCloses) {
  handleAboutKey('x', 0, 0);
  EXPECT_EQ(AlertLine1, "Click \"Quit\" or hit <Return>");
  EXPECT_EQ(AlertLine2, "to return");
  handleAboutKey('\r', 0, 0);  // dismisses, and takes the focus from Close
  EXPECT_TRUE(AlertLine1.empty());
  handleAboutKey('\r', 0, 0);
  EXPECT_EQ(AlertLine1, "Click \"Quit\" to return");
  drawAboutScreen();
  EXPECT_EQ(CurrentScreen, ScreenAbout);
  tableMouse<ScreenAbout>(0, 1, 5, 5);
  // A press on Close with the release outside it does not close the box.
  tableMouse<ScreenAbout>(0, 0, 611, glutY(167));
  drawAboutScreen();
  tableMouse<ScreenAbout>(0, 1, 700, glutY(300));
  drawAboutScreen();
  EXPECT_EQ(CurrentScreen, ScreenAbout);
  click(tableMouse<ScreenAbout>, drawAboutScreen, 611, 167);
  EXPECT_EQ(CurrentScreen, ScreenUserSelection);
}

}  // namespace
