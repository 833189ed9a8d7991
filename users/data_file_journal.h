#pragma once
// How the three data files reach the disk without ever being left damaged.
//
// The files keep their fixed layouts and sizes; a save writes only what changed, in place, under
// the protection of a journal file beside them ("ResourceFiles/SaveJournal"):
//   1. the changed byte ranges (new content) are written to the journal with a SHA-256 digest,
//      the journal is synced and its folder entry is synced;
//   2. the ranges are written in place into the data files, which are synced;
//   3. the journal is marked finished (its magic cleared; the file is kept and written over by the
//      next save, so that saves allocate no space and change no folder entry).
// A journal that is found complete (digest correct) when the files are loaded is replayed first,
// so a save interrupted in step 2 is finished; an incomplete journal means step 2 never began,
// and it is discarded. Either way the files hold the old or the new content of every save, after
// a kill, a crash or a power loss at any moment. A write error (a full disk) is a fatal stop;
// the data files stay whole (a failure in step 1 never touched them; a failure in step 2 leaves
// the complete journal, replayed at the next start).
//
// What changed is found without rewriting anything: the users and score tables are compared with
// copies of what the files hold (in 4 KiB pieces), and the timeline days are compared through a
// 64-bit fingerprint of each day as it is on disk. Store routines name the days they touch
// (markTimeLineDayChanged); a full save (CommitWholeTimeLine) compares every day, so a routine
// that writes TimeLineTable directly must save with saveUsersFile.
//
// New files (a new installation) are written complete under a temporary name, synced, and renamed
// into place: the users file last, because a valid users file is what marks an installation, and
// only once the others are in place for good (their folder entries synced). They are sparse: only
// their bytes that are not zero are written.

#include <cstdint>
#include <string>

#include "frame/disk_routines.h"  // the disk calls of saves and new files

enum class DataFile : int32_t { Users = 0, TimeLine = 1, Score = 2 };

// The stop numbers of one operation: naming a file, opening or creating it, moving its bytes.
struct FileStops {
  int32_t naming;
  int32_t opening;
  int32_t transfer;
};

// DataFolder + "ResourceFiles/<name>"; empty when DataFolder is empty or the path too long.
std::string dataFilePath(DataFile file);
std::string journalFilePath();

// What a commit compares and writes.
enum CommitPart : uint32_t {
  CommitUsers = 1u,          // UsersTable against the file
  CommitTimeLineDays = 2u,   // the days named by markTimeLineDayChanged
  CommitWholeTimeLine = 4u,  // every day of TimeLineTable
  CommitScores = 8u,         // ScoreTable against the file
};

void markTimeLineDayChanged(int32_t slot, int32_t day);
void markTimeLineSlotChanged(int32_t slot);

// Writes what differs between the tables and the files, as one journalled save. Does nothing
// when nothing differs.
void commitDataFiles(uint32_t parts, const FileStops& stops);

// Finishes or discards a save that was interrupted (see above). Called before every load.
void recoverInterruptedSave(const FileStops& stops);

// Reads the whole file into its table; a file of the wrong size is a stop (transfer) naming it.
// The table then counts as what is on disk.
void loadDataFile(DataFile file, const FileStops& stops);

// loadDataFile in two halves, for a large file that can load while the program does other work:
// the start opens and checks the file as loadDataFile does (the same stops) and reads it on a
// thread of its own; the finish waits for that thread and stops (transfer) where the reading
// failed. Nothing may touch the file's table or save in between. The finish does nothing when no
// load runs; a program that ends meanwhile ends the reading first.
void startLoadingDataFile(DataFile file, const FileStops& stops);
void finishLoadingDataFile();

// Writes the file complete from its table under a temporary name and renames it into place; the
// files are installed in the order given. Any interrupted save is recovered first. Only what is
// not zero is written: the rest of a new file is a hole, which reads as zeros. A new TimeLine is
// the timeline of a new installation: its table is emptied here (every day EmptyDayDate, every
// other byte zero), cheaply, and only the dates are written. `beforeLastFile`, when given, runs
// before the last file is written (its table may still be being finished meanwhile).
void createDataFiles(const DataFile* files, int32_t count, const FileStops& stops, void (*beforeLastFile)() = nullptr);

// 64-bit fingerprint of a byte range (not a cryptographic hash).
uint64_t fingerprintOf(const void* data, unsigned long size);
