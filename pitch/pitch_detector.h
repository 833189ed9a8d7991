#pragma once
// The pitch detector: the pitch of one smoothed analysis window, found in the time domain from
// the repetition of its turning points and zero crossings. The result is a frequency in Hz or,
// below 10, a status code saying why the window holds no usable pitch.
//
// Known limits, kept on purpose: repetitions of more than 831 samples are not counted, so pitches
// below about 53 Hz give status 1; pure tones above about 560 Hz may be found an octave low.

#include <array>
#include <cstdint>

#include "pitch/window_statistics.h"

// Status codes: frequencies below 10 are not pitches.
inline constexpr double PitchStatusNoPeriod = 1.0;    // no period confirmed
inline constexpr double PitchStatusLowEnergy = 3.0;   // magnitude sum not above 50,000
inline constexpr double PitchStatusFewEvents = 5.0;   // fewer than 2 maxima or rising crossings
inline constexpr double PitchStatusLowPeak = 6.0;     // peak below 2500
inline constexpr double LowestPitchFrequency = 10.0;  // frequencies from here on are pitches

inline bool isPitchStatus(double frequency) { return frequency < LowestPitchFrequency; }

// Event types, as marked in EventMarkers.
enum PitchEventType : int32_t {
  NoPitchEvent = 0,
  RisingCrossingEvent = 1,
  FallingCrossingEvent = 2,
  MaximumEvent = 3,
  MinimumEvent = 4,
};

// 1 while detectPitch runs; a second entry is fatal stop 3754.
extern bool DetectorBusy;

// The event type of the last event whose position rounds to each window position, 0 for none.
// Each detection clears entries 0..1999 first; later entries keep older marks until overwritten.
extern std::array<int32_t, PitchWindowSize> EventMarkers;

// Detects the pitch of `window` (the smoothed window of analyseWindow, centred by its `offset`,
// with its `peak` and `magnitudeSum`). Outcomes, tested in this order:
//   peak below 2500              frequency 6.0; nothing else changes
//   magnitudeSum not above 50000 frequency 3.0, period 0, status 0
//   too few maxima or crossings  frequency 5.0
//   no period confirmed          frequency 1.0, period 0
//   otherwise                    period = the confirmed period in samples, frequency 44100 / period
// Past the peak test extremePos is reduced by 2048. `period` comes in as the previous result and
// favours candidates near it. `status` changes only on the low-energy outcome.
void detectPitch(const PitchWindow& window, double& frequency, double magnitudeSum, int32_t peak, int32_t& extremePos,
                 int16_t offset, double& period, int32_t& status);
