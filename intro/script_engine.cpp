/*
 * Plays one frame of a chapter's step table. runScriptFrame finds the row that holds the tick with
 * rowOfTick, then walks that row's steps and filters each one through stepWindow and its blink
 * period. Each step that passes is dispatched in runStep. Drawings become DrawCalls, with their
 * Values evaluated against the window's first tick, and go to drawScene; events write globals
 * directly or call the effects. Nothing is kept between calls, so a frame's outcome depends only
 * on the tick, the table and the current globals.
 */
#include "intro/script_engine.h"

#include <cmath>

#include "grid/pitch_cell_frequency.h"
#include "intro/demo_state.h"
#include "intro/introduction_pictures.h"
#include "intro/introduction_state.h"
#include "intro/scene_lists.h"

namespace intro {

int32_t evaluateValue(const Value& value, int32_t tick, int32_t windowStart) {
  // A nonzero origin pins t to a fixed tick; otherwise t counts from the window's first tick, so
  // in a window starting at 994, tick 1000 gives t = 6.
  const int32_t t = tick - (value.origin != 0 ? value.origin : windowStart);
  switch (value.form) {
    case ValueForm::Constant: return value.base;
    case ValueForm::Linear:
      // For linear(695, -401, 40) at t = 20: 20 / 40 x -401 = -200.5, which lrint rounds to -200
      // in the default rounding mode, giving 495.
      return value.base + static_cast<int32_t>(std::lrint(static_cast<double>(t) / value.over * value.amount));
    case ValueForm::Stepped:
      // Integer division truncates: stepped(10, 5, 4) at t = 9 gives 10 + 2 x 5 = 20.
      if (value.per == 1) return value.base + (t / value.over) * value.amount;
      // With per = 3, amount 2 and period 1, t = 4 adds round(8 / 3) = 3 to base.
      return value.base +
             static_cast<int32_t>(std::lrint(static_cast<double>(t / value.over) * value.amount / value.per));
    // The tick form ignores both the window and the origin.
    case ValueForm::Tick: return tick + value.base;
  }
  // Reached only for a form outside the four enumerators.
  return value.base;
}

// Scans in table order and returns the first row marker whose inclusive range holds the tick, so
// where rows overlap the earlier one wins.
const ScriptStep* rowOfTick(std::span<const ScriptStep> steps, int32_t tick) {
  for (const ScriptStep& step : steps) {
    if (step.kind == StepKind::Row && step.first <= tick && tick <= step.last) return &step;
  }
  return nullptr;
}

StepWindow stepWindow(const ScriptStep& step, const ScriptStep& row) {
  // An explicit first bound wins. Drawings and everyTick events span the whole row, and every
  // other event collapses to the row's first tick.
  if (step.first != RowWindow) return {step.first, step.last};
  if (step.kind == StepKind::Draw || step.last == WholeRowMark) return {row.first, row.last};
  return {row.first, row.first};
}

namespace {

// The length of a demonstration tone; the voice sequence stops it after 40 frames.
constexpr int32_t DemonstrationToneMs = 2000;

// Stops the narration source and starts the clip on it.
void startNarration(int32_t clip, IntroEffects& effects) {
  effects.stopSource(NarrationSource);
  effects.playClip(NarrationSource, clip);
}

DrawCall evaluateDrawing(const ScriptStep& step, int32_t tick, int32_t windowStart) {
  DrawCall call;
  call.kind = step.draw;
  // Every value slot is evaluated, used or not; null texts become empty strings.
  for (size_t i = 0; i < call.values.size(); ++i) call.values[i] = evaluateValue(step.values[i], tick, windowStart);
  for (size_t i = 0; i < call.texts.size(); ++i) call.texts[i] = step.texts[i] != nullptr ? step.texts[i] : "";
  return call;
}

// Runs one step; true when it asks for the chapter change.
bool runStep(const ScriptStep& step, int32_t tick, int32_t windowStart, IntroEffects& effects) {
  switch (step.kind) {
    case StepKind::Row: break;
    case StepKind::Draw: drawScene(evaluateDrawing(step, tick, windowStart), effects); break;
    case StepKind::StartClip: startNarration(step.number, effects); break;
    case StepKind::StartClipOnly: effects.playClip(NarrationSource, step.number); break;
    case StepKind::StopNarration: effects.stopSource(NarrationSource); break;
    case StepKind::StopSource: effects.stopSource(step.number); break;
    case StepKind::LoadPictures:
      // A set read inside a chapter holds up its frame: the frame grid starts again after it, so
      // that the following frames do not race to catch up with the narration.
      if (loadIntroPictures(step.pictureSet)) effects.restartFrameGrid();
      break;
    case StepKind::SetStepCounter: setStepCounter(step.number); break;
    case StepKind::RestartFrameGrid: effects.restartFrameGrid(); break;
    case StepKind::SetUpChordVoices: effects.setUpChordVoices(step.number); break;
    case StepKind::SetInt: *step.intTarget = step.number; break;
    case StepKind::AddInt: *step.intTarget += step.number; break;
    case StepKind::SetByte: *step.byteTarget = static_cast<uint8_t>(step.number); break;
    case StepKind::SetBool: *step.boolTarget = step.number != 0; break;
    case StepKind::SetWidgetState: effects.setWidgetState(*step.widget, step.number); break;
    case StepKind::SetWidgetFlag: effects.setWidgetFlag(*step.widget, step.number); break;
    case StepKind::SetWidgetCaption: effects.setWidgetCaption(*step.widget, step.texts[0]); break;
    case StepKind::CellTone: {
      // A global is read when the step runs, so the tone follows whatever an earlier step of this
      // frame wrote there; the frequency is also left in DemoToneFrequency.
      const int32_t cell = step.intTarget != nullptr ? *step.intTarget : step.number;
      DemoToneFrequency = pitchCellFrequency(introductionGridOwner(), cell);
      effects.playDemoSound({DemoEventKind::PlayTone, DemonstrationToneMs, DemoToneFrequency, true});
      break;
    }
    case StepKind::StopAllVoices: effects.playDemoSound({DemoEventKind::StopAllVoices, 0, 0.0, false}); break;
    case StepKind::Custom: step.routine(tick, effects); break;
    // This step only reports the request; the rest of the row's steps still run in this frame.
    case StepKind::EndChapter: return true;
  }
  return false;
}

}  // namespace

bool runScriptFrame(std::span<const ScriptStep> steps, int32_t tick, IntroEffects& effects) {
  const ScriptStep* row = rowOfTick(steps, tick);
  // A tick outside every row runs nothing and asks for no change.
  if (row == nullptr) return false;
  bool changeAsked = false;
  // A narrated row starts its clip before its other steps.
  if (row->number != 0 && tick == row->first) startNarration(row->number, effects);
  // A row's steps are those between its marker and the next marker or the end of the table.
  for (const ScriptStep* step = row + 1; step != steps.data() + steps.size() && step->kind != StepKind::Row; ++step) {
    const StepWindow window = stepWindow(*step, *row);
    if (tick < window.first || tick > window.last) continue;
    // Periods are counted from the window's first tick, and the odd ones are skipped. With period
    // 5 and a window starting at 100, tick 107 falls in period 1 and is skipped, while tick 112
    // falls in period 2 and runs.
    if (step->blinkPeriod > 0 && ((tick - window.first) / step->blinkPeriod) % 2 != 0) continue;
    // runStep stands first in the OR, so it still runs after an earlier step has asked for the
    // change.
    changeAsked = runStep(*step, tick, window.first, effects) || changeAsked;
  }
  return changeAsked;
}

}  // namespace intro
