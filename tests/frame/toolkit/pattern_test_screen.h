#pragma once
// A small screen built on the shared screen routines, used by the tests to show the pattern's
// rules: an OK button (action 31), a check box (32), a name field (field 2, action 35), a password
// field (field 4, action 36), a drop-down opener (press 50) with the popup list 1, and a Hidden
// button (33) shown only while PatternHiddenShown.

#include <cstdint>
#include <string>

#include "frame/toolkit/widget.h"

extern int32_t PatternPhase;
extern int32_t PatternPendingAction;
extern int32_t PatternReleasedAction;
extern int32_t PatternAnimationTick;
extern Widget PatternOkButton, PatternCheckBox, PatternNameField, PatternPasswordField, PatternOpener,
    PatternHiddenButton;
extern bool PatternHiddenShown;

// What the screen's own actions did.
extern int32_t PatternOkCount;
extern int32_t PatternChosenEntry;   // the entry chosen from the list, -1 none
extern std::string PatternName;      // the name field's finished text
extern std::string PatternPassword;  // the password field's finished text
extern int32_t PatternEndedFields;   // fields ended by a click outside them

void setUpPatternScreen();
// The toolkit as the program starts it, the screen set up afresh and nothing done yet.
void resetPatternScreen();
void handlePatternKey(unsigned char key, int x, int y);
void handlePatternSpecialKey(int key, int x, int y);
void handlePatternMouse(int button, int state, int x, int y);
void handlePatternMotion(int x, int y);
void handlePatternPassiveMotion(int x, int y);
void getPatternButtonAction();
