#pragma once
// The records of the three data files below ResourceFiles/ and the in-memory tables that mirror
// them. Every file is a plain concatenation of fixed-size records (no header, no version), all
// integers little-endian two's complement, all floats IEEE 754 little-endian. A text of at most
// n characters is one length byte followed by n character bytes. The layouts are pinned below
// with static_asserts: the structs are the file images, byte for byte.
//
//   UsersFile  20 UserRecord, slot 0 first                           2,990,560 bytes
//   TimeLine   per slot 0..19: 100 TimeLineDay, day 0 first        290,688,000 bytes
//   ScoreFile  4 ScoreRecord, lesson 1 first                               544 bytes

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

static_assert(std::endian::native == std::endian::little, "the data files are little-endian images");

// A length-counted text of at most N characters: one length byte, then N character bytes of which
// only the first Length are significant.
template <std::size_t N>
struct ShortText {
  uint8_t Length;
  std::array<char, N> Chars;
};

// The significant characters (a length byte above N, possible only in a damaged file, is read as N).
template <std::size_t N>
std::string textOf(const ShortText<N>& text) {
  const std::size_t length = text.Length <= N ? text.Length : N;
  return std::string(text.Chars.data(), length);
}

// Stores the text cut to N characters; the bytes after it are zeroed, so that no remnant of an
// earlier, longer text stays in the file.
template <std::size_t N>
void setText(ShortText<N>& field, std::string_view text) {
  const std::size_t length = text.size() <= N ? text.size() : N;
  field.Length = static_cast<uint8_t>(length);
  field.Chars.fill(0);
  text.copy(field.Chars.data(), length);
}

inline constexpr int32_t UserSlotCount = 20;      // slots of the users file
inline constexpr int32_t UserSearchSlots = 10;    // findUserSlot searches slots 0..9
inline constexpr int32_t UserRowSlots = 6;        // users live in slots 0..5
inline constexpr int32_t AdminPasswordSlot = 10;  // its UserName field holds the password hash
inline constexpr int32_t MaximumUserId = 10;      // user IDs are 1..10
inline constexpr int32_t MaximumNameLength = 40;
inline constexpr int32_t TimeLineDayCount = 100;
inline constexpr int32_t PitchCellCount = 1135;
inline constexpr int32_t OctaveMaskCount = 16;
inline constexpr int32_t LessonCount = 4;
inline constexpr int32_t FirstStatisticsNote = 3;  // NoteStatistics covers note indices 3..63
inline constexpr int32_t NoteStatisticsCount = 61;
inline constexpr int32_t DurationKindCount = 16;

// The four answer counters of one pitch cell as a target. Correct answers are Tested minus the
// other three.
struct CellCounters {
  int16_t Tested;
  int16_t AnsweredHigher;
  int16_t AnsweredLower;
  int16_t TimedOut;
};

// The answer counters of one octave selection of the test: cell c (1..1135) at index c - 1.
struct GridCounterBlock {
  std::array<::CellCounters, PitchCellCount> CellCounters;
  uint8_t BlockFlag;  // carried by the statistics export and import; the store only clears it
  uint8_t Reserved;
};

struct NoteStatisticsEntry {
  ShortText<4> NoteName;
  std::array<uint8_t, 3> Reserved;
  std::array<int32_t, 4> NoteCounters;
  std::array<double, 3> NoteSums;
};

struct DurationStatisticsEntry {
  int32_t DurationKind;  // the entry's own index 0..15
  std::array<int32_t, 8> DurationCounters;
  std::array<uint8_t, 4> Reserved;
  std::array<double, 4> DurationSums;
};

struct UserRecord {
  ShortText<MaximumNameLength> UserName;
  std::array<uint8_t, 3> Reserved1;
  int32_t UserId;     // 0 free slot, 1..10 a user, fixed values in the reserved slots
  int32_t Tessitura;  // 0 none, 1 low, 2 medium, 3 high
  std::array<uint8_t, 60> Reserved2;
  int32_t CurrentLesson;             // the lesson 1..4 the user continues with
  int32_t SavedOctaveMask;           // bit 3 = octave 2 .. bit 0 = octave 5
  int32_t SavedStartingSensitivity;  // grid level 1..12
  uint8_t SavedDistanceTest;
  std::array<uint8_t, 3> Reserved3;
  std::array<NoteStatisticsEntry, NoteStatisticsCount> NoteStatistics;  // note n at n - 3
  std::array<DurationStatisticsEntry, DurationKindCount> DurationStatistics;
  std::array<GridCounterBlock, OctaveMaskCount> GridCounters;  // index = octave mask
  uint8_t HundredthDayAnnounced;
  std::array<uint8_t, 7> Reserved4;
};

struct TimeLineDay {
  double DayDate;  // whole days since 30 December 1899; EmptyDayDate = not in use
  int32_t DayBestScore;
  std::array<uint8_t, 4> Reserved;
  double DayMaxAnswerTime;  // milliseconds
  int32_t DayOctaveMask;
  int32_t DayGridLevel;
  std::array<GridCounterBlock, OctaveMaskCount> DayCounters;  // index = octave mask
};

struct ScoreEntry {
  uint8_t SkipIntro;
  std::array<uint8_t, 3> Reserved;
  int32_t Score;           // the user's best score of the lesson
  int32_t ScoreTessitura;  // the tessitura it was reached with
};

struct ScoreRecord {
  std::array<ScoreEntry, MaximumUserId> ScoreEntries;  // user ID u at u - 1
  int32_t MaximumScore;
  int32_t BestScore;
  int32_t BestUserId;
  int32_t BestTessitura;
};

static_assert(sizeof(CellCounters) == 8);
static_assert(sizeof(GridCounterBlock) == 9082);
static_assert(offsetof(GridCounterBlock, BlockFlag) == 9080);
static_assert(sizeof(NoteStatisticsEntry) == 48);
static_assert(offsetof(NoteStatisticsEntry, NoteCounters) == 8);
static_assert(offsetof(NoteStatisticsEntry, NoteSums) == 24);
static_assert(sizeof(DurationStatisticsEntry) == 72);
static_assert(offsetof(DurationStatisticsEntry, DurationCounters) == 4);
static_assert(offsetof(DurationStatisticsEntry, DurationSums) == 40);
static_assert(sizeof(UserRecord) == 149528);
static_assert(offsetof(UserRecord, UserName) == 0);
static_assert(offsetof(UserRecord, UserId) == 44);
static_assert(offsetof(UserRecord, Tessitura) == 48);
static_assert(offsetof(UserRecord, CurrentLesson) == 112);
static_assert(offsetof(UserRecord, SavedOctaveMask) == 116);
static_assert(offsetof(UserRecord, SavedStartingSensitivity) == 120);
static_assert(offsetof(UserRecord, SavedDistanceTest) == 124);
static_assert(offsetof(UserRecord, NoteStatistics) == 128);
static_assert(offsetof(UserRecord, DurationStatistics) == 3056);
static_assert(offsetof(UserRecord, GridCounters) == 4208);
static_assert(offsetof(UserRecord, HundredthDayAnnounced) == 149520);
static_assert(sizeof(TimeLineDay) == 145344);
static_assert(offsetof(TimeLineDay, DayBestScore) == 8);
static_assert(offsetof(TimeLineDay, DayMaxAnswerTime) == 16);
static_assert(offsetof(TimeLineDay, DayOctaveMask) == 24);
static_assert(offsetof(TimeLineDay, DayGridLevel) == 28);
static_assert(offsetof(TimeLineDay, DayCounters) == 32);
static_assert(sizeof(ScoreEntry) == 12);
static_assert(offsetof(ScoreEntry, Score) == 4);
static_assert(offsetof(ScoreEntry, ScoreTessitura) == 8);
static_assert(sizeof(ScoreRecord) == 136);
static_assert(offsetof(ScoreRecord, MaximumScore) == 120);
static_assert(offsetof(ScoreRecord, BestScore) == 124);
static_assert(offsetof(ScoreRecord, BestUserId) == 128);
static_assert(offsetof(ScoreRecord, BestTessitura) == 132);

using UserTimeLine = std::array<TimeLineDay, TimeLineDayCount>;

inline constexpr int64_t UsersFileSize = int64_t {UserSlotCount} * sizeof(UserRecord);
inline constexpr int64_t TimeLineSlotSize = int64_t {TimeLineDayCount} * sizeof(TimeLineDay);
inline constexpr int64_t TimeLineFileSize = int64_t {UserSlotCount} * TimeLineSlotSize;
inline constexpr int64_t ScoreFileSize = int64_t {LessonCount} * sizeof(ScoreRecord);
static_assert(UsersFileSize == 2990560);
static_assert(TimeLineSlotSize == 14534400);
static_assert(TimeLineFileSize == 290688000);
static_assert(ScoreFileSize == 544);

// The in-memory tables, zero at program start and alive for the whole run. The data files are
// read into them at start-up and each store operation writes what it changed back.
extern std::array<UserRecord, UserSlotCount> UsersTable;       // index = slot
alignas(4096) extern std::array<UserTimeLine, UserSlotCount> TimeLineTable;  // [slot][day], 290,688,000 bytes, page-aligned
extern std::array<ScoreRecord, LessonCount> ScoreTable;        // index = lesson - 1
extern uint32_t UsedUserIds;                                   // bit n is set while user ID n (1..10) belongs to a user

static_assert(sizeof(UsersTable) == UsersFileSize);
static_assert(sizeof(TimeLineTable) == TimeLineFileSize);
static_assert(sizeof(ScoreTable) == ScoreFileSize);

// Constant tables.
inline constexpr std::array<int32_t, LessonCount> LessonScoreMaxima {400, 680, 680, 1220};  // lessons 1..4
inline constexpr double EmptyDayDate = 36651.0;  // 5 May 2000: a timeline day not in use
inline constexpr int32_t GridLevelCount = 14;
extern const std::array<std::string_view, GridLevelCount> GridLevelNames;
extern const std::array<int32_t, GridLevelCount> GridLevelCents;
extern const std::array<std::string_view, 4> TessituraNames;  // "", "low", "medium", "high"
