#pragma once
// The introduction's preparation (state 0): 81 loading steps, step n in the frame whose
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

#include <cstdint>

namespace intro {

inline constexpr int32_t LastLoadingStep = 80;

// One frame of the preparation state.
void drawPreparationFrame();

// The loading step n (the table above).
void runLoadingStep(int32_t step);

}  // namespace intro
