#pragma once
// The script engine: plays one frame of a chapter script (intro/script_steps.h) at a tick. It finds
// the row that holds the tick, runs that row's steps whose windows hold the tick in table order
// (events and writes directly or through the effects, drawings as DrawCalls through the effects)
// and reports whether the chapter asked for its change, which the caller makes as the frame's last
// action.

#include <cstdint>
#include <span>

#include "intro/introduction_effects.h"
#include "intro/script_steps.h"

namespace intro {

// The value of a drawing's number at a tick, for a step whose window starts at windowStart.
int32_t evaluateValue(const Value& value, int32_t tick, int32_t windowStart);

// The row marker of the row that holds the tick, or null when no row does.
const ScriptStep* rowOfTick(std::span<const ScriptStep> steps, int32_t tick);

// The first and last tick at which a step of a row runs.
struct StepWindow {
  int32_t first;
  int32_t last;
};
StepWindow stepWindow(const ScriptStep& step, const ScriptStep& row);

// Runs the frame's steps at the tick; returns true when a step asked for the chapter change.
bool runScriptFrame(std::span<const ScriptStep> steps, int32_t tick, IntroEffects& effects);

}  // namespace intro
