// The shared edit buffer, the blinking caret and the Tab ring.

#include "frame/toolkit/text_field.h"

#include <gtest/gtest.h>
#include <string>

#include "frame/toolkit/status_bar.h"
#include "support/toolkit_state.h"

namespace {

class TextFieldTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetToolkitState();
    createWidget(2, name, TextField, 130, 390, 390, 406, WidgetIdle, 1, "", nullptr);
    createWidget(4, password, PasswordField, 130, 390, 350, 366, WidgetIdle, 1, "", &name);
    createWidget(0, go, PushButton, 130, 175, 310, 328, WidgetIdle, 1, "Go", &password);
    createWidget(0, exitButton, PushButton, 130, 175, 270, 288, WidgetIdle, 1, "Exit", &go);
    createWidget(2, name, TextField, 130, 390, 390, 406, WidgetIdle, 1, "", &exitButton);
  }

  // Starts editing `field` holding `text` with the caret before character `caret`.
  void edit(Widget& field, const std::string& text, int caret) {
    setFieldText(field, text);
    beginFieldEntry(field, caret);
  }

  void type(const std::string& keys) {
    for (char c : keys) EditedWidget->Caption = editFieldKey(static_cast<unsigned char>(c));
  }

  Widget name, password, go, exitButton;
};

TEST_F(TextFieldTest, KeysChangeTheBufferAtTheCaret) {
  struct Case {
    const char* text;
    int caret;
    unsigned char key;
    const char* result;
    int caretAfter;
  };
  const Case cases[] {
      {"abc", 3, 'd', "abcd", 4},         {"abc", 0, 'x', "xabc", 1},
      {"abc", 1, 'x', "axbc", 2},         {"", 0, 'x', "x", 1},
      {"abc", 3, KeyBackspace, "ab", 2},  {"abc", 1, KeyBackspace, "bc", 0},
      {"abc", 0, KeyBackspace, "abc", 0}, {"", 0, KeyBackspace, "", 0},
      {"abc", 0, KeyDelete, "bc", 0},     {"abc", 1, KeyDelete, "ac", 1},
      {"abc", 3, KeyDelete, "abc", 3},    {"", 0, KeyDelete, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.text << " caret " << c.caret << " key " << int(c.key));
    edit(name, c.text, c.caret);
    const std::string display = editFieldKey(c.key);
    EXPECT_EQ(editedText(), c.result);
    EXPECT_EQ(display, c.result);
    EXPECT_EQ(EditCaret, c.caretAfter);
    EXPECT_FALSE(EditDone);
    EXPECT_EQ(LastEditKey, c.key);
  }
}

TEST_F(TextFieldTest, AFullFieldIgnoresCharactersAtItsEndAndPushesOutItsLastOneInside) {
  for (int capacity : {127, 40}) {
    SCOPED_TRACE(capacity);
    name.MaxLength = capacity;
    const std::string full = std::string(static_cast<size_t>(capacity - 1), 'a') + "z";
    edit(name, full, capacity);
    editFieldKey('q');
    EXPECT_EQ(editedText(), full);
    EXPECT_EQ(EditCaret, capacity);

    edit(name, full, 1);
    editFieldKey('q');
    EXPECT_EQ(editedText(), "aq" + std::string(static_cast<size_t>(capacity - 2), 'a'));
    EXPECT_EQ(EditLength, capacity);
    EXPECT_EQ(EditCaret, 1);  // a full text keeps its caret
  }
}

TEST_F(TextFieldTest, AFieldTakesAtMostItsMaximumAndStartsCutToIt) {
  name.MaxLength = 40;
  edit(name, "", 0);
  type(std::string(45, 'n'));
  EXPECT_EQ(EditLength, 40);
  EXPECT_EQ(name.Caption, std::string(40, 'n'));

  // A longer caption than the field takes (set before the maximum was) starts cut.
  setFieldText(name, std::string(60, 'm'));
  beginFieldEntry(name, 100);
  EXPECT_EQ(EditLength, 40);
  EXPECT_EQ(EditCaret, 40);

  // The default maximum is the buffer's 127 characters.
  edit(password, "", 0);
  type(std::string(130, 'p'));
  EXPECT_EQ(EditLength, 127);
}

TEST_F(TextFieldTest, EndKeysFinishTheEntry) {
  for (unsigned char key : {'\0', '\t', '\n', '\r'}) {
    SCOPED_TRACE(int(key));
    edit(name, "Anna", 2);
    EditBuffer[4] = 'x';
    const std::string display = editFieldKey(key);
    EXPECT_TRUE(EditDone);
    EXPECT_EQ(name.State, WidgetIdle);
    EXPECT_EQ(EditBuffer[4], 0);
    EXPECT_EQ(display, "Anna");
    EXPECT_EQ(LastEditKey, key);
    EXPECT_EQ(EditFieldNo, 2);
  }
}

TEST_F(TextFieldTest, EscapeRestoresTheCaptionAndDropsTheFocus) {
  name.Caption = "Old";
  setFocus(&name);
  beginFieldEntry(name, 3);
  type("er");
  EXPECT_EQ(name.Caption, "Older");
  const std::string display = editFieldKey(KeyEscape);
  EXPECT_EQ(display, "Old");
  EXPECT_EQ(name.Caption, "Old");
  EXPECT_EQ(name.State, WidgetIdle);
  EXPECT_EQ(EditFieldNo, 0);
  EXPECT_TRUE(EditDone);
  EXPECT_FALSE(name.Focus);
  EXPECT_EQ(FocusedWidget, nullptr);
}

TEST_F(TextFieldTest, PasswordFieldsShowAsterisksAndReEditTheRealText) {
  edit(password, "", 0);
  type("Secret1");
  EXPECT_EQ(password.Caption, "*******");
  EXPECT_EQ(password.SecretText, "Secret1");
  editFieldKey(KeyReturn);

  // Editing again starts from the real text, not from the asterisks.
  password.OffsetX = 4 + 9 * 7;
  int32_t pending = 0;
  startEditingField(password, "Type a Password and press <Return> or hit <Escape>", pending);
  EXPECT_EQ(editedText(), "Secret1");
  EXPECT_EQ(EditCaret, 7);
  type("x");
  EXPECT_EQ(password.SecretText, "Secret1x");
  EXPECT_EQ(password.Caption, "********");

  // Escape brings back both the asterisks and the real text of before.
  password.Caption = editFieldKey(KeyEscape);
  EXPECT_EQ(password.Caption, "*******");
  EXPECT_EQ(password.SecretText, "Secret1");
  EXPECT_EQ(fieldText(password), "Secret1");

  // A Tab into the password field also starts from its real text.
  edit(name, "Anna", 4);
  editFieldKey(KeyTab);
  ASSERT_TRUE(tabToNextField());
  EXPECT_EQ(EditedWidget, &password);
  EXPECT_EQ(editedText(), "Secret1");
}

TEST_F(TextFieldTest, StartingToEditAClickedFieldFocusesItAndAsksToContinue) {
  setFocus(&go);
  name.Caption = "Anna";
  int32_t pending = 0;
  struct Case {
    int offsetX, caret;
  };
  // A click 4 + 9k pixels right of the left edge puts the caret before character k; beyond the
  // text it goes to the end.
  for (const Case c :
       {Case {4, 0}, Case {13, 1}, Case {31, 3}, Case {1, 0}, Case {8, 0}, Case {9, 1}, Case {40, 4}, Case {200, 4}}) {
    SCOPED_TRACE(c.offsetX);
    name.OffsetX = c.offsetX;
    startEditingField(name, "Type your Name and press <Return> or hit <Escape>", pending);
    EXPECT_EQ(EditCaret, c.caret);
  }
  EXPECT_TRUE(EditingActive);
  EXPECT_EQ(EditedWidget, &name);
  EXPECT_EQ(EditFieldNo, 2);
  EXPECT_EQ(EditSavedText, "Anna");
  EXPECT_EQ(name.State, WidgetEdited);
  EXPECT_FALSE(EditDone);
  EXPECT_FALSE(go.Focus);
  EXPECT_TRUE(name.Focus);
  EXPECT_EQ(FocusedWidget, &name);
  EXPECT_EQ(PromptLine, "Type your Name and press <Return> or hit <Escape>");
  EXPECT_EQ(pending, 6);
}

TEST_F(TextFieldTest, ArrowKeysMoveTheCaretWithinTheText) {
  edit(name, "ab", 1);
  struct Case {
    int key, caret;
  };
  for (const Case c : {Case {SpecialKeyLeft, 0}, Case {SpecialKeyLeft, 0}, Case {SpecialKeyRight, 1},
                       Case {SpecialKeyRight, 2}, Case {SpecialKeyRight, 2}, Case {101, 2}}) {
    EXPECT_EQ(editFieldArrowKey(c.key), "ab");
    EXPECT_EQ(EditCaret, c.caret);
  }
}

TEST_F(TextFieldTest, TheCaretShowsOnTheSecondHalfOfEveryEightTicks) {
  edit(name, "abc", 2);
  for (int tick = 0; tick < 24; ++tick) {
    SCOPED_TRACE(tick);
    showEditedField(name, tick);
    EXPECT_EQ(name.Caption, "abc");
    if (tick % 8 >= 4) {
      EXPECT_EQ(CaretX, 2 * 9 + 130 + 4);
      EXPECT_EQ(CaretY1, 390);
      EXPECT_EQ(CaretY2, 406);
    } else {
      EXPECT_EQ(CaretX, 0);
    }
  }
}

TEST_F(TextFieldTest, TabMovesAlongTheRingToTheNextNumberedField) {
  password.SecretText = "pw";
  password.Caption = "**";
  // Tab from the name field reaches the password field, and from there past Go and Exit back to
  // the name field, each time continuing its text with the caret at the end.
  edit(name, "Anna", 0);
  editFieldKey(KeyTab);
  ASSERT_TRUE(tabToNextField());
  EXPECT_EQ(EditedWidget, &password);
  EXPECT_EQ(EditFieldNo, 4);
  EXPECT_EQ(EditCaret, 2);
  EXPECT_EQ(EditSavedText, "**");
  EXPECT_EQ(password.State, WidgetEdited);
  EXPECT_TRUE(EditingActive);
  EXPECT_FALSE(EditDone);

  editFieldKey(KeyTab);
  ASSERT_TRUE(tabToNextField());
  EXPECT_EQ(EditedWidget, &name);
  EXPECT_EQ(editedText(), "Anna");
  EXPECT_EQ(EditCaret, 4);
}

TEST_F(TextFieldTest, TabEndsEditingWithoutMovingOnWhereNoFieldFollows) {
  struct Case {
    const char* name;
    unsigned char lastKey;
    Widget* focused;
    int passwordFieldNo;
  };
  const Case cases[] {
      {"Return instead of Tab", KeyReturn, nullptr, 4},
      {"a focused push button", KeyTab, &go, 4},
      {"no other numbered field in the ring", KeyTab, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    password.FieldNo = c.passwordFieldNo;
    edit(name, "Anna", 4);
    setFocus(c.focused);
    editFieldKey(c.lastKey);
    EXPECT_FALSE(tabToNextField());
    EXPECT_FALSE(EditingActive);
    EXPECT_EQ(EditFieldNo, 0);
    EXPECT_EQ(EditLength, 0);
    EXPECT_EQ(EditBuffer[0], 0);
  }
}

TEST_F(TextFieldTest, TabGoesToTheFocusedTextField) {
  edit(password, "", 0);
  name.Caption = "Bo";
  setFocus(&name);
  editFieldKey(KeyTab);
  ASSERT_TRUE(tabToNextField());
  EXPECT_EQ(EditedWidget, &name);
  EXPECT_EQ(EditCaret, 2);
  EXPECT_EQ(FocusedWidget, &name);  // the focus is not moved by the Tab
}

TEST_F(TextFieldTest, TabFromAClickedFieldMovesOnAlongTheRing) {
  // A clicked field holds the focus; Tab from it goes to the next field, not back into itself.
  name.OffsetX = 4;
  int32_t pending = 0;
  startEditingField(name, "", pending);
  editFieldKey(KeyTab);
  ASSERT_TRUE(tabToNextField());
  EXPECT_EQ(EditedWidget, &password);

  // With no other numbered field, Tab from the clicked field ends editing.
  password.FieldNo = 0;
  startEditingField(name, "", pending);
  editFieldKey(KeyTab);
  EXPECT_FALSE(tabToNextField());
}

TEST_F(TextFieldTest, TabStopsAtTheEndOfAnOpenChain) {
  Widget first, last;
  createWidget(1, first, TextField, 0, 100, 0, 20, 0, 1, "", nullptr);
  createWidget(0, last, PushButton, 0, 100, 30, 50, 0, 1, "", &first);
  edit(first, "x", 1);
  editFieldKey(KeyTab);
  EXPECT_FALSE(tabToNextField());
}

}  // namespace
