/*
 * Keeps lesson scores in ScoreTable: one record per lesson at index lesson − 1, holding the
 * lesson's maximum, its best result and one entry per user id at index id − 1. Lessons outside
 * 1..LessonCount and ids outside 1..MaximumUserId give zeros or leave the table as it is.
 * updateScore and setSkipIntroFlag save at once through commitDataFiles; clearUserScores and
 * recountBestScoresWithout change only the table.
 */
#include "users/score_store.h"

#include <cmath>

#include "users/data_file_journal.h"
#include "users/user_records.h"
#include "users/user_store.h"

namespace {

// Stop numbers (naming, opening, transfer) for creating, loading and saving the score file.
constexpr FileStops CreateStops {3260, 3261, 3262};
constexpr FileStops LoadStops {3263, 3264, 3265};
constexpr FileStops SaveStops {3266, 3267, 3268};

bool isLesson(int32_t lesson) { return lesson >= 1 && lesson <= LessonCount; }
bool isUserId(int32_t id) { return id >= 1 && id <= MaximumUserId; }

ScoreRecord& recordOf(int32_t lesson) { return ScoreTable[static_cast<std::size_t>(lesson - 1)]; }
ScoreEntry& entryOf(int32_t lesson, int32_t id) {
  return recordOf(lesson).ScoreEntries[static_cast<std::size_t>(id - 1)];
}

// Levels 0..4 come from thresholds of a tenth, a third, two thirds and nine tenths of the maximum,
// each rounded by nearbyint. Example, maximum 100: the bounds are 10, 33, 67 and 90, so a score of
// 66 is level 2 and 67 is level 3.
int32_t levelOf(int32_t score, int32_t maximum) {
  const long double m = maximum;
  const auto bound = [](long double value) { return static_cast<int64_t>(std::nearbyint(value)); };
  if (score < bound(m / 10)) return 0;
  if (score < bound(m / 3)) return 1;
  if (score < bound((m / 3) * 2)) return 2;
  if (score < bound(m * 0.9L)) return 3;
  return 4;
}

}  // namespace

void resetScoreTable() {
  for (int32_t lesson = 1; lesson <= LessonCount; ++lesson) {
    recordOf(lesson) = ScoreRecord {};
    recordOf(lesson).MaximumScore = LessonScoreMaxima[static_cast<std::size_t>(lesson - 1)];
  }
}

void createScoreFile() {
  // createDataFiles writes the file from the table, so the table is reset first.
  resetScoreTable();
  constexpr DataFile file = DataFile::Score;
  createDataFiles(&file, 1, CreateStops);
}

void loadScoreFile() {
  // An interrupted save is finished or discarded before reading, so the table never takes in half
  // a save.
  recoverInterruptedSave(LoadStops);
  loadDataFile(DataFile::Score, LoadStops);
}

void saveScoreFile() { commitDataFiles(CommitScores, SaveStops); }

void getScoreLevel(int32_t score, int32_t lesson, int32_t id, int32_t& scoreLevel) {
  scoreLevel = isLesson(lesson) ? levelOf(score, recordOf(lesson).MaximumScore) : 0;
}

int32_t getLessonScore(int32_t lesson, int32_t id, int32_t& tessitura, int32_t& scoreLevel) {
  tessitura = 0;
  scoreLevel = 0;
  if (!isLesson(lesson) || !isUserId(id)) return 0;
  const ScoreEntry& entry = entryOf(lesson, id);
  tessitura = entry.ScoreTessitura;
  scoreLevel = levelOf(entry.Score, recordOf(lesson).MaximumScore);
  return entry.Score;
}

uint8_t getSkipIntroFlag(int32_t lesson, int32_t id) {
  return isLesson(lesson) && isUserId(id) ? entryOf(lesson, id).SkipIntro : 0;
}

void setSkipIntroFlag(int32_t lesson, int32_t id, uint8_t flag) {
  if (!isLesson(lesson) || !isUserId(id)) return;
  entryOf(lesson, id).SkipIntro = flag;
  saveScoreFile();
}

int32_t getBestScore(int32_t lesson, int32_t& bestId, int32_t& tessitura, std::string& userName, int32_t& scoreLevel) {
  bestId = 0;
  tessitura = 0;
  userName.clear();
  scoreLevel = 0;
  if (!isLesson(lesson)) return 0;
  const ScoreRecord& record = recordOf(lesson);
  bestId = record.BestUserId;
  tessitura = record.BestTessitura;
  const int32_t slot = findUserSlot(record.BestUserId);
  // The name stays empty when findUserSlot finds no slot for the best id.
  if (slot >= 0) userName = textOf(UsersTable[static_cast<std::size_t>(slot)].UserName);
  scoreLevel = levelOf(record.BestScore, record.MaximumScore);
  return record.BestScore;
}

bool updateScore(int32_t lesson, int32_t id, int32_t tessitura, int32_t score) {
  if (!isLesson(lesson) || !isUserId(id)) return false;
  ScoreEntry& entry = entryOf(lesson, id);
  // A lower score changes and saves nothing. An equal score replaces the stored tessitura, but
  // because the best test is strict the best stays with its holder. Example: best 50 held by user
  // 3; user 5 scores 50, which is stored, and the call returns false.
  if (score < entry.Score) return false;
  entry.Score = score;
  entry.ScoreTessitura = tessitura;
  ScoreRecord& record = recordOf(lesson);
  const bool newBest = record.BestScore < score;
  if (newBest) {
    record.BestScore = score;
    record.BestUserId = id;
    record.BestTessitura = tessitura;
  }
  saveScoreFile();
  return newBest;
}

void clearUserScores(int32_t id) {
  if (!isUserId(id)) return;
  for (int32_t lesson = 1; lesson <= LessonCount; ++lesson) {
    ScoreEntry& entry = entryOf(lesson, id);
    entry.SkipIntro = 0;
    entry.Score = 0;
    entry.ScoreTessitura = 0;
  }
}

void recountBestScoresWithout(int32_t deletedId) {
  for (int32_t lesson = 1; lesson <= LessonCount; ++lesson) {
    ScoreRecord& record = recordOf(lesson);
    if (record.BestUserId != deletedId) continue;
    record.BestScore = 0;
    record.BestUserId = 0;
    record.BestTessitura = 0;
    for (int32_t id = 1; id <= MaximumUserId; ++id) {
      // Only ids whose bit is set in UsedUserIds take part. The strict comparison gives ties to
      // the lowest id, and a lesson where nobody scored keeps best 0.
      if (!(UsedUserIds & (1u << static_cast<uint32_t>(id)))) continue;
      const ScoreEntry& entry = entryOf(lesson, id);
      if (entry.Score > record.BestScore) {
        record.BestScore = entry.Score;
        record.BestUserId = id;
        record.BestTessitura = entry.ScoreTessitura;
      }
    }
  }
}
