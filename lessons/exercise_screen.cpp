/*
 * Builds the Pause and Stop buttons and loads the note pictures at set-up, runs the tune engine's
 * playback reset or release from the draw routine by phase, and turns key presses into alerts or
 * the Stop action. Set-up leaves the phase at 0. Drawing reads EarlyWake, ReplaySync and
 * ScreenFlag to decide whether a frame does anything. Keys count only in phases 3 to 5 while no
 * text is being edited.
 */
#include "lessons/exercise_screen.h"

#include <AL/al.h>
#include <algorithm>

#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/sound/sound_layer.h"
#include "frame/toolkit/picture_archive.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "music/tune_engine_state.h"
#include "pitch/recording_buffer.h"

int32_t ExercisePhase = 0;
int32_t ExercisePendingAction = 0;
int32_t ExerciseReleasedAction = 0;
Widget ExercisePauseButton;
Widget ExerciseStopButton;

namespace {

constexpr int32_t ActionPause = 12;
constexpr int32_t ActionStop = 14;
constexpr int32_t StopUnknownPhase = 8015;
constexpr int32_t ResetSamples = 4096;
// Of the sample buffers all but the last (silence) are released.
constexpr int32_t ReleasedSampleBuffers = 279;

// The screen's own sources and buffers, used by its release phase only; nothing creates them, so
// they stay 0 and are left alone.
std::array<ALuint, 2> OwnSources {};
std::array<ALuint, 2> OwnBuffers {};
// Cleared by the reset; the skip rule of early-woken frames reads it.
bool ScreenFlag = false;

// Stop is tried before Pause.
const ScreenControl ExerciseControls[] {
    {&ExerciseStopButton, {.leftRelease = ActionStop}, "Release Button to quit exercise", "Click to finish exercise"},
    {&ExercisePauseButton,
     {.leftRelease = ActionPause},
     "Release Button to continue exercise",
     "Click to continue exercise"},
};
}  // namespace

const ScreenInput ExerciseInput {&ExercisePendingAction, &ExerciseReleasedAction, ExerciseControls};

namespace {

void resetPlayback() {
  resetTuneCursors();
  ReplaySync = false;
  RecordedFrames = -1;
  // RecordingBuffer must hold at least ResetSamples samples; only that leading stretch is zeroed.
  std::fill_n(RecordingBuffer.begin(), ResetSamples, int16_t {0});
  ScreenFlag = false;
}

void releasePlayback() {
  // Sources 2..7 are stopped one by one before all SoundSourceCount sources are deleted; sources 0
  // and 1 are not stopped here.
  for (int32_t s = 2; s <= 7; ++s) stopSource(SoundSources[static_cast<size_t>(s)]);
  alDeleteSources(SoundSourceCount, SoundSources.data());
  alDeleteBuffers(ReleasedSampleBuffers, SoundBuffers.data());
  for (ALuint source : OwnSources) {
    if (source != 0) stopSource(source);
  }
  if (OwnSources[0] != 0) alDeleteSources(1, OwnSources.data());
  for (ALuint& buffer : OwnBuffers) {
    if (buffer != 0) alDeleteBuffers(1, &buffer);
  }
}

}  // namespace

void setUpExerciseScreen() {
  ExercisePhase = 0;
  createWidget(0, ExercisePauseButton, PushButton, 700, 785, 40, 60, WidgetIdle, 1, "Pause", nullptr);
  createWidget(0, ExerciseStopButton, PushButton, 640, 689, 40, 60, WidgetIdle, 1, "Stop", &ExercisePauseButton);
  LessonScreenFont = 2;
  // The loader is called with step 0, 1, 2, ... until it reports true, so all loading finishes
  // inside the set-up call.
  for (int32_t step = 0; !loadNotePicturesStep(step); ++step) {
  }
}

void drawExerciseScreen() {
  // An early-woken frame is skipped unless replay sync is on, or the phase is 4 with ScreenFlag
  // clear. For example, EarlyWake set, ReplaySync off and phase 1 skips the reset until a regular
  // frame.
  if (EarlyWake && !ReplaySync && !(ExercisePhase == 4 && !ScreenFlag)) return;
  switch (ExercisePhase) {
    case 0:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6: break;
    case 1: resetPlayback(); break;
    case 9: releasePlayback(); break;
    default: stopProgram(0, StopUnknownPhase);
  }
}

void handleExerciseKey(unsigned char key, int, int) {
  if (!screenTakesKey(ExerciseInput, key)) return;
  // Phases 0..2 and 6, and any open text edit, ignore keys after the shared key handling has run.
  if (ExercisePhase < 3 || ExercisePhase > 5 || EditingActive) return;
  AlertFollowUp = 0;
  if (key != KeyReturn) {
    setAlert("Click \"Quit\" or hit <Return>", "to end exercise", "");
  } else if (ExerciseStopButton.Focus) {
    ExercisePendingAction = ActionStop;
  } else {
    setAlert("Click \"Quit\"", "to end exercise", "");
  }
}

void handleExerciseSpecialKey(int, int, int) { screenTakesSpecialKey(); }

// Phase 9, the release phase, takes no pointer input.
bool exerciseTakesInput() { return ExercisePhase >= 0 && ExercisePhase <= 6; }
