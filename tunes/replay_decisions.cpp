/*
 * Makes the replay screen's decisions without a window or sound: state names, count-off lengths
 * converted from beat durations to analysis frames, and the mapping between the analyze cursor's
 * knob and a frame. It also decides what each control action does while playing or frozen. None of
 * these routines keeps state; each result depends only on its arguments and FrameDurationMs.
 */
#include "tunes/replay_decisions.h"

#include <array>
#include <cmath>

#include "tunes/frame_tables.h"

namespace {

int32_t rounded(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// The empty entries stand for states 5, 10 and 11.
constexpr std::array<std::string_view, 13> StateNames {"preparation",
                                                       "prepareBarCountOff",
                                                       "BarCountOff",
                                                       "animation1",
                                                       "ExercisePart1",
                                                       "",
                                                       "waitReplayInitialisation",
                                                       "Replay",
                                                       "Freeze",
                                                       "ResumeReplay",
                                                       "",
                                                       "",
                                                       "finish"};

}  // namespace

std::string_view replayStateName(int32_t state) {
  if (state < 0 || state >= static_cast<int32_t>(StateNames.size())) return {};
  return StateNames[static_cast<size_t>(state)];
}

int32_t barCountOffFrames(double beatDurationMs, int32_t pickup64, int32_t meterNumerator, int32_t meterDenominator) {
  // For example, with a 500 ms beat and a 16/64 pick-up: 500 / 16 x 16 = 500 ms, which is 10.77
  // frames; that rounds to 11, less one gives 10.
  if (pickup64 != 0) return rounded(beatDurationMs / 16.0 * pickup64 / FrameDurationMs) - 1;
  const double denominator = meterDenominator > 0 ? meterDenominator : 4;
  // This simplifies to beat x 4 x numerator / denominator, with a denominator of 0 or less taken
  // as 4. For example, 4/4 at a 500 ms beat is 2000 ms, 43.07 frames, which rounds to 43; less one
  // gives 42.
  return rounded(beatDurationMs / 16.0 * 4.0 / denominator * meterNumerator * 16.0 / FrameDurationMs) - 1;
}

// For example, a 500 ms beat gives 2000 / 46.4399, which rounds to 43; less three gives 40.
int32_t initialCountOffFrames(double beatDurationMs) { return rounded(4.0 * beatDurationMs / FrameDurationMs) - 3; }

int32_t analyzeCursorFrame(int32_t knob, int32_t frameCount) {
  // The pointer hits the slider strictly inside its edges: the knobs next to them stand for the
  // recording's first and last frame, so that both stay within reach on a long recording.
  if (knob <= 1) return 0;
  if (knob >= AnalyzeCursorWidth - 1) return frameCount;
  // For example, knob 225 of a 1000-frame recording is frame 500.
  return rounded(static_cast<double>(knob) / AnalyzeCursorWidth * frameCount);
}

int32_t analyzeCursorKnob(int32_t frame, int32_t frameCount) {
  if (frameCount <= 0) return 0;
  // The inverse mapping: frame 500 of 1000 gives knob 225.
  return rounded(static_cast<double>(frame) / frameCount * AnalyzeCursorWidth);
}

ReplayActionDecision decideReplayAction(int32_t state, int32_t action, bool pauseShown, int32_t recordedFrames) {
  switch (action) {
    case ReplayQuitAction: return {ReplayStep::Quit};
    case ReplayPauseAction:
    case ReplayCursorPressAction:
    case ReplayCursorReleaseAction: {
      // Pause and the cursor are dropped in the count-off and before any frame is scored.
      if (state == 2 || recordedFrames < 0) return {ReplayStep::Ignore};
      if (!pauseShown) {
        // Each of the three actions has its own stop number.
        const int32_t stop = action == ReplayPauseAction ? 9255 : action == ReplayCursorPressAction ? 9256 : 9257;
        return {ReplayStep::Stop, stop};
      }
      // Pause is done here; a cursor action stays pending so that it runs after the freeze.
      return {action == ReplayPauseAction ? ReplayStep::Freeze : ReplayStep::FreezeAndKeep};
    }
    default: return {ReplayStep::Other};
  }
}

ReplayActionDecision decideFreezeAction(int32_t action, bool pauseShown) {
  switch (action) {
    case ReplayQuitAction: return {ReplayStep::Quit};
    case ReplayPauseAction:
      // In Freeze, a Pause button that reads "Pause" is a fatal stop; otherwise Pause resumes.
      return pauseShown ? ReplayActionDecision {ReplayStep::Stop, 9258} : ReplayActionDecision {ReplayStep::Resume};
    case ReplayCursorPressAction: return {ReplayStep::SelectCursor};
    case ReplayCursorReleaseAction:
      return pauseShown ? ReplayActionDecision {ReplayStep::Stop, 9260} : ReplayActionDecision {ReplayStep::MoveCursor};
    default: return {ReplayStep::Other};
  }
}

// Unsigned subtraction keeps this right across a tick wrap. For example, now 100 and last shown
// 4294967200 give 196, under the 250 ms interval.
bool jumpShowsFrame(uint32_t nowMs, uint32_t lastShownMs) { return nowMs - lastShownMs >= JumpShowIntervalMs; }
