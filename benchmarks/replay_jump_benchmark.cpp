// The analyze cursor's jump to the end of the longest recording (300 s, 6459 frames) on the replay
// screen, drawn into a real window (run it under Xvfb or on a desktop): the re-scoring of every
// frame with the few frames the jump shows on the way, and the frozen view after it. Wall time per
// jump; the goal is well under one second.

#include <GL/freeglut.h>
#include <benchmark/benchmark.h>
#include <cmath>
#include <string>

#include "app/main_program.h"
#include "benchmarks/long_tune.h"
#include "frame/globals.h"
#include "frame/toolkit/picture_loaders.h"
#include "lessons/lesson_settings.h"
#include "music/exercise_records.h"
#include "music/notes.h"
#include "pitch/recording_buffer.h"
#include "tunes/frame_scoring.h"
#include "tunes/frame_tables.h"
#include "tunes/recording_analysis.h"
#include "tunes/recording_file.h"
#include "tunes/replay_devices.h"
#include "tunes/replay_screen.h"

namespace {

constexpr int32_t Samples = 13230000;
constexpr int32_t TuneNotes = 300;

void noDevice() {}
void noLoad(int32_t, int32_t) {}
void noPlay(int32_t) {}

bool prepareWindowAndTune() {
  if (!std::getenv("DISPLAY")) return false;
  int argc = 1;
  char name[] = "bench_replay_jump";
  char* argv[] = {name, nullptr};
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
  glutInitWindowSize(1124, 765);
  glutCreateWindow("replay jump");
  handleReshape(1124, 765);
  glClearColor(0.9f, 0.9f, 0.9f, 1.0f);
  PictureDataFolder = std::string(ZELVARO_BUILD_DIR) + "/media/data/";
  loadWholePictureSet(PictureSetId::Images7, NotationPictures.data(), NotationPictures.size());
  loadWholePictureSet(PictureSetId::Images6, Images6Pictures.data(), Images6Pictures.size());

  useReplayDevices({noDevice, noLoad, noPlay, noDevice, noDevice, noDevice, noDevice, noDevice});
  setUpReplayScreen();
  prepareTuneOfQuarterNotes(TuneNotes);
  double phase = 0.0;
  for (int32_t n = 0; n < Samples; ++n) {
    const int32_t note = std::min(n / CaptureRate, TuneNotes - 1);
    const double f = NoteFrequencies[static_cast<size_t>(ExerciseNotes[static_cast<size_t>(note)].Pitch)];
    phase += 2.0 * M_PI * f / CaptureRate;
    RecordingBuffer[static_cast<size_t>(n)] = static_cast<int16_t>(std::lrint(15000 * std::sin(phase)));
  }
  RecordedSampleCount = Samples;
  RecordingLoaded = true;
  fillFrameTablesFromRecording();
  reanalyseRecording();
  ShowPitchProgression = 1;
  ShowScope = 1;
  ShowZorbo = 1;
  return true;
}

void BM_JumpToTheEnd(benchmark::State& state) {
  static const bool ready = prepareWindowAndTune();
  if (!ready) {
    state.SkipWithError("no display");
    return;
  }
  for (auto _ : state) {
    replayprogress = 8;  // frozen, the cursor released at its right end
    ReplayPauseWidget.Flag = 0;
    AnalyzeCursorSlider.OffsetX = 449;
    ReplayPendingAction = 25;
    drawReplayScreen();
  }
  state.counters["frames"] = RecordedFrames + 1;
  state.counters["pitch hits"] = PitchHitScore;
}

}  // namespace

BENCHMARK(BM_JumpToTheEnd)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

BENCHMARK_MAIN();
