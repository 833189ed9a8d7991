/*
 * Keeps the users table and each user's timeline of days in memory and writes them back through
 * the data-file journal. createUsersFile builds a new installation from SlotRoles and writes the
 * score, timeline and users files in that order. Loading first settles an interrupted save, reads
 * the users table and rebuilds UsedUserIds, then reads the timeline either at once or in a
 * start/finish pair. Every operation by id goes through findUserSlot, changes the record or its
 * days, marks the changed timeline days and commits them with the users table, and with the scores
 * when those changed too.
 */
#include "users/user_store.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "frame/fatal_stop.h"
#include "music/notes.h"
#include "users/admin_password.h"
#include "users/data_file_journal.h"
#include "users/day_date.h"
#include "users/score_store.h"
#include "users/timeline_pages.h"

namespace {

constexpr FileStops CreateStops {3251, 3252, 3253};
constexpr FileStops LoadStops {3254, 3255, 3256};
constexpr FileStops SaveStops {3257, 3258, 3259};
constexpr int32_t NameStop = 3251;
constexpr int32_t LastNamedNote = 51;  // initUserRecord names the notes 3..51 (C2..C6)

// Fixed UserId and Tessitura of slots 6..19, as a new installation writes them.
struct ReservedSlot {
  int32_t userId;
  int32_t tessitura;
};
// createUsersFile copies each entry into the slot of the same index; slots 1..5 get UserId 0, so
// they start free for addUser.
constexpr std::array<ReservedSlot, UserSlotCount> SlotRoles {{
    {1, 3},  {0, 0},  {0, 0},  {0, 0},  {0, 0},  {0, 0},  // administrator, users
    {20, 0}, {20, 0}, {20, 0}, {20, 0},                   // reserved
    {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0},          // password, reserved
    {16, 3}, {17, 3}, {18, 3}, {19, 3}, {20, 3},          // reserved
}};

bool isSlot(int32_t slot) { return slot >= 0 && slot < UserSlotCount; }

// Bit of an id in the UsedUserIds mask: idBit(3) is 8.
uint32_t idBit(int32_t id) { return 1u << static_cast<uint32_t>(id); }

UserRecord& userOfSlot(int32_t slot) { return UsersTable[static_cast<std::size_t>(slot)]; }
UserTimeLine& timeLineOfSlot(int32_t slot) { return TimeLineTable[static_cast<std::size_t>(slot)]; }

// Byte offset of a point inside TimeLineTable, the addressing that timelinepages works with.
int64_t tableOffset(const void* at) {
  return reinterpret_cast<const uint8_t*>(at) - reinterpret_cast<const uint8_t*>(TimeLineTable.data());
}

// Empties days without touching memory their pages do not hold (see timeline_pages.h).
void clearDays(TimeLineDay* first, int32_t count) {
  timelinepages::clearBytes(tableOffset(first), count * static_cast<int64_t>(sizeof(TimeLineDay)));
  // The dates are written afterwards because empty days are recognised by EmptyDayDate, not by
  // cleared bytes.
  for (int32_t day = 0; day < count; ++day) first[day].DayDate = EmptyDayDate;
}

// Copies days over others (the ranges may overlap) the same way.
void moveDays(TimeLineDay* to, const TimeLineDay* from, int32_t count) {
  timelinepages::moveBytes(tableOffset(to), tableOffset(from), count * static_cast<int64_t>(sizeof(TimeLineDay)));
}

// Saves what a user operation changed: the users table and the timeline days it named.
void saveUserChanges() { commitDataFiles(CommitUsers | CommitTimeLineDays, SaveStops); }

void saveUserAndScoreChanges() { commitDataFiles(CommitUsers | CommitTimeLineDays | CommitScores, SaveStops); }

// initUserRecord without the timeline.
void resetUserStatistics(UserRecord& user) {
  // Only notes FirstStatisticsNote..51 are refilled; NoteCounters[1] and DurationCounters 4 and 5
  // keep their values, so callers that need a blank record clear the whole arrays first.
  for (int32_t note = FirstStatisticsNote; note <= LastNamedNote; ++note) {
    NoteStatisticsEntry& entry = user.NoteStatistics[static_cast<std::size_t>(note - FirstStatisticsNote)];
    setText(entry.NoteName, NoteNames[static_cast<std::size_t>(note)]);
    entry.NoteCounters[0] = 0;
    entry.NoteCounters[2] = 0;
    entry.NoteCounters[3] = 0;
    entry.NoteSums.fill(0.0);
  }
  for (int32_t kind = 0; kind < DurationKindCount; ++kind) {
    DurationStatisticsEntry& entry = user.DurationStatistics[static_cast<std::size_t>(kind)];
    entry.DurationKind = kind;
    for (const std::size_t counter : {0u, 1u, 2u, 3u, 6u, 7u}) entry.DurationCounters[counter] = 0;
    entry.DurationSums.fill(0.0);
  }
  // These are the same defaults getUserTestSettings reports for an unknown id.
  user.SavedOctaveMask = 7;
  user.SavedStartingSensitivity = 1;
  user.SavedDistanceTest = 0;
}

// Emptying the name and UserId makes the slot free again for addUser, and initUserRecord also
// empties its timeline.
void freeSlot(int32_t slot) {
  UserRecord& user = userOfSlot(slot);
  setText(user.UserName, "");
  user.UserId = 0;
  initUserRecord(slot);
}

}  // namespace

void createUsersFile(const std::string& adminName, const std::string& adminPassword) {
  // A name longer than MaximumNameLength stops the program instead of being cut short.
  if (adminName.size() > MaximumNameLength) stopProgram(1, NameStop);
  // The password's hash takes a fifth of a second by design: it is made while the score and
  // timeline files are written, and stored before the users file is.
  startHashingAdminPassword(adminPassword);
  // Zeroes every slot, names and grid counters included, before the fixed ids and tessituras are
  // filled in.
  std::memset(static_cast<void*>(UsersTable.data()), 0, sizeof UsersTable);
  for (int32_t slot = 0; slot < UserSlotCount; ++slot) {
    userOfSlot(slot).UserId = SlotRoles[static_cast<std::size_t>(slot)].userId;
    userOfSlot(slot).Tessitura = SlotRoles[static_cast<std::size_t>(slot)].tessitura;
    resetUserStatistics(userOfSlot(slot));
  }
  setText(userOfSlot(0).UserName, adminName);
  userOfSlot(0).CurrentLesson = 1;
  // Only the administrator's id is marked used here.
  UsedUserIds = idBit(1);
  // A valid users file must never stand without its score file: the new installation writes a
  // fresh score file too, and installs the users file last. Creating the timeline file empties
  // every timeline.
  resetScoreTable();
  // The users file comes last so that it never exists without the score file; the hashing callback
  // lets the password hash be finished and stored before that last file.
  constexpr std::array<DataFile, 3> order {DataFile::Score, DataFile::TimeLine, DataFile::Users};
  createDataFiles(order.data(), static_cast<int32_t>(order.size()), CreateStops, finishHashingAdminPassword);
}

namespace {

void loadUsersTable() {
  // A half-finished commit is settled before any file is read, so the tables come from one
  // consistent save.
  recoverInterruptedSave(LoadStops);
  loadDataFile(DataFile::Users, LoadStops);
  for (const UserRecord& user : UsersTable) {
    // Ids outside 1..MaximumUserId are not marked; bits already in UsedUserIds stay set, as the
    // mask is only added to.
    if (user.UserId >= 1 && user.UserId <= MaximumUserId) UsedUserIds |= idBit(user.UserId);
  }
}

}  // namespace

void loadUsersFile() {
  loadUsersTable();
  loadDataFile(DataFile::TimeLine, LoadStops);
}

// The users table is ready on return; the timeline is only complete once finishLoadingUsersFile
// has run.
void startLoadingUsersFile() {
  loadUsersTable();
  startLoadingDataFile(DataFile::TimeLine, LoadStops);
}

void finishLoadingUsersFile() { finishLoadingDataFile(); }

// Commits the whole timeline, whereas saveUserChanges commits only the days that were marked
// changed.
void saveUsersFile() { commitDataFiles(CommitUsers | CommitWholeTimeLine, SaveStops); }

void initUserRecord(int32_t slot) {
  if (!isSlot(slot)) return;
  resetUserStatistics(userOfSlot(slot));
  clearUserTimeLine(slot);
}

void clearUserTimeLine(int32_t slot) {
  if (!isSlot(slot)) return;
  // Clearing the flag lets the hundredth-day announcement come again for the refilled timeline.
  userOfSlot(slot).HundredthDayAnnounced = 0;
  clearDays(timeLineOfSlot(slot).data(), TimeLineDayCount);
  // The whole slot is marked so the next commit writes all of its days.
  markTimeLineSlotChanged(slot);
}

int32_t addUser(const std::string& name) {
  if (name.size() > MaximumNameLength) stopProgram(2, NameStop);
  int32_t slot = 0;
  while (slot < UserSlotCount && userOfSlot(slot).UserId != 0) ++slot;
  if (slot == UserSlotCount) return 0;
  // Takes the lowest id whose bit is unset: with ids 1, 2 and 4 used, the new user gets 3.
  int32_t id = 1;
  while (id < MaximumUserId && (UsedUserIds & idBit(id))) ++id;

  UserRecord& user = userOfSlot(slot);
  setText(user.UserName, name);
  user.UserId = id;
  user.CurrentLesson = 1;
  clearUserScores(id);
  // The slot may have belonged to a deleted user: none of that user's statistics carries over.
  std::memset(static_cast<void*>(user.NoteStatistics.data()), 0, sizeof user.NoteStatistics);
  std::memset(static_cast<void*>(user.DurationStatistics.data()), 0, sizeof user.DurationStatistics);
  std::memset(static_cast<void*>(user.GridCounters.data()), 0, sizeof user.GridCounters);
  initUserRecord(slot);
  UsedUserIds |= idBit(id);
  saveUserAndScoreChanges();
  return id;
}

int32_t findUserSlot(int32_t id) {
  if (id < 1 || id > MaximumUserId) return -1;
  // Only the first UserSearchSlots slots are searched; ids outside 1..MaximumUserId give -1 at
  // once.
  for (int32_t slot = 0; slot < UserSearchSlots; ++slot) {
    if (userOfSlot(slot).UserId == id) return slot;
  }
  return -1;
}

bool setUserTessitura(int32_t id, int32_t tessitura) {
  const int32_t slot = findUserSlot(id);
  if (slot < 0) return false;
  userOfSlot(slot).Tessitura = tessitura;
  saveUserChanges();
  return true;
}

bool deleteUser(int32_t id) {
  const int32_t slot = findUserSlot(id);
  if (slot < 0) return false;
  // The slot is freed and the id's bit cleared, so addUser can hand the id out again.
  freeSlot(slot);
  UsedUserIds &= ~idBit(id);
  constexpr int32_t LastUserSlot = UserRowSlots - 1;
  if (slot < LastUserSlot) {
    // Close the gap: the users after the slot move up with their timelines; slot 5 ends free.
    for (int32_t target = slot; target <= LastUserSlot; ++target) {
      userOfSlot(target) = userOfSlot(target + 1);
      moveDays(timeLineOfSlot(target).data(), timeLineOfSlot(target + 1).data(), TimeLineDayCount);
      markTimeLineSlotChanged(target);
    }
    freeSlot(LastUserSlot);
  }
  // Best scores are recounted before the commit, so the score file written next no longer counts
  // the deleted user.
  recountBestScoresWithout(id);
  saveUserAndScoreChanges();
  return true;
}

int32_t getUserCurrentLesson(int32_t id) {
  const int32_t slot = findUserSlot(id);
  return slot < 0 ? 0 : userOfSlot(slot).CurrentLesson;
}

void setUserCurrentLesson(int32_t id, int32_t lesson) {
  const int32_t slot = findUserSlot(id);
  if (slot < 0) return;
  userOfSlot(slot).CurrentLesson = lesson;
  saveUserChanges();
}

void getUserTestSettings(int32_t id, int32_t& octaveMask, int32_t& startingSensitivity, uint8_t& distanceTest) {
  const int32_t slot = findUserSlot(id);
  if (slot < 0) {
    octaveMask = 7;
    startingSensitivity = 1;
    distanceTest = 0;
    return;
  }
  const UserRecord& user = userOfSlot(slot);
  octaveMask = user.SavedOctaveMask;
  startingSensitivity = user.SavedStartingSensitivity;
  distanceTest = user.SavedDistanceTest;
}

void setUserTestSettings(int32_t id, int32_t octaveMask, int32_t startingSensitivity, uint8_t distanceTest) {
  const int32_t slot = findUserSlot(id);
  if (slot < 0) return;
  UserRecord& user = userOfSlot(slot);
  user.SavedOctaveMask = octaveMask;
  user.SavedStartingSensitivity = startingSensitivity;
  user.SavedDistanceTest = distanceTest;
  saveUserChanges();
}

bool recordDailyResult(int32_t id, int32_t score, int32_t octaveMask, double maximumAnswerTimeMs, int32_t gridLevel,
                       const GridCounterBlock& block) {
  const int32_t slot = findUserSlot(id);
  if (slot < 0) return false;
  UserRecord& user = userOfSlot(slot);
  UserTimeLine& days = timeLineOfSlot(slot);
  const double today = todayDayNumber();

  // Index of the first day holding the date, or -1.
  auto dayWithDate = [&days](double date) {
    const auto found =
        std::find_if(days.begin(), days.end(), [date](const TimeLineDay& day) { return day.DayDate == date; });
    return found == days.end() ? -1 : static_cast<int32_t>(found - days.begin());
  };
  int32_t index = dayWithDate(today);
  // Today's day is reused if it exists; otherwise the first empty day is taken.
  if (index < 0) index = dayWithDate(EmptyDayDate);

  constexpr int32_t LastDay = TimeLineDayCount - 1;
  bool hundredthDay = false;
  // Reported only when the last day is the one written and the flag was still clear, so a user
  // hears it once until the flag is reset.
  if (index == LastDay && !user.HundredthDayAnnounced) {
    hundredthDay = true;
    user.HundredthDayAnnounced = 1;
  }
  if (index < 0) {
    // All days hold earlier dates: the oldest day is dropped and day 99 becomes today's.
    moveDays(days.data(), days.data() + 1, LastDay);
    clearDays(&days[LastDay], 1);
    markTimeLineSlotChanged(slot);
    index = LastDay;
  }
  TimeLineDay& day = days[static_cast<std::size_t>(index)];
  day.DayDate = today;
  // Several results on one day keep only the best; an equal score replaces the stored one. The
  // counter block is stored only when octaveMask indexes DayCounters.
  if (day.DayBestScore <= score) {
    day.DayBestScore = score;
    day.DayMaxAnswerTime = maximumAnswerTimeMs;
    day.DayOctaveMask = octaveMask;
    day.DayGridLevel = gridLevel;
    if (octaveMask >= 0 && octaveMask < OctaveMaskCount) day.DayCounters[static_cast<std::size_t>(octaveMask)] = block;
  }
  markTimeLineDayChanged(slot, index);
  saveUserChanges();
  return hundredthDay;
}

void getTimeLineSummary(int32_t id, int32_t& usedDays, int32_t& successfulMoves, int32_t& missedMoves) {
  const int32_t slot = findUserSlot(id);
  usedDays = 0;
  successfulMoves = 0;
  missedMoves = 0;
  if (slot < 0) return;
  // A cell's answers: those answered higher or lower or timed out are missed, the rest of the tested
  // ones were right. A counter below 0 (one that ran over) counts as 0.
  int64_t successful = 0;
  int64_t missed = 0;
  for (const TimeLineDay& day : timeLineOfSlot(slot)) {
    if (day.DayDate == EmptyDayDate) continue;
    ++usedDays;
    for (const GridCounterBlock& block : day.DayCounters) {
      for (const CellCounters& cell : block.CellCounters) {
        // Example: Tested 10, higher 2, lower 1, timed out 1 gives 4 missed and 6 successful; a
        // counter of -5 counts as 0, and more wrong answers than tested ones add no successes.
        const auto count = [](int16_t counter) { return int64_t {std::max<int16_t>(counter, 0)}; };
        const int64_t wrong = count(cell.AnsweredHigher) + count(cell.AnsweredLower) + count(cell.TimedOut);
        successful += std::max<int64_t>(count(cell.Tested) - wrong, 0);
        missed += wrong;
      }
    }
  }
  // Totals are summed in 64 bits and then capped at the largest int32_t.
  constexpr int64_t Most = std::numeric_limits<int32_t>::max();
  successfulMoves = static_cast<int32_t>(std::min(successful, Most));
  missedMoves = static_cast<int32_t>(std::min(missed, Most));
}

std::string getDayDateText(int32_t id, int32_t day) {
  const int32_t slot = findUserSlot(id);
  // An unknown id or a day outside 0..TimeLineDayCount-1 yields the text of an empty day.
  if (slot < 0 || day < 0 || day >= TimeLineDayCount) return dayDateText(EmptyDayDate);
  return dayDateText(timeLineOfSlot(slot)[static_cast<std::size_t>(day)].DayDate);
}

void getTimeLineDay(int32_t id, int32_t day, int32_t& score, double& maximumAnswerTimeMs, int32_t& octaveMask,
                    int32_t& gridLevel) {
  const int32_t slot = findUserSlot(id);
  // Unknown ids and days out of range report zeros instead of reading the table.
  if (slot < 0 || day < 0 || day >= TimeLineDayCount) {
    score = 0;
    maximumAnswerTimeMs = 0.0;
    octaveMask = 0;
    gridLevel = 0;
    return;
  }
  const TimeLineDay& stored = timeLineOfSlot(slot)[static_cast<std::size_t>(day)];
  score = stored.DayBestScore;
  maximumAnswerTimeMs = stored.DayMaxAnswerTime;
  octaveMask = stored.DayOctaveMask;
  gridLevel = stored.DayGridLevel;
}

void setHundredthDayAnnounced(int32_t id, uint8_t flag) {
  const int32_t slot = findUserSlot(id);
  if (slot < 0) return;
  // Saved at once, as every setter here does, so the flag outlives the session.
  userOfSlot(slot).HundredthDayAnnounced = flag;
  saveUserChanges();
}
