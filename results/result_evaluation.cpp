/*
 * Folds an ended exercise into the current user's stored statistics and the lesson's score.
 * evaluateExercise picks one of two collectors by exercise type. addPitchStatistics walks the
 * recorded analysis frames against the notes' PlayedAt times. addRhythmStatistics walks note pairs
 * before the melody cursor against their written onsets. It then saves the users file even when no
 * user row is valid, and passes the value from lessonScoreValue to updateScore only when that
 * function returns true.
 */
#include "results/result_evaluation.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "frame/globals.h"
#include "frame/toolkit/status_bar.h"
#include "lessons/lesson_settings.h"
#include "lessons/note_selection_screen.h"
#include "music/notes.h"
#include "music/staff_positions.h"
#include "music/tune_engine_state.h"
#include "users/score_store.h"
#include "users/user_selection_screen.h"
#include "users/user_store.h"
#include "veskon/veskon_test_state.h"

std::array<int32_t, 14> ExerciseTypeScores {};
RecordedPerformance LastPerformance;

namespace {

// A frame belongs to the next note once its time has passed that note's start by half a frame
// (1024 samples at 44,100 Hz).
constexpr double HalfFrameMs = 1024.0 * 1000.0 / 44100.0;
// A note's OnsetPeakLevel or BodyPeakLevel above this counts it as loud in the rhythm check.
constexpr int32_t LoudThreshold = 8000;
constexpr long double NearLimitMs = 240.0L;  // twice the rhythm tolerance of 120 ms
constexpr int32_t FirstCountedNote = 3;      // C2
constexpr int32_t LastCountedNote = 63;      // C7

// Slot indexes into a NoteStatisticsEntry's NoteCounters and NoteSums, and into a
// DurationStatisticsEntry's DurationCounters and DurationSums.
enum NoteCounter : size_t { NotesCounted = 0, NoteFrames = 1, HitFrames = 2, NearFrames = 3 };
enum NoteSum : size_t { LogPitchSquareSum = 0, PitchSum = 1, LogPitchSum = 2 };
enum DurationCounter : size_t {
  SungNotes = 0,
  Rests = 1,
  SungOnBeat = 2,
  RestsOnBeat = 3,
  SungUnmeasured = 4,
  RestsWithSound = 5,
  SungNear = 6,
  RestsNear = 7,
};
enum DurationSum : size_t {
  SungDeviationSquareSum = 0,
  RestDeviationSquareSum = 1,
  SungDeviationSum = 2,
  RestDeviationSum = 3,
};

bool isRest(const ExerciseNote& note) { return note.Letter == 'r'; }

bool countedNote(int32_t s) { return s >= FirstCountedNote && s <= LastCountedNote; }

NoteStatisticsEntry& noteEntry(UserRecord& user, int32_t s) {
  return user.NoteStatistics[static_cast<size_t>(s - FirstStatisticsNote)];
}

bool collectsPitchStatistics(int32_t type) {
  switch (static_cast<ExerciseType>(type)) {
    case ExerciseType::Pitch:
    case ExerciseType::NoteOk:
    case ExerciseType::Song:
    case ExerciseType::IntervalFirst:
    case ExerciseType::IntervalLast:
    case ExerciseType::SingleChordNote: return true;
    default: return false;
  }
}

}  // namespace

// score is zeroed first, so a false return leaves 0. Types 9..22 read ExerciseTypeScores at t - 9
// (type 15 reads slot 6). Types 7, 8, negative and above 24 fall through to false.
bool lessonScoreValue(int32_t exerciseType, int32_t& score) {
  score = 0;
  switch (exerciseType) {
    case 0:
    case 4:
    case 5:
    case 6: score = PitchHitScore; return true;
    case 1: score = OnBeatScore; return true;
    case 2: score = LoudnessScore; return true;
    case 3: score = NoteOkScore * 10; return true;
    // A Veskon Test that completed no block has no result: nothing of the score file changes.
    case 23: score = VeskonTestLevel; return VeskonTestLevel != 0;
    case 24: score = VeskonTestScore; return VeskonTestLevel != 0;
    default: break;
  }
  if (exerciseType >= 9 && exerciseType <= 22) {
    score = ExerciseTypeScores[static_cast<size_t>(exerciseType - 9)];
    // 19..21 give their value but report no score while ShowExtraOptions is set.
    return !(exerciseType >= 19 && exerciseType <= 21 && ShowExtraOptions != 0);
  }
  return false;
}

void addPitchStatistics(UserRecord& user, std::span<const ExerciseNote> notes, const RecordedPerformance& performance,
                        int32_t frames) {
  const size_t available =
      std::min({performance.FrameTimeMs.size(), performance.FramePitch.size(), performance.FrameBandStatus.size()});
  // frames of 0 or less gives no frames; otherwise the shortest of the three tables caps the
  // count.
  const size_t frameCount = frames <= 0 ? 0 : std::min(static_cast<size_t>(frames), available);
  const int32_t noteCount = static_cast<int32_t>(notes.size());
  // j is the note the current frame falls into, -1 before the first note; s is the semitone of the
  // last sung note entered.
  int32_t j = -1;
  int32_t s = 0;
  for (size_t i = 0; i < frameCount; ++i) {
    // Advances at most one note per frame; a note with PlayedAt 1000 ms takes frames from about
    // 1023.2 ms on.
    if (j + 1 < noteCount && performance.FrameTimeMs[i] >= notes[static_cast<size_t>(j + 1)].PlayedAt + HalfFrameMs) {
      ++j;
      const ExerciseNote& note = notes[static_cast<size_t>(j)];
      if (!isRest(note)) {
        s = semitoneOfStaffPosition(note.StaffPosition);
        // NotesCounted rises once per sung note entered, even if no frame of it is later counted.
        if (countedNote(s)) ++noteEntry(user, s).NoteCounters[NotesCounted];
      }
    }
    // A rest keeps the previous s, so this skip is what keeps rest frames out of that note's
    // entry.
    if (j < 0 || isRest(notes[static_cast<size_t>(j)]) || !countedNote(s)) continue;
    NoteStatisticsEntry& entry = noteEntry(user, s);
    ++entry.NoteCounters[NoteFrames];
    // Band status 2 means the pitch lay inside the note's band.
    if (performance.FrameBandStatus[i] == 2) ++entry.NoteCounters[HitFrames];
    const double f = performance.FramePitch[i];
    // Only pitches strictly between NoteFrequencies[s - 3] and [s + 4] add to the sums; for s = 10
    // that is indexes 7 and 14.
    if (NoteFrequencies[static_cast<size_t>(s - 3)] < f && f < NoteFrequencies[static_cast<size_t>(s + 4)]) {
      ++entry.NoteCounters[NearFrames];
      const double logF = std::log(f);
      entry.NoteSums[PitchSum] += f;
      entry.NoteSums[LogPitchSum] += logF;
      entry.NoteSums[LogPitchSquareSum] += logF * logF;
    }
  }
}

void addRhythmStatistics(UserRecord& user, std::span<const ExerciseNote> notes, int32_t nextMelodyNote,
                         int32_t beatAccuracy) {
  // Pairs (i, i + 1) stop before the cursor: cursor 5 with 10 notes gives last 3, pairs 0-1 to
  // 3-4; a cursor below 2 or fewer than two notes give none.
  const int32_t last = std::min(nextMelodyNote - 2, static_cast<int32_t>(notes.size()) - 2);
  // beatAccuracy 12 gives a 120 ms on-beat limit.
  const long double onBeatLimit = static_cast<long double>(beatAccuracy) * 10.0L;
  // g is the index where the current tone started; tied notes skip the update, so their length
  // runs from g.
  int32_t g = 0;
  for (int32_t i = 0; i <= last; ++i) {
    const ExerciseNote& note = notes[static_cast<size_t>(i)];
    const ExerciseNote& next = notes[static_cast<size_t>(i + 1)];
    if (note.TieMark != 0) continue;
    if (isRest(next)) {
      // A note followed by a rest is not measured; the rest starts the next span and is measured
      // against the sung note after it.
      g = i + 1;
      continue;
    }
    // How many notes of this tone, back to the start of its tie, were loud.
    int32_t loud = 0;
    for (int32_t k = i;;) {
      const ExerciseNote& back = notes[static_cast<size_t>(k)];
      if (back.OnsetPeakLevel > LoudThreshold || back.BodyPeakLevel > LoudThreshold) ++loud;
      --k;
      if (k < 0) break;
      const ExerciseNote& earlier = notes[static_cast<size_t>(k)];
      // Walks back only while the earlier note carries a tie mark other than 0 or 3 and has the
      // same letter.
      if (earlier.TieMark == 0 || earlier.TieMark == 3 || earlier.Letter != note.Letter) break;
    }
    const long length = std::lrint(next.StartTime - notes[static_cast<size_t>(g)].StartTime);
    // Only whole multiples of 4 from 4 to 64 are classed: length 8 goes to entry 1, 64 to entry
    // 15.
    if (length >= 4 && length <= 64 && length % 4 == 0) {
      DurationStatisticsEntry& entry = user.DurationStatistics[static_cast<size_t>(length / 4 - 1)];
      // The next note's sung onset in ms minus its written onset: sample 44100 is 1000 ms, so
      // written 980 ms gives +20 ms.
      const long double deviation =
          static_cast<long double>(next.OnsetPeakSample) * 1000.0L / 44100.0L - next.StartTimeMs;
      const long double size = std::fabs(deviation);
      const bool rest = isRest(note);
      // A rest is measured only if none of its notes were loud; a sung tone may have one loud
      // note, and the next note's body must stay quiet.
      const bool measured = rest ? loud == 0 : loud <= 1 && next.BodyPeakLevel < LoudThreshold;
      ++entry.DurationCounters[rest ? Rests : SungNotes];
      if (!measured) {
        ++entry.DurationCounters[rest ? RestsWithSound : SungUnmeasured];
      } else {
        // With beatAccuracy above 24 a deviation can count as on beat without counting as near.
        if (size <= onBeatLimit) ++entry.DurationCounters[rest ? RestsOnBeat : SungOnBeat];
        if (size <= NearLimitMs) {
          ++entry.DurationCounters[rest ? RestsNear : SungNear];
          entry.DurationSums[rest ? RestDeviationSum : SungDeviationSum] += static_cast<double>(deviation);
          entry.DurationSums[rest ? RestDeviationSquareSum : SungDeviationSquareSum] +=
              static_cast<double>(deviation * deviation);
        }
      }
    }
    g = i + 1;
  }
}

void evaluateExercise() {
  AlertFollowUp = 0;
  ToolTipLine.clear();
  PromptLine.clear();
  if (!alertShown()) setAlert("", "", "");

  const int32_t type = static_cast<int32_t>(CurrentExerciseType);
  if (CurrentUserRow >= 0 && CurrentUserRow < UserSlotCount) {
    UserRecord& user = UsersTable[static_cast<size_t>(CurrentUserRow)];
    const std::span<const ExerciseNote> notes(
        ExerciseNotes.data(), static_cast<size_t>(std::clamp(ExerciseNoteCount, 0, ExerciseNoteTableSize)));
    if (collectsPitchStatistics(type)) {
      addPitchStatistics(user, notes, LastPerformance, RecordedFrames);
    } else if (type == static_cast<int32_t>(ExerciseType::Rhythm) && !LastPerformance.WaitTillHit) {
      addRhythmStatistics(user, notes, LastPerformance.NextMelodyNote, BeatAccuracy);
    }
  }
  saveUsersFile();

  int32_t score = 0;
  if (lessonScoreValue(type, score)) updateScore(SelectedLesson, CurrentUserId, CurrentTessitura, score);
}
