#pragma once
// The count-off animation: while the replay counts a bar in, Zorbo conducts left of the staff
// (x NotesStartX - 190 .. NotesStartX, y 90..300), 24 animation frames per beat, and the count
// stands over him. The replay draws the plain view first and this over it.

#include <cstdint>

#include "tunes/view_drawing.h"

// The animation frame 0..23 at `elapsedMs` since the count-off began: the time into the current
// beat, rounded to the millisecond, in 24ths of a beat (0 while the beat has no length).
int32_t countOffFrameAt(double elapsedMs);

// The conductor picture of animation frame 0..23: 162 + min(n, 23 - n), forth and back within
// the beat; -1 for any other frame.
int32_t countOffPicture(int32_t frame);

void countOffFrameList(int32_t frame, ViewDrawList& list);

// The drawing routine: the picture of the frame (nothing for a frame outside 0..23) and
// CountOffBeat in the large font at (NotesStartX - 95, 280).
void drawCountOffFrame(int32_t frame);
