// Quick clicks through the window callbacks: a press and a release that fall between the same two
// frames both take effect, in order, on a screen built on the shared routines. A quick click opens
// a drop-down list and chooses from it, presses a button while a name is typed (the entry ends
// and the button acts), and a click right after Return reaches the button the entry left.

#include <gtest/gtest.h>

#include <string>

#include "frame/globals.h"
#include "frame/screen_dispatch.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/text_field.h"
#include "pattern_test_screen.h"
#include "support/toolkit_state.h"

namespace {

constexpr int32_t PatternScreen = 7;

// The draw routine of the test screen: what a frame does with the actions.
void drawPatternFrame() {
  if (PatternPendingAction != 0 || PatternReleasedAction != 0) getPatternButtonAction();
  ++PatternAnimationTick;
}

ScreenRoutineTable patternTable() {
  ScreenRoutineTable table {};
  table[PatternScreen] = ScreenRoutines {nullptr,           nullptr,
                                         drawPatternFrame,  handlePatternKey,
                                         handlePatternSpecialKey, handlePatternMouse,
                                         handlePatternMotion, handlePatternPassiveMotion};
  return table;
}

const ScreenRoutineTable PatternTable = patternTable();
const ScreenRoutineTable NoScreens {};

class QuickClickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetPatternScreen();
    installScreenTable(PatternTable);
    holdButtonEventsWhile(textEntryClosing);  // as the program does
    DrawInProgress = false;
    CurrentScreen = PatternScreen;
  }
  void TearDown() override {
    holdButtonEventsWhile(nullptr);
    installScreenTable(NoScreens);
    CurrentScreen = 0;
  }

  // A press and a release at (x, py) with no frame between them; py counted from the bottom.
  static void quickClick(int x, int py) {
    handleMouse(0, 0, x, glutY(py));
    handleMouse(0, 1, x, glutY(py));
  }
  static void frames(int count) {
    for (int k = 0; k < count; ++k) displayCurrentScreen();
  }
  static void type(const std::string& text) {
    for (char c : text) handleKeyboard(static_cast<unsigned char>(c), 0, 0);
  }
};

TEST_F(QuickClickTest, AQuickClickOpensTheListAndAnotherChoosesAnEntryEveryTime) {
  for (int round = 0; round < 8; ++round) {
    SCOPED_TRACE(round);
    quickClick(550, 480);  // the opener (press action 50)
    frames(2);
    ASSERT_TRUE(PopupOpen);
    EXPECT_EQ(PatternOpener.Flag, 2);
    const int entry = round % 3;  // entry i lies at 470 - 22 (i + 1) .. 490 - 22 (i + 1)
    quickClick(550, 480 - 22 * (entry + 1));
    frames(2);
    EXPECT_FALSE(PopupOpen);
    EXPECT_EQ(PatternChosenEntry, entry);
  }
}

TEST_F(QuickClickTest, QuickClicksOnAButtonCountEveryOne) {
  for (int k = 0; k < 3; ++k) quickClick(130, 110);
  frames(8);
  EXPECT_EQ(PatternOkCount, 3);
  EXPECT_EQ(PatternPendingAction, 0);
  EXPECT_EQ(waitingInputEvents(), 0);
}

TEST_F(QuickClickTest, AQuickClickOnAButtonWhileANameIsTypedEndsTheEntryAndPressesTheButton) {
  quickClick(150, 308);  // the name field
  frames(2);
  ASSERT_TRUE(EditingActive);
  type("Ann");
  quickClick(130, 110);  // OK, outside the edited field
  frames(5);
  EXPECT_FALSE(EditingActive);
  EXPECT_EQ(PatternName, "Ann");
  EXPECT_EQ(PatternEndedFields, 1);
  EXPECT_EQ(PatternOkCount, 1);
}

TEST_F(QuickClickTest, AQuickClickRightAfterReturnReachesTheButton) {
  quickClick(150, 308);
  frames(2);
  type("Bea");
  handleKeyboard(KeyReturn, 0, 0);
  quickClick(130, 110);  // before the frame that finishes the entry
  frames(5);
  EXPECT_EQ(PatternName, "Bea");
  EXPECT_EQ(PatternOkCount, 1);
  EXPECT_FALSE(EditingActive);
}

TEST_F(QuickClickTest, ASlowClickStillWorksAsBefore) {
  handleMouse(0, 0, 550, glutY(480));
  frames(1);
  ASSERT_TRUE(PopupOpen);
  handleMouse(0, 1, 550, glutY(480));  // on the title row: the list stays open
  frames(1);
  EXPECT_TRUE(PopupOpen);
  handleMouse(0, 0, 550, glutY(436));
  frames(1);
  handleMouse(0, 1, 550, glutY(436));
  frames(1);
  EXPECT_FALSE(PopupOpen);
  EXPECT_EQ(PatternChosenEntry, 1);
}

}  // namespace
