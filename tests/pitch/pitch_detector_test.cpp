// The pitch detector: its outcome codes at their boundaries, the levels, the maximum and minimum
// trackers with their strength codes, the event positions of flat extrema and interpolated
// crossings, the merge order and the event markers.

#include "pitch/pitch_detector.h"

#include <cmath>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

#include "pitch/pitch_events.h"
#include "support/fatal_stop_catcher.h"

namespace {

// A window through the given (position, value) points, straight lines between them; the last
// value holds to the end.
PitchWindow lineWindow(std::initializer_list<std::pair<int32_t, int32_t>> points) {
  PitchWindow window {};
  std::vector<std::pair<int32_t, int32_t>> p(points);
  for (int32_t i = 0; i < PitchWindowSize; ++i) {
    size_t k = 0;
    while (k + 1 < p.size() && p[k + 1].first <= i) ++k;
    if (k + 1 == p.size()) {
      window[i] = static_cast<int16_t>(p[k].second);
      continue;
    }
    const double t = double(i - p[k].first) / double(p[k + 1].first - p[k].first);
    window[i] = static_cast<int16_t>(std::lrint(p[k].second + t * (p[k + 1].second - p[k].second)));
  }
  return window;
}

// A triangle wave between -10000 and +10000 with period 200: troughs at 0, 200, ..., peaks at
// 100, 300, ...; every sample an exact multiple of 200.
PitchWindow triangleWindow() {
  PitchWindow window {};
  for (int32_t i = 0; i < PitchWindowSize; ++i) {
    const int32_t phase = i % 200;
    window[i] = static_cast<int16_t>(phase <= 100 ? -10000 + 200 * phase : 10000 - 200 * (phase - 100));
  }
  return window;
}

PitchWindow sineWindow(double frequency, double amplitude) {
  PitchWindow window {};
  for (int32_t i = 0; i < PitchWindowSize; ++i)
    window[i] = static_cast<int16_t>(std::lrint(amplitude * std::sin(2 * M_PI * frequency * i / 44100.0)));
  return window;
}

struct Detection {
  double frequency = -1;
  int32_t extremePos = 3000;
  double period = 123.0;
  int32_t status = 77;
};

Detection detect(const PitchWindow& window, int32_t peak, double magnitudeSum = 1e7, int16_t offset = 0,
                 Detection in = {}) {
  detectPitch(window, in.frequency, magnitudeSum, peak, in.extremePos, offset, in.period, in.status);
  return in;
}

DetectorLists& scratchLists() {
  static auto lists = std::make_unique<DetectorLists>();
  return *lists;
}

TEST(DetectorLevels, FollowThePeak) {
  struct Case {
    int32_t peak;
    DetectorLevels levels;
  };
  for (const Case& c : {Case {2500, {1666, 1664, 554, 833, 3233}}, Case {10000, {6666, 6664, 2221, 3333, 5733}},
                        Case {32767, {21844, 21842, 7280, 10922, 13322}}}) {
    const DetectorLevels l = detectorLevels(c.peak);
    EXPECT_EQ(l.swing, c.levels.swing) << c.peak;
    EXPECT_EQ(l.turn, c.levels.turn) << c.peak;
    EXPECT_EQ(l.crossing, c.levels.crossing) << c.peak;
    EXPECT_EQ(l.strongCrossing, c.levels.strongCrossing) << c.peak;
    EXPECT_EQ(l.amplitudeTolerance, c.levels.amplitudeTolerance) << c.peak;
  }
}

TEST(PitchDetectorOutcomes, PeakBelow2500GivesSixAndLeavesTheRestUntouched) {
  EventMarkers.fill(9);
  const Detection d = detect(sineWindow(220, 2499), 2499);
  EXPECT_EQ(d.frequency, PitchStatusLowPeak);
  EXPECT_EQ(d.extremePos, 3000);
  EXPECT_EQ(d.period, 123.0);
  EXPECT_EQ(d.status, 77);
  for (int32_t i = 0; i < 2000; ++i) ASSERT_EQ(EventMarkers[i], 0) << i;
  // Entries from 2000 on keep the marks of earlier detections.
  EXPECT_EQ(EventMarkers[2000], 9);
  EXPECT_EQ(EventMarkers[4095], 9);
  EventMarkers.fill(0);
}

TEST(PitchDetectorOutcomes, PeakOf2500PassesAndMagnitudeSum50000IsTooLittleEnergy) {
  const PitchWindow window = sineWindow(220, 2500);
  const Detection low = detect(window, 2500, 50000.0);
  EXPECT_EQ(low.frequency, PitchStatusLowEnergy);
  EXPECT_EQ(low.period, 0.0);
  EXPECT_EQ(low.status, 0);
  EXPECT_EQ(low.extremePos, 3000 - 2048);

  const Detection enough = detect(window, 2500, 50000.5);
  EXPECT_NEAR(enough.frequency, 220.0, 0.05);
  EXPECT_NEAR(enough.period, 44100.0 / 220.0, 0.01);
  EXPECT_EQ(enough.status, 77);
  EXPECT_EQ(enough.extremePos, 3000 - 2048);
}

TEST(PitchDetectorOutcomes, OneMaximumOnlyGivesFive) {
  // One full cycle: one maximum with its rising crossing, then silence at the trough.
  const PitchWindow window = lineWindow({{0, -8000}, {500, 8000}, {1000, -8000}});
  const Detection d = detect(window, 8000);
  EXPECT_EQ(d.frequency, PitchStatusFewEvents);
  EXPECT_EQ(lastDetectorLists().maxima.count, 1);
  EXPECT_EQ(lastDetectorLists().rising.count, 1);
  EXPECT_EQ(d.period, 123.0);
  EXPECT_EQ(d.status, 77);
  EXPECT_EQ(d.extremePos, 3000 - 2048);
}

TEST(PitchDetectorOutcomes, IsolatedSpikesVanishInTheSmoothingAndGiveFive) {
  const int32_t start = 40960;
  for (int32_t k = 0; k <= 4096; ++k) RecordingBuffer[start + k] = 0;
  for (const int32_t at : {300, 1300, 2300, 3300}) RecordingBuffer[start + at] = 20000;
  int32_t peak = 0;
  int32_t extremePos = 0;
  int16_t offset = 0;
  double magnitudeSum = 0;
  analyseWindow(start, SmoothedWindow, peak, extremePos, offset, magnitudeSum);
  ASSERT_EQ(peak, 10000);
  ASSERT_EQ(magnitudeSum, 80000.0);
  double frequency = 0;
  double period = 0;
  int32_t status = 0;
  detectPitch(SmoothedWindow, frequency, magnitudeSum, peak, extremePos, offset, period, status);
  EXPECT_EQ(frequency, PitchStatusFewEvents);
  EXPECT_EQ(lastDetectorLists().maxima.count, 0);
  for (const int32_t at : {300, 1300, 2300, 3300}) RecordingBuffer[start + at] = 0;
}

TEST(PitchDetectorOutcomes, RepetitionsBeyondTheHistogramGiveOneWithPeriodZero) {
  // A 45 Hz sine repeats every 980 samples: no distance below 832 is counted.
  const Detection d = detect(sineWindow(45, 10000), 10000);
  EXPECT_GE(lastDetectorLists().maxima.count, 2);
  EXPECT_GE(lastDetectorLists().rising.count, 2);
  EXPECT_EQ(d.frequency, PitchStatusNoPeriod);
  EXPECT_EQ(d.period, 0.0);
  EXPECT_EQ(d.status, 77);
}

TEST(PitchDetectorOutcomes, OffsetCentresTheWindowBeforeTheScan) {
  // The same triangle stored 9000 too high and centred by the offset gives the same pitch.
  PitchWindow raised = triangleWindow();
  for (int16_t& v : raised) v = static_cast<int16_t>(v + 9000);
  const Detection centred = detect(raised, 10000, 1e7, -9000);
  EXPECT_NEAR(centred.frequency, 220.5, 1e-9);
  EXPECT_EQ(centred.period, 200.0);
  // Without the offset the crossings are not counted (the minimum never passes -L).
  const Detection uncentred = detect(raised, 10000, 1e7, 0);
  EXPECT_EQ(lastDetectorLists().rising.count, 0);
  EXPECT_EQ(uncentred.frequency, PitchStatusFewEvents);
}

TEST(PitchDetectorEvents, FlatExtremaLieInTheMiddleOfTheirRun) {
  struct Case {
    int32_t flat;     // equal samples at the top (bottom), from the extreme's position on
    double position;  // event position
    int32_t marked;   // the entry of EventMarkers that is marked
  };
  const Case tops[] = {{1, 100.0, 100}, {2, 100.5, 100}, {4, 101.5, 102}, {5, 102.0, 102}};
  for (const Case& c : tops) {
    SCOPED_TRACE(c.flat);
    PitchWindow window = triangleWindow();
    for (int32_t k = 0; k < c.flat; ++k) window[100 + k] = 10000;   // a flat top
    for (int32_t k = 0; k < c.flat; ++k) window[400 + k] = -10000;  // a flat bottom
    EventMarkers.fill(0);
    detect(window, 10000);
    const DetectorLists& lists = lastDetectorLists();
    ASSERT_GE(lists.maxima.count, 2);
    EXPECT_EQ(lists.maxima.records[0].position, 100);
    EXPECT_EQ(lists.maxima.records[0].eventPosition, c.position);
    EXPECT_EQ(EventMarkers[c.marked], MaximumEvent);
    // The minimum at 400 (the second one; the first lies at 200).
    EXPECT_EQ(lists.minima.records[1].position, 400);
    EXPECT_EQ(lists.minima.records[1].eventPosition, c.position + 300);
    EXPECT_EQ(EventMarkers[c.marked + 300], MinimumEvent);
  }
}

TEST(PitchDetectorEvents, CrossingsLieWhereTheLineThroughTwoSamplesMeetsZero) {
  PitchWindow window = lineWindow({{0, -10000},
                                   {8, -2000},
                                   {12, 2000},
                                   {60, 10000},
                                   {160, -10000},
                                   {260, 10000},
                                   {360, -10000},
                                   {460, 10000},
                                   {560, -10000},
                                   {660, 10000},
                                   {760, -10000}});
  window[9] = -300;
  window[10] = 100;
  window[109] = 200;
  window[110] = -600;
  EventMarkers.fill(0);
  detect(window, 10000);
  const DetectorLists& lists = lastDetectorLists();
  ASSERT_GE(lists.rising.count, 2);
  ASSERT_GE(lists.falling.count, 1);
  EXPECT_EQ(lists.rising.records[0].position, 10);
  EXPECT_EQ(lists.rising.records[0].eventPosition, 9.75);
  EXPECT_EQ(EventMarkers[10], RisingCrossingEvent);
  EXPECT_EQ(EventMarkers[9], NoPitchEvent);
  EXPECT_EQ(lists.falling.records[0].position, 110);
  EXPECT_EQ(lists.falling.records[0].eventPosition, 109.25);
  EXPECT_EQ(EventMarkers[109], FallingCrossingEvent);
  // A crossing onto an exact zero lies on that sample: 160 -> 260 passes 0 at 210.
  EXPECT_EQ(window[210], 0);
  EXPECT_EQ(lists.rising.records[1].position, 210);
  EXPECT_EQ(lists.rising.records[1].eventPosition, 210.0);
  // The merged list holds every record once, with the event position and the strength.
  const PitchEvent& first = lists.events.events[0];
  EXPECT_EQ(first.type, RisingCrossingEvent);
  EXPECT_EQ(first.position, 9.75);
  EXPECT_EQ(first.value, 0);
  EXPECT_EQ(first.strength, StrongRisingCrossing);
  EXPECT_EQ(lists.events.count, lists.maxima.count + lists.minima.count + lists.rising.count + lists.falling.count);
}

TEST(PitchDetectorTrackers, ADropBetweenTurnAndSwingIsProvisionalAndStaysSo) {
  // Peak 10000: T 6666, H 6664. A maximum of 10000 falls by `drop`, rises again by H, and only
  // later falls to -10000; a second cycle follows.
  struct Case {
    int32_t drop;
    int32_t strength;  // of the first maximum
  };
  const Case cases[] = {
      {6664, FullMaximum},         // not more than H: recorded only at the later fall
      {6665, ProvisionalMaximum},  // H + 1
      {6666, ProvisionalMaximum},  // H + 2, not more than T
      {6667, FullMaximum},         // more than T at once
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.drop);
    const int32_t d = 10000 - c.drop;
    const PitchWindow window = lineWindow({{0, -10000},
                                           {100, 10000},
                                           {110, d},
                                           {120, d + 6664},
                                           {130, d + 6664},
                                           {300, -10000},
                                           {400, 10000},
                                           {500, -10000}});
    DetectorLists& lists = scratchLists();
    findTurningPoints(window, 0, detectorLevels(10000), lists);
    ASSERT_EQ(lists.maxima.count, 2);
    EXPECT_EQ(lists.maxima.records[0].position, 100);
    EXPECT_EQ(lists.maxima.records[0].value, 10000);
    EXPECT_EQ(lists.maxima.records[0].strength, c.strength);
  }
}

TEST(PitchDetectorTrackers, AProvisionalTurningPointBecomesFullWhenTheSignalGoesOnBeyondT) {
  // Down by H + 1, a flat stretch, then on down beyond T: the same maximum, now full.
  const PitchWindow maxima =
      lineWindow({{0, -10000}, {100, 10000}, {110, 3335}, {150, 3335}, {300, -10000}, {400, 10000}, {500, -10000}});
  DetectorLists& lists = scratchLists();
  findTurningPoints(maxima, 0, detectorLevels(10000), lists);
  ASSERT_EQ(lists.maxima.count, 2);
  EXPECT_EQ(lists.maxima.records[0].strength, FullMaximum);
  // The mirror image for minima.
  PitchWindow minima = maxima;
  for (int16_t& v : minima) v = static_cast<int16_t>(-v);
  findTurningPoints(minima, 0, detectorLevels(10000), lists);
  ASSERT_EQ(lists.minima.count, 2);
  EXPECT_EQ(lists.minima.records[0].position, 100);
  EXPECT_EQ(lists.minima.records[0].value, -10000);
  EXPECT_EQ(lists.minima.records[0].strength, FullMinimum);
  // Falling back by H instead, the minimum stays provisional.
  PitchWindow provisional = lineWindow(
      {{0, 10000}, {100, -10000}, {110, -3335}, {120, -9999}, {130, -9999}, {300, 10000}, {400, -10000}, {500, 10000}});
  findTurningPoints(provisional, 0, detectorLevels(10000), lists);
  EXPECT_EQ(lists.minima.records[0].strength, ProvisionalMinimum);
}

TEST(PitchDetectorTrackers, CrossingsCountByTheSwingAroundThem) {
  // Peak 10000: L 2221, S 3333. A trough, a maximum, then a fall to -10000.
  struct Case {
    int32_t trough;
    int32_t top;
    int32_t rising;  // strength of the rising crossing, 0 for none
  };
  const Case cases[] = {
      {-10000, 10000, StrongRisingCrossing},
      {-3334, 3334, StrongRisingCrossing},
      {-3333, 10000, RisingCrossing},  // not beyond -S
      {-10000, 3333, RisingCrossing},  // not beyond +S
      {-2222, 10000, RisingCrossing},
      {-10000, 2222, RisingCrossing},
      {-2221, 10000, 0},  // not beyond -L
      {-10000, 2221, 0},  // not beyond +L (and yet a maximum)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.trough << " " << c.top);
    const PitchWindow up = lineWindow({{0, 0}, {50, c.trough}, {150, c.top}, {250, -10000}});
    DetectorLists& lists = scratchLists();
    findTurningPoints(up, 0, detectorLevels(10000), lists);
    ASSERT_EQ(lists.maxima.count, 1);
    ASSERT_EQ(lists.rising.count, c.rising ? 1 : 0);
    if (c.rising) {
      EXPECT_EQ(lists.rising.records[0].strength, c.rising);
    }
    // The mirror image: falling crossings before minima, 15 and 16.
    PitchWindow down = up;
    for (int16_t& v : down) v = static_cast<int16_t>(-v);
    findTurningPoints(down, 0, detectorLevels(10000), lists);
    ASSERT_EQ(lists.minima.count, 1);
    ASSERT_EQ(lists.falling.count, c.rising ? 1 : 0);
    if (c.rising) {
      EXPECT_EQ(lists.falling.records[0].strength, c.rising + 4);
    }
  }
}

TEST(PitchDetectorMerge, TiesOfPositionFollowTheListOrder) {
  // Each record: the list (as an event type) and its sample position.
  struct Case {
    const char* what;
    std::vector<std::pair<int32_t, int32_t>> records;
    std::vector<int32_t> merged;  // event types in merge order
  };
  const Case cases[] = {
      {"rising, falling, minimum, maximum while rising crossings remain",
       {{RisingCrossingEvent, 50},
        {RisingCrossingEvent, 60},
        {FallingCrossingEvent, 50},
        {MinimumEvent, 50},
        {MaximumEvent, 50}},
       {RisingCrossingEvent, FallingCrossingEvent, MinimumEvent, MaximumEvent, RisingCrossingEvent}},
      {"rising crossings used up: the minimum goes ahead of the falling crossing",
       {{RisingCrossingEvent, 50}, {FallingCrossingEvent, 50}, {MinimumEvent, 50}, {MaximumEvent, 50}},
       {RisingCrossingEvent, MinimumEvent, FallingCrossingEvent, MaximumEvent}},
      {"extremes used up: the falling crossing goes ahead of the rising one",
       {{MaximumEvent, 10}, {RisingCrossingEvent, 50}, {FallingCrossingEvent, 50}},
       {MaximumEvent, FallingCrossingEvent, RisingCrossingEvent}},
      {"one extreme left: the rising crossing goes first",
       {{MaximumEvent, 70}, {RisingCrossingEvent, 50}, {FallingCrossingEvent, 50}},
       {RisingCrossingEvent, FallingCrossingEvent, MaximumEvent}},
      {"smaller position first, whatever the list",
       {{MaximumEvent, 5}, {MinimumEvent, 6}, {FallingCrossingEvent, 7}, {RisingCrossingEvent, 8}},
       {MaximumEvent, MinimumEvent, FallingCrossingEvent, RisingCrossingEvent}},
  };
  const PitchWindow zeros {};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DetectorLists& lists = scratchLists();
    lists.rising.count = lists.falling.count = lists.minima.count = lists.maxima.count = 0;
    for (const auto& [type, position] : c.records) {
      switch (type) {
        case RisingCrossingEvent: lists.rising.append(position, 0, RisingCrossing); break;
        case FallingCrossingEvent: lists.falling.append(position, 0, FallingCrossing); break;
        case MinimumEvent: lists.minima.append(position, -5000, FullMinimum); break;
        default: lists.maxima.append(position, 5000, FullMaximum); break;
      }
    }
    mergeEvents(zeros, 0, lists);
    ASSERT_EQ(lists.events.count, static_cast<int32_t>(c.merged.size()));
    for (size_t k = 0; k < c.merged.size(); ++k) EXPECT_EQ(lists.events.events[k].type, c.merged[k]) << k;
  }
}

TEST(PitchDetectorBusy, ASecondEntryIsFatalStop3754) {
  const PitchWindow window = triangleWindow();
  DetectorBusy = true;
  EXPECT_FATAL_STOP(detect(window, 10000), 3754);
  DetectorBusy = false;
  // Every outcome leaves the detector free again.
  for (const int32_t peak : {2000, 10000}) {
    detect(window, peak);
    EXPECT_FALSE(DetectorBusy);
  }
  detect(window, 10000, 100.0);
  EXPECT_FALSE(DetectorBusy);
}

TEST(PitchDetectorBusyDeathTest, ASecondEntryEndsTheProgramWithExitCode4) {
  EXPECT_EXIT(
      {
        DetectorBusy = true;
        detect(triangleWindow(), 10000);
      },
      testing::ExitedWithCode(4), "stopNumber=3754 errorHint=0");
}

}  // namespace
