// Lesson scores: levels against the lesson maximum, personal and lesson bests, and the hand-over
// of a best when its holder is deleted.

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include "installed_store.h"
#include "support/fatal_stop_catcher.h"

namespace {

using storetest::InstalledStore;

// Adds nothing to InstalledStore, so each test starts from a freshly installed store in which user
// 1 is named Admin.
class ScoreStore : public InstalledStore {};

// For each lesson the level rises at fixed score bounds: for lesson 1 these are 40, 133, 267 and
// 360. So 39 gives 0 and 133 gives 2, a negative score gives 0, and 400, past the top bound, stays
// at 4.
TEST_F(ScoreStore, LevelsFollowTheRoundedBoundsOfEachLessonMaximum) {
  struct Case {
    int32_t lesson, score, level;
  };
  const Case cases[] = {
      {1, -5, 0},  {1, 0, 0},   {1, 39, 0},  {1, 40, 1},  {1, 132, 1},  {1, 133, 2},  {1, 266, 2},
      {1, 267, 3}, {1, 359, 3}, {1, 360, 4}, {1, 400, 4}, {2, 67, 0},   {2, 68, 1},   {2, 226, 1},
      {2, 227, 2}, {3, 452, 2}, {3, 453, 3}, {3, 611, 3}, {3, 612, 4},  {4, 121, 0},  {4, 122, 1},
      {4, 406, 1}, {4, 407, 2}, {4, 812, 2}, {4, 813, 3}, {4, 1097, 3}, {4, 1098, 4},
  };
  for (const Case& c : cases) {
    // Starts at -1 so that a call which never sets the level fails the check.
    int32_t level = -1;
    getScoreLevel(c.score, c.lesson, 99, level);
    EXPECT_EQ(level, c.level) << "lesson " << c.lesson << " score " << c.score;
  }
}

TEST_F(ScoreStore, UpdateKeepsPersonalAndLessonBests) {
  ASSERT_EQ(addUser("Bea"), 2);
  struct Step {
    int32_t id, tessitura, score;
    bool newBest;
    int32_t storedScore, storedTessitura, bestScore, bestId, bestTessitura;
  };
  // Each step scores lesson 3. In the second step Bea ties Admin's 200, and the best stays with ID
  // 1 and tessitura 3. In the last step 201 beats it, and both the best and its tessitura move to
  // ID 2.
  const Step steps[] = {
      {1, 3, 200, true, 200, 3, 200, 1, 3},
      {2, 2, 200, false, 200, 2, 200, 1, 3},  // equal to the best: the holder stays
      {2, 1, 150, false, 200, 2, 200, 1, 3},  // below the user's own score: nothing changes
      {2, 1, 200, false, 200, 1, 200, 1, 3},  // equal to the user's own: the tessitura is replaced
      {2, 2, 201, true, 201, 2, 201, 2, 2},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.score);
    EXPECT_EQ(updateScore(3, step.id, step.tessitura, step.score), step.newBest);
    // Reloading before the checks makes them read what the files hold, not what the tables still
    // hold in memory.
    reloadFromDisk();
    int32_t tessitura = -1, level = -1;
    EXPECT_EQ(getLessonScore(3, step.id, tessitura, level), step.storedScore);
    EXPECT_EQ(tessitura, step.storedTessitura);
    int32_t bestId = -1, bestTessitura = -1;
    std::string name;
    EXPECT_EQ(getBestScore(3, bestId, bestTessitura, name, level), step.bestScore);
    EXPECT_EQ(bestId, step.bestId);
    EXPECT_EQ(bestTessitura, step.bestTessitura);
    EXPECT_EQ(name, step.bestId == 1 ? "Admin" : "Bea");
  }
}

TEST_F(ScoreStore, ALowerScoreWritesNothing) {
  updateScore(1, 1, 3, 100);
  // The scripted disk counts calls from here on. A score of 99, below the stored 100, must return
  // false and leave that count at zero.
  storetest::useScriptedDisk();
  EXPECT_FALSE(updateScore(1, 1, 3, 99));
  EXPECT_EQ(storetest::Script.calls, 0);
}

TEST_F(ScoreStore, ALessonNobodyScoredInHasNoBest) {
  int32_t bestId = -1, tessitura = -1, level = -1;
  // The name starts non-empty so the check can see that the call cleared it.
  std::string name = "x";
  EXPECT_EQ(getBestScore(1, bestId, tessitura, name, level), 0);
  EXPECT_EQ(bestId, 0);
  EXPECT_EQ(tessitura, 0);
  EXPECT_EQ(name, "");
  EXPECT_EQ(level, 0);
}

TEST_F(ScoreStore, DeletingTheHolderHandsTheBestToTheHighestRemainingScore) {
  for (const char* name : {"B", "C", "D"}) ASSERT_GT(addUser(name), 0);  // IDs 2, 3, 4
  // Lesson 1: 4 holds the best, 2 and 3 tie below it. Lesson 2: 4 is the only scorer.
  // Lesson 4: 2 holds the best; deleting 4 leaves it alone.
  updateScore(1, 2, 1, 300);
  updateScore(1, 3, 2, 300);
  updateScore(1, 4, 3, 350);
  updateScore(2, 4, 3, 500);
  updateScore(4, 2, 1, 900);
  updateScore(4, 4, 1, 800);
  // Deleting ID 4 hands lesson 1 to the 300 tie, which the test expects ID 2 with tessitura 1 to
  // win over ID 3. Lesson 2 is left without a scorer, and lesson 4 keeps ID 2's 900.
  ASSERT_TRUE(deleteUser(4));
  reloadFromDisk();
  struct Expected {
    int32_t lesson, best, id, tessitura;
  };
  for (const Expected& e : {Expected {1, 300, 2, 1}, Expected {2, 0, 0, 0}, Expected {4, 900, 2, 1}}) {
    int32_t bestId = -1, tessitura = -1, level = -1;
    std::string name;
    EXPECT_EQ(getBestScore(e.lesson, bestId, tessitura, name, level), e.best) << "lesson " << e.lesson;
    EXPECT_EQ(bestId, e.id) << "lesson " << e.lesson;
    EXPECT_EQ(tessitura, e.tessitura) << "lesson " << e.lesson;
  }
}

TEST_F(ScoreStore, SkipChoicesArePersistedPerLessonAndUser) {
  setSkipIntroFlag(2, 1, 1);
  reloadFromDisk();
  // The arguments are (lesson, user), so the flag set for lesson 2 and user 1 must not show for
  // the other user, the other lesson or lesson 5.
  EXPECT_EQ(getSkipIntroFlag(2, 1), 1);
  EXPECT_EQ(getSkipIntroFlag(1, 1), 0);
  EXPECT_EQ(getSkipIntroFlag(2, 2), 0);
  EXPECT_EQ(getSkipIntroFlag(5, 1), 0);  // no such lesson
}

TEST_F(ScoreStore, AScoreFileOfTheWrongSizeIsAStopNamingIt) {
  const std::string path = storetest::resourcePath("ScoreFile");
  for (const long size : {543L, 545L, 0L}) {
    // Each of these sizes, empty included, must raise stop 3265 with the path in its text. A
    // missing file raises 3264 instead.
    ASSERT_EQ(::truncate(path.c_str(), size), 0);
    const FatalStop stop = catchFatalStop([] { loadScoreFile(); });
    EXPECT_EQ(stop.stopNumber, 3265) << size;
    EXPECT_NE(stop.text.find(path), std::string::npos) << stop.text;
  }
  std::remove(path.c_str());
  EXPECT_FATAL_STOP(loadScoreFile(), 3264);
}

}  // namespace
