#include "tunes/recording_analysis.h"

#include <algorithm>

#include "frame/globals.h"
#include "music/exercise_records.h"
#include "music/tune_engine_state.h"
#include "pitch/pitch_detector.h"
#include "pitch/recording_buffer.h"
#include "pitch/window_statistics.h"
#include "tunes/frame_scoring.h"
#include "tunes/frame_tables.h"

namespace {

// The window of the frame being filled; the scope's SmoothedWindow is left alone.
PitchWindow FillWindow {};

constexpr int32_t LastWindowStart = RecordingBufferSamples - PitchWindowSize - 1;
constexpr int32_t SilenceBehindRecording = 2 * CaptureBlockSamples + 1;

template <typename Table>
void clearFrom(Table& table, int32_t first) {
  std::fill(table.begin() + std::clamp(first, 0, FrameTableSize), table.end(), typename Table::value_type {});
}

}  // namespace

int32_t analysisWindowStart(int32_t frame) {
  const int64_t start = static_cast<int64_t>(std::max(frame, 0)) * CaptureBlockSamples;
  return static_cast<int32_t>(std::min<int64_t>(start, LastWindowStart));
}

void fillFrameTablesFromRecording() {
  const int32_t samples = RecordingLoaded ? std::clamp(RecordedSampleCount, 0, RecordingSampleLimit) : 0;
  std::fill(RecordingBuffer.begin() + samples,
            RecordingBuffer.begin() + std::min(samples + SilenceBehindRecording, RecordingBufferSamples), int16_t {0});
  RecordingFrameCount = std::min(samples / CaptureBlockSamples, AnalysisFrameLimit) - 1;

  double period = 0.0;
  int32_t status = 0;
  int32_t note = 0;
  for (int32_t f = 0; f <= RecordingFrameCount; ++f) {
    const auto i = static_cast<size_t>(f);
    int32_t peak = 0;
    int32_t extremePos = 0;
    int16_t offset = 0;
    double magnitudeSum = 0.0;
    analyseWindow(analysisWindowStart(f), FillWindow, peak, extremePos, offset, magnitudeSum);
    FrameLevel[i] = peak;
    FrameRestLevel[i] = peak;
    FrameExtremePos[i] = extremePos;
    double frequency = 0.0;
    int32_t detectorPos = extremePos;  // the detector keeps its own reckoning of the position
    detectPitch(FillWindow, frequency, magnitudeSum, peak, detectorPos, offset, period, status);
    FramePitch[i] = frequency;
    FrameTime[i] = frameTimeOf(f);
    while (note < ExerciseNoteCount && ExerciseNotes[static_cast<size_t>(note) + 1].StartTimeMs <= FrameTime[i]) ++note;
    FrameBarSpace[i] = ExerciseNotes[static_cast<size_t>(note)].BarSpaceTotal;
    FrameAltPitchFlag[i] = 0;
    FrameForcedHit[i] = 0;
  }
  const int32_t behind = RecordingFrameCount + 1;
  clearFrom(FramePitch, behind);
  clearFrom(FrameLevel, behind);
  clearFrom(FrameRestLevel, behind);
  clearFrom(FrameExtremePos, behind);
  clearFrom(FrameTime, behind);
  clearFrom(FrameBarSpace, behind);
  clearFrom(FrameAltPitchFlag, behind);
  clearFrom(FrameForcedHit, behind);
  FramePitchBand.fill(0);
  FrameLoudnessMark.fill(0);
  NextNoteBand.fill(0);
  ReplayPitchBand.fill(0);
  ReplayNextNoteBand.fill(0);
  FrameStaffHeight.fill(0.0f);
}

RecordingLoadResult prepareRecordingForReplay() {
  const RecordingLoadResult result = loadRecordingFile();
  fillFrameTablesFromRecording();
  reanalyseRecording();
  return result;
}
