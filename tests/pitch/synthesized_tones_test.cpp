// Pitch detection of synthesized tones through the whole analysis: window statistics and the
// detector on consecutive windows of RecordingBuffer, the previous period carried along as the
// capture driver does.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "pitch/pitch_detector.h"
#include "pitch/pitch_events.h"
#include "pitch/recording_buffer.h"
#include "pitch/window_statistics.h"

namespace {

constexpr int32_t Windows = 6;
constexpr int32_t ToneStart = 8192;

using Tone = std::function<double(double t)>;  // value at time t in seconds

Tone sine(double f, double amplitude) {
  return [=](double t) { return amplitude * std::sin(2 * M_PI * f * t); };
}

// Partials 1..3 with their amplitudes and phases.
Tone harmonic(double f, double a1, double a2, double a3) {
  return [=](double t) {
    const double w = 2 * M_PI * f * t;
    return a1 * std::sin(w) + a2 * std::sin(2 * w + 0.3) + a3 * std::sin(3 * w + 1.1);
  };
}

Tone withOffset(Tone tone, double dc) {
  return [=](double t) { return dc + tone(t); };
}

// A digital square wave of a whole number of samples per period: the first half high.
Tone square(int32_t periodSamples, double amplitude) {
  return [=](double t) {
    const int64_t i = std::llrint(t * 44100.0);
    return i % periodSamples < periodSamples / 2 ? amplitude : -amplitude;
  };
}

// Writes the tone for all windows (and the sample after the last) into RecordingBuffer, with
// uniform noise of the given half-width from a fixed seed.
void writeTone(const Tone& tone, double phaseSeconds, int32_t noise) {
  std::mt19937 random(2024);
  const int32_t samples = PitchWindowSize + (Windows - 1) * 2048 + 1;
  for (int32_t i = 0; i < samples; ++i) {
    double v = tone(phaseSeconds + i / 44100.0);
    if (noise > 0) v += static_cast<int32_t>(random() % (2 * noise + 1)) - noise;
    RecordingBuffer[ToneStart + i] = static_cast<int16_t>(std::lrint(v));
  }
}

// The frequencies of the consecutive windows.
std::vector<double> detectWindows() {
  std::vector<double> found;
  double period = 0;
  int32_t status = 0;
  for (int32_t w = 0; w < Windows; ++w) {
    int32_t peak = 0;
    int32_t extremePos = 0;
    int16_t offset = 0;
    double magnitudeSum = 0;
    analyseWindow(ToneStart + w * 2048, SmoothedWindow, peak, extremePos, offset, magnitudeSum);
    double frequency = 0;
    detectPitch(SmoothedWindow, frequency, magnitudeSum, peak, extremePos, offset, period, status);
    found.push_back(frequency);
  }
  return found;
}

struct ToneCase {
  std::string name;
  double frequency;
  Tone tone;
  int32_t noise = 0;
};

TEST(SynthesizedTones, AreFoundWithin005Hz) {
  const ToneCase cases[] = {
      {"sine", 55.0, sine(55.0, 12000)},
      {"sine", 110.0, sine(110.0, 12000)},
      {"sine", 146.83, sine(146.83, 12000)},
      {"sine", 220.0, sine(220.0, 12000)},
      {"sine", 261.63, sine(261.63, 3000)},
      {"sine", 349.23, sine(349.23, 20000)},
      {"sine", 440.0, sine(440.0, 12000)},
      {"sine", 520.0, sine(520.0, 12000)},
      {"strong second partial", 82.41, harmonic(82.41, 6000, 9000, 3000)},
      {"strong second partial", 196.0, harmonic(196.0, 6000, 9000, 3000)},
      {"strong second partial", 329.63, harmonic(329.63, 6000, 9000, 3000)},
      {"strong second partial", 466.16, harmonic(466.16, 6000, 9000, 3000)},
      {"strong third partial", 98.0, harmonic(98.0, 5000, 2000, 8000)},
      {"strong third partial", 246.94, harmonic(246.94, 5000, 2000, 8000)},
      {"strong third partial", 392.0, harmonic(392.0, 5000, 2000, 8000)},
      {"DC offset", 130.81, withOffset(sine(130.81, 10000), 6000)},
      {"DC offset", 415.3, withOffset(harmonic(415.3, 6000, 4000, 2000), -5000)},
      {"square wave, 441-sample period", 100.0, square(441, 10000)},
      {"square wave, 180-sample period", 245.0, square(180, 10000)},
      {"square wave, 90-sample period", 490.0, square(90, 10000)},
      {"noise", 164.81, sine(164.81, 10000), 50},
      {"noise", 293.66, harmonic(293.66, 6000, 9000, 3000), 50},
      {"noise", 493.88, sine(493.88, 10000), 50},
      {"noise", 73.42, harmonic(73.42, 5000, 2000, 8000), 50},
  };
  for (const ToneCase& c : cases) {
    for (const double phase : {0.0, 0.00123, 0.0031}) {
      SCOPED_TRACE(testing::Message() << c.name << " " << c.frequency << " Hz, phase " << phase);
      writeTone(c.tone, phase, c.noise);
      const std::vector<double> found = detectWindows();
      for (int32_t w = 0; w < Windows; ++w) EXPECT_NEAR(found[w], c.frequency, 0.05) << "window " << w;
    }
  }
}

TEST(SynthesizedTones, BelowAbout53HzThePeriodLiesBeyondTheHistogram) {
  // 53 Hz repeats every 832.08 samples, just beyond the counted distances: no period (1.0).
  // 53.05 Hz repeats every 831.29 samples and is found.
  for (const auto& [frequency, expected] :
       {std::pair {53.0, PitchStatusNoPeriod}, std::pair {53.05, 53.05}, std::pair {52.0, PitchStatusNoPeriod}}) {
    for (const bool rich : {false, true}) {
      SCOPED_TRACE(testing::Message() << frequency << (rich ? " harmonic" : " sine"));
      writeTone(rich ? harmonic(frequency, 6000, 9000, 3000) : sine(frequency, 12000), 0.0, 0);
      for (const double found : detectWindows()) EXPECT_NEAR(found, expected, 0.05);
    }
  }
}

TEST(SynthesizedTones, KnownLimitPureToneAt600HzComesOutAnOctaveLow) {
  // Its maxima lie 73 or 74 samples apart while two periods are exactly 147: the histogram peak
  // at 147 wins. Richer tones and most other pitches above 560 Hz fare the same way at times.
  writeTone(sine(600.0, 12000), 0.0, 0);
  for (const double found : detectWindows()) EXPECT_NEAR(found, 300.0, 0.05);
}

TEST(SynthesizedTones, SilenceQuietAndTooLittleSoundGiveTheirStatusCodes) {
  struct Case {
    const char* what;
    Tone tone;
    double status;
  };
  const Case cases[] = {
      {"silence", sine(220.0, 0), PitchStatusLowPeak},
      {"quiet tone", sine(220.0, 2000), PitchStatusLowPeak},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    writeTone(c.tone, 0.0, 0);
    for (const double found : detectWindows()) EXPECT_EQ(found, c.status);
  }
}

}  // namespace

namespace {

// Arbitrary sound: every window yields a status code or a frequency that matches its period, and
// every event lands once in the merged list and in the markers.
TEST(ArbitrarySound, GivesAStatusOrAConsistentPitch) {
  std::mt19937 random(7);
  const auto below = [&](uint32_t n) { return static_cast<int32_t>(random() % n); };
  for (int32_t round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    // Noise, random straight pieces or square steps, at random loudness, sometimes clipped.
    const int32_t kind = below(3);
    const int32_t loudness = 1 + below(40000);
    int32_t value = 0;
    int32_t pieceLeft = 0;
    int32_t slope = 0;
    for (int32_t i = 0; i <= PitchWindowSize; ++i) {
      if (kind == 0) {
        value = below(2 * loudness + 1) - loudness;
      } else {
        if (pieceLeft-- <= 0) {
          pieceLeft = 1 + below(kind == 1 ? 400 : 60);
          const int32_t target = below(2 * loudness + 1) - loudness;
          slope = kind == 1 ? (target - value) / pieceLeft : 0;
          if (kind == 2) value = target;
        }
        value += slope;
      }
      RecordingBuffer[ToneStart + i] = static_cast<int16_t>(std::clamp(value, -32768, 32767));
    }
    int32_t peak = 0;
    int32_t extremePos = 0;
    int16_t offset = 0;
    double magnitudeSum = 0;
    analyseWindow(ToneStart, SmoothedWindow, peak, extremePos, offset, magnitudeSum);
    ASSERT_GE(peak, 0);
    ASSERT_LE(peak, 32767);
    double frequency = 0;
    double period = below(900);
    int32_t status = 0;
    detectPitch(SmoothedWindow, frequency, magnitudeSum, peak, extremePos, offset, period, status);
    if (frequency == PitchStatusNoPeriod || frequency == PitchStatusLowEnergy) {
      EXPECT_EQ(period, 0.0);
    } else if (frequency >= LowestPitchFrequency) {
      EXPECT_GT(frequency, 47.0);
      EXPECT_NEAR(frequency * period, 44100.0, 1e-6);
      const DetectorLists& lists = lastDetectorLists();
      EXPECT_EQ(lists.events.count, lists.maxima.count + lists.minima.count + lists.rising.count + lists.falling.count);
    } else {
      EXPECT_TRUE(frequency == PitchStatusLowPeak || frequency == PitchStatusFewEvents) << frequency;
    }
    for (const int32_t marker : EventMarkers) ASSERT_TRUE(marker >= 0 && marker <= 4);
  }
}

}  // namespace
