#include "frame/screen_dispatch.h"

#include <GL/gl.h>

#include "frame/globals.h"
#include "frame/trace.h"

bool DrawInProgress = false;

namespace {

constexpr ScreenRoutines NoRoutines {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

const ScreenRoutineTable* InstalledTable = nullptr;

}  // namespace

void installScreenTable(const ScreenRoutineTable& table) { InstalledTable = &table; }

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
}

void handleKeyboard(unsigned char key, int x, int y) {
  if (auto routine = screenRoutines(CurrentScreen).key) routine(key, x, y);
}

void handleSpecialKey(int key, int x, int y) {
  if (auto routine = screenRoutines(CurrentScreen).specialKey) routine(key, x, y);
}

void handleMouse(int button, int state, int x, int y) {
  if (auto routine = screenRoutines(CurrentScreen).mouse) routine(button, state, x, y);
}

void handleMotion(int x, int y) {
  if (auto routine = screenRoutines(CurrentScreen).motion) routine(x, y);
}

void handlePassiveMotion(int x, int y) {
  if (auto routine = screenRoutines(CurrentScreen).passiveMotion) routine(x, y);
}

void handleEntry(int) {}
