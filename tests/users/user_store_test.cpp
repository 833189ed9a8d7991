// Users and timeline: adding and deleting users, settings, and the 100-day timeline.

#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "installed_store.h"
#include "support/fatal_stop_catcher.h"

namespace {

using storetest::InstalledStore;
using storetest::Today;

class UserStore : public InstalledStore {};

TEST_F(UserStore, NewUsersTakeTheFirstFreeSlotAndTheLowestFreeId) {
  EXPECT_EQ(addUser("Bea"), 2);
  EXPECT_EQ(addUser("Cem"), 3);
  EXPECT_EQ(addUser("Dora"), 4);
  EXPECT_TRUE(deleteUser(3));
  // ID 3 is free again and is the lowest; the slot is the first free one (slot 3 after the shift).
  EXPECT_EQ(addUser("Emil"), 3);
  EXPECT_EQ(findUserSlot(3), 3);
  EXPECT_EQ(textOf(slot(3).UserName), "Emil");
  EXPECT_EQ(slot(3).CurrentLesson, 1);
  EXPECT_EQ(UsedUserIds, (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4));
}

TEST_F(UserStore, AddingWithAllUserSlotsTakenReturnsZeroAndWritesNothing) {
  for (const char* name : {"B", "C", "D", "E", "F"}) ASSERT_GT(addUser(name), 0);
  storetest::useScriptedDisk();
  EXPECT_EQ(addUser("G"), 0);
  EXPECT_EQ(storetest::Script.calls, 0);
}

TEST_F(UserStore, NamesLongerThanFortyCharactersAreStops) {
  const std::string tooLong(41, 'x');
  const FatalStop addStop = catchFatalStop([&] { addUser(tooLong); });
  EXPECT_EQ(addStop.stopNumber, 3251);
  EXPECT_EQ(addStop.errorHint, 2);
  const FatalStop createStop = catchFatalStop([&] { createUsersFile(tooLong, "secret1"); });
  EXPECT_EQ(createStop.stopNumber, 3251);
  EXPECT_EQ(createStop.errorHint, 1);
  EXPECT_EQ(addUser(std::string(40, 'y')), 2);
}

TEST_F(UserStore, DeletingClosesTheGapAndKeepsEachUsersOwnData) {
  // Users in slots 0..3, each with a result on its own day and its own counters.
  ASSERT_EQ(addUser("Bea"), 2);
  ASSERT_EQ(addUser("Cem"), 3);
  ASSERT_EQ(addUser("Dora"), 4);
  for (int32_t id = 1; id <= 4; ++id) {
    Today = 45000 + id;
    UsersTable[static_cast<std::size_t>(findUserSlot(id))].GridCounters[5].CellCounters[id].Tested =
        static_cast<int16_t>(10 * id);
    ASSERT_FALSE(recordDailyResult(id, 100 * id, 5, 700.0 + id, id, blockWith(static_cast<int16_t>(id))));
  }

  ASSERT_TRUE(deleteUser(2));
  reloadFromDisk();

  struct Expected {
    int32_t slot;
    const char* name;
    int32_t id;
  };
  for (const Expected& expected : {Expected {0, "Admin", 1}, Expected {1, "Cem", 3}, Expected {2, "Dora", 4}}) {
    SCOPED_TRACE(expected.name);
    EXPECT_EQ(textOf(slot(expected.slot).UserName), expected.name);
    EXPECT_EQ(slot(expected.slot).UserId, expected.id);
    EXPECT_EQ(slot(expected.slot).GridCounters[5].CellCounters[expected.id].Tested, 10 * expected.id);
    EXPECT_EQ(day(expected.slot, 0).DayDate, 45000.0 + expected.id);
    EXPECT_EQ(day(expected.slot, 0).DayBestScore, 100 * expected.id);
    EXPECT_EQ(day(expected.slot, 0).DayCounters[5].CellCounters[0].Tested, expected.id);
  }
  for (int32_t free = 3; free <= 5; ++free) {
    SCOPED_TRACE(free);
    EXPECT_EQ(slot(free).UserId, 0);
    EXPECT_EQ(textOf(slot(free).UserName), "");
    for (int32_t d = 0; d < TimeLineDayCount; ++d) ASSERT_EQ(day(free, d).DayDate, EmptyDayDate);
  }
  EXPECT_EQ(slot(6).UserId, 20);  // the reserved slot after the users is untouched
  EXPECT_EQ(UsedUserIds, (1u << 1) | (1u << 3) | (1u << 4));
}

TEST_F(UserStore, ANewUserInheritsNothingFromTheSlotsFormerUser) {
  for (const char* name : {"B", "C", "D", "E", "F"}) ASSERT_GT(addUser(name), 0);
  // The user of slot 5 (ID 6) trained and scored; deleting the last user shifts nothing.
  UserRecord& former = UsersTable[5];
  ASSERT_EQ(former.UserId, 6);
  former.GridCounters[3].CellCounters[7] = {5, 1, 1, 1};
  former.GridCounters[3].BlockFlag = 1;
  former.NoteStatistics[60].NoteCounters = {1, 2, 3, 4};
  former.NoteStatistics[0].NoteCounters[1] = 9;
  former.DurationStatistics[2].DurationCounters = {1, 2, 3, 4, 5, 6, 7, 8};
  former.HundredthDayAnnounced = 1;
  ASSERT_FALSE(recordDailyResult(6, 50, 3, 800.0, 2, blockWith(3)));
  updateScore(2, 6, 1, 300);
  setSkipIntroFlag(3, 6, 1);
  ASSERT_TRUE(deleteUser(6));

  ASSERT_EQ(addUser("New"), 6);
  reloadFromDisk();
  const UserRecord& user = UsersTable[5];
  for (const GridCounterBlock& block : user.GridCounters) {
    EXPECT_EQ(block.BlockFlag, 0);
    for (const CellCounters& cell : block.CellCounters)
      ASSERT_EQ(cell.Tested + cell.AnsweredHigher + cell.AnsweredLower + cell.TimedOut, 0);
  }
  for (const NoteStatisticsEntry& entry : user.NoteStatistics) {
    EXPECT_EQ(entry.NoteCounters, (std::array<int32_t, 4> {0, 0, 0, 0}));
  }
  for (const DurationStatisticsEntry& entry : user.DurationStatistics) {
    EXPECT_EQ(entry.DurationCounters, (std::array<int32_t, 8> {}));
  }
  EXPECT_EQ(user.HundredthDayAnnounced, 0);
  EXPECT_EQ(day(5, 0).DayDate, EmptyDayDate);
  int32_t tessitura = -1, level = -1;
  EXPECT_EQ(getLessonScore(2, 6, tessitura, level), 0);
  EXPECT_EQ(getSkipIntroFlag(3, 6), 0);
}

TEST_F(UserStore, UnknownIdsChangeNothing) {
  storetest::useScriptedDisk();
  GridCounterBlock block {};
  EXPECT_FALSE(setUserTessitura(7, 2));
  EXPECT_FALSE(deleteUser(7));
  EXPECT_FALSE(recordDailyResult(7, 10, 1, 1.0, 1, block));
  setUserCurrentLesson(0, 3);
  setUserTestSettings(11, 1, 1, 1);
  setHundredthDayAnnounced(-1, 1);
  EXPECT_EQ(storetest::Script.calls, 0);
  EXPECT_EQ(findUserSlot(0), -1);  // a free slot's ID 0 is no user
  EXPECT_EQ(getUserCurrentLesson(7), 0);
  EXPECT_EQ(getDayDateText(7, 0), "5-May-00");
}

TEST_F(UserStore, SettingsAndLessonArePersisted) {
  ASSERT_EQ(addUser("Bea"), 2);
  ASSERT_TRUE(setUserTessitura(2, 1));
  setUserCurrentLesson(2, 3);
  setUserTestSettings(2, 12, 9, 1);
  setHundredthDayAnnounced(2, 1);
  reloadFromDisk();
  int32_t mask = 0, sensitivity = 0;
  uint8_t distance = 0;
  getUserTestSettings(2, mask, sensitivity, distance);
  EXPECT_EQ(mask, 12);
  EXPECT_EQ(sensitivity, 9);
  EXPECT_EQ(distance, 1);
  EXPECT_EQ(getUserCurrentLesson(2), 3);
  EXPECT_EQ(slot(1).Tessitura, 1);
  EXPECT_EQ(slot(1).HundredthDayAnnounced, 1);
}

TEST_F(UserStore, InitUserRecordResetsOnlyTheDocumentedStatistics) {
  UserRecord& user = UsersTable[0];
  user.NoteStatistics[0].NoteCounters = {1, 2, 3, 4};  // note 3
  user.NoteStatistics[0].NoteSums = {1.0, 2.0, 3.0};
  user.NoteStatistics[49].NoteCounters = {5, 6, 7, 8};  // note 52 keeps everything
  user.DurationStatistics[4].DurationCounters = {1, 2, 3, 4, 5, 6, 7, 8};
  user.GridCounters[1].CellCounters[0].Tested = 4;
  user.SavedOctaveMask = 3;
  user.CurrentLesson = 2;
  initUserRecord(0);
  EXPECT_EQ(user.NoteStatistics[0].NoteCounters, (std::array<int32_t, 4> {0, 2, 0, 0}));
  EXPECT_EQ(user.NoteStatistics[0].NoteSums, (std::array<double, 3> {}));
  EXPECT_EQ(user.NoteStatistics[49].NoteCounters, (std::array<int32_t, 4> {5, 6, 7, 8}));
  EXPECT_EQ(user.DurationStatistics[4].DurationCounters, (std::array<int32_t, 8> {0, 0, 0, 0, 5, 6, 0, 0}));
  EXPECT_EQ(user.GridCounters[1].CellCounters[0].Tested, 4);
  EXPECT_EQ(user.SavedOctaveMask, 7);
  EXPECT_EQ(user.CurrentLesson, 2);
}

// ---- The 100-day timeline ----

class TimeLine : public InstalledStore {
 protected:
  // One result on each of `count` distinct days starting at `firstDay`; returns how many calls
  // reported the hundredth day.
  static int32_t trainOnDays(int32_t firstDay, int32_t count) {
    int32_t announced = 0;
    for (int32_t i = 0; i < count; ++i) {
      Today = firstDay + i;
      announced += recordDailyResult(1, 100 + i, 7, 500.0, 3, blockWith(static_cast<int16_t>(i))) ? 1 : 0;
    }
    return announced;
  }
};

TEST_F(TimeLine, TheHundredthDayIsReportedOnce) {
  EXPECT_EQ(trainOnDays(44000, 99), 0);
  EXPECT_FALSE(slot(0).HundredthDayAnnounced);
  Today = 44099;
  EXPECT_TRUE(recordDailyResult(1, 5, 7, 1.0, 1, blockWith(1)));
  EXPECT_FALSE(recordDailyResult(1, 6, 7, 1.0, 1, blockWith(1)));  // the same day again
  reloadFromDisk();
  EXPECT_EQ(slot(0).HundredthDayAnnounced, 1);
  EXPECT_EQ(day(0, 99).DayDate, 44099.0);
  EXPECT_EQ(day(0, 99).DayBestScore, 6);
  Today = 44100;
  EXPECT_FALSE(recordDailyResult(1, 7, 7, 1.0, 1, blockWith(1)));  // the 101st day
}

TEST_F(TimeLine, TheHundredAndFirstDayPushesTheOldestDayOut) {
  ASSERT_EQ(trainOnDays(44000, 100), 1);
  Today = 44100;
  const GridCounterBlock block = blockWith(77);
  EXPECT_FALSE(recordDailyResult(1, 42, 9, 612.5, 4, block));
  reloadFromDisk();
  EXPECT_EQ(day(0, 0).DayDate, 44001.0);
  EXPECT_EQ(day(0, 0).DayBestScore, 101);
  EXPECT_EQ(day(0, 98).DayDate, 44099.0);
  const TimeLineDay& newest = day(0, 99);
  EXPECT_EQ(newest.DayDate, 44100.0);
  EXPECT_EQ(newest.DayBestScore, 42);
  EXPECT_EQ(newest.DayMaxAnswerTime, 612.5);
  EXPECT_EQ(newest.DayOctaveMask, 9);
  EXPECT_EQ(newest.DayGridLevel, 4);
  EXPECT_EQ(std::memcmp(&newest.DayCounters[9], &block, sizeof block), 0);
  // Day 99 carries only today's result: the block of the mask day 99 used before (7) is empty.
  for (const CellCounters& cell : newest.DayCounters[7].CellCounters) ASSERT_EQ(cell.Tested, 0);
  // The moves of the days kept: seeds 1..99 and 77, 12 cells a block, each tested s times with s / 2
  // + 1 answers missed.
  int32_t used = 0, successful = -1, missed = -1;
  getTimeLineSummary(1, used, successful, missed);
  EXPECT_EQ(used, 100);
  EXPECT_EQ(successful, 29268);
  EXPECT_EQ(missed, 31056);
}

TEST_F(TimeLine, TheMoveTotalsCountTheAnswersOfEveryDayInUse) {
  UserTimeLine& days = TimeLineTable[0];
  // Day 0: a run of 15 answers over octaves 3 and 4 (mask 6), 11 right, 2 too high, 1 too low, 1 timed
  // out; and another selection (mask 1) with 5 right answers.
  days[0].DayDate = 45000;
  days[0].DayCounters[6].CellCounters[240] = {15, 2, 1, 1};
  days[0].DayCounters[1].CellCounters[900] = {5, 0, 0, 0};
  // Day 1 is not in use: whatever its blocks hold does not count.
  days[1].DayCounters[6].CellCounters[240] = {1000, 1, 1, 1};
  // Day 2: counters that do not fit together (more missed than tested: none right) and counters
  // that ran over (below 0: nothing).
  days[2].DayDate = 45002;
  days[2].DayCounters[15].CellCounters[0] = {2, 3, 0, 0};
  days[2].DayCounters[15].CellCounters[1134] = {-5, -3, -1, -32768};
  days[2].DayCounters[15].CellCounters[500] = {4, -2, 1, 0};
  int32_t used = 0, successful = -1, missed = -1;
  getTimeLineSummary(1, used, successful, missed);
  EXPECT_EQ(used, 2);
  EXPECT_EQ(successful, 11 + 5 + 0 + 0 + 3);
  EXPECT_EQ(missed, 4 + 3 + 0 + 1);

  // A user the store does not hold: nothing.
  getTimeLineSummary(7, used, successful, missed);
  EXPECT_EQ(used, 0);
  EXPECT_EQ(successful, 0);
  EXPECT_EQ(missed, 0);

  // Every cell of every block of 100 days at the counters' limit: the totals stop at the largest
  // int32 instead of running over.
  struct Case {
    CellCounters cell;
    int32_t successful, missed;
  };
  constexpr int32_t Most = 2147483647;
  const Case cases[] {
      {{32767, 0, 0, 0}, Most, 0},
      {{32767, 0, 0, 32767}, 0, Most},
      {{32767, 1, 0, 0}, Most, 100 * 16 * 1135},
  };
  for (const Case& c : cases) {
    for (TimeLineDay& day : days) {
      day.DayDate = 45000;
      for (GridCounterBlock& block : day.DayCounters) block.CellCounters.fill(c.cell);
    }
    getTimeLineSummary(1, used, successful, missed);
    EXPECT_EQ(used, 100);
    EXPECT_EQ(successful, c.successful) << c.cell.Tested << " " << c.cell.TimedOut;
    EXPECT_EQ(missed, c.missed) << c.cell.Tested << " " << c.cell.TimedOut;
  }
}

TEST_F(TimeLine, ADaysBestResultIsKeptAndAnEqualScoreReplacesIt) {
  struct Result {
    int32_t score;
    double time;
    int32_t mask;
    int16_t seed;
    int32_t expectedScore;
    double expectedTime;
    int32_t expectedMask;
  };
  const Result results[] = {
      {300, 900.0, 7, 1, 300, 900.0, 7},
      {200, 100.0, 3, 2, 300, 900.0, 7},  // lower: nothing but the date
      {300, 450.0, 5, 3, 300, 450.0, 5},  // equal: replaces
      {301, 400.0, 5, 4, 301, 400.0, 5},
  };
  for (const Result& result : results) {
    SCOPED_TRACE(result.score);
    EXPECT_FALSE(recordDailyResult(1, result.score, result.mask, result.time, 2, blockWith(result.seed)));
    reloadFromDisk();
    EXPECT_EQ(day(0, 0).DayDate, Today);
    EXPECT_EQ(day(0, 0).DayBestScore, result.expectedScore);
    EXPECT_EQ(day(0, 0).DayMaxAnswerTime, result.expectedTime);
    EXPECT_EQ(day(0, 0).DayOctaveMask, result.expectedMask);
    EXPECT_EQ(day(0, 1).DayDate, EmptyDayDate);
  }
  // The block of the lower result (mask 3) was never stored.
  EXPECT_EQ(day(0, 0).DayCounters[3].CellCounters[0].Tested, 0);
  EXPECT_EQ(day(0, 0).DayCounters[5].CellCounters[0].Tested, 4);
}

TEST_F(TimeLine, ADateMovedBackwardsTakesTheNextFreeDay) {
  trainOnDays(44000, 3);
  Today = 43000;
  recordDailyResult(1, 1, 1, 1.0, 1, blockWith(1));
  EXPECT_EQ(day(0, 3).DayDate, 43000.0);
  Today = 44001;  // a date already stored: its own day
  recordDailyResult(1, 999, 1, 1.0, 1, blockWith(1));
  EXPECT_EQ(day(0, 1).DayBestScore, 999);
  EXPECT_EQ(day(0, 4).DayDate, EmptyDayDate);
}

TEST_F(TimeLine, DaysReadBackWithTheirDates) {
  Today = 45291;  // 31 Dec 2023
  recordDailyResult(1, 250, 6, 1234.5, 8, blockWith(2));
  EXPECT_EQ(getDayDateText(1, 0), "31-Dec-23");
  EXPECT_EQ(getDayDateText(1, 1), "5-May-00");
  int32_t score = 0, mask = 0, level = 0;
  double time = 0;
  getTimeLineDay(1, 0, score, time, mask, level);
  EXPECT_EQ(score, 250);
  EXPECT_EQ(time, 1234.5);
  EXPECT_EQ(mask, 6);
  EXPECT_EQ(level, 8);
}

}  // namespace
