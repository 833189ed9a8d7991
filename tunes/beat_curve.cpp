/*
 * Builds and draws the beat curve. updateBeatCurve empties the shared BeatCurve and refills it.
 * The first point sits at the view's left edge, from the event played last at or before
 * PageStartTime. Each later played event then adds one to three points, and addOpenEnd adds an
 * open end that follows AudioClock. levelOf gives the level at an event and heightBetween the
 * height inside a gap. beatCurveList reads the same points twice: as line strips restarted at each
 * pen-up point, then as vertical markers at points of beat height. Drawing shows the clock only as
 * of the last updateBeatCurve.
 */
#include "tunes/beat_curve.h"

#include <algorithm>

#include "frame/globals.h"
#include "lessons/exercise_preparation.h"
#include "lessons/note_conversion.h"
#include "music/abc_records.h"
#include "music/tune_engine_state.h"
#include "tunes/view_note_times.h"

// Shared with the drawing; each rebuild resets count to 0, so entries past count are stale.
BeatCurveLine BeatCurve {};

namespace {

constexpr Rgba CurveColour {0.4f, 0.0f, 1.0f, 0.4f};
constexpr Rgba BeatMarkerColour {1.0f, 0.95f, 1.0f, 0.4f};
// beatCurveList puts a marker on every point whose height equals this exactly, so a stall or
// triplet level of 30 gets one as well as a beat.
constexpr double BeatHeight = 30;

// Values of BeatEvent::Kind; 0 stands for no event (before the first, after the last). The triplet
// tables are indexed by the earlier kind minus 1, so Beat..A map to 0..3.
enum Kind : int32_t { Beat = 1, Plus = 2, E = 3, A = 4, T = 5, L = 6 };

const BeatEvent& event(int32_t i) { return BeatEvents[static_cast<size_t>(i)]; }

int32_t eventsInUse() {
  // Events before the first beat event of the end record, clamped to the table so event() stays in
  // range.
  return std::clamp(viewNote(ExerciseNoteCount).FirstBeatEvent, 0, static_cast<int32_t>(BeatEvents.size()));
}

// The level of an event of `kind` whose event before is of kind `before`; `tAfter` and `lAfter`
// give a triplet step's level after a beat, "+", "e" and "a". False when the pair has none.
bool levelOf(int32_t kind, int32_t before, const double (&tAfter)[4], const double (&lAfter)[4], double& level) {
  switch (kind) {
    case Beat: level = 30; return true;
    case Plus: level = 0; return true;
    case E:
    case A: level = 15; return true;
    case T:
    case L:
      // A "t" or "l" as the first event (before 0) or after another triplet step has no level, and
      // the caller's level is left as it was.
      if (before < Beat || before > A) return false;
      // For example, a "t" after a "+" (before 2) takes index 1: 0 at the page start, 5 once
      // played.
      level = (kind == T ? tAfter : lAfter)[before - 1];
      return true;
    default: return false;
  }
}

// The page-start and played levels of "t" differ only after a beat (30 against 25) and after a "+"
// (0 against 5).
constexpr double TLevelAtPageStart[4] = {30, 0, 10, 20};
constexpr double TLevelPlayed[4] = {25, 5, 10, 20};
constexpr double LLevel[4] = {20, 10, 5, 25};

// The height e (0..1) of the way through the gap from an event of kind `from` to one of kind
// `to`; false for a pair the curve does not know.
bool heightBetween(int32_t from, int32_t to, double e, double& height) {
  struct Pair {
    int32_t from, to;
    double start, slope;
  };
  // start is the height at e = 0 and slope the change by e = 1, so {A, Beat, 15, 15} climbs from
  // an "a" at 15 to the beat at 30.
  static constexpr Pair Pairs[] = {
      {A, Beat, 15, 15}, {T, Beat, 20, 10},  {L, Beat, 25, 5},   {E, Plus, 15, -15}, {T, Plus, 10, -10},
      {L, Plus, 5, -5},  {Beat, E, 30, -15}, {Beat, L, 30, -10}, {Plus, L, 0, 10},   {E, L, 15, -10},
      {T, E, 25, -10},   {L, E, 20, -5},     {Plus, A, 0, 15},   {T, A, 5, 10},      {L, A, 10, 5},
      {Beat, T, 30, -5}, {Plus, T, 0, 5},    {E, T, 15, -5},     {A, T, 15, 5},      {A, L, 15, 10},
  };
  for (const Pair& pair : Pairs) {
    if (pair.from == from && pair.to == to) {
      height = pair.start + pair.slope * e;
      return true;
    }
  }
  return false;
}

void addPoint(double time, double height, bool penUp) {
  // Points past BeatCurveCapacity are dropped without notice, so a crowded page keeps only its
  // first points.
  if (BeatCurve.count >= BeatCurveCapacity) return;
  BeatCurve.points[static_cast<size_t>(BeatCurve.count++)] = {time, height, penUp};
}

// The first event gets 0, for which levelOf fails on a "t" or "l".
int32_t kindBefore(int32_t i) { return i > 0 ? event(i - 1).Kind : 0; }

// The open end after the last played event `last`.
void addOpenEnd(int32_t last) {
  const BeatEvent& played = event(last);
  // Nothing is added while the event's played time has not passed the clock.
  if (played.Played >= AudioClock) return;
  const int32_t kind = played.Kind;
  const int32_t before = kindBefore(last);
  const bool afterBeatOrE = before == Beat || before == E;
  const double due = static_cast<double>(played.Played) + played.GapMs;
  // Stalled: once the clock is 200 ms past due, the curve runs flat at the kind's resting level.
  // For example, Played 1000, GapMs 500 and clock 1800 give a flat line from 1500 to 1800, both
  // shifted by BarSpaceTotal.
  if (AudioClock >= due + 200) {
    double stall = 0;
    switch (kind) {
      case Beat:
      case A: stall = 30; break;
      case Plus: stall = 0; break;
      case E:
      case L: stall = 15; break;
      case T: stall = afterBeatOrE ? 0 : 30; break;
      default: return;
    }
    addPoint(due + played.BarSpaceTotal, stall, false);
    addPoint(static_cast<double>(AudioClock) + played.BarSpaceTotal, stall, false);
    return;
  }
  // Otherwise the curve leaves the event's level along BeatCurveSlope for the time since it was
  // played; a beat 100 ms ago sits at 30 - 100 x BeatCurveSlope.
  const double s = (static_cast<double>(AudioClock) - played.Played) * BeatCurveSlope;
  double height = 0;
  switch (kind) {
    case Beat: height = 30 - s; break;
    case Plus: height = s; break;
    case E: height = 15 - s; break;
    case A: height = 15 + s; break;
    case T: height = afterBeatOrE ? 10 - s : 20 + s; break;
    case L: height = afterBeatOrE ? 20 - s : 10 + s; break;
    default: return;
  }
  addPoint(static_cast<double>(AudioClock) + played.BarSpaceTotal, height, false);
}

}  // namespace

void updateBeatCurve() {
  // Cleared first, so every early return leaves an empty curve.
  BeatCurve.count = 0;
  const int32_t inUse = eventsInUse();
  if (inUse == 0) return;
  // The page's first note, and the event the curve starts from: the last one played at or
  // before the page's start, from the first event of the note before it on.
  int32_t first = 0;
  // Skips notes played before the page start, stopping at the first unplayed note or one played at
  // or after it.
  while (first < ExerciseNoteCount && viewNote(first).PlayedAt != -1 && viewNote(first).PlayedAt < PageStartTime) {
    ++first;
  }
  // The search starts at the first beat event of the note before `first`, clamped to the events in
  // use.
  int32_t c = first > 0 ? std::clamp(viewNote(first - 1).FirstBeatEvent, 0, inUse - 1) : 0;
  if (event(c).Played == -1 || event(c).Played > PageStartTime) return;
  while (c + 1 < inUse && event(c + 1).Played != -1 && event(c + 1).Played <= PageStartTime) ++c;

  const BeatEvent& current = event(c);
  const int32_t next = c + 1 < inUse ? event(c + 1).Kind : 0;
  double height = 0;
  levelOf(current.Kind, kindBefore(c), TLevelAtPageStart, LLevel, height);
  // Inside the current event's gap, the height is interpolated at the fraction of the gap passed:
  // Played 1000, GapMs 400 and PageStartTime 1100 give e = 0.25. An unknown pair keeps levelOf's
  // value.
  if (current.GapMs > 0 && PageStartTime < static_cast<int64_t>(current.Played) + current.GapMs) {
    heightBetween(current.Kind, next, static_cast<double>(PageStartTime - current.Played) / current.GapMs, height);
  } else {
    // Past the gap, or with no gap, the next event's level applies; levelOf fails for next 0 and
    // keeps the current one.
    levelOf(next, current.Kind, TLevelAtPageStart, LLevel, height);
  }
  addPoint(ViewLeftTime, height, false);

  int32_t j = c + 1;
  // Stops at the first unplayed event. Each played event adds its level at the time it was due,
  // shifted by the bar space of the event before.
  for (; j < inUse && event(j).Played != -1; ++j) {
    const BeatEvent& before = event(j - 1);
    const BeatEvent& played = event(j);
    levelOf(played.Kind, before.Kind, TLevelPlayed, LLevel, height);
    const double due = static_cast<double>(before.Played) + before.GapMs;
    addPoint(due + before.BarSpaceTotal, height, false);
    // A bar line repeats the level at the new bar's shifted time with the pen up, leaving a gap in
    // the drawing.
    if (played.BarFlag != 0) addPoint(due + played.BarSpaceTotal, height, true);
    // A late event holds the level flat from when it was due to when it was played.
    if (played.Played > due) addPoint(static_cast<double>(played.Played) + played.BarSpaceTotal, height, false);
  }
  // j - 1 is the last played event, never before c.
  addOpenEnd(j - 1);
}

void beatCurveList(ViewDrawList& list) {
  auto x = [](double time) {
    // Time to pixels: (time - ViewLeftTime) x TimeScale + NotesStartX + 3.
    return static_cast<float>((time - ViewLeftTime) * static_cast<double>(TimeScale) + NotesStartX + 3);
  };
  for (int32_t n = 0; n < BeatCurve.count; ++n) {
    const BeatCurvePoint& point = BeatCurve.points[static_cast<size_t>(n)];
    // A new strip starts at the first point and at each pen-up point, so nothing joins it to the
    // point before.
    if (n == 0 || point.penUp) list.begin(GridCommandKind::LineStrip, -11.0f);
    list.add(x(point.time), static_cast<float>(650 + point.height), CurveColour);
  }
  // All markers share one Lines command, two vertices per marker, running from the peak at 650 +
  // 30 down to y 600.
  list.begin(GridCommandKind::Lines, -11.0f);
  for (int32_t n = 0; n < BeatCurve.count; ++n) {
    const BeatCurvePoint& point = BeatCurve.points[static_cast<size_t>(n)];
    if (point.height != BeatHeight) continue;
    list.add(x(point.time), static_cast<float>(650 + point.height), BeatMarkerColour);
    list.add(x(point.time), 600.0f, BeatMarkerColour);
  }
}

void drawBeatCurve() { drawComputedList(beatCurveList); }
