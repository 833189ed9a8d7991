// The result screen and its evaluation: the verdict line, the lesson score by exercise type, the
// pitch and rhythm statistics, and what the evaluation of a Veskon Test writes to the data files.

#include "results/result_evaluation.h"

#include <cmath>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "lessons/lesson_choice_screen.h"
#include "lessons/note_selection_screen.h"
#include "music/notes.h"
#include "music/staff_positions.h"
#include "music/tune_engine_state.h"
#include "results/result_screen.h"
#include "results_fixture.h"
#include "support/fatal_stop_catcher.h"
#include "support/gl_test_window.h"
#include "support/toolkit_state.h"
#include "users/data_file_journal.h"
#include "users/score_store.h"
#include "users/user_records.h"
#include "users/user_selection_screen.h"
#include "users/user_store.h"
#include "veskon/veskon_test_state.h"

using resultstest::readFile;

namespace {

TEST(ResultVerdictTest, NamesThePassedLevelAndTheMaximumTime) {
  const struct {
    int32_t level;
    double seconds;
    const char* line;
  } cases[] {
      {7, 2.4, "You passed the Veskon Test for a grid sensitivite of Grid33 Your Maximum Time used: 2.4 sec;"},
      {0, 0.0, "You failed the Veskon Test Your Maximum Time used: 0.0 sec;"},
      {1, 5.97, "You passed the Veskon Test for a grid sensitivite of Grid1200 Your Maximum Time used: 6.0 sec;"},
      {12, 1.04, "You passed the Veskon Test for a grid sensitivite of Grid7 Your Maximum Time used: 1.0 sec;"},
      {13, 3.0, "Unknown Grid Sensitivity Your Maximum Time used: 3.0 sec;"},
  };
  for (const auto& c : cases) EXPECT_EQ(exerciseOverviewVerdict(c.level, c.seconds), c.line);

  FatalStopCatcher catcher;
  for (const int32_t level : {-1, 14}) {
    try {
      exerciseOverviewVerdict(level, 1.0);
      ADD_FAILURE() << "no stop for level " << level;
    } catch (const FatalStop& stop) {
      EXPECT_EQ(stop.stopNumber, 8761);
    }
  }
}

TEST(ResultVerdictTest, TypeLinesAndLessonScoresByExerciseType) {
  PitchHitScore = 11;
  OnBeatScore = 12;
  LoudnessScore = 13;
  NoteOkScore = 7;
  ExerciseTypeScores.fill(0);
  ExerciseTypeScores[13] = 22;  // type 22
  ExerciseTypeScores[10] = 19;  // type 19
  VeskonTestLevel = 9;
  VeskonTestScore = 4321;
  ShowExtraOptions = 0;
  const struct {
    int32_t type;
    const char* line;
    bool records;
    int32_t score;
  } cases[] {
      {0, "Exercise Type: Pitch", true, 11},
      {5, "Exercise Type: Pitch", true, 11},
      {1, "Exercise Type: Rhythm", true, 12},
      {2, "Exercise Type: Loudness", true, 13},
      {3, "Exercise Type: NoteOk", true, 70},
      {7, "", false, 0},
      {8, "", false, 0},
      {9, "Exercise Type: Interval", true, 0},
      {17, "Exercise Type: Seventh", true, 0},
      {19, "Exercise Type: LearningBox", true, 19},
      {22, "Exercise Type: SamePitch", true, 22},
      {23, "Exercise Type: Absolute Pitch Test", true, 9},
      {24, "Exercise Type: Veskon Test", true, 4321},
      {25, "", false, 0},
      {-1, "", false, 0},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(exerciseTypeLine(c.type), c.line) << c.type;
    int32_t score = -1;
    EXPECT_EQ(lessonScoreValue(c.type, score), c.records) << c.type;
    if (c.records) {
      EXPECT_EQ(score, c.score) << c.type;
    }
  }
  ShowExtraOptions = 1;
  int32_t score = 0;
  for (const int32_t type : {19, 20, 21}) EXPECT_FALSE(lessonScoreValue(type, score)) << type;
  EXPECT_TRUE(lessonScoreValue(22, score));
  ShowExtraOptions = 0;
}

// ---- statistics -------------------------------------------------------------------------------

ExerciseNote note(char letter, double start64, int32_t onsetMs) {
  ExerciseNote n {};
  n.Letter = letter;
  n.StartTime = start64;
  n.StartTimeMs = onsetMs;
  n.PlayedAt = -1;
  return n;
}

// A note whose sung onset peak lies `deviationMs` after its written onset of 1000 ms.
ExerciseNote sungAfter(double start64, double deviationMs) {
  ExerciseNote n = note('c', start64, 1000);
  n.OnsetPeakSample = static_cast<int32_t>(std::lround((1000.0 + deviationMs) * 44.1));
  return n;
}

TEST(RhythmStatisticsTest, AQuietQuarterRestIsJudgedByTheOnsetOfTheNoteAfterIt) {
  const struct {
    double deviation;
    std::array<int32_t, 8> counters;  // SungNotes .. RestsNear of class 3
    double sum;
  } cases[] {
      {100.0, {0, 1, 0, 1, 0, 0, 0, 1}, 100.0}, {-120.0, {0, 1, 0, 1, 0, 0, 0, 1}, -120.0},
      {130.0, {0, 1, 0, 0, 0, 0, 0, 1}, 130.0}, {240.0, {0, 1, 0, 0, 0, 0, 0, 1}, 240.0},
      {250.0, {0, 1, 0, 0, 0, 0, 0, 0}, 0.0},
  };
  for (const auto& c : cases) {
    UserRecord user {};
    const std::vector<ExerciseNote> notes {note('r', 0, 0), sungAfter(16, c.deviation)};
    addRhythmStatistics(user, notes, 2, 12);
    const DurationStatisticsEntry& quarter = user.DurationStatistics[3];
    EXPECT_EQ(quarter.DurationCounters, c.counters) << c.deviation;
    EXPECT_NEAR(quarter.DurationSums[3], c.sum, 1e-6) << c.deviation;
    EXPECT_NEAR(quarter.DurationSums[1], c.sum * c.sum, 1e-3) << c.deviation;
  }
}

TEST(RhythmStatisticsTest, RestsAfterNotesLoudNotesAndOddLengths) {
  // A sung note followed by a rest is not judged; the rest is, with the note after it.
  UserRecord user {};
  std::vector<ExerciseNote> notes {note('c', 0, 0), note('r', 16, 500), sungAfter(32, 0)};
  addRhythmStatistics(user, notes, 3, 12);
  EXPECT_EQ(user.DurationStatistics[3].DurationCounters[0], 0);  // SungNotes
  EXPECT_EQ(user.DurationStatistics[3].DurationCounters[1], 1);  // Rests
  EXPECT_EQ(user.DurationStatistics[3].DurationCounters[3], 1);  // RestsOnBeat

  // A sung eighth whose next note is loud in its body is not measured; a loud rest has sound.
  user = {};
  notes = {note('c', 0, 0), sungAfter(8, 0)};
  notes[1].BodyPeakLevel = 8000;  // not below the threshold
  addRhythmStatistics(user, notes, 2, 12);
  EXPECT_EQ(user.DurationStatistics[1].DurationCounters[0], 1);
  EXPECT_EQ(user.DurationStatistics[1].DurationCounters[4], 1);  // SungUnmeasured
  EXPECT_EQ(user.DurationStatistics[1].DurationCounters[6], 0);
  user = {};
  notes = {note('r', 0, 0), sungAfter(8, 0)};
  notes[0].OnsetPeakLevel = 8001;
  addRhythmStatistics(user, notes, 2, 12);
  EXPECT_EQ(user.DurationStatistics[1].DurationCounters[5], 1);  // RestsWithSound

  // Lengths that are no multiple of 4 64ths, or above a whole note, count nowhere; the melody
  // cursor limits the notes judged.
  for (const double length : {6.0, 68.0, 2.0}) {
    user = {};
    notes = {note('c', 0, 0), sungAfter(length, 0)};
    addRhythmStatistics(user, notes, 2, 12);
    for (const DurationStatisticsEntry& entry : user.DurationStatistics) {
      EXPECT_EQ(entry.DurationCounters, (std::array<int32_t, 8> {})) << length;
    }
  }
  user = {};
  notes = {note('c', 0, 0), sungAfter(16, 0)};
  addRhythmStatistics(user, notes, 1, 12);
  addRhythmStatistics(user, notes, 9, 12);  // a cursor past the notes judges what there is
  EXPECT_EQ(user.DurationStatistics[3].DurationCounters[0], 1);
}

TEST(PitchStatisticsTest, FramesCountForTheNoteTheyFallIntoAndNearFramesLieStrictlyInsideTheBounds) {
  const int32_t c4Position = staffPositionOf(27);
  ASSERT_EQ(semitoneOfStaffPosition(c4Position), 27);
  std::vector<ExerciseNote> notes {note('c', 0, 0), note('r', 16, 0)};
  notes[0].StaffPosition = c4Position;
  notes[0].PlayedAt = 1000;
  notes[1].PlayedAt = 2000;
  const double low = NoteFrequencies[24];
  const double high = NoteFrequencies[31];
  // Frame 0 comes before the note (1000 + half a frame); frames 1..4 belong to C4; frame 5 to the rest.
  const std::vector<int32_t> times {1020, 1024, 1100, 1200, 1300, 2024};
  const std::vector<double> pitches {262.0, 262.0, low, high, 300.0, 262.0};
  const std::vector<int32_t> bands {2, 2, 1, 3, 2, 2};
  RecordedPerformance performance {times, pitches, bands, 0, false};
  UserRecord user {};
  addPitchStatistics(user, notes, performance, 6);
  const NoteStatisticsEntry& c4 = user.NoteStatistics[27 - 3];
  EXPECT_EQ(c4.NoteCounters, (std::array<int32_t, 4> {1, 4, 2, 2}));
  EXPECT_NEAR(c4.NoteSums[1], 562.0, 1e-9);
  EXPECT_NEAR(c4.NoteSums[2], std::log(262.0) + std::log(300.0), 1e-12);
  EXPECT_NEAR(c4.NoteSums[0], std::pow(std::log(262.0), 2) + std::pow(std::log(300.0), 2), 1e-9);

  // No frames recorded, or fewer frames in the tables than RecordedFrames: nothing beyond them.
  user = {};
  addPitchStatistics(user, notes, performance, 0);
  addPitchStatistics(user, notes, RecordedPerformance {}, 6);
  EXPECT_EQ(user.NoteStatistics[27 - 3].NoteCounters, (std::array<int32_t, 4> {}));
  addPitchStatistics(user, notes, performance, 600);
  EXPECT_EQ(user.NoteStatistics[27 - 3].NoteCounters[1], 4);
}

// ---- the evaluation with the data files --------------------------------------------------------

// One installation for the suite: the administrator (ID 1) and "Bert" (ID 2); the data files are
// written as the program writes them, less the syncs.
class ResultEvaluationTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    static DiskRoutines routines = realDiskRoutines();
    routines.syncFile = [](int) { return 0; };
    routines.syncFolder = [](int) { return 0; };
    useDiskRoutines(routines);
    char pattern[] = "/tmp/zelvaro-result-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    Folder = pattern;
    std::filesystem::create_directory(Folder + "/ResourceFiles");
    SavedDataFolder = DataFolder;
    DataFolder = Folder + "/";
    createUsersFile("Maria", "secret1");
    loadUsersFile();
    loadScoreFile();
    addUser("Bert");
  }

  static void TearDownTestSuite() {
    useDiskRoutines(realDiskRoutines());
    DataFolder = SavedDataFolder;
    std::error_code ignored;
    std::filesystem::remove_all(Folder, ignored);
  }

  void SetUp() override {
    createScoreFile();
    loadScoreFile();
    CurrentExerciseType = ExerciseType::VeskonTest;
    SelectedLesson = 3;
    startUser(1);
    VeskonTestScore = 0;
    VeskonTestLevel = 0;
    setAlert("", "", "");
  }

  static void startUser(int32_t id) {
    CurrentUserId = id;
    CurrentUserRow = findUserSlot(id);
    CurrentUserName = textOf(UsersTable[static_cast<size_t>(CurrentUserRow)].UserName);
  }

  // A run's evaluation; level: the level of the last block it completed (0: none).
  static void run(int32_t id, int32_t tessitura, int32_t score, int32_t level = 12) {
    startUser(id);
    CurrentTessitura = tessitura;
    VeskonTestScore = score;
    VeskonTestLevel = level;
    evaluateExercise();
  }

  // Lesson 3's record as the score file holds it.
  static ScoreRecord lesson3OnDisk() {
    const std::string bytes = readFile(Folder + "/ResourceFiles/ScoreFile");
    ScoreRecord record {};
    if (bytes.size() == ScoreFileSize) std::memcpy(&record, bytes.data() + 2 * sizeof(ScoreRecord), sizeof record);
    return record;
  }

  static inline std::string Folder;
  static inline std::string SavedDataFolder;
};

TEST_F(ResultEvaluationTest, AVeskonTestRecordsItsScoreAndBestOnlyWhenStrictlyHigher) {
  run(1, 2, 500);
  ScoreRecord disk = lesson3OnDisk();
  EXPECT_EQ(disk.ScoreEntries[0].Score, 500);
  EXPECT_EQ(disk.ScoreEntries[0].ScoreTessitura, 2);
  EXPECT_EQ(disk.BestScore, 500);
  EXPECT_EQ(disk.BestUserId, 1);

  // An equal score is stored again (with its tessitura); the best stays as it was.
  run(1, 3, 500);
  disk = lesson3OnDisk();
  EXPECT_EQ(disk.ScoreEntries[0].ScoreTessitura, 3);
  EXPECT_EQ(disk.BestTessitura, 2);

  // Another user equal to the best: his score is stored, the best holder stays; strictly higher
  // takes the best.
  run(2, 1, 500);
  disk = lesson3OnDisk();
  EXPECT_EQ(disk.ScoreEntries[1].Score, 500);
  EXPECT_EQ(disk.BestUserId, 1);
  run(2, 1, 501);
  disk = lesson3OnDisk();
  EXPECT_EQ(disk.BestScore, 501);
  EXPECT_EQ(disk.BestUserId, 2);

  // A lower score leaves the score file as it is.
  const std::string before = readFile(Folder + "/ResourceFiles/ScoreFile");
  run(1, 1, 100);
  EXPECT_EQ(readFile(Folder + "/ResourceFiles/ScoreFile"), before);
}

TEST_F(ResultEvaluationTest, AVeskonTestWithoutACompletedBlockLeavesTheScoreFileAsItIs) {
  run(1, 2, 500);
  const std::string before = readFile(Folder + "/ResourceFiles/ScoreFile");
  // User 2 has no score yet (0): a run of his that completed no block, with a score of 0 and a
  // tessitura of its own, stores nothing; nor does one with an earlier run's score left over.
  run(2, 3, 0, 0);
  EXPECT_EQ(readFile(Folder + "/ResourceFiles/ScoreFile"), before);
  run(2, 3, 700, 0);
  EXPECT_EQ(readFile(Folder + "/ResourceFiles/ScoreFile"), before);
  EXPECT_EQ(lesson3OnDisk().BestUserId, 1);
}

TEST_F(ResultEvaluationTest, AVeskonTestCollectsNoStatisticsButSavesTheUsersFile) {
  UserRecord& user = UsersTable[static_cast<size_t>(findUserSlot(1))];
  user.GridCounters[7].CellCounters[999] = {10, 1, 2, 3};  // the run's counters, not yet saved
  const NoteStatisticsEntry noteBefore = user.NoteStatistics[24];
  // A performance left over from an earlier sung exercise must not be counted now.
  static const std::vector<int32_t> times {2000, 2100};
  static const std::vector<double> pitches {262.0, 262.0};
  static const std::vector<int32_t> bands {2, 2};
  LastPerformance = {times, pitches, bands, 2, false};
  RecordedFrames = 2;
  run(1, 2, 10);
  LastPerformance = {};
  RecordedFrames = 0;
  EXPECT_EQ(std::memcmp(&user.NoteStatistics[24], &noteBefore, sizeof noteBefore), 0);
  const std::string users = readFile(Folder + "/ResourceFiles/UsersFile");
  ASSERT_EQ(users.size(), static_cast<size_t>(UsersFileSize));
  UserRecord onDisk;
  std::memcpy(&onDisk, users.data() + findUserSlot(1) * sizeof(UserRecord), sizeof onDisk);
  EXPECT_EQ(onDisk.GridCounters[7].CellCounters[999].Tested, 10);
}

TEST_F(ResultEvaluationTest, TheFirstFrameEvaluatesAndReturnChoosesNewTest) {
  if (!openTestWindow()) GTEST_SKIP() << "no display";
  resetToolkitState();
  setUpExerciseOverviewScreen();
  CurrentScreen = ScreenExerciseOverview;
  PassedGridLevel = 7;
  MaxTimeUsed = 2.4;
  VeskonTestScore = 321;
  VeskonTestLevel = 7;
  CurrentTessitura = 2;
  drawExerciseOverviewScreen();
  EXPECT_EQ(ExerciseOverviewPhase, 1);
  EXPECT_EQ(lesson3OnDisk().ScoreEntries[0].Score, 321);
  EXPECT_EQ(FocusedWidget, &ExerciseOverviewNewTestWidget);
  drawExerciseOverviewScreen();  // a drawn frame changes nothing of the choice

  handleExerciseOverviewKey('x', 0, 0);
  EXPECT_EQ(AlertLine1, "Click \"Quit\" or hit <Return>");
  EXPECT_EQ(AlertLine2, "to return to the lessons choice menu");
  handleExerciseOverviewKey(KeyReturn, 0, 0);  // dismisses the Alert and takes the focus
  EXPECT_TRUE(AlertLine1.empty());
  EXPECT_EQ(FocusedWidget, nullptr);
  handleExerciseOverviewKey(KeyReturn, 0, 0);
  EXPECT_EQ(AlertLine1, "Click \"Quit\"");
  handleExerciseOverviewKey(KeyEscape, 0, 0);

  setFocus(&ExerciseOverviewNewTestWidget);
  handleExerciseOverviewKey(KeyReturn, 0, 0);
  EXPECT_EQ(ExerciseOverviewPendingAction, 27);
  drawExerciseOverviewScreen();
  EXPECT_EQ(CurrentScreen, ScreenLessonChoice);
  EXPECT_EQ(ExerciseOverviewPhase, 0);
  EXPECT_EQ(FocusedWidget, nullptr);
  // New Test resets nothing of the run's results.
  EXPECT_EQ(PassedGridLevel, 7);
  EXPECT_EQ(VeskonTestScore, 321);
}

}  // namespace
