#pragma once
// Text and password fields are edited through one shared edit buffer: at most one field is edited
// at a time in the whole program. The screens decide which keys reach the field (their character
// filters), what a finished field means and where the focus goes next.
//
// Idle (EditingActive false) -> editing (a click on a field or a Tab into it; the field in state 8,
// the screen's pending action 6 every frame so that showEditedField runs) -> ended (EditDone after
// Return, Tab, line feed, key 0, Escape, or a click outside the field) -> the screen handles the
// field and calls tabToNextField -> editing the next field, or idle.
//
// A password field's Caption is one "*" per character; its real text lives in SecretText and
// editing it starts from that text, never from the asterisks.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "frame/toolkit/widget.h"

extern bool EditingActive;
extern Widget* EditedWidget;  // the field being edited (or last edited)
extern int32_t EditFieldNo;   // FieldNo of the edited field; 0 after Escape or when none is edited
extern std::array<char, FieldTextCapacity + 1> EditBuffer;  // a zero byte at EditLength once ended
extern int32_t EditLength;                                  // 0..EditMaxLength
extern int32_t EditCaret;                                   // 0..EditLength: the number of characters before the caret
extern int32_t EditMaxLength;                               // the edited field's MaxLength (1..127)
extern std::string EditSavedText;    // the field's caption when editing began; Escape restores it
extern std::string EditSavedSecret;  // a password field's real text when editing began
extern bool EditDone;
extern unsigned char LastEditKey;         // the last key given to editFieldKey
extern Widget* FocusedWidget;             // the widget whose Focus flag is set, or null
extern int32_t CaretX, CaretY1, CaretY2;  // the caret line to draw this frame; CaretX 0 = none

// Width of a character of font 2 and the margin before a field's first character.
inline constexpr int32_t FieldCharWidth = 9;
inline constexpr int32_t FieldTextMargin = 4;

// Keys with a meaning of their own.
inline constexpr unsigned char KeyBackspace = 8;
inline constexpr unsigned char KeyTab = 9;
inline constexpr unsigned char KeyLineFeed = 10;
inline constexpr unsigned char KeyReturn = 13;
inline constexpr unsigned char KeyEscape = 27;
inline constexpr unsigned char KeyDelete = 127;
inline constexpr int SpecialKeyLeft = 100;
inline constexpr int SpecialKeyRight = 102;

// The module initialisation: empty buffer, no caret, no focus.
void initWidgetLayer();

// The caret position for a pointer `offsetX` pixels right of a field's left edge: (offsetX - 4) / 9
// rounded to the nearest integer (halves to even), at least 0 and at most EditLength.
int32_t caretForOffset(int32_t offsetX);

// The buffer's text (its first EditLength characters) and its display text (one "*" per
// character when the edited field is a password field).
std::string editedText();
std::string editDisplayText();

// The real text of a field: SecretText of a password field, else its Caption.
std::string fieldText(const Widget& field);
// Sets a field's text: a password field keeps it in SecretText and shows asterisks.
void setFieldText(Widget& field, std::string_view text);

// Focus: the widget that had it loses its Focus flag; the given one (or none) gets it.
void setFocus(Widget* widget);
inline void clearFocus() { setFocus(nullptr); }

// Starts editing a field: EditingActive, EditSavedText/EditSavedSecret, EditFieldNo, EditedWidget,
// the buffer loaded from the field's real text (at most its MaxLength characters), EditCaret :=
// caret (at most EditLength), EditDone := false, the field's state := 8. Focus and prompt are not
// touched.
void beginFieldEntry(Widget& field, int32_t caret);

// Starts editing a field that was clicked: beginFieldEntry with the caret from the click's
// OffsetX, the focus moved to the field, PromptLine := prompt and pendingAction := 6.
void startEditingField(Widget& field, std::string_view prompt, int32_t& pendingAction);

// Ends editing without moving on: EditingActive := false, EditFieldNo := 0, the buffer emptied.
void stopFieldEditing();

// Applies one typed key to the buffer and returns the display text, which the screen stores into
// the edited field's Caption. 0, Tab, line feed and Return end the entry (EditDone, a zero byte
// stored at EditLength, the field idle); Backspace and Delete remove a character; Escape restores
// the field as it was when editing began, clears EditFieldNo and the focus and ends the entry; any
// other key is a character inserted at the caret (the screen's filter decides which keys come).
std::string editFieldKey(unsigned char key);

// Applies the special keys Left (100) and Right (102); other keys change nothing. Returns the
// display text.
std::string editFieldArrowKey(int specialKey);

// Copies the display text into the widget's caption and decides whether the caret shows this
// frame: on 4 frames of every 8 (tick mod 8 in 4..7).
void showEditedField(Widget& widget, int32_t tick);

// Draws the caret decided by showEditedField, once.
void drawFieldCaret();

// An entry has ended (EditDone) but is still active: the screen's next frame finishes the field
// and moves on (tabToNextField). A click that comes meanwhile belongs to what follows.
bool textEntryClosing();

// Ends editing and, when the last key was Tab, starts editing the focused text field or else the
// next numbered text field along the Tab ring from EditedWidget (caret at the end). True when it
// started editing a field. Does not move the focus.
bool tabToNextField();
