#pragma once
// Mouse and motion events for one screen of the program's screen table, handed over at once as
// the dispatch hands them when their turn comes (to the screen's own routine or to the shared
// handling of its controls), without the queue and whatever screen is current.

#include <cstdint>

#include "app/screen_table.h"
#include "frame/screen_dispatch.h"

template <int32_t Screen>
void tableMouse(int button, int state, int x, int y) {
  screenMouse(ScreenTable[Screen], button, state, x, y);
}

template <int32_t Screen>
void tableMotion(int x, int y) {
  screenMotion(ScreenTable[Screen], x, y);
}

template <int32_t Screen>
void tablePassiveMotion(int x, int y) {
  screenPassiveMotion(ScreenTable[Screen], x, y);
}
