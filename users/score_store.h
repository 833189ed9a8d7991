#pragma once
// The score store: ScoreTable and ScoreFile. For each lesson 1..4 every user's best score with its
// tessitura and skip-introduction choice, and the lesson's best score with its holder. Lessons
// outside 1..4 and IDs outside 1..10 read as zero and change nothing.
//
// Stop numbers: 3260..3262 creating, 3263..3265 loading, 3266..3268 saving.

#include <cstdint>
#include <string>

void createScoreFile();
// Finishes an interrupted save, then reads the file; a file of the wrong size is stop 3265.
void loadScoreFile();
void saveScoreFile();

// Level 0..4 of a score against the lesson's MaximumScore m: the bounds m / 10, m / 3, 2m / 3 and
// 0.9 m, each rounded with halves to even; a negative score is level 0. The ID is not used.
void getScoreLevel(int32_t score, int32_t lesson, int32_t id, int32_t& scoreLevel);

int32_t getLessonScore(int32_t lesson, int32_t id, int32_t& tessitura, int32_t& scoreLevel);
uint8_t getSkipIntroFlag(int32_t lesson, int32_t id);
void setSkipIntroFlag(int32_t lesson, int32_t id, uint8_t flag);

// The lesson's best score; the holder's name when a user holds the best ID, else empty.
int32_t getBestScore(int32_t lesson, int32_t& bestId, int32_t& tessitura, std::string& userName, int32_t& scoreLevel);

// Records a result: a score below the user's stored one changes nothing; otherwise it is stored
// with its tessitura and the file saved. True when it beat the lesson best (which it then becomes).
bool updateScore(int32_t lesson, int32_t id, int32_t tessitura, int32_t score);

// Used by the user store, memory only: the table of a new installation (as createScoreFile
// leaves it); a new user's entries of every lesson are cleared; the bests
// held by a deleted user go to the highest remaining score of the IDs in UsedUserIds.
void resetScoreTable();
void clearUserScores(int32_t id);
void recountBestScoresWithout(int32_t deletedId);
