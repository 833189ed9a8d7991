#pragma once
// Period estimation, the last step of the pitch detector: distances between events of one kind
// pile up at the period and its multiples; the best-supported distance becomes the candidate, and
// a long enough run of events each followed by one of its kind one candidate later confirms it.

#include <array>
#include <cstdint>

#include "pitch/pitch_events.h"

// Distances 0..831 are counted, each spread over the 9 bins around it; bins run -5..837.
inline constexpr int32_t CountedDistanceLimit = 832;
inline constexpr int32_t HistogramFirstBin = -5;
inline constexpr int32_t HistogramLastBin = 837;

struct DistanceHistogram {
  std::array<int32_t, HistogramLastBin - HistogramFirstBin + 1> bins {};

  int32_t& operator[](int32_t bin) { return bins[bin - HistogramFirstBin]; }
  int32_t operator[](int32_t bin) const { return bins[bin - HistogramFirstBin]; }
};

struct PeakEntry {
  int32_t count;
  int32_t bin;
};

inline constexpr int32_t PeakTableSize = 12;
using PeakTable = std::array<PeakEntry, PeakTableSize>;
using PeakScores = std::array<int32_t, PeakTableSize>;

// Adds the distances between the event positions of one list (each record to every later one,
// until a distance of 832 or more) with the weights 1 2 3 4 5 4 3 2 1 around each distance.
void countEventDistances(const DetectorList& list, DistanceHistogram& histogram);

// The twelve highest bins of 0..831 in descending count; a later bin with an equal count goes
// ahead of the earlier one; empty entries are (0, 0).
PeakTable findHistogramPeaks(const DistanceHistogram& histogram);

// Scores each entry by the seven bins around it, a bonus of count / 16 near the previous period,
// and a tenth of the scores of entries near four, three and two times its bin.
PeakScores scorePeaks(const PeakTable& table, const DistanceHistogram& histogram, double previousPeriod);

// The bin of the best-scored entry (the lower-numbered one on a tie).
int32_t chooseCandidate(const PeakTable& table, const PeakScores& scores);

// Whether an event of the same type follows event `index` about `candidate` samples later: within
// 11 % for crossings, within 9 % and with a value within the amplitude tolerance for maxima and
// minima; the search ends at the first event 9 % (crossings of the same type: 11 %) beyond.
// `distance` is then the exact distance of the two event positions.
bool findPeriodMatch(const PitchEventList& events, int32_t index, double candidate, int32_t amplitudeTolerance,
                     double& distance);

// The run of confirmations a candidate needs: 3 above 500 samples, 4 from 338, 6 from 251, 7 from
// 174, 10 below.
int32_t requiredRunLength(int32_t candidate);

// Walks the events and confirms the candidate. Returns the frequency (44100 / period) and sets
// `period` to the mean matched distance of the best run, or returns 1.0 with `period` 0 when no
// run is long enough. A failed provisional turning point or plain crossing breaks the run.
double confirmPeriod(const PitchEventList& events, int32_t candidate, int32_t amplitudeTolerance, double& period);

// The whole step on the lists of one detection; `period` is the previous period going in.
double estimatePeriod(const DetectorLists& lists, int32_t amplitudeTolerance, double& period);
