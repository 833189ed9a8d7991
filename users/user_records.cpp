/*
 * Defines the in-memory tables declared in user_records.h, all zero at program start as static
 * storage, and the constant tables that pair grid level names with cent values and tessitura
 * numbers with names.
 */
#include "users/user_records.h"

std::array<UserRecord, UserSlotCount> UsersTable {};
// Static storage, starting on a page: the 290,688,000 bytes cost no memory until they are used
// (see timeline_pages.h).
alignas(4096) std::array<UserTimeLine, UserSlotCount> TimeLineTable {};
std::array<ScoreRecord, LessonCount> ScoreTable {};
// No bit is set at start, so no user ID counts as taken until one is marked.
uint32_t UsedUserIds = 0;

const std::array<std::string_view, GridLevelCount> GridLevelNames {"NoGridSensitivity",
                                                                   "Grid1200",
                                                                   "Grid600",
                                                                   "Grid300",
                                                                   "Grid200",
                                                                   "Grid100",
                                                                   "Grid50",
                                                                   "Grid33",
                                                                   "Grid25",
                                                                   "Grid20",
                                                                   "Grid16",
                                                                   "Grid12",
                                                                   "Grid7",
                                                                   "PassedAll"};

// Paired with GridLevelNames by index: entry 1 "Grid1200" has 1200, entry 0 "NoGridSensitivity"
// has 0, and the last entry "PassedAll" has 1.
const std::array<int32_t, GridLevelCount> GridLevelCents {0, 1200, 600, 300, 200, 100, 50, 33, 25, 20, 16, 12, 7, 1};

// Indexed by a record's Tessitura value, so 0 (none) gives the empty string and 3 gives "high".
const std::array<std::string_view, 4> TessituraNames {"", "low", "medium", "high"};
