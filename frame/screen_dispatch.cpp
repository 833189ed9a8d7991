#include "frame/screen_dispatch.h"

#include <GL/gl.h>

#include "frame/globals.h"
#include "frame/trace.h"
#include "platform/clock.h"

bool DrawInProgress = false;

namespace {

constexpr ScreenRoutines NoRoutines {};

const ScreenRoutineTable* InstalledTable = nullptr;

enum class InputKind : uint8_t { Key, SpecialKey, Button, Motion, PassiveMotion };

// One window event as it came: a key (code), a special key (code), a mouse button event (button,
// state), or a move; the pointer position; the elapsed time when it came.
struct InputEvent {
  InputKind kind = InputKind::Key;
  int code = 0;
  int state = 0;
  int x = 0;
  int y = 0;
  int32_t time = 0;
};

// The events waiting for a later frame, oldest first, in a ring.
std::array<InputEvent, InputQueueCapacity> Waiting {};
int32_t WaitingFirst = 0;
int32_t WaitingCount = 0;

bool ButtonEventThisFrame = false;  // a button event has reached the screen since the last frame
int32_t ButtonWaitFrames = 0;       // frames the first waiting button event has been held back
bool (*ButtonEventsHeld)() = nullptr;

// The time of the event being handed over, while one is.
bool HandingOver = false;
int32_t HandedOverTime = 0;

bool buttonEventsHeld() { return ButtonEventsHeld && ButtonEventsHeld(); }

InputEvent& waitingAt(int32_t index) {
  return Waiting[static_cast<size_t>((WaitingFirst + index) % InputQueueCapacity)];
}

InputEvent takeOldest() {
  const InputEvent oldest = waitingAt(0);
  WaitingFirst = (WaitingFirst + 1) % InputQueueCapacity;
  --WaitingCount;
  return oldest;
}

// Gives one event to the current screen's routine for it.
void handOver(const InputEvent& event) {
  const ScreenRoutines& routines = screenRoutines(CurrentScreen);
  const bool wasHandingOver = HandingOver;
  const int32_t earlierTime = HandedOverTime;
  HandingOver = true;
  HandedOverTime = event.time;
  switch (event.kind) {
    case InputKind::Key:
      if (routines.key) routines.key(static_cast<unsigned char>(event.code), event.x, event.y);
      break;
    case InputKind::SpecialKey:
      if (routines.specialKey) routines.specialKey(event.code, event.x, event.y);
      break;
    case InputKind::Button:
      ButtonEventThisFrame = true;
      screenMouse(routines, event.code, event.state, event.x, event.y);
      break;
    case InputKind::Motion: screenMotion(routines, event.x, event.y); break;
    case InputKind::PassiveMotion: screenPassiveMotion(routines, event.x, event.y); break;
  }
  HandingOver = wasHandingOver;
  HandedOverTime = earlierTime;
}

// Puts an event at the end of the queue; a move right behind a move of the same kind replaces it.
// A full queue first hands over its oldest event.
void enqueue(const InputEvent& event) {
  const bool isMove = event.kind == InputKind::Motion || event.kind == InputKind::PassiveMotion;
  if (isMove && WaitingCount > 0) {
    InputEvent& last = waitingAt(WaitingCount - 1);
    if (last.kind == event.kind) {
      last = event;
      return;
    }
  }
  if (WaitingCount == InputQueueCapacity) handOver(takeOldest());
  waitingAt(WaitingCount) = event;
  ++WaitingCount;
}

bool isPointer(InputKind kind) {
  return kind == InputKind::Button || kind == InputKind::Motion || kind == InputKind::PassiveMotion;
}

// After a frame: the waiting events in order, up to one button event; the pointer events behind it
// and whatever follows them wait for the next frame. A button event held back (a text entry is
// being closed) waits for the next frame, at most ButtonEventMaxWait frames.
void handOverWaitingInput() {
  ButtonEventThisFrame = false;
  while (WaitingCount > 0) {
    const InputKind kind = waitingAt(0).kind;
    if (isPointer(kind) && ButtonEventThisFrame) return;
    if (kind == InputKind::Button) {
      if (buttonEventsHeld() && ButtonWaitFrames < ButtonEventMaxWait) {
        ++ButtonWaitFrames;
        return;
      }
      ButtonWaitFrames = 0;
    }
    handOver(takeOldest());
  }
}

// Whether an event of this kind that comes now may reach the screen at once: nothing may overtake
// a waiting event; keys pass otherwise; the pointer waits behind a button event of this frame; a
// button event also waits while button events are held back.
bool passesAtOnce(InputKind kind) {
  if (WaitingCount > 0) return false;
  if (kind == InputKind::Key || kind == InputKind::SpecialKey) return true;
  if (ButtonEventThisFrame) return false;
  return kind != InputKind::Button || !buttonEventsHeld();
}

void take(InputKind kind, int code, int state, int x, int y) {
  const InputEvent event {kind, code, state, x, y, platform::elapsedMs()};
  if (passesAtOnce(kind)) {
    handOver(event);
  } else {
    enqueue(event);
  }
}

void clearWaitingInput() {
  WaitingFirst = 0;
  WaitingCount = 0;
  ButtonEventThisFrame = false;
  ButtonWaitFrames = 0;
}

// Whether a screen without its own routine for a pointer event hands it to the shared handling.
bool sharedHandlingTakes(const ScreenRoutines& routines) {
  return routines.input && routines.shared && (!routines.takesInput || routines.takesInput());
}

}  // namespace

void screenMouse(const ScreenRoutines& routines, int button, int state, int x, int y) {
  if (routines.mouse) {
    routines.mouse(button, state, x, y);
  } else if (sharedHandlingTakes(routines) && routines.shared->mouse) {
    routines.shared->mouse(*routines.input, button, state, x, y);
  }
}

void screenMotion(const ScreenRoutines& routines, int x, int y) {
  if (routines.motion) {
    routines.motion(x, y);
  } else if (sharedHandlingTakes(routines) && routines.shared->motion) {
    routines.shared->motion(*routines.input, x, y);
  }
}

void screenPassiveMotion(const ScreenRoutines& routines, int x, int y) {
  if (routines.passiveMotion) {
    routines.passiveMotion(x, y);
  } else if (sharedHandlingTakes(routines) && routines.shared->passiveMotion) {
    routines.shared->passiveMotion(*routines.input, x, y);
  }
}

void installScreenTable(const ScreenRoutineTable& table) {
  InstalledTable = &table;
  clearWaitingInput();
}

const ScreenRoutines& screenRoutines(int32_t screen) {
  if (!InstalledTable || screen < 0 || screen >= ScreenCount) return NoRoutines;
  return (*InstalledTable)[static_cast<size_t>(screen)];
}

void prepareScreenEntry(int32_t screen) {
  if (auto routine = screenRoutines(screen).enter) routine();
}

void displayCurrentScreen() {
  if (DrawInProgress) return;
  DrawInProgress = true;
  glClear(GL_DEPTH_BUFFER_BIT);
  traceScreenState();
  traceFrameBegins();
  const ScreenRoutines& routines = screenRoutines(CurrentScreen);
  if (routines.draw) routines.draw();
  traceScreenState();
  DrawInProgress = false;
  handOverWaitingInput();
}

void handleKeyboard(unsigned char key, int x, int y) { take(InputKind::Key, key, 0, x, y); }

void handleSpecialKey(int key, int x, int y) { take(InputKind::SpecialKey, key, 0, x, y); }

void handleMouse(int button, int state, int x, int y) { take(InputKind::Button, button, state, x, y); }

void handleMotion(int x, int y) { take(InputKind::Motion, 0, 0, x, y); }

void handlePassiveMotion(int x, int y) { take(InputKind::PassiveMotion, 0, 0, x, y); }

void handleEntry(int) {}

int32_t mouseEventTime() { return HandingOver ? HandedOverTime : platform::elapsedMs(); }

void holdButtonEventsWhile(bool (*condition)()) { ButtonEventsHeld = condition; }

int32_t waitingInputEvents() { return WaitingCount; }
