#pragma once
// The first-use installation screen (screen 2): finishes a new installation. The user types the
// administrator's name and, optionally, a password (the build's default password applies when it
// is left empty); Go creates the users, timeline and score files and leads to the user selection
// screen, Exit ends the program without creating anything.

#include <cstdint>
#include <string>

#include "frame/toolkit/widget.h"

extern int32_t FirstUsePhase;  // 0 entering, 2 active
extern int32_t FirstUsePendingAction;
extern int32_t FirstUseReleasedAction;
extern int32_t FirstUseAnimationTick;
extern int32_t FirstUseFont;
extern std::string FirstUseAdminName;      // the administrator name as last entered
extern std::string FirstUseAdminPassword;  // the administrator password as last entered
extern Widget FirstUseNameField, FirstUsePasswordField, FirstUseGoButton, FirstUseExitButton;

// Names and passwords are at most this long (the name field of a user record).
inline constexpr int32_t FirstUseTextLimit = 40;

void setUpFirstUseScreen();
void drawFirstUseButtons();
void getFirstUseButtonAction();
void drawFirstUseScreen();
void handleFirstUseKey(unsigned char key, int x, int y);
void handleFirstUseSpecialKey(int key, int x, int y);
void handleFirstUseMouse(int button, int state, int x, int y);
void handleFirstUseMotion(int x, int y);
void handleFirstUsePassiveMotion(int x, int y);
