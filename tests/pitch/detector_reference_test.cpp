// The whole analysis (window statistics and the detector) against results recorded from an earlier
// build, window by window: a sweep of tones from 55 to 1100 Hz in three timbres and a set of
// arbitrary sounds. Every output is compared bit for bit, and the detector's event lists and event
// markers through a digest, so that a faster detector must be the same detector.
//
// The recorded results are in fixtures/detector_reference.txt. Running the test with
// ZELVARO_WRITE_DETECTOR_REFERENCE=<path> writes the results of the current build there instead.

#include <algorithm>
#include <array>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "pitch/pitch_detector.h"
#include "pitch/pitch_events.h"
#include "pitch/recording_buffer.h"
#include "pitch/window_statistics.h"

namespace {

constexpr int32_t Rate = 44100;
constexpr int32_t WindowsPerTone = 6;
constexpr int32_t Hop = 2048;
constexpr int32_t ToneStart = 4096;

// A sine made of additions and multiplications only, so that the tones are the same with every
// mathematics library: the phase is reduced to a quarter turn and a Taylor polynomial does the rest.
double portableSine(double turns) {
  turns -= static_cast<double>(static_cast<int64_t>(turns));
  if (turns < 0) turns += 1.0;
  double sign = 1.0;
  if (turns >= 0.5) {
    turns -= 0.5;
    sign = -1.0;
  }
  if (turns > 0.25) turns = 0.5 - turns;
  const double x = turns * 6.283185307179586;
  const double x2 = x * x;
  double term = x;
  double sum = x;
  for (int32_t k = 1; k <= 8; ++k) {
    term *= -x2 / static_cast<double>((2 * k) * (2 * k + 1));
    sum += term;
  }
  return sign * sum;
}

// Partials 1..3 with their amplitudes and phases (in turns), a constant offset and uniform noise
// of the given half-width.
struct Timbre {
  const char* name;
  std::array<double, 3> amplitudes;
  std::array<double, 3> phases;
  double offset;
  int32_t noise;
};

constexpr std::array<Timbre, 3> Timbres {{
    {"sine", {12000, 0, 0}, {0, 0, 0}, 0, 0},
    {"harmonic", {6000, 9000, 3000}, {0, 0.05, 0.17}, 0, 0},
    {"noisy", {5000, 2000, 8000}, {0.1, 0.3, 0.6}, -3000, 60},
}};

void writeTone(double frequency, const Timbre& timbre, uint32_t seed) {
  std::mt19937 random(seed);
  const int32_t samples = PitchWindowSize + (WindowsPerTone - 1) * Hop + 1;
  for (int32_t n = 0; n < samples; ++n) {
    const double turns = frequency * n / Rate;
    double v = timbre.offset;
    for (int32_t p = 0; p < 3; ++p) {
      if (timbre.amplitudes[p] != 0) v += timbre.amplitudes[p] * portableSine((p + 1) * turns + timbre.phases[p]);
    }
    if (timbre.noise > 0) v += static_cast<int32_t>(random() % (2 * timbre.noise + 1)) - timbre.noise;
    const double rounded = v < 0 ? -static_cast<double>(static_cast<int64_t>(0.5 - v))
                                 : static_cast<double>(static_cast<int64_t>(v + 0.5));
    RecordingBuffer[ToneStart + n] = static_cast<int16_t>(rounded);
  }
}

// Noise, random straight pieces or square steps at random loudness, sometimes clipped: the status
// codes and the odd paths of the trackers.
void writeArbitrarySound(std::mt19937& random) {
  const auto below = [&](uint32_t n) { return static_cast<int32_t>(random() % n); };
  const int32_t kind = below(3);
  const int32_t loudness = 1 + below(40000);
  int32_t value = 0;
  int32_t pieceLeft = 0;
  int32_t slope = 0;
  for (int32_t i = 0; i <= PitchWindowSize + (WindowsPerTone - 1) * Hop; ++i) {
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
    RecordingBuffer[ToneStart + i] = static_cast<int16_t>(std::min(32767, std::max(-32768, value)));
  }
}

uint64_t bitsOf(double value) {
  uint64_t bits = 0;
  std::memcpy(&bits, &value, sizeof bits);
  return bits;
}

// FNV-1a over the given values.
class Digest {
 public:
  void add(int64_t value) {
    for (int32_t b = 0; b < 8; ++b) {
      hash_ ^= static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * b));
      hash_ *= 0x100000001B3ull;
    }
  }
  void add(double value) { add(static_cast<int64_t>(bitsOf(value))); }
  uint64_t value() const { return hash_; }

 private:
  uint64_t hash_ = 0xCBF29CE484222325ull;
};

uint64_t listsDigest(const DetectorLists& lists, bool merged) {
  Digest digest;
  for (const DetectorList* list : {&lists.maxima, &lists.minima, &lists.rising, &lists.falling}) {
    digest.add(int64_t {list->count});
    for (int32_t i = 0; i < list->count; ++i) {
      const DetectorRecord& r = list->records[static_cast<size_t>(i)];
      digest.add(int64_t {r.position});
      digest.add(int64_t {r.value});
      digest.add(int64_t {r.strength});
      if (merged) digest.add(r.eventPosition);
    }
  }
  digest.add(int64_t {lists.events.count});
  for (int32_t i = 0; i < lists.events.count; ++i) {
    const PitchEvent& e = lists.events.events[static_cast<size_t>(i)];
    digest.add(e.position);
    digest.add(int64_t {e.value});
    digest.add(int64_t {e.type});
    digest.add(int64_t {e.strength});
  }
  return digest.value();
}

uint64_t markersDigest() {
  Digest digest;
  for (const int32_t marker : EventMarkers) digest.add(int64_t {marker});
  return digest.value();
}

// The consecutive windows of what writeTone or writeArbitrarySound put into RecordingBuffer, the
// previous period carried along as the capture does; one line per window.
void analyseWindows(const std::string& source, std::vector<std::string>& lines, int32_t& pitches) {
  double period = 0;
  int32_t status = 0;
  for (int32_t w = 0; w < WindowsPerTone; ++w) {
    int32_t peak = 0;
    int32_t extremePos = 0;
    int16_t offset = 0;
    double magnitudeSum = 0;
    analyseWindow(ToneStart + w * Hop, SmoothedWindow, peak, extremePos, offset, magnitudeSum);
    const int32_t analysedExtreme = extremePos;
    double frequency = -1;
    detectPitch(SmoothedWindow, frequency, magnitudeSum, peak, extremePos, offset, period, status);
    // The lists are those of this window only when it got past the peak test.
    if (frequency >= LowestPitchFrequency) ++pitches;
    const bool scanned = peak >= 2500;
    const bool merged = scanned && frequency != PitchStatusLowEnergy && frequency != PitchStatusFewEvents;
    char line[320];
    std::snprintf(line, sizeof line,
                  "%s w%d peak %d extreme %d offset %d sum %016" PRIx64 " | frequency %016" PRIx64 " period %016" PRIx64
                  " status %d extreme %d lists %016" PRIx64 " markers %016" PRIx64,
                  source.c_str(), w, peak, analysedExtreme, offset, bitsOf(magnitudeSum), bitsOf(frequency),
                  bitsOf(period), status, extremePos, scanned ? listsDigest(lastDetectorLists(), merged) : 0,
                  markersDigest());
    lines.emplace_back(line);
  }
}

// The results of every window and the number of windows that gave a pitch.
std::vector<std::string> currentResults(int32_t& pitches) {
  std::vector<std::string> lines;
  pitches = 0;
  // Semitones from 55 Hz up to 1100 Hz, and 1100 Hz itself.
  std::vector<double> frequencies;
  for (double f = 55.0; f < 1100.0; f *= 1.0594630943592953) frequencies.push_back(f);
  frequencies.push_back(1100.0);
  uint32_t seed = 1;
  for (const double frequency : frequencies) {
    for (const Timbre& timbre : Timbres) {
      writeTone(frequency, timbre, seed++);
      char source[64];
      std::snprintf(source, sizeof source, "%s %.3f Hz", timbre.name, frequency);
      analyseWindows(source, lines, pitches);
    }
  }
  std::mt19937 random(20240611);
  for (int32_t sound = 0; sound < 60; ++sound) {
    writeArbitrarySound(random);
    analyseWindows("arbitrary " + std::to_string(sound), lines, pitches);
  }
  return lines;
}

std::string referencePath() { return std::string(ZELVARO_TEST_SOURCE_DIR) + "/pitch/fixtures/detector_reference.txt"; }

TEST(DetectorReference, EveryWindowOfTheSweepAndOfArbitrarySoundGivesTheRecordedResults) {
  int32_t pitches = 0;
  const std::vector<std::string> lines = currentResults(pitches);
  if (const char* path = std::getenv("ZELVARO_WRITE_DETECTOR_REFERENCE")) {
    std::ofstream out(path);
    for (const std::string& line : lines) out << line << '\n';
    GTEST_SKIP() << "wrote " << lines.size() << " windows to " << path;
  }
  std::ifstream in(referencePath());
  ASSERT_TRUE(in) << referencePath();
  std::vector<std::string> recorded;
  for (std::string line; std::getline(in, line);) recorded.push_back(line);
  ASSERT_EQ(recorded.size(), lines.size());
  int32_t differing = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i] != recorded[i] && ++differing <= 10) {
      ADD_FAILURE() << "window " << i << "\n  recorded " << recorded[i] << "\n  now      " << lines[i];
    }
  }
  EXPECT_EQ(differing, 0);
  // The sweep must really exercise the detector: most windows are pitches.
  EXPECT_GT(pitches, static_cast<int32_t>(lines.size()) / 2);
}

}  // namespace
