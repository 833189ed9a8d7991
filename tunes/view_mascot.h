#pragma once
// Zorbo on the performance view (ShowZorbo): he walks along at the playback position, his right
// edge 22 pixels right of it, standing on y 90, one picture of a 27-picture loop per analysis
// frame. He sings while the current note sounds and rests through a rest; with RhythmKick he
// winds up, kicks and comes back in the last three frames before each struck note (not before a
// rest or a note tied to the one before).

#include <cstdint>

#include "tunes/view_drawing.h"

enum class MascotPose : int32_t { Sing = 0, Kick1 = 1, Kick2 = 2, Rest = 3 };

// The pose and animation frame (0..26) of the moment.
struct MascotChoice {
  MascotPose pose;
  int32_t frame;
};
MascotChoice mascotChoice();

// The Images6 picture of a pose's frame: sing 0..26, kick 1 27..53, kick 2 54..80, rest 81..107.
int32_t mascotPicture(MascotPose pose, int32_t frame);

void mascotPoseList(MascotPose pose, int32_t frame, ViewDrawList& list);
// The mascot of the moment; nothing while ShowZorbo is clear.
void performanceMascotList(ViewDrawList& list);

void drawPerformanceMascot();
// The four poses at the mascot's place, frame 0..26.
void drawMascotRestPose(int32_t frame);
void drawMascotSingPose(int32_t frame);
void drawMascotKickPose1(int32_t frame);
void drawMascotKickPose2(int32_t frame);
