#pragma once
// Screen dispatch: the window callbacks hand every frame and every input event to the routines of
// the current screen, chosen by CurrentScreen from the screen table that the program installs
// (app/screen_table.h).

#include <array>
#include <cstdint>

struct ScreenRoutines {
  void (*setUp)();  // run once when the start-up loading ends; null for screens set up elsewhere
  void (*enter)();  // prepares the screen when another screen starts it afresh; null for most
  void (*draw)();
  void (*key)(unsigned char key, int x, int y);
  void (*specialKey)(int key, int x, int y);
  void (*mouse)(int button, int state, int x, int y);
  void (*motion)(int x, int y);
  void (*passiveMotion)(int x, int y);
};

inline constexpr int32_t ScreenCount = 26;  // screen numbers 0..25

using ScreenRoutineTable = std::array<ScreenRoutines, ScreenCount>;

// Makes `table` the one the callbacks dispatch on. Until a table is installed every screen number
// has no routines.
void installScreenTable(const ScreenRoutineTable& table);

// The routines of a screen number in the installed table; numbers outside 0..25 and entries of
// null pointers give no routines.
const ScreenRoutines& screenRoutines(int32_t screen);

// Runs the entry routine of a screen, if it has one: a screen that hands over to `screen` with
// fresh state calls it before assigning CurrentScreen.
void prepareScreenEntry(int32_t screen);

// Set while the display callback draws.
extern bool DrawInProgress;

// Window callbacks.
void displayCurrentScreen();
void handleKeyboard(unsigned char key, int x, int y);
void handleSpecialKey(int key, int x, int y);
void handleMouse(int button, int state, int x, int y);
void handleMotion(int x, int y);
void handlePassiveMotion(int x, int y);
void handleEntry(int state);
