#pragma once
// The scenes that are computed as drawing lists (the kinds of isListScene in intro/script_steps.h):
// the mascot, the speech bubbles and text boxes, the demonstration panels and the grid painters on
// the demonstration's grid. Building a scene runs its logic once (the demonstration test screen
// updates the demonstration's values and asks for sounds and clock jumps); drawScene then hands the
// events and the list to the introduction's effects, so the recording effects see every tone and
// the arguments of every drawing.

#include "grid/grid_draw_list.h"
#include "intro/demo_events.h"
#include "intro/introduction_effects.h"

namespace intro {

// The list and the events of a list scene at the frame's elapsed time (ms). Another kind gives an
// empty list.
void buildSceneList(const DrawCall& call, int32_t elapsedMs, GridDrawList& list, DemoEvents& events);

// Carries out a scene's events: the tones through the effects, source stops and the frame grid
// through the effects, the script clock (setStepCounter) and the chapter restart (changeIntroChapter)
// directly.
void performDemoEvents(const DemoEvents& events, IntroEffects& effects);

// One drawing step: a list scene is built, its events performed and its list drawn through the
// effects; any other kind goes to the effects as it is.
void drawScene(const DrawCall& call, IntroEffects& effects);

// The same for a call made outside a script (the public draw routines of the scenes), through the
// effects in use.
void drawListScene(DrawKind kind, const std::array<int32_t, DrawValueCount>& values = {},
                   const std::array<std::string_view, 3>& texts = {});

}  // namespace intro
