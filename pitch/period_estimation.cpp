/*
 * Finds the period of one analysis window from the detector's lists. Positions within each of the
 * four lists are paired, and their rounded distances are counted and spread into a weighted
 * histogram. The twelve highest bins are scored, and the best one becomes a candidate period. The
 * merged event list must then confirm it with a long enough run of events, each matched by one of
 * its own type about one candidate later. estimatePeriod runs these steps in order; `period`
 * carries the previous result into the scoring and comes back overwritten.
 */
#include "pitch/period_estimation.h"

#include <cmath>

namespace {

// Offsets -4..+4 around a distance: a distance of 100 adds 5 to bin 100, 4 to bins 99 and 101,
// down to 1 at bins 96 and 104.
constexpr std::array<int32_t, 9> DistanceWeights {1, 2, 3, 4, 5, 4, 3, 2, 1};

// Tolerance, in bins, for a multiple of `bin`.
int32_t multipleTolerance(int32_t bin) {
  // Up to bin 166 the tolerance is 1; above, it grows by 4 per 166 bins: bin 200 gives round(4.82)
  // = 5, bin 332 gives 8.
  return bin > 166 ? static_cast<int32_t>(roundedToInteger(bin * 4.0 / 166.0)) : 1;
}

// Full turning points and strong crossings that find no match leave a run as it is; only these
// four strengths reset it.
bool breaksRun(int32_t strength) {
  return strength == ProvisionalMaximum || strength == ProvisionalMinimum || strength == RisingCrossing ||
         strength == FallingCrossing;
}

}  // namespace

namespace {

using DistanceCounts = std::array<int32_t, CountedDistanceLimit>;

// Counts the distances between the event positions of one list, each record to every later one,
// until a distance of CountedDistanceLimit or more.
void countDistances(const DetectorList& list, DistanceCounts& distances) {
  // The positions side by side: the pairs are many at high pitches, the records wide.
  std::array<double, PitchWindowSize> positions;
  const int32_t n = list.count;
  for (int32_t k = 0; k < n; ++k)
    positions[static_cast<size_t>(k)] = list.records[static_cast<size_t>(k)].eventPosition;
  for (int32_t k = 0; k + 1 < n; ++k) {
    const double from = positions[static_cast<size_t>(k)];
    for (int32_t j = k + 1; j < n; ++j) {
      const int64_t d = roundedToInteger(positions[static_cast<size_t>(j)] - from);
      // Later records lie farther on, so the first distance that is too long ends the row.
      if (d >= CountedDistanceLimit) break;
      // The lists are in order of position; a negative distance cannot occur.
      if (d >= 0) ++distances[static_cast<size_t>(d)];
    }
  }
}

// Spreads each counted distance over its nine bins.
void spreadDistances(const DistanceCounts& distances, DistanceHistogram& histogram) {
  for (int32_t d = 0; d < CountedDistanceLimit; ++d) {
    if (distances[static_cast<size_t>(d)] == 0) continue;
    for (int32_t w = 0; w < 9; ++w)
      histogram[d - 4 + w] += DistanceWeights[static_cast<size_t>(w)] * distances[static_cast<size_t>(d)];
  }
}

}  // namespace

void countEventDistances(const DetectorList& list, DistanceHistogram& histogram) {
  DistanceCounts distances {};
  countDistances(list, distances);
  spreadDistances(distances, histogram);
}

PeakTable findHistogramPeaks(const DistanceHistogram& histogram) {
  PeakTable table {};
  for (int32_t bin = 0; bin < CountedDistanceLimit; ++bin) {
    const int32_t h = histogram[bin];
    // Bins not above the smallest kept count are skipped, so bins with count 0 never enter and
    // unused entries stay (0, 0).
    if (h <= table[PeakTableSize - 1].count) continue;
    int32_t at = 0;
    while (table[at].count > h) ++at;
    for (int32_t k = PeakTableSize - 1; k > at; --k) table[k] = table[k - 1];
    table[at] = PeakEntry {h, bin};
  }
  return table;
}

PeakScores scorePeaks(const PeakTable& table, const DistanceHistogram& histogram, double previousPeriod) {
  PeakScores scores {};
  const double p0 = std::nearbyint(previousPeriod);
  for (int32_t k = 0; k < PeakTableSize; ++k) {
    const int32_t b = table[k].bin;
    int32_t sum = 0;
    for (int32_t bin = b - 3; bin <= b + 3; ++bin) sum += histogram[bin];
    // Gives the bonus to bins within 2 of the rounded previous period: with 100 coming in, bins 98
    // to 102.
    if (b + 3 > p0 && b - 3 < p0) sum += table[k].count / 16;
    scores[k] = sum;
  }
  // Scores grow in place, so a score already raised for factor 4 passes its larger tenth on in
  // later passes. For bin 100 (tolerance 1), factor 2 counts entries at bins 199 to 201.
  for (const int32_t factor : {4, 3, 2}) {
    for (int32_t k = 0; k < PeakTableSize; ++k) {
      const int32_t w = multipleTolerance(table[k].bin);
      const int32_t multiple = factor * table[k].bin;
      for (int32_t j = 0; j < PeakTableSize; ++j) {
        if (j == k) continue;
        if (table[j].bin + w >= multiple && table[j].bin - w <= multiple) scores[k] += scores[j] / 10;
      }
    }
  }
  return scores;
}

int32_t chooseCandidate(const PeakTable& table, const PeakScores& scores) {
  int32_t best = 0;
  for (int32_t k = 1; k < PeakTableSize; ++k)
    if (scores[k] > scores[best]) best = k;
  return table[best].bin;
}

bool findPeriodMatch(const PitchEventList& events, int32_t index, double candidate, int32_t amplitudeTolerance,
                     double& distance) {
  const PitchEvent& from = events.events[index];
  // For a candidate of 200, crossings must land within 22 samples of the target and extremes
  // within 18.
  const double crossingTolerance = 0.11 * candidate;
  const double extremeTolerance = 0.09 * candidate;
  const double target = from.position + candidate;
  const bool crossing = from.type == RisingCrossingEvent || from.type == FallingCrossingEvent;
  for (int32_t j = index + 1; j < events.count; ++j) {
    const PitchEvent& next = events.events[j];
    if (next.type == from.type && crossing) {
      if (target - crossingTolerance < next.position && next.position < target + crossingTolerance) {
        distance = next.position - from.position;
        return true;
      }
      if (next.position >= target + crossingTolerance) return false;
    } else if (next.type == from.type) {
      if (target - extremeTolerance < next.position && next.position < target + extremeTolerance &&
          from.value - amplitudeTolerance < next.value && next.value < from.value + amplitudeTolerance) {
        distance = next.position - from.position;
        return true;
      }
      if (next.position >= target + extremeTolerance) return false;
    } else if (next.position >= target + extremeTolerance) {
      return false;
    }
  }
  return false;
}

int32_t requiredRunLength(int32_t candidate) {
  // A candidate of 200 needs a run of 7.
  if (candidate > 500) return 3;
  if (candidate >= 338) return 4;
  if (candidate >= 251) return 6;
  if (candidate >= 174) return 7;
  return 10;
}

double confirmPeriod(const PitchEventList& events, int32_t candidate, int32_t amplitudeTolerance, double& period) {
  int32_t run = 0;
  double runDistance = 0.0;
  int32_t bestRun = 0;
  double bestDistance = 0.0;
  for (int32_t i = 0; i < events.count; ++i) {
    double distance = 0.0;
    if (findPeriodMatch(events, i, candidate, amplitudeTolerance, distance)) {
      runDistance += distance;
      ++run;
      // With >=, a later run as long as the best one replaces it.
      if (run >= bestRun) {
        bestRun = run;
        bestDistance = runDistance;
      }
    } else if (breaksRun(events.events[i].strength)) {
      run = 0;
      runDistance = 0.0;
    }
  }
  if (bestRun < requiredRunLength(candidate)) {
    period = 0.0;
    return PitchStatusNoPeriod;
  }
  // For 7 matches totalling 1403.5 samples: period 200.5, frequency 44100 / 200.5 ≈ 219.95 Hz.
  period = bestDistance / bestRun;
  return 44100.0 / period;
}

double estimatePeriod(const DetectorLists& lists, int32_t amplitudeTolerance, double& period) {
  // The spreading adds the same weights for every list: the four lists' distances are counted
  // together and spread once.
  DistanceCounts distances {};
  for (const DetectorList* list : {&lists.maxima, &lists.minima, &lists.rising, &lists.falling})
    countDistances(*list, distances);
  // Starts at zero through the bins' initializer; the spreading only adds to it.
  DistanceHistogram histogram;
  spreadDistances(distances, histogram);
  const PeakTable table = findHistogramPeaks(histogram);
  const PeakScores scores = scorePeaks(table, histogram, period);
  const int32_t candidate = chooseCandidate(table, scores);
  return confirmPeriod(lists.events, candidate, amplitudeTolerance, period);
}
