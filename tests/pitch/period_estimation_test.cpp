// Period estimation: the distance histogram, the peak table, the scores with their bonus and the
// support from multiples, the candidate, the match tolerances and the run lengths.

#include "pitch/period_estimation.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>

namespace {

DetectorList listAt(std::initializer_list<double> positions) {
  DetectorList list;
  for (const double p : positions) {
    list.append(static_cast<int32_t>(p), 0, FullMaximum);
    list.records[list.count - 1].eventPosition = p;
  }
  return list;
}

// The bins D-4 .. D+4 hold the weights 1 2 3 4 5 4 3 2 1 times `times`.
void expectWeightsAround(const DistanceHistogram& h, int32_t d, int32_t times) {
  const int32_t weights[] = {1, 2, 3, 4, 5, 4, 3, 2, 1};
  for (int32_t k = 0; k < 9; ++k) EXPECT_EQ(h[d - 4 + k], times * weights[k]) << "bin " << d - 4 + k;
}

int32_t histogramTotal(const DistanceHistogram& h) {
  int32_t total = 0;
  for (const int32_t v : h.bins) total += v;
  return total;
}

TEST(DistanceHistogram, DistancesAreRoundedHalvesToEven) {
  DistanceHistogram h;
  countEventDistances(listAt({100.0, 300.5}), h);
  expectWeightsAround(h, 200, 1);
  EXPECT_EQ(histogramTotal(h), 25);
  DistanceHistogram g;
  countEventDistances(listAt({100.0, 301.5}), g);
  expectWeightsAround(g, 202, 1);
}

TEST(DistanceHistogram, EveryRecordCountsAgainstEveryLaterOneUpTo831) {
  DistanceHistogram h;
  countEventDistances(listAt({50.0, 250.0, 450.0}), h);
  expectWeightsAround(h, 200, 2);
  expectWeightsAround(h, 400, 1);
  EXPECT_EQ(histogramTotal(h), 75);

  // 831.4 rounds to 831 and counts; 831.5 rounds to 832 and ends that record's distances.
  DistanceHistogram edge;
  countEventDistances(listAt({0.0, 831.4, 831.5}), edge);
  EXPECT_EQ(edge[831], 5 + 0);  // 0 -> 831.4 only (831.4 -> 831.5 rounds to 0)
  EXPECT_EQ(edge[0], 5);
  EXPECT_EQ(edge[835], 1);
  EXPECT_EQ(histogramTotal(edge), 50);

  // A list of one record adds nothing.
  DistanceHistogram none;
  countEventDistances(listAt({10.0}), none);
  EXPECT_EQ(histogramTotal(none), 0);
}

TEST(PeakTable, HoldsTheTwelveHighestBinsLaterEqualBinsFirst) {
  DistanceHistogram h;
  // Fifteen bins with counts; 700 and 100 share 50; bins beyond 831 are never taken.
  const int32_t bins[] = {100, 120, 140, 160, 180, 200, 220, 240, 260, 280, 300, 320, 340, 360, 700};
  const int32_t counts[] = {50, 7, 8, 9, 10, 60, 11, 12, 13, 14, 15, 16, 1, 2, 50};
  for (int32_t k = 0; k < 15; ++k) h[bins[k]] = counts[k];
  h[835] = 1000;
  h[-2] = 1000;
  const PeakTable table = findHistogramPeaks(h);
  const PeakEntry expected[] = {{60, 200}, {50, 700}, {50, 100}, {16, 320}, {15, 300}, {14, 280},
                                {13, 260}, {12, 240}, {11, 220}, {10, 180}, {9, 160},  {8, 140}};
  for (int32_t k = 0; k < PeakTableSize; ++k) {
    EXPECT_EQ(table[k].count, expected[k].count) << k;
    EXPECT_EQ(table[k].bin, expected[k].bin) << k;
  }

  DistanceHistogram sparse;
  sparse[300] = 4;
  const PeakTable few = findHistogramPeaks(sparse);
  EXPECT_EQ(few[0].bin, 300);
  for (int32_t k = 1; k < PeakTableSize; ++k) {
    EXPECT_EQ(few[k].count, 0);
    EXPECT_EQ(few[k].bin, 0);
  }
}

// A table with the given bins, each bin holding `count` in the histogram and nothing around it.
struct ScoreSetup {
  DistanceHistogram histogram;
  PeakTable table {};
};

ScoreSetup setUpScores(std::initializer_list<PeakEntry> entries) {
  ScoreSetup s;
  int32_t k = 0;
  for (const PeakEntry& e : entries) {
    s.table[k++] = e;
    s.histogram[e.bin] = e.count;
  }
  return s;
}

TEST(PeakScores, SevenBinsAroundEachEntryAndTheBonusNearThePreviousPeriod) {
  ScoreSetup s = setUpScores({{160, 300}});
  s.histogram[297] = 1;
  s.histogram[303] = 2;
  s.histogram[304] = 100;  // outside the seven bins
  // Period 300.4 rounds to 300: bins 298..302 lie within 2 of it and gain count / 16.
  struct Case {
    int32_t bin;
    int32_t bonus;
  };
  for (const Case c : {Case {297, 0}, Case {298, 10}, Case {300, 10}, Case {302, 10}, Case {303, 0}}) {
    ScoreSetup t = s;
    t.table[0].bin = c.bin;
    const PeakScores scores = scorePeaks(t.table, t.histogram, 300.4);
    int32_t sum = 0;
    for (int32_t b = c.bin - 3; b <= c.bin + 3; ++b) sum += t.histogram[b];
    EXPECT_EQ(scores[0], sum + c.bonus) << c.bin;
  }
  // With period 0 only bins 0..2 can gain it.
  for (const Case c : {Case {2, 10}, Case {3, 0}}) {
    const ScoreSetup z = setUpScores({{160, c.bin}});
    EXPECT_EQ(scorePeaks(z.table, z.histogram, 0.0)[0], 160 + c.bonus) << c.bin;
  }
}

TEST(PeakScores, MultiplesSupportWithinTheirTolerance) {
  // Entry 0 at bin b, entry 1 near f times b; the support is a tenth of entry 1's score
  // (100 / 10) when entry 1 lies within the tolerance of b: 1 up to bin 166, then b * 4 / 166.
  struct Case {
    int32_t bin;
    int32_t factor;
    int32_t shift;
    bool inside;
  };
  const Case cases[] = {
      {100, 2, 1, true},   {100, 2, 2, false},  {100, 4, -1, true},   {100, 4, -2, false}, {166, 2, -1, true},
      {166, 2, 2, false},  {167, 2, 4, true},   {167, 2, -5, false},  {167, 3, -4, true},  {277, 3, -7, true},
      {277, 3, -8, false}, {415, 2, -10, true}, {415, 2, -11, false}, {415, 2, 1, true},
  };
  for (const Case& c : cases) {
    const int32_t other = c.factor * c.bin + c.shift;
    const ScoreSetup s = setUpScores({{1000, c.bin}, {100, other}});
    const PeakScores scores = scorePeaks(s.table, s.histogram, 0.0);
    EXPECT_EQ(scores[0], c.inside ? 1010 : 1000) << c.bin << " x" << c.factor << " shift " << c.shift;
    EXPECT_EQ(scores[1], 100);
  }
}

TEST(PeakScores, ScoresRaisedEarlierCountWithTheirRaisedValue) {
  // 100 <- 200 (factor 2) and 200 <- 400 (factor 2), 100 <- 400 (factor 4): the factor-4 pass
  // raises 100 by 400's tenth first; the factor-2 pass raises 100 (entry 0) by 200's score before
  // 200 (entry 1) gains from 400, so entry 0 sees 200's plain score.
  const ScoreSetup s = setUpScores({{1000, 100}, {500, 200}, {300, 400}});
  const PeakScores scores = scorePeaks(s.table, s.histogram, 0.0);
  EXPECT_EQ(scores[2], 300);
  EXPECT_EQ(scores[1], 500 + 30);
  EXPECT_EQ(scores[0], 1000 + 30 + 50);
  // Listed the other way round, 200 is raised before 100 looks at it.
  const ScoreSetup r = setUpScores({{300, 400}, {500, 200}, {1000, 100}});
  const PeakScores raised = scorePeaks(r.table, r.histogram, 0.0);
  EXPECT_EQ(raised[1], 530);
  EXPECT_EQ(raised[2], 1000 + 30 + 53);
}

TEST(PeriodCandidate, DistancesNear200And400FavourTheBinNear200) {
  DistanceHistogram h;
  countEventDistances(listAt({50.0, 250.0, 450.0}), h);
  const PeakTable table = findHistogramPeaks(h);
  EXPECT_EQ(table[0].bin, 200);
  const PeakScores scores = scorePeaks(table, h, 0.0);
  EXPECT_EQ(chooseCandidate(table, scores), 200);
  // 400 gains nothing from 200: its multiples lie at 800 and beyond.
  for (int32_t k = 0; k < PeakTableSize; ++k) {
    if (table[k].bin != 400) continue;
    int32_t sum = 0;
    for (int32_t b = 397; b <= 403; ++b) sum += h[b];
    EXPECT_EQ(scores[k], sum);
  }
}

TEST(PeriodCandidate, EqualScoresGoToTheLowerEntryAndAnEmptyTableGivesZero) {
  PeakTable table {};
  table[0] = {5, 300};
  table[1] = {5, 150};
  PeakScores scores {};
  scores[0] = 40;
  scores[1] = 40;
  EXPECT_EQ(chooseCandidate(table, scores), 300);
  scores[1] = 41;
  EXPECT_EQ(chooseCandidate(table, scores), 150);
  EXPECT_EQ(chooseCandidate(PeakTable {}, PeakScores {}), 0);
}

TEST(RequiredRunLength, ByCandidate) {
  struct Case {
    int32_t candidate;
    int32_t run;
  };
  for (const Case c : {Case {0, 10}, Case {173, 10}, Case {174, 7}, Case {250, 7}, Case {251, 6}, Case {337, 6},
                       Case {338, 4}, Case {500, 4}, Case {501, 3}, Case {831, 3}})
    EXPECT_EQ(requiredRunLength(c.candidate), c.run) << c.candidate;
}

// Events built by hand: (position, type, value, strength).
struct EventsBuilder {
  std::unique_ptr<PitchEventList> list = std::make_unique<PitchEventList>();
  EventsBuilder& add(double position, int32_t type, int32_t value = 0, int32_t strength = 0) {
    if (strength == 0) {
      strength = type == RisingCrossingEvent    ? StrongRisingCrossing
                 : type == FallingCrossingEvent ? StrongFallingCrossing
                 : type == MaximumEvent         ? FullMaximum
                                                : FullMinimum;
    }
    list->events[list->count++] = PitchEvent {position, value, type, strength};
    return *this;
  }
};

TEST(PeriodMatch, TolerancesOfCrossingsAndExtremes) {
  // Candidate 200: crossings match within 22 samples of the target, extremes within 18 and with a
  // value within the amplitude tolerance A = 3000.
  struct Case {
    const char* what;
    int32_t type;
    double next;    // position of the next event of the same type (the first lies at 100)
    int32_t value;  // its value (the first has 5000)
    bool match;
  };
  const Case cases[] = {
      {"crossing 21.9 late", RisingCrossingEvent, 321.9, 0, true},
      {"crossing exactly 22 late", RisingCrossingEvent, 322.0, 0, false},
      {"crossing 21.9 early", FallingCrossingEvent, 278.1, 0, true},
      {"crossing exactly 22 early", FallingCrossingEvent, 278.0, 0, false},
      {"maximum 17.9 late", MaximumEvent, 317.9, 5000, true},
      {"maximum exactly 18 late", MaximumEvent, 318.0, 5000, false},
      {"minimum 17.9 early", MinimumEvent, 282.1, 5000, true},
      {"minimum exactly 18 early", MinimumEvent, 282.0, 5000, false},
      {"maximum 2999 higher", MaximumEvent, 300.0, 7999, true},
      {"maximum 3000 higher", MaximumEvent, 300.0, 8000, false},
      {"minimum 3000 lower", MinimumEvent, 300.0, 2000, false},
      {"minimum 2999 lower", MinimumEvent, 300.0, 2001, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EventsBuilder events;
    events.add(100.0, c.type, 5000).add(c.next, c.type, c.value);
    double distance = -1;
    EXPECT_EQ(findPeriodMatch(*events.list, 0, 200.0, 3000, distance), c.match);
    if (c.match) {
      EXPECT_EQ(distance, c.next - 100.0);
    }
  }
}

TEST(PeriodMatch, TheSearchEndsAtTheFirstEventBeyondTheTolerance) {
  double distance = 0;
  // A crossing 10 % late is found when nothing else lies between 9 % and 10 % beyond the target...
  EventsBuilder clear;
  clear.add(100, RisingCrossingEvent)
      .add(250, MaximumEvent)
      .add(317, FallingCrossingEvent)
      .add(320, RisingCrossingEvent);
  EXPECT_TRUE(findPeriodMatch(*clear.list, 0, 200.0, 3000, distance));
  EXPECT_EQ(distance, 220.0);
  // ...but an event of another type 9.5 % beyond the target ends the search first.
  EventsBuilder blocked;
  blocked.add(100, RisingCrossingEvent)
      .add(250, MaximumEvent)
      .add(319, FallingCrossingEvent)
      .add(320, RisingCrossingEvent);
  EXPECT_FALSE(findPeriodMatch(*blocked.list, 0, 200.0, 3000, distance));
  // A first same-type maximum that is too early or too different does not end the search.
  EventsBuilder second;
  second.add(100, MaximumEvent, 5000)
      .add(200, MaximumEvent, 5000)
      .add(290, MaximumEvent, 9000)
      .add(305, MaximumEvent, 5000);
  EXPECT_TRUE(findPeriodMatch(*second.list, 0, 200.0, 3000, distance));
  EXPECT_EQ(distance, 205.0);
  // The last event has nothing after it.
  EXPECT_FALSE(findPeriodMatch(*second.list, 3, 200.0, 3000, distance));
}

// Rising crossings every `step` samples from `from`, `count` of them.
void addCrossings(EventsBuilder& events, double from, double step, int32_t count,
                  int32_t strength = StrongRisingCrossing) {
  for (int32_t k = 0; k < count; ++k) events.add(from + k * step, RisingCrossingEvent, 0, strength);
}

TEST(PeriodConfirmation, ARunOfSevenConfirmsCandidate200) {
  double period = -1;
  EventsBuilder seven;
  addCrossings(seven, 0, 200, 8);  // seven matches
  EXPECT_DOUBLE_EQ(confirmPeriod(*seven.list, 200, 3000, period), 220.5);
  EXPECT_EQ(period, 200.0);

  EventsBuilder six;
  addCrossings(six, 0, 200, 7);
  EXPECT_EQ(confirmPeriod(*six.list, 200, 3000, period), PitchStatusNoPeriod);
  EXPECT_EQ(period, 0.0);
}

TEST(PeriodConfirmation, OnlyAFailedPlainEventBreaksTheRun) {
  // Four matches, an unmatched falling crossing, then three more matches.
  for (const int32_t strength : {StrongFallingCrossing, FallingCrossing}) {
    SCOPED_TRACE(strength);
    EventsBuilder events;
    addCrossings(events, 0, 200, 4);
    events.add(650, FallingCrossingEvent, 0, strength);
    addCrossings(events, 800, 200, 4);
    double period = -1;
    const double frequency = confirmPeriod(*events.list, 200, 3000, period);
    if (strength == StrongFallingCrossing) {
      EXPECT_DOUBLE_EQ(frequency, 220.5);
    } else {
      EXPECT_EQ(frequency, PitchStatusNoPeriod);
    }
  }
  // Provisional turning points break it like plain crossings; full ones do not.
  for (const int32_t strength : {ProvisionalMaximum, ProvisionalMinimum, RisingCrossing}) {
    EventsBuilder events;
    addCrossings(events, 0, 200, 4);
    events.add(650,
               strength == ProvisionalMinimum ? MinimumEvent
               : strength == RisingCrossing   ? FallingCrossingEvent
                                              : MaximumEvent,
               0, strength);
    addCrossings(events, 800, 200, 4);
    double period = 0;
    EXPECT_EQ(confirmPeriod(*events.list, 200, 3000, period), PitchStatusNoPeriod) << strength;
  }
}

TEST(PeriodConfirmation, TheLaterOfTwoEqualRunsGivesThePeriod) {
  EventsBuilder events;
  addCrossings(events, 0, 200, 8);                             // 7 matches of 200
  events.add(1500, FallingCrossingEvent, 0, FallingCrossing);  // breaks the run
  addCrossings(events, 1700, 201, 8);                          // 7 matches of 201
  double period = 0;
  EXPECT_DOUBLE_EQ(confirmPeriod(*events.list, 200, 3000, period), 44100.0 / 201.0);
  EXPECT_EQ(period, 201.0);
}

TEST(PeriodConfirmation, Candidate173Needs10MatchesAndCandidate174Needs7) {
  for (const int32_t candidate : {173, 174}) {
    for (const int32_t matches : {6, 7, 9, 10}) {
      EventsBuilder events;
      addCrossings(events, 0, candidate, matches + 1);
      double period = 0;
      const bool confirmed = confirmPeriod(*events.list, candidate, 3000, period) > 10;
      EXPECT_EQ(confirmed, matches >= (candidate == 173 ? 10 : 7)) << candidate << " " << matches;
    }
  }
}

TEST(PeriodEstimation, AnEmptyTableGivesCandidateZeroAndNoPeriod) {
  auto lists = std::make_unique<DetectorLists>();
  // Crossings 900 apart: no distance below 832.
  for (const double p : {100.0, 1000.0, 1900.0}) {
    lists->rising.append(static_cast<int32_t>(p), 0, StrongRisingCrossing);
    lists->rising.records[lists->rising.count - 1].eventPosition = p;
    lists->events.events[lists->events.count++] = PitchEvent {p, 0, RisingCrossingEvent, StrongRisingCrossing};
  }
  double period = 900.0;
  EXPECT_EQ(estimatePeriod(*lists, 3000, period), PitchStatusNoPeriod);
  EXPECT_EQ(period, 0.0);
}

}  // namespace
