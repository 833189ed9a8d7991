// The performance view at the end of the longest recording the replay reads (6459 frames of a
// tune of 300 quarter notes at 60 beats a minute): the pitch track with its loudness envelope and
// the amplitude curve walk every frame up to the current one each drawn frame. Measured: computing
// their lists, computing and drawing them, and the whole view, on the last page (about 390 frames
// drawn) and with every frame on one page (the worst case). Drawing runs on the display in
// DISPLAY (Xvfb with Mesa's software renderer in the test set-up) and ends with glFinish; without
// a display only the lists are measured. The budget of a frame is 46.44 ms.

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/main_program.h"
#include "benchmarks/long_tune.h"
#include "frame/globals.h"
#include "frame/toolkit/picture_loaders.h"
#include "music/exercise_records.h"
#include "music/notes.h"
#include "music/staff_positions.h"
#include "music/tune_engine_state.h"
#include "pitch/recording_buffer.h"
#include "tunes/beat_curve.h"
#include "tunes/frame_scoring.h"
#include "tunes/frame_tables.h"
#include "tunes/performance_view.h"
#include "tunes/recording_analysis.h"
#include "tunes/recording_file.h"
#include "tunes/view_amplitude_curve.h"
#include "tunes/view_pitch_track.h"
#include "tunes/view_scope.h"
#include "tunes/view_time_axis.h"

namespace {

constexpr int32_t Samples = 13230000;
constexpr int32_t TuneNotes = 300;

bool hasWindow() {
  static const bool opened = [] {
    if (!std::getenv("DISPLAY")) return false;
    int argc = 1;
    char name[] = "performance_view_benchmark";
    char* argv[] = {name, nullptr};
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
    glutInitWindowSize(1124, 765);
    glutCreateWindow("performance view benchmark");
    handleReshape(1124, 765);
    glClearColor(0.9f, 0.9f, 0.9f, 1.0f);
    PictureDataFolder = std::string(ZELVARO_BUILD_DIR) + "/media/data/";
    loadWholePictureSet(PictureSetId::Images7, NotationPictures.data(), NotationPictures.size());
    loadWholePictureSet(PictureSetId::Images6, Images6Pictures.data(), Images6Pictures.size());
    return true;
  }();
  return opened;
}

// The tune prepared, the recording sung (each second the pitch of its note, a little off now and
// then), analysed and scored, and the view at the end of the recording.
void prepareLongReplay() {
  static bool prepared = false;
  if (prepared) return;
  prepared = true;
  prepareTuneOfQuarterNotes(TuneNotes);
  double phase = 0.0;
  for (int32_t n = 0; n < Samples; ++n) {
    const int32_t note = std::min(n / CaptureRate, TuneNotes - 1);
    const double cents = note % 5 == 2 ? 60.0 : 0.0;
    const double f = NoteFrequencies[static_cast<size_t>(ExerciseNotes[static_cast<size_t>(note)].Pitch)] *
                     std::pow(2.0, cents / 1200.0);
    phase += 2.0 * M_PI * f / CaptureRate;
    const double age = (n % CaptureRate) / static_cast<double>(CaptureRate);
    RecordingBuffer[static_cast<size_t>(n)] =
        static_cast<int16_t>(std::lrint(20000 * std::max(0.3, std::exp(-4.0 * age)) * std::sin(phase)));
  }
  RecordedSampleCount = Samples;
  RecordingLoaded = true;
  fillFrameTablesFromRecording();
  reanalyseRecording();
  for (int32_t f = 0; f <= RecordingFrameCount; ++f) {
    FrameStaffHeight[static_cast<size_t>(f)] = staffHeightOfFrequency(FramePitch[static_cast<size_t>(f)]);
  }
  ShowPitchProgression = 1;
  ShowAmplitudeEnvelope = 1;
  ShowAmplitudeProgression = 1;
  ShowScope = 1;
  ShowZorbo = 1;
  ShowOnBeatHints = 1;
  ShowCountingHints = 1;
}

// The end of the recording on its last page, or (`onePage`) with the whole recording on one page.
void placeView(bool onePage) {
  RecordedFrames = RecordingFrameCount;
  AnalysisTimeMs = frameTimeOf(RecordingFrameCount);
  AudioClock = AnalysisTimeMs;
  TuneTimeOrigin = 0;
  NextMelodyNote = TuneNotes;
  CurrentNoteIndex = TuneNotes - 1;
  for (int32_t i = 0; i < TuneNotes; ++i)
    ExerciseNotes[static_cast<size_t>(i)].PlayedAt = ExerciseNotes[static_cast<size_t>(i)].StartTimeMs;
  setViewScale();
  if (onePage) {
    TimeScale = 1000.0f / static_cast<float>(AnalysisTimeMs + 20000);
    PageStartTime = 0;
    ViewLeftTime = 0;
  } else {
    PageStartTime = AnalysisTimeMs - 15000;
    ViewLeftTime = PageStartTime + ExerciseNotes[static_cast<size_t>(TuneNotes - 16)].BarSpaceTotal;
  }
  updateBeatCurve();
}

void computeLayers(ViewDrawList& list) {
  list.clear();
  pitchTrackList(ScopeAxisColour, list);
  amplitudeCurveList(list);
}

void BM_PitchTrackAndAmplitudeLists(benchmark::State& state) {
  prepareLongReplay();
  placeView(state.range(0) != 0);
  ViewDrawList& list = sharedViewList();
  for (auto _ : state) {
    computeLayers(list);
    benchmark::DoNotOptimize(list.vertexCount);
  }
  state.counters["vertices"] = list.vertexCount;
}

void BM_PitchTrackAndAmplitudeDrawn(benchmark::State& state) {
  if (!hasWindow()) {
    state.SkipWithError("no display");
    return;
  }
  prepareLongReplay();
  placeView(state.range(0) != 0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  for (auto _ : state) {
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawPitchTrack();
    drawAmplitudeCurve();
    glFinish();
  }
}

void BM_WholeViewDrawn(benchmark::State& state) {
  if (!hasWindow()) {
    state.SkipWithError("no display");
    return;
  }
  prepareLongReplay();
  placeView(state.range(0) != 0);
  for (auto _ : state) {
    glClear(GL_DEPTH_BUFFER_BIT);
    drawPerformanceView(AudioClock, NextMelodyNote, NextChord);
    glFinish();
  }
}

}  // namespace

// Argument 0: the last page; 1: every frame on one page.
BENCHMARK(BM_PitchTrackAndAmplitudeLists)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PitchTrackAndAmplitudeDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WholeViewDrawn)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
