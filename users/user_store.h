#pragma once
// The user and timeline store: UsersTable, TimeLineTable and UsedUserIds and the files UsersFile
// and TimeLine. Users are addressed by their ID (1..10) except in the slot-based routines;
// findUserSlot maps an ID to its slot. An ID that no user of slots 0..9 holds changes nothing:
// readers give zeros (or a reset user's settings), writers write nothing.
//
// Every operation that changes a user saves at once, and writes only what it changed (see
// users/data_file_journal.h: a journalled save that leaves the old or the new content, whatever
// happens). The tables stay the master copy: a routine that changes UsersTable directly (the
// test's counters, the result statistics) has its changes saved by the next save of any kind;
// one that changes TimeLineTable directly (the statistics import) saves with saveUsersFile.
//
// Stop numbers: 3251..3253 creating, 3254..3256 loading, 3257..3259 saving.

#include <cstdint>
#include <string>

#include "users/user_records.h"

// A new installation: the administrator (slot 0, ID 1), the reserved slots, the password's
// salted hash in slot 10, empty timelines, fresh scores (as createScoreFile); writes ScoreFile,
// TimeLine and, last, UsersFile, each complete before any is put in place. A name longer than 40 characters is stop
// 3251 (hint 1).
void createUsersFile(const std::string& adminName, const std::string& adminPassword);

// Finishes an interrupted save, then reads both files. A UsersFile or TimeLine of the wrong size
// is stop 3256 naming the file; a missing file is stop 3255.
void loadUsersFile();

// loadUsersFile in two halves: the start finishes an interrupted save, reads UsersFile and checks
// TimeLine (the same stops) and reads TimeLine on a thread of its own; the finish waits for it.
// In between only UsersTable may be used. The start-up screen loads the timeline this way while
// it loads its pictures and sounds.
void startLoadingUsersFile();
void finishLoadingUsersFile();

// Saves every difference between the tables and the two files.
void saveUsersFile();

// Resets one slot's statistics and saved test settings and clears its timeline (memory only):
// note entries 3..51 get their names and lose counters 1, 3, 4 and the sums, duration entries
// their kind and all but counters 5 and 6 and the sums; octave mask 7, sensitivity 1, no distance test.
void initUserRecord(int32_t slot);

// Empties the slot's 100 days and clears HundredthDayAnnounced (memory only).
void clearUserTimeLine(int32_t slot);

// Takes the first free slot for a new user with the lowest free ID (1..9, else 10), clears every
// statistic the slot held and the ID's lesson scores, saves. 0 when no slot is free. A name
// longer than 40 characters is stop 3251 (hint 2).
int32_t addUser(const std::string& name);

// The first slot 0..9 holding the ID (1..10), or -1.
int32_t findUserSlot(int32_t id);

bool setUserTessitura(int32_t id, int32_t tessitura);

// Frees the user's slot, moves the users after it up by one slot with their timelines, hands each
// lesson best the user held to the highest remaining score (ties to the lowest ID), saves.
// False (nothing changed) when no user holds the ID.
bool deleteUser(int32_t id);

int32_t getUserCurrentLesson(int32_t id);
void setUserCurrentLesson(int32_t id, int32_t lesson);
void getUserTestSettings(int32_t id, int32_t& octaveMask, int32_t& startingSensitivity, uint8_t& distanceTest);
void setUserTestSettings(int32_t id, int32_t octaveMask, int32_t startingSensitivity, uint8_t distanceTest);

// Stores a block result as today's (todayDayNumber) in the user's timeline: today's day, else the
// first empty day, else all days move down by one and day 99 is reused. The day keeps the best
// result (an equal score replaces it) with a copy of the counter block. True when this call took
// day 99 while the user's hundredth day was not yet announced (the flag is then set).
bool recordDailyResult(int32_t id, int32_t score, int32_t octaveMask, double maximumAnswerTimeMs, int32_t gridLevel,
                       const GridCounterBlock& block);

// Days in use, and the answers counted in their counter blocks (all octave selections): the
// successful moves are the right answers (tested less those answered higher, lower or timed out,
// at least 0 a cell), the missed moves those answered higher or lower or timed out. A negative
// counter counts as 0; the totals stop at the largest int32.
void getTimeLineSummary(int32_t id, int32_t& usedDays, int32_t& successfulMoves, int32_t& missedMoves);

// The day's date as "5-May-00" (a day not in use gives 5-May-00).
std::string getDayDateText(int32_t id, int32_t day);

void getTimeLineDay(int32_t id, int32_t day, int32_t& score, double& maximumAnswerTimeMs, int32_t& octaveMask,
                    int32_t& gridLevel);

void setHundredthDayAnnounced(int32_t id, uint8_t flag);
