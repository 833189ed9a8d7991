#pragma once
// The timeline table in memory costs what its days in use hold.
//
// TimeLineTable is 290 MB of static storage whose pages the system hands out only when they are
// touched; on some systems even reading a page that was never written gives the process a page
// of its own. So the table is loaded without touching the pages the file holds only zeros for,
// and every routine that runs over large parts of it (fingerprints, comparisons, copies, clears,
// the bytes a save writes) asks the system which pages the process holds (/proc/self/pagemap)
// and takes a page it does not hold as zeros, without reading it. Where the system does not tell,
// every page counts as held: the routines then read the table as plain memory.
//
// A wrong answer would cost data: a page taken for zeros that holds a change is a change no save
// writes. So the system is believed only where it proves itself: before each look at the page
// map a page is written and must read as held, and a data extent of a loaded file that cannot be
// right (a hole that holds bytes, an extent out of order) makes the load read the whole file.
//
// Offsets count bytes from the start of the table, which is the start of the file.

#include <algorithm>
#include <cstdint>
#include <sys/types.h>
#include <vector>

namespace timelinepages {

inline constexpr int64_t PageBytes = 4096;

// The pages the process holds of a range of the table, as asked from the system at construction
// (every page, where the system does not tell or fails its proof). `markHeld` records pages
// written since.
class HeldPages {
 public:
  HeldPages(int64_t offset, int64_t length);
  bool held(int64_t offset) const;  // the page holding the byte at `offset`
  void markHeld(int64_t offset, int64_t length);

 private:
  int64_t firstPage_;
  int64_t pageCount_;
  std::vector<bool> held_;  // empty: every page counts as held
};

// Pages of zeros, for pieces that are not held.
const uint8_t* zeroPage();

// Calls `use(data, length)` for the consecutive pieces of a range (each within one page): `data`
// points into the table for a held page and to zeros for one that is not.
// Stops early, returning false, when `use` returns false.
template <typename Use>
bool forEachPiece(const HeldPages& held, const uint8_t* table, int64_t offset, int64_t length, Use use) {
  for (int64_t end = offset + length; offset < end;) {
    const int64_t pieceEnd = std::min(end, (offset / PageBytes + 1) * PageBytes);
    if (!use(held.held(offset) ? table + offset : zeroPage(), pieceEnd - offset)) return false;
    offset = pieceEnd;
  }
  return true;
}

// 64-bit fingerprint of a range of the table that depends on its bytes only (not on which pages
// are held, nor on where the range starts). Each 8-byte word w at position p of the range adds
// mix(w ^ k(p)) - mix(k(p)), where mix is a bijection and k(p) a key of the position drawn from a
// seed the process draws at random when it starts. A zero word adds nothing (so pages of zeros
// need no reading) and any other word adds something else than 0, which depends on its value: a
// change of any single word always changes the fingerprint, and a change of several words does
// but for a chance of one in 2^64 that no file can aim at, the keys being unknown outside the
// process. `offset` and `length` are multiples of 8.
uint64_t fingerprint(int64_t offset, int64_t length);
// The same, with what the process holds already asked for (a range covering this one).
uint64_t fingerprint(const HeldPages& held, int64_t offset, int64_t length);

// True when two ranges of the table hold the same bytes.
bool rangesEqual(int64_t first, int64_t second, int64_t length);
// The same, with what the process holds already asked for (covering both ranges).
bool rangesEqual(const HeldPages& held, int64_t first, int64_t second, int64_t length);

// memmove within the table that reads no page that is not held and writes no zeros over a page
// that is not held.
void moveBytes(int64_t to, int64_t from, int64_t length);

// Makes a range zero: the whole pages inside it are given back to the system (they read as zero
// afterwards), the held parts of the pages at its ends are cleared.
void clearBytes(int64_t offset, int64_t length);

// Asks the system to back the table with small pages only, so that one write makes one 4 KiB
// page, not a 2 MB one. Only advice.
void adviseSmallPages();

// Loads the file open on `fd` (of the table's size) into the table: the table is cleared, the
// file's data extents (SEEK_DATA/SEEK_HOLE; the whole file where the system cannot tell them) are
// read, and only the pages that are not all zero are copied in. The holes are proved: a few bytes
// of each (its ends and the dates of the days starting in it) must read as zeros, and the extents
// must follow each other; otherwise the table is cleared again and the whole file read.
// `keepGoing` is asked between pieces; a false answer ends the load early (returning true).
// False with errno set when reading fails.
bool loadFile(int fd, bool (*keepGoing)());

// Tests: loadFile reads the whole file, as where the system cannot tell the data extents.
void useDataExtents(bool use);

// Seams for tests, to stand in for the system's answers (nullptr: the system's own).
// Reads `count` page map entries from the one of virtual page `firstPage` on; false on failure.
using PageMapReader = bool (*)(uint64_t firstPage, uint64_t* entries, int64_t count);
void usePageMapReader(PageMapReader reader);
// lseek with SEEK_DATA or SEEK_HOLE.
using SeekRoutine = off_t (*)(int fd, off_t offset, int whence);
void useSeekRoutine(SeekRoutine seek);

// The number of table pages the process holds now (all of them where the system does not tell).
int64_t heldPageCount();

}  // namespace timelinepages
