#pragma once
// The introduction's preparation (state 0): 81 loading steps, step n in the frames whose
// NarrationTick is n, with the frame clock held so that the frames run back to back. Step 0 starts
// the preparation music, 1..64 read the picture sets, 65..79 the narration clips, and 80 stops the
// music, gives ">>" the focus and hands over to state 1.
//
//   0      chapter 1; the narration buffers marked not generated; the tune cursors cleared; the
//          frame grid restarted; the Alert "Please wait - loading animation images"; the music on
//          source 4 (stops 7044, 7045, 7046)
//   1      "Images1", "Images53", "Images54"     2  "Images14", "Images44"
//   3      "Images0" opened                      4  its wide lecture picture
//   17..46 the 30 mascot figures                 47..63 the 17 lecture pictures
//   64     "Images0" closed, "Images50" read
//   65     the 290 narration buffers generated (7047), the clips' paths set
//   66..78 the clips 1..287 in 13 batches (7048)  79 the wave clip 288 (7049)
//   80     the frame grid restarted, the music stopped (7051), the Alert cleared, state 1
//
// The sets that the chapters load once at their first ticks ("Images53", "Images54", "Images50" at
// Welcome tick 3, "Images44" at every chapter's first tick) are all read here, so that no way through
// the chapters ("<<", ">>", Return) can skip them; the chapters' loads then find them loaded.
//
// A step is a sequence of pieces: one piece for each picture read, archive opened or closed and clip
// loaded by steps 1, 2, 64 and 66..79, one piece for every other step. A frame runs the pieces of
// its step while its work stays within PreparationFrameWorkMs (at least one piece); a step that
// needs more stays on its tick for the next frame, so that the window never stands still while a
// long step loads. The pieces run in the order the whole step would run them: the same pictures
// and clips are loaded into the same places however the frames split them. The progress bar grows
// with the pieces done, and the mascot's loop animation turns with the frames.

#include <cstdint>

namespace intro {

inline constexpr int32_t LastLoadingStep = 80;

// The work a preparation frame may do before it leaves the rest of its step to the next frame,
// measured with the effects' work clock. A piece is started only when the time the last one took
// still fits.
inline constexpr uint32_t PreparationFrameWorkMs = 120;

// One frame of the preparation state.
void drawPreparationFrame();

// Runs the next pieces of the loading step n (the table above) as far as the frame's work allows;
// true once the step is complete. Step 0 always starts anew (it begins every entry); another step
// goes on where its last frame left it.
bool continueLoadingStep(int32_t step);

// The whole loading step n in one go.
void runLoadingStep(int32_t step);

// The progress bar after the frame's pieces, as a share done / of: n / 80 when step n is complete,
// else (n - 1 + pieces done / pieces of the step) / 80.
struct LoadingProgress {
  int32_t done;
  int32_t of;
};
LoadingProgress loadingProgress(int32_t step);

}  // namespace intro
