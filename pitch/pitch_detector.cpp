#include "pitch/pitch_detector.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "frame/fatal_stop.h"
#include "pitch/period_estimation.h"
#include "pitch/pitch_events.h"

bool DetectorBusy = false;
std::array<int32_t, PitchWindowSize> EventMarkers {};

namespace {

// Stop numbers of the sung-pitch analysis start at 3750.
constexpr int32_t StopDetectorReentered = 3754;
constexpr int32_t StopListNotMerged = 3755;

constexpr int32_t LowestPeak = 2500;
constexpr double LowestMagnitudeSum = 50000.0;
constexpr int32_t ExtremePosShift = 2048;
constexpr int32_t MarkedEntries = 2000;

DetectorLists Lists;

// A turning-point tracker. The maximum tracker (Sign +1) finds maxima with hysteresis and the
// rising crossing before each of them; the minimum tracker (Sign -1) is its mirror image, run on
// the negated samples: minima and the falling crossing before each of them. Its states are
// 0 (moving towards a turning point), 2 (at a candidate) and 3 (after a provisional turning
// point); the minimum tracker calls them 0, 6 and 7.
template <int32_t Sign>
struct TurningTracker {
  static constexpr int32_t Provisional = Sign > 0 ? ProvisionalMaximum : ProvisionalMinimum;
  static constexpr int32_t Full = Sign > 0 ? FullMaximum : FullMinimum;
  static constexpr int32_t Crossing = Sign > 0 ? RisingCrossing : FallingCrossing;
  static constexpr int32_t StrongCrossing = Sign > 0 ? StrongRisingCrossing : StrongFallingCrossing;

  // All values are mirrored for the minimum tracker (Sign times the centred sample).
  int32_t state = 0;
  int32_t low;        // lowest value since the tracker returned to state 0
  int32_t candidate;  // value of the candidate turning point
  int32_t candidatePos = -1;
  int32_t drop;        // value at which the tracker entered state 3
  int32_t runningMin;  // lowest value so far in the window
  int32_t crossingPos = -1;
  int32_t minAtCandidate;  // runningMin when the candidate was last raised
  int32_t crossingAtCandidate = -1;

  explicit TurningTracker(int32_t first)
      : low(Sign * first),
        candidate(Sign * first),
        drop(Sign * first),
        runningMin(Sign * first),
        minAtCandidate(Sign * first) {}

  void raiseCandidate(int32_t v, int32_t i) {
    candidate = v;
    candidatePos = i;
    minAtCandidate = runningMin;
    crossingAtCandidate = crossingPos;
  }

  void append(int32_t strength, const DetectorLevels& lv, DetectorList& turns, DetectorList& crossings) {
    turns.append(candidatePos, Sign * candidate, strength);
    if (crossingAtCandidate != -1 && minAtCandidate < -lv.crossing && candidate > lv.crossing) {
      const bool strong = minAtCandidate < -lv.strongCrossing && candidate > lv.strongCrossing;
      crossings.append(crossingAtCandidate, 0, strong ? StrongCrossing : Crossing);
    }
    // A crossing after the candidate stays pending for the next turning point.
    if (crossingPos <= candidatePos) crossingPos = -1;
  }

  void step(int32_t s, int32_t i, const DetectorLevels& lv, DetectorList& turns, DetectorList& crossings) {
    const int32_t v = Sign * s;
    switch (state) {
      case 0:
        if (v - low > lv.turn) {
          state = 2;
          raiseCandidate(v, i);
        } else if (v < low) {
          low = v;
        }
        break;
      case 2:
        if (v < candidate - lv.swing) {
          append(Full, lv, turns, crossings);
          low = v;
          state = 0;
        } else if (v < candidate - lv.turn) {
          append(Provisional, lv, turns, crossings);
          drop = v;
          state = 3;
        } else if (v > candidate) {
          raiseCandidate(v, i);
        }
        break;
      case 3:
        if (v >= drop + lv.turn) {
          low = drop;
          state = 0;
        } else if (v < candidate - lv.swing) {
          turns.records[turns.count - 1].strength = Full;
          low = v;
          state = 0;
        }
        break;
      default:
        // An impossible state of the maximum tracker ends the program at once, without a log
        // line; the minimum tracker stays as it is.
        if (Sign > 0) endProgram(state == 4 ? 89 : 90);
        break;
    }
  }

  // After the tracker took its step for sample i.
  void update(int32_t previous, int32_t s, int32_t i) {
    const int32_t v = Sign * s;
    if (v < runningMin) runningMin = v;
    if (Sign * previous < 0 && v >= 0) crossingPos = i;
  }
};

// One tracker's scan of the centred window.
template <int32_t Sign>
void trackTurningPoints(const PitchWindow& window, int16_t offset, const DetectorLevels& levels, DetectorList& turns,
                        DetectorList& crossings) {
  const DetectorLevels lv = levels;  // a copy that the stores into the lists cannot alias
  const int32_t first = window[0] + offset;
  TurningTracker<Sign> tracker(first);
  int32_t previous = first;
  for (int32_t i = 0; i < PitchWindowSize; ++i) {
    const int32_t s = window[i] + offset;
    tracker.step(s, i, lv, turns, crossings);
    tracker.update(previous, s, i);
    previous = s;
  }
}

// The lists of the merge, in the order in which they win a tie of positions by default.
enum MergeSource { FromRising, FromFalling, FromMinima, FromMaxima };

struct MergeCursor {
  DetectorList* list;
  int32_t next = 0;

  bool done() const { return next >= list->count; }
  int32_t position() const { return done() ? INT32_MAX : list->records[next].position; }
};

void recordEvent(DetectorRecord& record, int32_t type, int32_t value, double position, PitchEventList& events) {
  record.eventPosition = position;
  events.events[events.count++] = PitchEvent {position, value, type, record.strength};
  EventMarkers[static_cast<size_t>(roundedToInteger(position))] = type;
}

// A maximum or minimum lies in the middle of its flat top or bottom.
void addTurningEvent(DetectorRecord& record, int32_t type, const PitchWindow& window, int16_t offset,
                     PitchEventList& events) {
  int32_t run = 0;
  for (int32_t j = record.position + 1; j < PitchWindowSize && window[j] + offset == record.value; ++j) ++run;
  recordEvent(record, type, record.value, record.position + run / 2.0, events);
}

// A crossing lies where the straight line through the samples before and at it meets zero.
void addCrossingEvent(DetectorRecord& record, int32_t type, const PitchWindow& window, int16_t offset,
                      PitchEventList& events) {
  const int32_t p = record.position;
  double position = p;
  const int32_t at = window[p] + offset;
  if (p != 0 && at != 0) {
    const int32_t before = window[p - 1] + offset;
    position = (p - 1) + static_cast<double>(-before) / static_cast<double>(at - before);
  }
  recordEvent(record, type, 0, position, events);
}

void addPeakEvent(DetectorRecord& r, const PitchWindow& w, int16_t o, PitchEventList& e) {
  addTurningEvent(r, MaximumEvent, w, o, e);
}
void addValleyEvent(DetectorRecord& r, const PitchWindow& w, int16_t o, PitchEventList& e) {
  addTurningEvent(r, MinimumEvent, w, o, e);
}
void addRisingCrossingEvent(DetectorRecord& r, const PitchWindow& w, int16_t o, PitchEventList& e) {
  addCrossingEvent(r, RisingCrossingEvent, w, o, e);
}
void addFallingCrossingEvent(DetectorRecord& r, const PitchWindow& w, int16_t o, PitchEventList& e) {
  addCrossingEvent(r, FallingCrossingEvent, w, o, e);
}

}  // namespace

DetectorLevels detectorLevels(int32_t peak) {
  DetectorLevels levels {};
  levels.swing = 2 * peak / 3;
  levels.turn = levels.swing - 2;
  levels.crossing = levels.turn / 3;
  levels.strongCrossing = levels.swing / 2;
  levels.amplitudeTolerance = peak / 3 + 2400;
  return levels;
}

const DetectorLists& lastDetectorLists() { return Lists; }

void findTurningPoints(const PitchWindow& window, int16_t offset, const DetectorLevels& levels, DetectorLists& lists) {
  lists.maxima.count = lists.minima.count = lists.rising.count = lists.falling.count = 0;
  lists.events.count = 0;
  // The two trackers share nothing but the samples: each scans the window on its own, which keeps
  // its state in registers.
  trackTurningPoints<1>(window, offset, levels, lists.maxima, lists.rising);
  trackTurningPoints<-1>(window, offset, levels, lists.minima, lists.falling);
}

void mergeEvents(const PitchWindow& window, int16_t offset, DetectorLists& lists) {
  std::array<MergeCursor, 4> cursors {MergeCursor {&lists.rising}, MergeCursor {&lists.falling},
                                      MergeCursor {&lists.minima}, MergeCursor {&lists.maxima}};
  static constexpr std::array<MergeSource, 4> usualOrder {FromRising, FromFalling, FromMinima, FromMaxima};
  // Once the rising crossings are used up, a minimum goes ahead of a falling crossing at its
  // position; once maxima and minima are used up, a falling crossing goes ahead of a rising one.
  static constexpr std::array<MergeSource, 4> risingDoneOrder {FromMinima, FromFalling, FromMaxima, FromRising};
  static constexpr std::array<MergeSource, 4> extremesDoneOrder {FromFalling, FromRising, FromMinima, FromMaxima};
  PitchEventList& events = lists.events;
  events.count = 0;
  for (;;) {
    int32_t position = INT32_MAX;
    for (const MergeCursor& cursor : cursors) position = std::min(position, cursor.position());
    if (position == INT32_MAX) break;
    const std::array<MergeSource, 4>* order = &usualOrder;
    if (cursors[FromRising].done())
      order = &risingDoneOrder;
    else if (cursors[FromMinima].done() && cursors[FromMaxima].done())
      order = &extremesDoneOrder;
    MergeSource source = FromMaxima;
    for (const MergeSource candidate : *order) {
      if (cursors[candidate].position() == position) {
        source = candidate;
        break;
      }
    }
    MergeCursor& cursor = cursors[source];
    DetectorRecord& record = cursor.list->records[cursor.next++];
    switch (source) {
      case FromRising: addRisingCrossingEvent(record, window, offset, events); break;
      case FromFalling: addFallingCrossingEvent(record, window, offset, events); break;
      case FromMinima: addValleyEvent(record, window, offset, events); break;
      case FromMaxima: addPeakEvent(record, window, offset, events); break;
    }
  }
  for (const MergeCursor& cursor : cursors)
    if (!cursor.done()) stopProgram(0, StopListNotMerged);
}

void detectPitch(const PitchWindow& window, double& frequency, double magnitudeSum, int32_t peak, int32_t& extremePos,
                 int16_t offset, double& period, int32_t& status) {
  if (DetectorBusy) stopProgram(0, StopDetectorReentered);
  DetectorBusy = true;
  std::fill_n(EventMarkers.begin(), MarkedEntries, 0);
  if (peak < LowestPeak) {
    frequency = PitchStatusLowPeak;
    DetectorBusy = false;
    return;
  }
  const DetectorLevels levels = detectorLevels(peak);
  findTurningPoints(window, offset, levels, Lists);
  extremePos -= ExtremePosShift;
  if (magnitudeSum <= LowestMagnitudeSum) {
    frequency = PitchStatusLowEnergy;
    period = 0.0;
    status = 0;
  } else if (Lists.maxima.count < 2 || Lists.rising.count < 2) {
    frequency = PitchStatusFewEvents;
  } else {
    mergeEvents(window, offset, Lists);
    frequency = estimatePeriod(Lists, levels.amplitudeTolerance, period);
  }
  DetectorBusy = false;
}
