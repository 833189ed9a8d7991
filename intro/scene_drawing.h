#pragma once
// The real drawing of the introduction's DrawCalls (intro/introduction_effects.h): the screen's own
// parts (navigation panel and buttons, separator line, status bar, the preparation's panel and
// progress bar) and the scene parts of the chapter scripts. A new DrawKind gets its case here.

#include "intro/introduction_effects.h"

namespace intro {

void drawSceneCall(const DrawCall& call);

// Picture 1 of "Images54" with its lower left corner at (x, y), 512 x 512, depth -8.
void drawImages54Picture(int32_t x, int32_t y);
// Picture 2 (kind 1) or 3 (kind 2) of "Images54" at (x, y), depth -6.
void drawImages54Choice(int32_t x, int32_t y, int32_t kind);

}  // namespace intro
