/*
 * Chooses and draws Zorbo's pose on the performance view. mascotChoice takes the animation frame
 * from RecordedFrames and the pose from how close AudioClock is to the next melody note's start.
 * mascotPicture maps the pose and frame to an Images6 slot, and mascotPoseList places it at the
 * playback x. The draw routines compute this into the shared list and draw it.
 */
#include "tunes/view_mascot.h"

#include "frame/globals.h"
#include "lessons/exercise_preparation.h"
#include "lessons/lesson_settings.h"
#include "lessons/note_conversion.h"
#include "music/tune_engine_state.h"
#include "tunes/view_note_times.h"

namespace {

constexpr int32_t LoopPictures = 27;
constexpr double FrameMilliseconds = 46.4399;
constexpr double KickWindowMs = 185.7596;  // four frames

// The note whose x the mascot follows: the one the melody cursor passed last.
int32_t currentMelodyNote() { return NextMelodyNote > 0 ? NextMelodyNote - 1 : 0; }

bool struckNote(const ExerciseNote& note) { return (note.TieMark == 0 || note.TieMark == 1) && note.Letter != 'r'; }

void drawPose(MascotPose pose, int32_t frame) {
  drawComputedList([pose, frame](ViewDrawList& list) { mascotPoseList(pose, frame, list); });
}

}  // namespace

MascotChoice mascotChoice() {
  // The loop advances one picture per recorded frame; a negative count is held at 0.
  int32_t frame = RecordedFrames % LoopPictures;
  if (frame < 0) frame = 0;
  const ExerciseNote& next = viewNote(NextMelodyNote);
  // The note's start is moved onto the audio clock by TuneTimeOrigin, so both sides of the
  // comparison are on one time base.
  const int64_t due = static_cast<int64_t>(next.StartTimeMs) + TuneTimeOrigin;
  const auto kickFrom = static_cast<int64_t>(static_cast<double>(due) - KickWindowMs);
  if (AudioClock > kickFrom && struckNote(next) && RhythmKick != 0) {
    // For example, 100 ms to go gives 2 frames, step 1, Kick2; 30 ms gives 0 frames, step 3, Sing.
    // Steps 0 and 2 and any above 3 give Kick1.
    const auto framesToGo = static_cast<int64_t>(static_cast<double>(due - AudioClock) / FrameMilliseconds);
    int64_t step = 3 - framesToGo;
    if (step < 0) step = 0;
    switch (step) {
      case 1: return {MascotPose::Kick2, frame};
      case 3: return {MascotPose::Sing, frame};
      default: return {MascotPose::Kick1, frame};
    }
  }
  // Outside the kick window the pose follows the note the cursor passed last.
  return {viewNote(currentMelodyNote()).Letter == 'r' ? MascotPose::Rest : MascotPose::Sing, frame};
}

int32_t mascotPicture(MascotPose pose, int32_t frame) {
  // Frames outside 0..26 give -1, which addFigurePicture leaves undrawn.
  if (frame < 0 || frame >= LoopPictures) return -1;
  switch (pose) {
    case MascotPose::Sing: return frame;
    case MascotPose::Kick1: return 27 + frame;
    case MascotPose::Kick2: return 54 + frame;
    case MascotPose::Rest: return 81 + frame;
  }
  return -1;
}

void mascotPoseList(MascotPose pose, int32_t frame, ViewDrawList& list) {
  const ExerciseNote& current = viewNote(currentMelodyNote());
  // Same x mapping as the rest of the view: the bar space before the current note plus the audio
  // time, less ViewLeftTime, times TimeScale.
  const double offset =
      (static_cast<double>(current.BarSpaceTotal) + AudioClock - ViewLeftTime) * static_cast<double>(TimeScale);
  addFigurePicture(list, mascotPicture(pose, frame), NotesStartX - 168 + roundedPixel(offset), 90, 190, 210, -6.0f);
}

void performanceMascotList(ViewDrawList& list) {
  if (ShowZorbo == 0) return;
  const MascotChoice choice = mascotChoice();
  mascotPoseList(choice.pose, choice.frame, list);
}

void drawPerformanceMascot() { drawComputedList(performanceMascotList); }

void drawMascotRestPose(int32_t frame) { drawPose(MascotPose::Rest, frame); }
void drawMascotSingPose(int32_t frame) { drawPose(MascotPose::Sing, frame); }
void drawMascotKickPose1(int32_t frame) { drawPose(MascotPose::Kick1, frame); }
void drawMascotKickPose2(int32_t frame) { drawPose(MascotPose::Kick2, frame); }
