#pragma once
// Screen dispatch: the window callbacks hand every frame and every input event to the routines of
// the current screen, chosen by CurrentScreen from the screen table that the program installs
// (app/screen_table.h).
//
// A screen executes what a mouse button event asked for on its next frame, so two button events
// between the same two frames would overwrite each other's pending action: a click whose press and
// release fall into one frame would be lost. The dispatch therefore hands the screens at most one
// mouse button event per frame. Further button events wait in a queue, in the order they came, and
// are handed over one after each frame; motion that comes behind a waiting event is queued too
// (consecutive moves of one kind are merged into the last), and so are keys, so that nothing
// overtakes what came before it. With nothing waiting, keys and motion are handed over at once.
// Every event keeps the time at which it came (`mouseEventTime`).

#include <array>
#include <cstdint>

#include "frame/globals.h"

// A screen's controls as the shared input handling of the toolkit sees them
// (frame/toolkit/screen_pattern.h). The dispatch only hands them on.
struct ScreenInput;

// The toolkit's shared mouse and motion handling over a screen's controls; the program names it in
// the entries of screens whose pointer input is nothing else.
struct SharedPointerHandlers {
  void (*mouse)(const ScreenInput& screen, int button, int state, int x, int y);
  void (*motion)(const ScreenInput& screen, int x, int y);
  void (*passiveMotion)(const ScreenInput& screen, int x, int y);
};

struct ScreenRoutines {
  void (*setUp)();  // run once when the start-up loading ends; null for screens set up elsewhere
  void (*enter)();  // prepares the screen when another screen starts it afresh; null for most
  void (*draw)();
  void (*key)(unsigned char key, int x, int y);
  void (*specialKey)(int key, int x, int y);
  void (*mouse)(int button, int state, int x, int y);
  void (*motion)(int x, int y);
  void (*passiveMotion)(int x, int y);
  // A screen without a routine of its own for a mouse or motion event has `input`, its controls,
  // handed to `shared` while `takesInput` holds (null: always). Null `input` or `shared`: such events
  // are dropped.
  const ScreenInput* input = nullptr;
  bool (*takesInput)() = nullptr;
  const SharedPointerHandlers* shared = nullptr;
};

inline constexpr int32_t ScreenCount = 26;  // screen numbers 0..25
static_assert(ScreenCount == ScreenExitProgram + 1,
              "the screen table has one entry per screen number; the last one ends the program");

using ScreenRoutineTable = std::array<ScreenRoutines, ScreenCount>;

// Makes `table` the one the callbacks dispatch on, with no input waiting. Until a table is
// installed every screen number has no routines.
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

// The elapsed time (ms) at which the mouse or motion event now being handed over to a screen came,
// even when it waited in the queue for a later frame; outside a handed-over event, the elapsed
// time now.
int32_t mouseEventTime();

// How many events the queue holds. When a new one finds it full, the oldest is handed over at once
// to make room.
inline constexpr int32_t InputQueueCapacity = 128;

// Mouse button events wait while `condition` (when set) holds: a text entry is being closed, and
// a click that came meanwhile belongs to what follows it. A waiting button event is handed over
// regardless after ButtonEventMaxWait frames.
void holdButtonEventsWhile(bool (*condition)());
inline constexpr int32_t ButtonEventMaxWait = 3;

// Events waiting to be handed over (tests).
int32_t waitingInputEvents();

// Hand one event to a screen's routines at once, past the queue, as the dispatch does when the
// event's turn comes: to the screen's own routine, or else to the shared handling of its controls.
void screenMouse(const ScreenRoutines& routines, int button, int state, int x, int y);
void screenMotion(const ScreenRoutines& routines, int x, int y);
void screenPassiveMotion(const ScreenRoutines& routines, int x, int y);
