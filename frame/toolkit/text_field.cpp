/*
 * Holds the one edit state that every text and password field shares. beginFieldEntry copies a
 * field's real text into EditBuffer and saves what Escape restores. editFieldKey and
 * editFieldArrowKey change the buffer and caret and return the display text. showEditedField and
 * drawFieldCaret put that text and a blinking caret on screen, and tabToNextField ends the entry
 * and may start the next field. All these routines read and write the globals below, so only one
 * field can be edited at a time.
 */
#include "frame/toolkit/text_field.h"

#include <GL/gl.h>
#include <algorithm>
#include <cmath>

#include "frame/toolkit/status_bar.h"

bool EditingActive = false;
Widget* EditedWidget = nullptr;
int32_t EditFieldNo = 0;
// One byte more than FieldTextCapacity, so the ending zero written at EditLength fits even when
// the text is at full length.
std::array<char, FieldTextCapacity + 1> EditBuffer {};
int32_t EditLength = 0;
int32_t EditCaret = 0;
int32_t EditMaxLength = FieldTextCapacity;
std::string EditSavedText;
std::string EditSavedSecret;
bool EditDone = false;
unsigned char LastEditKey = 0;
Widget* FocusedWidget = nullptr;
int32_t CaretX = 0, CaretY1 = 0, CaretY2 = 0;

namespace {

// A Tab ring is never longer than this; a damaged chain cannot make the search run forever.
constexpr int32_t TabRingLimit = 10000;

char* bufferAt(int32_t index) { return EditBuffer.data() + index; }

// Shifts the characters after index one place left over it; callers pass only an index inside the
// text. The byte at the old end is left as it was, outside the text.
void removeAt(int32_t index) {
  std::copy(bufferAt(index + 1), bufferAt(EditLength), bufferAt(index));
  --EditLength;
}

void insertAtCaret(char c) {
  // At or past the end, the character is written at EditLength. If the text already has
  // EditMaxLength characters, it is not counted, so it vanishes and the caret stays.
  if (EditCaret >= EditLength) {
    *bufferAt(EditLength) = c;
    if (EditLength < EditMaxLength) {
      EditCaret = EditLength + 1;
      ++EditLength;
    }
    return;
  }
  // The characters from the caret on move one place right; in a full text the last one falls out.
  std::copy_backward(bufferAt(EditCaret), bufferAt(EditLength), bufferAt(EditLength + 1));
  *bufferAt(EditCaret) = c;
  // In a full text the length stays and the caret does not move: with a maximum of 3, "abc" and
  // caret 1, typing x gives "axb" with caret still 1.
  if (EditLength < EditMaxLength) {
    ++EditCaret;
    ++EditLength;
  }
}

// A password field's real text follows the buffer.
void keepSecretText() {
  if (EditedWidget && EditedWidget->Kind == PasswordField) EditedWidget->SecretText = editedText();
}

std::string maskedIfPassword(const Widget& field, std::string_view text) {
  if (field.Kind == PasswordField) return std::string(text.size(), '*');
  return std::string(text);
}

}  // namespace

// Leaves EditingActive, EditedWidget and the saved texts as they are; only the buffer, caret and
// focus are reset.
void initWidgetLayer() {
  EditBuffer.fill(0);
  EditLength = 0;
  EditCaret = 0;
  CaretX = 0;
  FocusedWidget = nullptr;
}

// For a click with offsetX 31 the caret becomes (31 - 4) / 9 = 3, which is then cut to EditLength
// if the text is shorter.
int32_t caretForOffset(int32_t offsetX) {
  const auto caret =
      static_cast<int32_t>(std::nearbyint(static_cast<double>(offsetX - FieldTextMargin) / FieldCharWidth));
  return std::clamp(caret, 0, EditLength);
}

std::string editedText() { return std::string(EditBuffer.data(), static_cast<size_t>(EditLength)); }

std::string editDisplayText() {
  const std::string text = editedText();
  if (EditedWidget) return maskedIfPassword(*EditedWidget, text);
  return text;
}

std::string fieldText(const Widget& field) { return field.Kind == PasswordField ? field.SecretText : field.Caption; }

void setFieldText(Widget& field, std::string_view text) {
  // The same 255-character bound that createWidget puts on captions.
  text = text.substr(0, 255);
  if (field.Kind == PasswordField) field.SecretText = text;
  field.Caption = maskedIfPassword(field, text);
}

void setFocus(Widget* widget) {
  if (FocusedWidget) FocusedWidget->Focus = false;
  FocusedWidget = widget;
  if (widget) widget->Focus = true;
}

void beginFieldEntry(Widget& field, int32_t caret) {
  EditingActive = true;
  EditSavedText = field.Caption;
  EditSavedSecret = field.SecretText;
  EditFieldNo = field.FieldNo;
  EditedWidget = &field;
  // A MaxLength of 0 or less still allows one character, and anything above FieldTextCapacity is
  // cut to it, so the text always fits the buffer.
  EditMaxLength = std::clamp(field.MaxLength, 1, FieldTextCapacity);
  const std::string text = fieldText(field).substr(0, static_cast<size_t>(EditMaxLength));
  EditBuffer.fill(0);
  std::copy(text.begin(), text.end(), EditBuffer.begin());
  EditLength = static_cast<int32_t>(text.size());
  // tabToNextField passes FieldTextCapacity, which this clamp turns into the end of the text.
  EditCaret = std::clamp(caret, 0, EditLength);
  EditDone = false;
  field.State = WidgetEdited;
}

void startEditingField(Widget& field, std::string_view prompt, int32_t& pendingAction) {
  beginFieldEntry(field, 0);
  // Replaces the caret 0 given above now that EditLength is known, so the clamp keeps the clicked
  // position inside the text.
  EditCaret = caretForOffset(field.OffsetX);
  setFocus(&field);
  PromptLine = prompt;
  pendingAction = 6;
}

void stopFieldEditing() {
  EditingActive = false;
  EditFieldNo = 0;
  EditBuffer.fill(0);
  EditLength = 0;
  EditCaret = 0;
}

std::string editFieldKey(unsigned char key) {
  LastEditKey = key;
  EditCaret = std::clamp(EditCaret, 0, EditLength);
  switch (key) {
    case 0:
    case KeyTab:
    case KeyLineFeed:
    case KeyReturn:
      *bufferAt(EditLength) = 0;
      if (EditedWidget) EditedWidget->State = WidgetIdle;
      EditDone = true;
      break;
    case KeyBackspace:
      if (EditCaret > 0) {
        removeAt(EditCaret - 1);
        --EditCaret;
      }
      break;
    case KeyDelete:
      if (EditCaret < EditLength) removeAt(EditCaret);
      break;
    case KeyEscape:
      if (EditedWidget) {
        EditedWidget->State = WidgetIdle;
        EditedWidget->Caption = EditSavedText;
        EditedWidget->SecretText = EditSavedSecret;
      }
      EditFieldNo = 0;
      EditDone = true;
      clearFocus();
      // Returns before keepSecretText, so the restored SecretText is not overwritten from the
      // buffer.
      return EditSavedText;
    default: insertAtCaret(static_cast<char>(key)); break;
  }
  keepSecretText();
  return editDisplayText();
}

std::string editFieldArrowKey(int specialKey) {
  if (specialKey == SpecialKeyLeft && EditCaret > 0) --EditCaret;
  if (specialKey == SpecialKeyRight && EditCaret < EditLength) ++EditCaret;
  return editDisplayText();
}

void showEditedField(Widget& widget, int32_t tick) {
  widget.Caption = editDisplayText();
  // The double modulo keeps a negative tick in 0..7: a tick of -3 gives 5, so the caret shows.
  if (((tick % 8) + 8) % 8 >= 4) {
    CaretX = EditCaret * FieldCharWidth + widget.Left + FieldTextMargin;
    CaretY1 = widget.Bottom;
    CaretY2 = widget.Top;
  } else {
    CaretX = 0;
  }
}

void drawFieldCaret() {
  if (CaretX == 0) return;
  glDisable(GL_TEXTURE_2D);
  glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
  glBegin(GL_LINES);
  glVertex3i(CaretX, CaretY1, -2);
  glVertex3i(CaretX, CaretY2, -2);
  glEnd();
  // Clearing CaretX means a frame in which showEditedField did not run draws no caret.
  CaretX = 0;
}

bool textEntryClosing() { return EditingActive && EditDone; }

bool tabToNextField() {
  stopFieldEditing();
  // Editing has already stopped here, so any key but Tab leaves the program idle.
  if (LastEditKey != KeyTab) return false;
  Widget* target = nullptr;
  // The focused widget is the target unless it is the field just left (a clicked field holds the
  // focus; Tab from it moves on along the ring).
  if (FocusedWidget && FocusedWidget->Focus && FocusedWidget != EditedWidget) {
    if (!isTextField(*FocusedWidget)) return false;
    target = FocusedWidget;
  } else {
    if (!EditedWidget) return false;
    Widget* candidate = EditedWidget->Next;
    // Walks Next from the field just left and stops at a numbered text field, at the field itself,
    // at a null link, or after TabRingLimit steps.
    for (int32_t steps = 0; candidate && candidate != EditedWidget && steps < TabRingLimit; ++steps) {
      if (candidate->FieldNo != 0 && isTextField(*candidate)) {
        target = candidate;
        break;
      }
      candidate = candidate->Next;
    }
    if (!target) return false;
  }
  beginFieldEntry(*target, FieldTextCapacity);
  return true;
}
