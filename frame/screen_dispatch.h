#pragma once
// Screen dispatch: the window callbacks hand every frame and every input event to the routines of
// the current screen, chosen from one table by CurrentScreen.

#include <array>
#include <cstdint>

struct ScreenRoutines {
  void (*draw)();
  void (*key)(unsigned char key, int x, int y);
  void (*specialKey)(int key, int x, int y);
  void (*mouse)(int button, int state, int x, int y);
  void (*motion)(int x, int y);
  void (*passiveMotion)(int x, int y);
};

inline constexpr int32_t ScreenCount = 26;  // screen numbers 0..25

// The routines of each screen number; an entry of null pointers is a number without routines.
extern const std::array<ScreenRoutines, ScreenCount> ScreenTable;

// The routines of a screen number; numbers outside 0..25 give the empty entry.
const ScreenRoutines& screenRoutines(int32_t screen);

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
