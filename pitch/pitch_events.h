#pragma once
// The working lists of the pitch detector and the steps that fill them: the scan that finds
// turning points and zero crossings, and the merge that orders them into events. Exposed for the
// period estimation and for tests; the program calls only detectPitch.

#include <array>
#include <cmath>
#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "pitch/pitch_detector.h"

// std::lrint: to the nearest integer, halves to even (in the default rounding mode). On x86-64 the
// one instruction that lrint itself comes down to, without the call into the library: the distance
// count makes thousands of these per window at high pitches.
inline int64_t roundedToInteger(double value) {
#if defined(__SSE2__) && defined(__x86_64__)
  return _mm_cvtsd_si64(_mm_set_sd(value));
#else
  return std::lrint(value);
#endif
}

// Levels derived from the window's peak (all positive for a peak of 2500 or more).
struct DetectorLevels {
  int32_t swing;               // T: a turning point is full once the signal moves more than T away
  int32_t turn;                // H: a turning point is recorded once it moves more than H away
  int32_t crossing;            // L: a crossing counts when the swing around it passes -L and +L
  int32_t strongCrossing;      // S: a counted crossing is strong beyond -S and +S
  int32_t amplitudeTolerance;  // A: two maxima (minima) match when their values differ less
};

DetectorLevels detectorLevels(int32_t peak);

// Strength codes of the records and events.
enum PitchStrength : int32_t {
  ProvisionalMaximum = 3,
  FullMaximum = 4,
  ProvisionalMinimum = 7,
  FullMinimum = 8,
  RisingCrossing = 11,
  StrongRisingCrossing = 12,
  FallingCrossing = 15,
  StrongFallingCrossing = 16,
};

// One turning point or crossing in the order of the scan. The event position is set by the merge.
struct DetectorRecord {
  int32_t position;  // sample position in the window
  int32_t value;     // centred value of a maximum or minimum, 0 for a crossing
  int32_t strength;
  double eventPosition;
};

struct DetectorList {
  int32_t count = 0;
  std::array<DetectorRecord, PitchWindowSize> records;

  void append(int32_t position, int32_t value, int32_t strength) {
    records[count++] = DetectorRecord {position, value, strength, 0.0};
  }
};

struct PitchEvent {
  double position;  // in samples from the window's start, with fractions
  int32_t value;    // centred value of a maximum or minimum, 0 for a crossing
  int32_t type;     // PitchEventType
  int32_t strength;
};

struct PitchEventList {
  int32_t count = 0;
  std::array<PitchEvent, 4 * PitchWindowSize> events;
};

struct DetectorLists {
  DetectorList maxima;
  DetectorList minima;
  DetectorList rising;
  DetectorList falling;
  PitchEventList events;
};

// The lists of the last detection that got past the peak test (the merged list only when it got
// as far as the merge). Module-level: they are too large for the stack.
const DetectorLists& lastDetectorLists();

// Scans the centred window (window[i] + offset) once with the maximum and the minimum tracker and
// fills the four lists afresh; the merged list is emptied.
void findTurningPoints(const PitchWindow& window, int16_t offset, const DetectorLevels& levels, DetectorLists& lists);

// Merges the four lists into the event list by sample position, sets each record's event
// position and marks each event in EventMarkers.
void mergeEvents(const PitchWindow& window, int16_t offset, DetectorLists& lists);
