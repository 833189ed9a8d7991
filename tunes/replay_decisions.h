#pragma once
// The decisions of the replay screen that need no window and no sound: the names of its states,
// how long the count-off lasts in analysis frames, where the analyze cursor's knob stands for a
// frame, what a pending action does in each state, and how often the cursor's jump shows a frame.

#include <cstdint>
#include <string_view>

// The states of replayprogress.
inline constexpr int32_t ReplayPreparation = 0;
inline constexpr int32_t ReplayPrepareBarCountOff = 1;
inline constexpr int32_t ReplayBarCountOff = 2;
inline constexpr int32_t ReplayWaitInitialisation = 6;
inline constexpr int32_t ReplayPlaying = 7;
inline constexpr int32_t ReplayFreeze = 8;
inline constexpr int32_t ReplayResume = 9;
inline constexpr int32_t ReplayFinish = 12;

// The name of a state ("preparation", ... "finish"; 3 and 4 are named but never entered); empty
// for a value outside the table.
std::string_view replayStateName(int32_t state);

// The count-off's last frame before the playback: one bar, or the pick-up when the tune has one
// (`pickup64` 64ths missing from the first bar), in frames of 46.4399 ms, less one.
int32_t barCountOffFrames(double beatDurationMs, int32_t pickup64, int32_t meterNumerator, int32_t meterDenominator);

// The count-off length set while the replay is initialised, before the bar is known: four beats
// in frames, less three.
int32_t initialCountOffFrames(double beatDurationMs);

// The analyze cursor: a slider of 450 pixels over the recording's frames 0..frameCount; knob k
// stands for frame round(k / 450 x frameCount), and the knobs 1 and 449 next to its edges (the
// pointer's first and last positions inside it) for the first and the last frame.
inline constexpr int32_t AnalyzeCursorWidth = 450;
int32_t analyzeCursorFrame(int32_t knob, int32_t frameCount);
// The knob of a frame; 0 for a recording without frames.
int32_t analyzeCursorKnob(int32_t frame, int32_t frameCount);

// The action codes of the screen's controls.
inline constexpr int32_t ReplayQuitAction = 15;
inline constexpr int32_t ReplayPauseAction = 20;
inline constexpr int32_t ReplayCursorPressAction = 24;
inline constexpr int32_t ReplayCursorReleaseAction = 25;

enum class ReplayStep {
  Other,          // not one of the screen's own codes: the shared routine handles it
  Ignore,         // the action is dropped
  Quit,           // back to the options screen
  Freeze,         // pause: the freeze values are taken, the action is done
  FreezeAndKeep,  // pause for the cursor: the freeze values are taken, the action stays pending
  Resume,         // Freeze to ResumeReplay
  SelectCursor,   // the cursor is held: drawn at the re-scored frame
  MoveCursor,     // the cursor was released: the jump runs
  Stop,           // a state that must not happen: fatal stop `stopNumber`
};

struct ReplayActionDecision {
  ReplayStep step = ReplayStep::Other;
  int32_t stopNumber = 0;
};

// A pending action in the count-off (state 2), the playback (7) or ResumeReplay (9). Pause and the
// cursor are ignored during the count-off and before the playback's first frame has been scored
// (recordedFrames below 0), when there is no frame to pause at.
ReplayActionDecision decideReplayAction(int32_t state, int32_t action, bool pauseShown, int32_t recordedFrames);

// A pending action in Freeze (state 8); `pauseShown`: the Pause button reads "Pause".
ReplayActionDecision decideFreezeAction(int32_t action, bool pauseShown);

// The cursor's jump shows a re-scored frame only this often, so that a jump over a long
// recording is not held up by the screen's refresh.
inline constexpr uint32_t JumpShowIntervalMs = 250;
bool jumpShowsFrame(uint32_t nowMs, uint32_t lastShownMs);
