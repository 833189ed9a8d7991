/*
 * Turns the recording in RecordingBuffer into the per-frame tables, either at once or in pieces.
 * beginFrameTableFill pads silence and sets RecordingFrameCount, and continueFrameTableFill fills
 * frames through fillFrame and then clears everything behind the last one. The replay preparation
 * chains the file read, this fill and reanalyseRecording as phases of one small state machine.
 * Filling and Prepared persist between calls, so each begin must come before its continues and
 * restarts from frame 0. The pitch detector carries its period and status from frame to frame, so
 * frames are filled strictly in order.
 */
#include "tunes/recording_analysis.h"

#include <algorithm>

#include "frame/globals.h"
#include "music/exercise_records.h"
#include "music/tune_engine_state.h"
#include "pitch/pitch_detector.h"
#include "pitch/recording_buffer.h"
#include "pitch/window_statistics.h"
#include "platform/clock.h"
#include "tunes/frame_scoring.h"
#include "tunes/frame_tables.h"

namespace {

// The window of the frame being filled; the scope's SmoothedWindow is left alone.
PitchWindow FillWindow {};

// The largest start at which the window and the one sample after it still lie inside the buffer.
constexpr int32_t LastWindowStart = RecordingBufferSamples - PitchWindowSize - 1;
// Two capture blocks and one sample, so the windows of the last frames read silence rather than
// old buffer contents.
constexpr int32_t SilenceBehindRecording = 2 * CaptureBlockSamples + 1;

template <typename Table>
void clearFrom(Table& table, int32_t first) {
  // The clamp makes a start past the table clear nothing and a negative start clear the whole
  // table. Entries are reset to a value-initialised element.
  std::fill(table.begin() + std::clamp(first, 0, FrameTableSize), table.end(), typename Table::value_type {});
}

}  // namespace

int32_t analysisWindowStart(int32_t frame) {
  // The product is formed in 64 bits so a large frame cannot overflow before the clamp. With
  // 2048-sample blocks, frame 3 starts at 6144, and a negative frame starts at 0.
  const int64_t start = static_cast<int64_t>(std::max(frame, 0)) * CaptureBlockSamples;
  return static_cast<int32_t>(std::min<int64_t>(start, LastWindowStart));
}

namespace {

// Where a fill stands: the next frame and what the detector and the note search carry on.
struct FillCursor {
  int32_t frame = 0;
  // The detector's period and status, handed back to it for the next frame.
  double period = 0.0;
  int32_t status = 0;
  // Index of the exercise note current at the last filled frame. It only moves forward, because
  // frame times only grow.
  int32_t note = 0;
};
FillCursor Filling;

void fillFrame(int32_t f) {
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
  detectPitch(FillWindow, frequency, magnitudeSum, peak, detectorPos, offset, Filling.period, Filling.status);
  FramePitch[i] = frequency;
  FrameTime[i] = frameTimeOf(f);
  // Steps past every note whose successor has already started by this frame's time. It reads
  // ExerciseNotes up to index ExerciseNoteCount.
  while (Filling.note < ExerciseNoteCount && ExerciseNotes[static_cast<size_t>(Filling.note) + 1].StartTimeMs <= FrameTime[i])
    ++Filling.note;
  FrameBarSpace[i] = ExerciseNotes[static_cast<size_t>(Filling.note)].BarSpaceTotal;
  FrameAltPitchFlag[i] = 0;
  FrameForcedHit[i] = 0;
}

void finishFill() {
  // With no frames, RecordingFrameCount is -1 and behind is 0, so the per-frame tables are cleared
  // whole. The verdict tables below are always cleared whole.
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

// Without a loaded recording there are no samples, whatever RecordedSampleCount holds.
int32_t recordingSamples() { return RecordingLoaded ? std::clamp(RecordedSampleCount, 0, RecordingSampleLimit) : 0; }

// Only whole blocks count, and the result is capped. For example, 5000 samples with 2048-sample
// blocks give 2 frames.
int32_t framesOf(int32_t samples) { return std::min(samples / CaptureBlockSamples, AnalysisFrameLimit); }

// Ceiling division, with a negative count taken as 0. For example, 2,500,000 samples in pieces of
// 1,048,576 take 3 pieces.
int32_t piecesOf(int32_t count, int32_t piece) { return (std::max(count, 0) + piece - 1) / piece; }

}  // namespace

void beginFrameTableFill() {
  const int32_t samples = recordingSamples();
  // The padding stops at the buffer's end, so a recording that fills the buffer gets none.
  std::fill(RecordingBuffer.begin() + samples,
            RecordingBuffer.begin() + std::min(samples + SilenceBehindRecording, RecordingBufferSamples), int16_t {0});
  RecordingFrameCount = framesOf(samples) - 1;
  Filling = FillCursor {};
}

bool continueFrameTableFill(int32_t frames) {
  // Each call fills at least one frame and never goes past the last. A call made after the fill
  // has finished fills nothing and runs finishFill again.
  const int32_t end = std::min(RecordingFrameCount + 1, Filling.frame + std::max(frames, 1));
  for (; Filling.frame < end; ++Filling.frame) fillFrame(Filling.frame);
  if (Filling.frame <= RecordingFrameCount) return false;
  finishFill();
  return true;
}

void fillFrameTablesFromRecording() {
  beginFrameTableFill();
  // framesOf caps the frame count at AnalysisFrameLimit, so the first call fills every frame and
  // the loop body never repeats.
  while (!continueFrameTableFill(AnalysisFrameLimit)) {
  }
}

// ---- The replay's preparation in pieces ----

namespace {

enum class PreparationPhase { Read, Fill, Rescore, Done };

struct Preparation {
  PreparationPhase phase = PreparationPhase::Done;
  RecordingRead read {};
  int32_t done = 0;
  // Progress counters. Before any begin, progress reads 0 of 1.
  int32_t of = 1;
};
Preparation Prepared;

// Runs the next piece; the phases follow each other as in prepareRecordingForReplay.
void runPreparationPiece(Preparation& p) {
  switch (p.phase) {
    case PreparationPhase::Read:
      // The read ends on success or failure alike. After a failure no recording is loaded, so the
      // fill finds no frame and finishes in its first piece.
      if (continueRecordingRead(p.read, ReplayReadPieceSamples)) {
        beginFrameTableFill();
        p.phase = PreparationPhase::Fill;
      }
      break;
    case PreparationPhase::Fill:
      if (continueFrameTableFill(ReplayFillPieceFrames)) p.phase = PreparationPhase::Rescore;
      break;
    case PreparationPhase::Rescore:
      reanalyseRecording();
      p.phase = PreparationPhase::Done;
      break;
    case PreparationPhase::Done: break;
  }
  // Until the last phase ends, done stays below of even when more pieces run than were estimated.
  // For example, with of = 5 it holds at 4 and then jumps to 5.
  p.done = std::min(p.done + 1, p.of - 1);
  if (p.phase == PreparationPhase::Done) p.done = p.of;
}

}  // namespace

void beginReplayPreparation() {
  Prepared = Preparation {};
  Prepared.phase = PreparationPhase::Read;
  beginRecordingRead(Prepared.read);
  // The pieces the file's size promises: the read (one piece even when it fails at once), the fill
  // of its frames and the re-scoring.
  const int32_t samples = static_cast<int32_t>(Prepared.read.limitBytes / 2);
  // For example, a 2,500,000-sample file gives 3 read pieces, then 1220 frames in 10 fill pieces,
  // and 1 re-scoring piece: 14 in all. When the file could not be opened, limitBytes is 0 and the
  // estimate is 1 + 0 + 1 = 2.
  Prepared.of = std::max(piecesOf(samples, ReplayReadPieceSamples), 1) +
                piecesOf(framesOf(Prepared.read.ended ? 0 : samples), ReplayFillPieceFrames) + 1;
}

bool continueReplayPreparation(uint32_t workMs) {
  const uint32_t start = platform::tickCountMs();
  while (Prepared.phase != PreparationPhase::Done) {
    const uint32_t before = platform::tickCountMs();
    runPreparationPiece(Prepared);
    const uint32_t now = platform::tickCountMs();
    // Another piece only as long as one more like this would still end within the work allowed.
    if (now - start + (now - before) > workMs) break;
  }
  return Prepared.phase == PreparationPhase::Done;
}

RecordingLoadResult replayPreparationResult() { return Prepared.read.result; }

ReplayPreparationProgress replayPreparationProgress() { return {Prepared.done, Prepared.of}; }

RecordingLoadResult prepareRecordingForReplay() {
  beginReplayPreparation();
  while (Prepared.phase != PreparationPhase::Done) runPreparationPiece(Prepared);
  return replayPreparationResult();
}
