// The rules every screen follows, shown on a small test screen built on the shared routines: the
// Alert takes all input until it is dismissed, an open popup list takes the pointer before the
// widgets, a release survives later motion events, text entry starts, continues and ends through
// the shared action codes, and the tool-tips follow the pointer.

#include "frame/toolkit/screen_pattern.h"

#include <gtest/gtest.h>

#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "pattern_test_screen.h"
#include "support/toolkit_state.h"

namespace {

class ScreenPatternTest : public ::testing::Test {
 protected:
  void SetUp() override { resetPatternScreen(); }

  // A press and a release of a button at (x, py), py counted from the bottom.
  static void click(int x, int py, int button = 0) {
    handlePatternMouse(button, 0, x, glutY(py));
    handlePatternMouse(button, 1, x, glutY(py));
  }
  static void press(int x, int py) { handlePatternMouse(0, 0, x, glutY(py)); }
  static void release(int x, int py) { handlePatternMouse(0, 1, x, glutY(py)); }
  static void hover(int x, int py) { handlePatternPassiveMotion(x, glutY(py)); }
  static void drag(int x, int py) { handlePatternMotion(x, glutY(py)); }
  static void key(unsigned char k) { handlePatternKey(k, 0, 0); }
  static void type(const std::string& text) {
    for (char c : text) key(static_cast<unsigned char>(c));
  }

  // What the draw routine of the next frame does with the actions.
  static void frame() {
    if (PatternPendingAction != 0 || PatternReleasedAction != 0) getPatternButtonAction();
    ++PatternAnimationTick;
  }
};

TEST_F(ScreenPatternTest, AClickOnAButtonIsExecutedByTheNextFrame) {
  press(130, 110);
  EXPECT_EQ(PatternOkButton.State, WidgetLeftPressed);
  release(130, 110);
  EXPECT_EQ(PatternPendingAction, 31);
  EXPECT_EQ(PatternReleasedAction, 31);
  frame();
  EXPECT_EQ(PatternOkCount, 1);
  EXPECT_EQ(PatternPendingAction, 0);
  EXPECT_EQ(PatternReleasedAction, 0);
}

TEST_F(ScreenPatternTest, AReleaseIsExecutedEvenWhenMotionClearedThePendingAction) {
  click(130, 110);
  hover(208, 108);  // onto the check box: its hover action 0 becomes the pending action
  EXPECT_EQ(PatternPendingAction, 0);
  EXPECT_EQ(ToolTipLine, "Click to tick");
  drag(130, 110);
  EXPECT_EQ(PatternPendingAction, 0);
  frame();
  EXPECT_EQ(PatternOkCount, 1);
  EXPECT_EQ(PatternCheckBox.Flag, 1);  // the check box was only hovered
}

TEST_F(ScreenPatternTest, AClickWhileAnAlertIsShownOnlyDismissesIt) {
  for (int button : {0, 2}) {
    SCOPED_TRACE(button);
    setAlert("Something went wrong", "line 2", "");
    ToolTipLine = "tip";
    PromptLine = "prompt";
    press(130, 110);
    EXPECT_TRUE(alertShown());  // a press is ignored
    EXPECT_EQ(PatternOkButton.State, WidgetIdle);
    release(130, 110);
    EXPECT_FALSE(alertShown());
    EXPECT_TRUE(AlertLine2.empty());
    EXPECT_TRUE(ToolTipLine.empty());
    EXPECT_TRUE(PromptLine.empty());
    EXPECT_EQ(PatternOkButton.State, WidgetIdle);
    EXPECT_EQ(PatternReleasedAction, 0);
    EXPECT_EQ(PatternPendingAction, 0);
    frame();
    EXPECT_EQ(PatternOkCount, 0);
  }
}

TEST_F(ScreenPatternTest, ReturnAndEscapeDismissTheAlertOtherKeysAreIgnored) {
  setAlert("Alert", "", "");
  key('a');
  key(KeyTab);
  EXPECT_TRUE(alertShown());
  for (unsigned char k : {KeyReturn, KeyEscape}) {
    setAlert("Alert", "", "");
    key(k);
    EXPECT_FALSE(alertShown());
  }
  // Special keys are ignored while an Alert is shown.
  setAlert("Alert", "", "");
  handlePatternSpecialKey(SpecialKeyLeft, 0, 0);
  EXPECT_TRUE(alertShown());
}

TEST_F(ScreenPatternTest, DismissingAnAlertActsOnItsFollowUpAndEndsTextEntry) {
  click(150, 308);
  frame();
  ASSERT_TRUE(EditingActive);
  setAlert("AdminName must have at least 1 Character", "", "");
  AlertFollowUp = 2;
  click(900, 700);
  EXPECT_FALSE(EditingActive);
  EXPECT_EQ(FocusedWidget, nullptr);
  EXPECT_FALSE(PatternNameField.Focus);
  EXPECT_EQ(PatternPendingAction, 35);
  frame();
  EXPECT_TRUE(EditingActive);
  EXPECT_EQ(EditedWidget, &PatternNameField);
}

TEST_F(ScreenPatternTest, WithThePopupOpenAClickBesideItGivesThreeAndReachesNoWidget) {
  press(550, 480);
  EXPECT_EQ(PatternPendingAction, 50);
  frame();
  ASSERT_TRUE(PopupOpen);
  EXPECT_EQ(PromptLine, "Choose from the menu");
  EXPECT_EQ(PatternOpener.Flag, 2);
  release(550, 480);  // the release of the opening click lands on the title row: nothing pending
  EXPECT_EQ(PatternPendingAction, 0);

  click(130, 110);  // the OK button, beside the list
  EXPECT_EQ(PatternPendingAction, 3);
  EXPECT_EQ(PatternReleasedAction, 3);
  EXPECT_EQ(PopupHitIndex, PopupNoHit);
  EXPECT_EQ(PatternOkButton.State, WidgetIdle);
  frame();
  EXPECT_FALSE(PopupOpen);
  EXPECT_EQ(PatternOkCount, 0);
  EXPECT_EQ(PatternChosenEntry, -1);
  EXPECT_EQ(PatternPendingAction, 0);
}

TEST_F(ScreenPatternTest, AReleaseOnAnEntryChoosesItAndAPressOnTheTitleRowClosesTheList) {
  press(550, 480);
  frame();
  // Entry 1 lies at 426..446.
  hover(550, 436);
  EXPECT_EQ(PopupEntries[1].State, WidgetHovered);
  EXPECT_EQ(PopupHitIndex, 1);
  click(550, 436);
  EXPECT_EQ(PatternPendingAction, 1);
  EXPECT_EQ(PopupHitIndex, 1);
  frame();
  EXPECT_EQ(PatternChosenEntry, 1);
  EXPECT_FALSE(PopupOpen);
  EXPECT_EQ(PopupListId, 0);

  press(550, 480);
  frame();
  ASSERT_TRUE(PopupOpen);
  release(550, 480);
  press(550, 480);  // a press on the title row
  EXPECT_EQ(PatternPendingAction, 2);
  frame();
  EXPECT_FALSE(PopupOpen);
  EXPECT_EQ(PatternChosenEntry, 1);
}

TEST_F(ScreenPatternTest, MotionOverTheOpenListNeverChoosesAnEntry) {
  press(550, 480);
  frame();
  drag(550, 436);
  EXPECT_EQ(PatternPendingAction, 0);
  EXPECT_EQ(PopupHitIndex, 1);
  drag(100, 600);
  EXPECT_EQ(PatternPendingAction, 0);
  hover(100, 600);
  frame();
  EXPECT_TRUE(PopupOpen);
  EXPECT_EQ(PatternChosenEntry, -1);
}

TEST_F(ScreenPatternTest, TextEntryStartsContinuesAndEndsThroughTheSharedCodes) {
  click(100 + 4 + 9 * 3, 308);
  EXPECT_EQ(PatternPendingAction, 35);
  frame();
  ASSERT_TRUE(EditingActive);
  EXPECT_EQ(PatternPendingAction, 6);
  EXPECT_EQ(PromptLine, "Type your Name and press <Return> or hit <Escape>");
  type("Anna");
  EXPECT_EQ(PatternNameField.Caption, "Anna");
  // A click inside the edited field moves the caret there and continues the entry.
  click(100 + 4 + 9 * 2, 308);
  EXPECT_EQ(EditCaret, 2);
  EXPECT_EQ(PatternPendingAction, 6);
  EXPECT_EQ(PatternNameField.State, WidgetEdited);
  // The caret blinks while the entry continues.
  PatternAnimationTick = 4;
  frame();
  EXPECT_EQ(CaretX, 100 + 4 + 9 * 2);
  // Dragging inside the field moves the caret; dragging out of it ends the entry.
  drag(100 + 4 + 9 * 4, 308);
  EXPECT_EQ(EditCaret, 4);
  EXPECT_EQ(PatternPendingAction, 6);
  // A click outside the field ends the entry (4), then continuing (6) hands it to the screen.
  click(900, 700);
  EXPECT_EQ(PatternPendingAction, 4);
  EXPECT_EQ(PatternReleasedAction, 4);
  EXPECT_TRUE(PromptLine.empty());
  frame();
  EXPECT_EQ(PatternEndedFields, 1);
  EXPECT_TRUE(EditDone);
  EXPECT_EQ(PatternNameField.State, WidgetIdle);
  EXPECT_EQ(PatternPendingAction, 6);
  frame();
  EXPECT_EQ(PatternName, "Anna");
  EXPECT_FALSE(EditingActive);
  EXPECT_EQ(PatternPendingAction, 0);
}

TEST_F(ScreenPatternTest, TabAndReturnMoveOnOrEndTheEntry) {
  click(150, 308);
  frame();
  type("Bo");
  key(KeyTab);
  frame();
  EXPECT_EQ(PatternName, "Bo");
  ASSERT_TRUE(EditingActive);
  EXPECT_EQ(EditedWidget, &PatternPasswordField);
  EXPECT_EQ(PatternPendingAction, 6);
  type("pass1");
  EXPECT_EQ(PatternPasswordField.Caption, "*****");
  key(KeyReturn);
  frame();
  EXPECT_EQ(PatternPassword, "pass1");
  EXPECT_FALSE(EditingActive);
  EXPECT_EQ(PatternPendingAction, 0);

  // Editing the password again continues its real text.
  click(150, 268);
  frame();
  EXPECT_EQ(editedText(), "pass1");
}

TEST_F(ScreenPatternTest, ANameFieldOfFortyTakesNoMore) {
  click(150, 308);
  frame();
  type(std::string(50, 'x'));
  EXPECT_EQ(PatternNameField.Caption.size(), 40u);
}

TEST_F(ScreenPatternTest, WhileAFieldIsEditedTheMouseReachesOnlyThatField) {
  click(150, 308);
  frame();
  type("Al");
  handlePatternMouse(2, 0, 150, glutY(268));  // a right press on the password field
  EXPECT_EQ(PatternPendingAction, 4);
  EXPECT_EQ(PatternPasswordField.State, WidgetIdle);
  EXPECT_FALSE(EditedWidget == &PatternPasswordField);
}

TEST_F(ScreenPatternTest, ReleasingButtonsWhileEditingKeepsTheEditedFieldAndContinuesTheEntry) {
  click(150, 308);
  frame();
  PatternOkButton.State = WidgetLeftReleased;
  PatternOkButton.Action = 0;
  PatternCheckBox.State = WidgetHovered;
  const ScreenInput input {&PatternPendingAction, &PatternReleasedAction, {}};
  // A widget of action 0 hit while editing gives 6, continue text entry.
  EXPECT_EQ(releaseScreenButtons(input, PatternOkButton), 6);
  EXPECT_EQ(PatternOkButton.State, WidgetLeftReleased);
  EXPECT_TRUE(PatternNameField.Focus);
  EXPECT_EQ(FocusedWidget, &PatternNameField);
  EXPECT_EQ(PatternNameField.State, WidgetEdited);
  PatternOkButton.Action = 31;
  EXPECT_EQ(releaseScreenButtons(input, PatternOkButton), 31);
}

TEST_F(ScreenPatternTest, ToolTipsFollowThePointer) {
  hover(130, 110);
  EXPECT_EQ(ToolTipLine, "Click to accept");
  EXPECT_EQ(PatternOkButton.State, WidgetHovered);
  press(130, 110);
  EXPECT_TRUE(ToolTipLine.empty());
  drag(130, 110);
  EXPECT_EQ(ToolTipLine, "Release Button to accept");
  PromptLine = "prompt";
  drag(900, 700);
  EXPECT_TRUE(ToolTipLine.empty());
  EXPECT_TRUE(PromptLine.empty());
  EXPECT_EQ(PatternOkButton.State, WidgetIdle);
}

TEST_F(ScreenPatternTest, AClickOnNothingClearsTheHelpLines) {
  setAlert("", "help", "more");
  ToolTipLine = "tip";
  PromptLine = "prompt";
  click(900, 700);
  EXPECT_TRUE(AlertLine2.empty());
  EXPECT_TRUE(AlertLine3.empty());
  EXPECT_TRUE(ToolTipLine.empty());
  EXPECT_TRUE(PromptLine.empty());
  EXPECT_EQ(PatternPendingAction, 0);
}

TEST_F(ScreenPatternTest, AHiddenControlIsNeitherHitNorHovered) {
  click(730, 110);
  hover(730, 110);
  frame();
  EXPECT_EQ(PatternHiddenButton.State, WidgetIdle);
  EXPECT_TRUE(ToolTipLine.empty());
  PatternHiddenShown = true;
  hover(730, 110);
  EXPECT_EQ(ToolTipLine, "Click to hide");
}

TEST_F(ScreenPatternTest, ContinuingWithoutAFieldShowsTheScreensHelp) {
  PatternPendingAction = 6;
  EditDone = true;
  frame();
  EXPECT_EQ(AlertLine2, "Click OK");
  EXPECT_EQ(PatternPendingAction, 0);
}

TEST_F(ScreenPatternTest, AStaleEndOfEntryCodeDoesNotStayPending) {
  for (int32_t code : {3, 4}) {
    PatternPendingAction = code;
    frame();
    EXPECT_EQ(PatternPendingAction, 0);
  }
}

}  // namespace
