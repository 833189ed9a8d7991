#pragma once
// The user selection screen (screen 3): the six user rows of the users table. A user starts the
// lessons (screen 6), gets a tessitura, is added, is deleted once the administrator password has
// been authorised, or gets a timeline statistics file imported; "About" opens the about box
// (screen 4) and "Exit" ends the program.
// It sets the current user (CurrentUserRow, CurrentUserId, CurrentUserName, CurrentTessitura
// of frame/globals.h).
//
// The authorisation to delete users lasts while the screen stays shown: leaving it (starting a
// user, About, Exit) withdraws it.

#include <array>
#include <cstdint>
#include <string>

#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/widget.h"

inline constexpr int32_t UserRowCount = 6;

extern int32_t UserSelectionPhase;  // 0 entering (first frame), 2 active
extern int32_t UserSelectionPendingAction;
extern int32_t UserSelectionReleasedAction;
extern int32_t UserSelectionAnimationTick;
extern int32_t UserSelectionFont;
extern int32_t NewUserTessitura;        // 3 high, 2 medium, 1 low: applied by the next Add
extern bool DeletionAllowed;            // the administrator password was authorised
extern std::string AdminPasswordEntry;  // the text last entered in the password field

extern Widget AboutButton;
extern std::array<Widget, UserRowCount> UserNameButtons, UserTessituraPopups, UserDeleteButtons, UserImportButtons;
extern Widget NewUserField, NewUserTessituraPopup, AddUserButton, AdminPasswordField, AuthorizeButton, ExitButton;

void setUpUserSelectionScreen();
// Re-creates the six rows and their Import buttons from UsersTable slots 0..5.
void buildUserRows();
void drawUserSelectionButtons();
void getUserSelectionButtonAction();
void drawUserSelectionScreen();
void handleUserSelectionKey(unsigned char key, int x, int y);
void handleUserSelectionSpecialKey(int key, int x, int y);
// The screen's controls: its mouse and motion events go to the shared handling of them while
// userSelectionTakesInput() holds.
extern const ScreenInput UserSelectionInput;
bool userSelectionTakesInput();
