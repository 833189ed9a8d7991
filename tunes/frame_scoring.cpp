/*
 * Scores a sung recording frame by frame against the exercise notes, live during a replay's
 * playback and in a silent re-scoring pass over the stored frame tables. The scoring state listed
 * by ZELVARO_SCORING_STATE is defined here and cleared by scope. CurrentNoteIndex moves forward
 * only when closeNoteIfNextBegun finds that the next note has begun, and that step adds the closed
 * note's ok and on-beat points. Playback calls beginPlaybackFrame, judgePlaybackFrame and
 * finishPlaybackFrame in that order each frame. runRescoringPass resets the state, runs cursors,
 * note closing, scoring and part progression over frames 0..lastFrame, then sets the clocks and
 * freeze cursors where it ended.
 */
#include "tunes/frame_scoring.h"

#include <algorithm>
#include <cmath>

#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "lessons/lesson_settings.h"
#include "music/staff_positions.h"
#include "music/tune_engine_state.h"
#include "pitch/capture_block.h"
#include "pitch/pitch_detector.h"
#include "pitch/window_statistics.h"
#include "tunes/frame_tables.h"
#include "tunes/play_along_sound.h"
#include "tunes/recording_analysis.h"
#include "tunes/view_time_axis.h"

// Each variable in the list, zero-initialised.
#define ZELVARO_DEFINE_SCORING_STATE(type, name, scope) type name {};
ZELVARO_SCORING_STATE(ZELVARO_DEFINE_SCORING_STATE)
#undef ZELVARO_DEFINE_SCORING_STATE

namespace {

constexpr int32_t FrameStopLimit = 6461;
constexpr int32_t StopFrameLimit = 5003;
constexpr int32_t StopPlaybackNote = 5005;
constexpr int32_t StopRescoringNote = 9266;
// A note counts as overdue once the clock is more than this past its PlayedAt; hold also moves
// PlayedAt back by this much.
constexpr int32_t WaitGraceMs = 200;
// A closed note is ok when PitchHitScore grew by more than this since it began.
constexpr int32_t OkHitFrames = 5;
constexpr int32_t LastPartMark = 9;

int32_t rounded(double value) { return static_cast<int32_t>(std::nearbyint(value)); }

// Sample count to ms at CaptureRate, rounded to the nearest.
int32_t msOfSamples(int64_t samples) { return rounded(static_cast<double>(samples) * 1000.0 / CaptureRate); }

ExerciseNote& noteAt(int32_t i) { return ExerciseNotes[static_cast<size_t>(i)]; }
ExerciseNote& chordAt(int32_t i) { return ExerciseChords[static_cast<size_t>(i)]; }

// The note being judged; a cursor outside the tune is a state that must not happen.
ExerciseNote& currentNote(int32_t stopNumber) {
  // Index ExerciseNoteCount (the end record) is allowed; any index outside 0..ExerciseNoteCount
  // stops with the given number.
  if (CurrentNoteIndex < 0 || CurrentNoteIndex > ExerciseNoteCount) stopProgram(0, stopNumber);
  return noteAt(CurrentNoteIndex);
}

// The note after the current one, or none at the end record.
ExerciseNote* nextNote() { return CurrentNoteIndex < ExerciseNoteCount ? &noteAt(CurrentNoteIndex + 1) : nullptr; }

// Frames past the tables read the last entry, and frame -1 reads entry 0.
size_t frameIndex(int32_t frame) { return static_cast<size_t>(std::clamp(frame, 0, FrameTableSize - 1)); }

void hold(ExerciseNote& note, int32_t now) {
  WaitFrames += 1;
  // Holds the tune one more frame: TuneTimeOrigin becomes the whole held time, which pushes every
  // later note start back. Three held frames give msOfSamples(3 x CaptureBlockSamples).
  TuneTimeOrigin = msOfSamples(static_cast<int64_t>(WaitFrames) * CaptureBlockSamples);
  // Moved back by the grace, so the note is still overdue on the next frame and is held again
  // while it is missed.
  note.PlayedAt = now - WaitGraceMs;
}

void resumeAccompaniment(int32_t frame) {
  if (!AccompanimentPaused) return;
  AccompanimentPaused = 0;
  // Starts at the frame's position in capture blocks, less the frames in PartFrames and
  // WaitFrames.
  playAlongSound().playSourceFrom(AccompanimentSource, (frame - PartFrames - WaitFrames + 5) * CaptureBlockSamples);
}

// Closes the current note when the next one has begun at `now`. The playback variant clears the
// flag of the part the note began in when it is the current part; the re-scoring pass clears the
// current part's flag and keeps NoteStartPart.
void closeNoteIfNextBegun(int32_t part, int32_t now, bool rescoring) {
  ExerciseNote& note = currentNote(rescoring ? StopRescoringNote : StopPlaybackNote);
  const ExerciseNote* next = nextNote();
  // Waits until the next note's start, shifted by TuneTimeOrigin, has come; the end record has no
  // next note, so it is never closed.
  if (next == nullptr || next->StartTimeMs + TuneTimeOrigin > now) return;
  // Kept so that the on-beat points use the note's shifted start.
  note.ScoredOrigin = TuneTimeOrigin;
  // For example, NoteStartHits 40 and PitchHitScore 46 give 45 < 46, an ok note. Otherwise the
  // part's Current flag goes to 0, which advancePartProgression reads together with
  // RestartFailedPart.
  if (NoteStartHits + OkHitFrames < PitchHitScore) {
    NoteOkScore += 1;
  } else if (rescoring) {
    ExerciseParts[static_cast<size_t>(std::clamp(ReplayPartIndex, 0, ExercisePartLimit))].Current = 0;
  } else if (NoteStartPart == part) {
    ExerciseParts[static_cast<size_t>(std::clamp(part, 0, ExercisePartLimit))].Current = 0;
  }
  OnBeatScore += onBeatPointsOfNote(note);
  NoteHits = 0;
  // The next note's hits are counted from the score as it stands now.
  NoteStartHits = PitchHitScore;
  if (!rescoring) NoteStartPart = part;
  CurrentNoteIndex += 1;
}

void advanceChordIndex(int32_t now) {
  if (AnalysisChordIndex < 0 || AnalysisChordIndex >= ExerciseChordCount) return;
  // Reads the chord after the current index, and for the last index that is the end record.
  if (chordAt(AnalysisChordIndex + 1).StartTimeMs + TuneTimeOrigin > now) return;
  chordAt(AnalysisChordIndex).ScoredOrigin = TuneTimeOrigin;
  AnalysisChordIndex += 1;
}

void countLoudness(char mark, int32_t level, int32_t* verdict) {
  const int32_t v = loudnessVerdict(mark, level);
  if (verdict) *verdict = v;
  // Only a right verdict (2) adds a point.
  if (v == 2) LoudnessScore += 1;
}

enum class ScoringScope { Scores, Analysis, Playback, Kept };

// Every value of the scoring's state of that scope back to 0.
void clearScoringState(ScoringScope cleared) {
// One comparison per listed variable; only the variables of the given scope are cleared.
#define ZELVARO_CLEAR_SCORING_STATE(type, name, scope) \
  if (ScoringScope::scope == cleared) name = {};
  ZELVARO_SCORING_STATE(ZELVARO_CLEAR_SCORING_STATE)
#undef ZELVARO_CLEAR_SCORING_STATE
}

// What every pass and playback starts from.
void resetAnalysis() {
  clearScoringState(ScoringScope::Scores);
  clearScoringState(ScoringScope::Analysis);
  NoteHits = 0;
  resetPassCursors();
  SampleBase = 0;
  // Part 0 becomes current, with its bounds loaded into the CurrentPart globals.
  selectExercisePart(0);
  resetViewPage();
}

void runRescoringPass(int32_t lastFrame, bool jump, void (*afterFrame)(int32_t)) {
  RecordedFrames = lastFrame;
  // Played times go back to -1, so the cursors below mark them again from frame 0.
  for (int32_t j = 0; j < BeatEventCount; ++j) BeatEvents[static_cast<size_t>(j)].Played = -1;
  for (int32_t i = 0; i <= ExerciseNoteCount; ++i) noteAt(i).PlayedAt = -1;
  for (int32_t i = 0; i <= ExerciseChordCount; ++i) chordAt(i).PlayedAt = -1;
  resetAnalysis();

  for (int32_t f = 0; f <= lastFrame; ++f) {
    const size_t i = frameIndex(f);
    ReplayFrame = f;
    const int32_t t = frameTimeOf(f);
    ReplayFrameTime = t;
    // The cursors pass what has begun by the frame's time.
    while (NextMelodyNote <= ExerciseNoteCount && noteAt(NextMelodyNote).PlayedAt == -1 &&
           noteAt(NextMelodyNote).StartTimeMs + TuneTimeOrigin <= t) {
      // A melody note records its scheduled start; a chord records the frame's time.
      noteAt(NextMelodyNote).PlayedAt = noteAt(NextMelodyNote).StartTimeMs + TuneTimeOrigin;
      ++NextMelodyNote;
    }
    // Chord and beat cursors move only on a jump; the whole-recording pass leaves those records
    // unplayed.
    if (jump) {
      while (NextChord <= ExerciseChordCount && chordAt(NextChord).PlayedAt == -1 &&
             chordAt(NextChord).StartTimeMs + TuneTimeOrigin <= t) {
        chordAt(NextChord).PlayedAt = t;
        ++NextChord;
      }
      while (NextBeatEvent < BeatEventCount) {
        BeatEvent& event = BeatEvents[static_cast<size_t>(NextBeatEvent)];
        if (event.Played != -1 || event.TimeMs + TuneTimeOrigin > t) break;
        event.Played = event.TimeMs + TuneTimeOrigin;
        ++NextBeatEvent;
      }
    }
    // The pass sets NoteHits to 6 on a forced hit, where playback adds 6.
    if (FrameForcedHit[i]) NoteHits = 6;
    closeNoteIfNextBegun(ReplayPartIndex, t, true);
    if (jump) advanceChordIndex(t);
    startReplayScroll(t);
    // Only the jump's last frame analyses its window, filling SmoothedWindow for the scope.
    if (jump && f == lastFrame) {
      int32_t peak = 0;
      int32_t extremePos = 0;
      int16_t offset = 0;
      double magnitudeSum = 0.0;
      analyseWindow(analysisWindowStart(f), SmoothedWindow, peak, extremePos, offset, magnitudeSum);
    }
    ReplayFramePitch = FramePitch[i];
    FrameStaffHeight[i] = staffHeightOfFrequency(FramePitch[i]);
    ReplayPeak = FrameLevel[i];
    ReplayExtremePos = FrameExtremePos[i];
    // One block per frame, so after frames 0..99 SampleBase is 100 blocks.
    SampleBase += CaptureBlockSamples;
    ReplayAnalysisPos = analysisWindowStart(f + 1);
    scoreReplayFrame(t);
    advancePartProgression(f, jump);
    updateReplayScroll(t);
    if (jump && afterFrame) afterFrame(f);
  }

  // The clocks and freeze cursors end where the pass ended, and the view scrolls there.
  WindowSampleBase = SampleBase;
  AnalysisTimeMs = msOfSamples(SampleBase);
  AudioClock = AnalysisTimeMs;
  FreezeTime = AnalysisTimeMs;
  FreezeNote = NextMelodyNote;
  FreezeChord = NextChord;
  updateViewScroll();
  checkViewScroll(FreezeNote);
}

}  // namespace

int32_t pitchVerdict(double frequency, const ExerciseNote& note) {
  // Detector status codes count as low.
  if (isPitchStatus(frequency)) return 1;
  if (frequency > note.BandHigh) return 3;
  if (frequency < note.BandLow) return 1;
  return 2;
}

int32_t loudnessVerdict(char mark, int32_t level) {
  switch (mark) {
    case 'L': return level >= LoudLevel ? 2 : 1;
    case 'T': return level <= SoftLevel ? 2 : 3;
    default:
      if (level >= LoudLevel) return 3;
      return level > SoftLevel ? 2 : 1;
  }
}

int32_t onBeatPointsOf(double measuredMs, double expectedMs, int32_t toleranceMs) {
  // A tolerance of 0 or less gets no points and is never divided by.
  if (toleranceMs <= 0) return 0;
  const double off = measuredMs - expectedMs;
  if (off < -toleranceMs || off > toleranceMs) return 0;
  // For example, off 30 ms with tolerance 100 ms gives k = 3 and 7 points; off exactly the
  // tolerance gives k = 10 and no points.
  const int32_t k = std::abs(rounded(off * 10.0 / toleranceMs));
  return k < 10 ? 10 - k : 0;
}

int32_t onBeatPointsOfNote(const ExerciseNote& note) {
  if (note.Letter == 'r') return note.OnsetPeakLevel < SilenceLevel && note.BodyPeakLevel < SilenceLevel ? 1 : 0;
  if (note.BodyPeakLevel >= SilenceLevel || note.OnsetPeakLevel < SilenceLevel) return 0;
  // OnsetPeakSample is a sample position; in ms it is compared with the note's start plus its
  // ScoredOrigin.
  const double measured = note.OnsetPeakSample * 1000.0 / CaptureRate;
  const double expected = static_cast<double>(note.StartTimeMs) + note.ScoredOrigin;
  return onBeatPointsOf(measured, expected, BeatAccuracy * 10);
}

void resetScores() { clearScoringState(ScoringScope::Scores); }

void resetPlaybackScoring() {
  resetAnalysis();
  clearScoringState(ScoringScope::Playback);
  AnalysisTimeMs = 0;
  AudioClock = 0;
  RecordedFrames = -1;
}

void selectExercisePart(int32_t index) {
  // The index is clamped to 0..ExercisePartLimit.
  ExercisePart& part = ExerciseParts[static_cast<size_t>(std::clamp(index, 0, ExercisePartLimit))];
  CurrentPartStart = part.Start;
  CurrentPartEnd = part.End;
  CurrentPartValue = part.Value;
  CurrentPartRandomPitch = part.RandomPitch;
  part.Current = 1;
}

bool scoreFrameTiming(int32_t part) {
  RecordedFrames += 1;
  if (RecordedFrames >= FrameStopLimit) stopProgram(0, StopFrameLimit);
  WindowSampleBase = SampleBase;
  AnalysisTimeMs = msOfSamples(SampleBase);
  closeNoteIfNextBegun(part, AnalysisTimeMs, false);
  advanceChordIndex(AnalysisTimeMs);
  updateViewScroll();
  // False from AnalysisFrameLimit on.
  return RecordedFrames < AnalysisFrameLimit;
}

void scoreFramePitch() {
  const int32_t f = RecordedFrames;
  const size_t i = frameIndex(f);
  ExerciseNote& note = currentNote(StopPlaybackNote);
  // A rest frame scores pitch and loudness only when FrameRestLevel is silent; its mark is 2 then
  // and 3 otherwise.
  if (note.Letter == 'r') {
    FramePitchBand[i] = 0;
    if (FrameRestLevel[i] < SilenceLevel) {
      PitchHitScore += 1;
      LoudnessScore += 1;
      FrameLoudnessMark[i] = 2;
    } else {
      FrameLoudnessMark[i] = 3;
    }
    return;
  }
  // The previous frame's second pitch is judged against the next note, and a hit there also counts
  // toward the current NoteHits.
  if (f > 0 && FrameAltPitchFlag[i - 1] != 0) {
    const ExerciseNote* next = nextNote();
    NextNoteBand[i - 1] = next ? pitchVerdict(FrameAltPitch[i - 1], *next) : 0;
    if (NextNoteBand[i - 1] == 2) {
      NoteHits += 1;
      PitchHitScore += 1;
    }
  }
  // Until OkHitFrames hits with WaitTillHit on, a miss on an overdue note holds the tune and
  // pauses the accompaniment when it plays, and a hit resumes it.
  if (NoteHits < OkHitFrames && WaitTillHit) {
    FramePitchBand[i] = pitchVerdict(FramePitch[i], note);
    if (FramePitchBand[i] == 2) {
      NoteHits += 1;
      PitchHitScore += 1;
      resumeAccompaniment(f);
    } else {
      NoteHits = 0;
      if (note.PlayedAt != -1 && note.PlayedAt + WaitGraceMs < AnalysisTimeMs) {
        hold(note, AnalysisTimeMs);
        if (PlayAccompaniment) {
          playAlongSound().pauseSource(AccompanimentSource);
          AccompanimentPaused = 1;
        }
      }
    }
  } else {
    // Otherwise a paused accompaniment resumes and the frame is judged plainly.
    resumeAccompaniment(f);
    FramePitchBand[i] = pitchVerdict(FramePitch[i], note);
    if (FramePitchBand[i] == 2) {
      NoteHits += 1;
      PitchHitScore += 1;
    }
  }
  countLoudness(note.Decoration, FrameLevel[i], &FrameLoudnessMark[i]);
}

void trackNoteLoudness(int32_t windowBase, int32_t level, int32_t extremePos) {
  ExerciseNote& note = currentNote(StopPlaybackNote);
  const double quarter = note.DurationMs / 4.0;
  const int32_t position = windowBase + extremePos;
  ExerciseNote* next = nextNote();
  // From a quarter of the current note before the next start, levels go to the next note's onset
  // zone: duration 400 ms and next start 2000 ms give 1900 ms on. A tie replaces the next onset
  // peak, but in the note's own zones only a louder level does.
  if (next && AnalysisTimeMs >= next->StartTimeMs - quarter + TuneTimeOrigin) {
    // The last quarter of the note is the next note's onset zone. A zone that has a level keeps it
    // above 0, so that 0 means none yet.
    if (next->OnsetPeakLevel == 0) {
      next->OnsetPeakLevel = std::max(level, 1);
      next->OnsetPeakSample = position;
    } else if (next->OnsetPeakLevel <= level) {
      next->OnsetPeakLevel = level;
      next->OnsetPeakSample = position;
    }
  } else if (AnalysisTimeMs <= note.StartTimeMs + quarter + TuneTimeOrigin) {
    // The first quarter: the note's own onset zone.
    if (note.OnsetPeakLevel < level) {
      note.OnsetPeakLevel = level;
      note.OnsetPeakSample = position;
    }
  } else if (note.BodyPeakLevel == 0) {
    note.BodyPeakLevel = std::max(level, 1);
    note.BodyPeakSample = position;
  } else if (note.BodyPeakLevel < level) {
    note.BodyPeakLevel = level;
    note.BodyPeakSample = position;
  }
}

void beginPlaybackFrame() {
  scoreFrameTiming(ReplayPartIndex);
  drainCaptureBlock();
  ReplayAnalysisPos = analysisWindowStart(RecordedFrames);
  int32_t peak = 0;
  int32_t extremePos = 0;
  int16_t offset = 0;
  double magnitudeSum = 0.0;
  analyseWindow(ReplayAnalysisPos, SmoothedWindow, peak, extremePos, offset, magnitudeSum);
  SampleBase += CaptureBlockSamples;
  // SampleBase has moved a block, so this is the next frame's window.
  ReplayAnalysisPos = analysisWindowStart(RecordedFrames + 1);
}

void judgePlaybackFrame() {
  const size_t i = frameIndex(RecordedFrames);
  ReplayFramePitch = FramePitch[i];
  FrameStaffHeight[i] = staffHeightOfFrequency(FramePitch[i]);
  ReplayPeak = FrameLevel[i];
  ReplayExtremePos = FrameExtremePos[i];
  // Playback adds 6, where the re-scoring pass sets 6.
  if (FrameForcedHit[i]) NoteHits += 6;
  scoreFramePitch();
  trackNoteLoudness(WindowSampleBase, ReplayPeak, ReplayExtremePos);
}

void finishPlaybackFrame() { advancePartProgression(RecordedFrames, true); }

void scoreReplayFrame(int32_t frameTime) {
  const int32_t f = ReplayFrame;
  const size_t i = frameIndex(f);
  ExerciseNote& note = currentNote(StopRescoringNote);
  // In the pass a rest leaves the loudness marks of the tables untouched.
  if (note.Letter == 'r') {
    ReplayPitchBand[i] = 0;
    if (FrameRestLevel[i] < SilenceLevel) {
      PitchHitScore += 1;
      LoudnessScore += 1;
    }
    return;
  }
  if (f > 0 && FrameAltPitchFlag[i - 1] != 0) {
    const ExerciseNote* next = nextNote();
    ReplayNextNoteBand[i - 1] = next ? pitchVerdict(FrameAltPitch[i - 1], *next) : 0;
    if (ReplayNextNoteBand[i - 1] == 2) PitchHitScore += 1;
  }
  // Holding and NoteHits follow the stored playback verdict FramePitchBand, while PitchHitScore
  // below follows the pass's own verdict.
  if (NoteHits < OkHitFrames && WaitTillHit) {
    if (FramePitchBand[i] == 2) {
      NoteHits += 1;
    } else {
      NoteHits = 0;
      if (note.PlayedAt != -1 && note.PlayedAt + WaitGraceMs < frameTime) hold(note, frameTime);
    }
  } else if (FramePitchBand[i] == 2) {
    NoteHits += 1;
  }
  ReplayPitchBand[i] = pitchVerdict(FramePitch[i], note);
  if (ReplayPitchBand[i] == 2) PitchHitScore += 1;
  countLoudness(note.Decoration, FrameLevel[i], nullptr);
}

void advancePartProgression(int32_t frame, bool advanceAccompaniment) {
  // The current part's last note, with its index clamped to the notes.
  const ExerciseNote& last = noteAt(std::clamp(CurrentPartEnd, 0, ExerciseNoteCount));
  const int32_t nextFrameEnd = msOfSamples(static_cast<int64_t>(SampleBase) + CaptureBlockSamples);
  const double partEnd = static_cast<double>(last.StartTimeMs) + last.DurationMs + TuneTimeOrigin;
  // Waits until the next frame's end is within one frame of the part's end; a part ending at 5000
  // ms starts at 4954 ms.
  if (nextFrameEnd < partEnd - FrameDurationMs) return;
  ReplayPartIndex = std::clamp(ReplayPartIndex, 0, ExercisePartLimit);
  const ExercisePart& part = ExerciseParts[static_cast<size_t>(ReplayPartIndex)];
  // A part whose Current flag is 0 under RestartFailedPart records how many frames it took;
  // otherwise the accompaniment's offset moves on by the part's frames, in samples.
  if (RestartFailedPart && part.Current == 0) {
    PartFrames = frame - PartStartFrame;
  } else if (advanceAccompaniment) {
    AccompanimentOffset += (frame + 1 - (PartStartFrame - WaitFrames)) * CaptureBlockSamples;
  }
  PartStartFrame = frame + 1;
  // The part with end mark LastPartMark, or at ExercisePartLimit, stays current.
  if (part.EndMark != LastPartMark && ReplayPartIndex < ExercisePartLimit) {
    ReplayPartIndex += 1;
    selectExercisePart(ReplayPartIndex);
  }
}

// No jump: chord and beat cursors stay put, and nothing is called between frames.
void reanalyseRecording() { runRescoringPass(RecordingFrameCount, false, nullptr); }

void rescoreRecordingUpTo(int32_t frame, void (*afterFrame)(int32_t)) {
  // Frame -1 runs no frame but still resets everything and sets the clocks.
  runRescoringPass(std::clamp(frame, -1, RecordingFrameCount), true, afterFrame);
}
