#pragma once
// The beat curve of the performance view: a zigzag over the staff (y 650..680) that follows the
// counting of the beat events the accompaniment has played on the current page: up to 30 at a
// beat, down to 0 at its "+", 15 at its "e" and "a" (triplet steps between), with a gap at each
// bar line, a flat stretch where an event came late, and an open end that runs on with the clock.
// A marker line from each beat's peak down to y 600 marks the beats.
//
// The replay brings the curve up to date each playback frame and after a jump
// (updateBeatCurve); the view draws it (drawBeatCurve).

#include <array>
#include <cstdint>

#include "tunes/view_drawing.h"

// One point of the curve: its time on the axis (ms, bar space included), its height (px above
// 650) and whether the pen lifts before it.
struct BeatCurvePoint {
  double time;
  double height;
  bool penUp;
};

inline constexpr int32_t BeatCurveCapacity = 8192;
struct BeatCurveLine {
  std::array<BeatCurvePoint, BeatCurveCapacity> points;
  int32_t count;
};
extern BeatCurveLine BeatCurve;

// Rebuilds BeatCurve from the beat events played up to AudioClock on the current page. Nothing
// while no event of the page has been played. A gap of no length (MsToNext 0 or less) is not
// divided: the curve takes the next event's level there.
void updateBeatCurve();

void beatCurveList(ViewDrawList& list);
void drawBeatCurve();
