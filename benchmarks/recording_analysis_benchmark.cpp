// A recording of the longest length the replay reads (300 s, 6459 frames) of a tune of 300
// quarter notes at 60 beats a minute, sung as a harmonic tone on the tune's pitches: filling the
// per-frame tables from it (window statistics and pitch detection of every frame) and re-scoring
// it whole, as the replay does before it plays. Processor time per operation; the goal for both
// together is well under one second.

#include <benchmark/benchmark.h>
#include <cmath>
#include <string>

#include "benchmarks/long_tune.h"
#include "frame/globals.h"
#include "music/exercise_records.h"
#include "music/notes.h"
#include "pitch/recording_buffer.h"
#include "tunes/frame_scoring.h"
#include "tunes/frame_tables.h"
#include "tunes/recording_analysis.h"
#include "tunes/recording_file.h"

namespace {

constexpr int32_t Samples = 13230000;
constexpr int32_t TuneNotes = 300;

void prepareLongTune() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  prepareTuneOfQuarterNotes(TuneNotes);

  // Each second the pitch of its note, three harmonics at a level of about 18000.
  double phase = 0.0;
  for (int32_t n = 0; n < Samples; ++n) {
    const int32_t note = std::min(n / CaptureRate, TuneNotes - 1);
    const double f = NoteFrequencies[static_cast<size_t>(ExerciseNotes[static_cast<size_t>(note)].Pitch)];
    phase += 2.0 * M_PI * f / CaptureRate;
    RecordingBuffer[static_cast<size_t>(n)] = static_cast<int16_t>(
        std::lrint(6000 * std::sin(phase) + 9000 * std::sin(2 * phase + 0.3) + 3000 * std::sin(3 * phase + 1.1)));
  }
  RecordedSampleCount = Samples;
  RecordingLoaded = true;
}

void BM_FillFrameTables(benchmark::State& state) {
  prepareLongTune();
  for (auto _ : state) fillFrameTablesFromRecording();
  state.counters["frames"] = RecordingFrameCount + 1;
}

void BM_ReanalyseRecording(benchmark::State& state) {
  prepareLongTune();
  fillFrameTablesFromRecording();
  for (auto _ : state) reanalyseRecording();
  state.counters["pitch hits"] = PitchHitScore;
  state.counters["notes ok"] = NoteOkScore;
}

void BM_FillAndReanalyse(benchmark::State& state) {
  prepareLongTune();
  for (auto _ : state) {
    fillFrameTablesFromRecording();
    reanalyseRecording();
  }
}

}  // namespace

BENCHMARK(BM_FillFrameTables)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_ReanalyseRecording)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_FillAndReanalyse)->Unit(benchmark::kMillisecond)->MinTime(2.0);

BENCHMARK_MAIN();
