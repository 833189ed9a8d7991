#include "users/timeline_pages.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <sys/mman.h>
#include <sys/random.h>
#include <unistd.h>

#include "users/user_records.h"

namespace timelinepages {

namespace {

bool UseDataExtents = true;
PageMapReader ReadPageMap = nullptr;  // nullptr: the system's
SeekRoutine Seek = nullptr;           // nullptr: lseek

uint8_t* table() { return reinterpret_cast<uint8_t*>(TimeLineTable.data()); }

// The table's pages are the system's pages: the table starts on one and they have our size.
bool systemPagesAreOurs() {
  return ::sysconf(_SC_PAGESIZE) == PageBytes && reinterpret_cast<uintptr_t>(table()) % PageBytes == 0;
}

// Present (bit 63) or swapped (bit 62): the page holds what was written to it.
constexpr uint64_t PageHeldBits = (uint64_t {1} << 63) | (uint64_t {1} << 62);

bool readSystemPageMap(uint64_t firstPage, uint64_t* entries, int64_t count) {
  const int fd = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const auto bytes = static_cast<std::size_t>(count) * sizeof(uint64_t);
  std::size_t got = 0;
  while (got < bytes) {
    const ssize_t n = ::pread(fd, reinterpret_cast<uint8_t*>(entries) + got, bytes - got,
                              static_cast<off_t>(firstPage * sizeof(uint64_t) + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  return got == bytes;
}

bool readPageMap(uint64_t firstPage, uint64_t* entries, int64_t count) {
  return (ReadPageMap ? ReadPageMap : readSystemPageMap)(firstPage, entries, count);
}

// A page of the process's own, written before every look at the page map: a page map that does
// not show it as held cannot be believed about the table's pages either.
struct alignas(PageBytes) ProofPage {
  std::atomic<uint64_t> word {0};
};
ProofPage Proof;

bool pageMapProvesItself() {
  Proof.word.fetch_add(1, std::memory_order_relaxed);
  uint64_t entry = 0;
  return readPageMap(reinterpret_cast<uintptr_t>(&Proof) / PageBytes, &entry, 1) && (entry & PageHeldBits) != 0;
}

}  // namespace

const uint8_t* zeroPage() {
  alignas(PageBytes) static const std::array<uint8_t, PageBytes> zeros {};
  return zeros.data();
}

HeldPages::HeldPages(int64_t offset, int64_t length)
    : firstPage_(offset / PageBytes),
      pageCount_(length > 0 ? (offset + length - 1) / PageBytes + 1 - offset / PageBytes : 0) {
  if (pageCount_ == 0 || !systemPagesAreOurs() || !pageMapProvesItself()) return;
  std::vector<uint64_t> entries(static_cast<std::size_t>(pageCount_));
  const auto firstAddress = reinterpret_cast<uintptr_t>(table()) / PageBytes + static_cast<uintptr_t>(firstPage_);
  if (!readPageMap(firstAddress, entries.data(), pageCount_)) return;
  held_.resize(static_cast<std::size_t>(pageCount_));
  for (std::size_t i = 0; i < entries.size(); ++i) held_[i] = (entries[i] & PageHeldBits) != 0;
}

bool HeldPages::held(int64_t offset) const {
  if (held_.empty()) return true;
  const int64_t page = offset / PageBytes - firstPage_;
  return page < 0 || page >= pageCount_ || held_[static_cast<std::size_t>(page)];
}

void HeldPages::markHeld(int64_t offset, int64_t length) {
  if (held_.empty() || length <= 0) return;
  for (int64_t page = offset / PageBytes; page <= (offset + length - 1) / PageBytes; ++page) {
    const int64_t index = page - firstPage_;
    if (index >= 0 && index < pageCount_) held_[static_cast<std::size_t>(index)] = true;
  }
}

namespace {

// A bijection of 64-bit words (the finalizer of splitmix64); mix(0) = 0.
constexpr uint64_t mix(uint64_t x) {
  x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
  x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
  return x ^ (x >> 31);
}

uint64_t drawSeed() {
  uint64_t seed = 0;
  if (::getrandom(&seed, sizeof seed, 0) == static_cast<ssize_t>(sizeof seed)) return seed;
  // Without the system's randomness the keys are still the process's own, only easier to guess.
  const auto now = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  return mix(now ^ (static_cast<uint64_t>(::getpid()) << 32));
}

// Drawn before main, so that every thread and every child process of the program uses the same keys.
const uint64_t FingerprintSeed = drawSeed();

}  // namespace

uint64_t fingerprint(int64_t offset, int64_t length) { return fingerprint(HeldPages(offset, length), offset, length); }

uint64_t fingerprint(const HeldPages& held, int64_t offset, int64_t length) {
  uint64_t sum = 0;
  uint64_t position = 0;
  forEachPiece(held, table(), offset, length, [&](const uint8_t* data, int64_t size) {
    if (data == zeroPage()) {
      position += static_cast<uint64_t>(size) / 8;
      return true;
    }
    const auto add = [&sum](uint64_t word, uint64_t at) {
      if (word == 0) return;
      // mix is a bijection: the term is 0 for the zero word only, and differs for any two words.
      const uint64_t key = mix(FingerprintSeed + at * 0x9E3779B97F4A7C15ull);
      sum += mix(word ^ key) - mix(key);
    };
    // The table is mostly zeros: eight words at a time are passed over when they all are.
    constexpr int64_t Stride = 8;
    const int64_t words = size / 8;
    int64_t at = 0;
    for (; at + Stride <= words; at += Stride) {
      std::array<uint64_t, Stride> stride;
      std::memcpy(stride.data(), data + at * 8, sizeof stride);
      uint64_t any = 0;
      for (const uint64_t word : stride) any |= word;
      if (any == 0) continue;
      for (int64_t i = 0; i < Stride; ++i)
        add(stride[static_cast<std::size_t>(i)], position + static_cast<uint64_t>(at + i));
    }
    for (; at < words; ++at) {
      uint64_t word;
      std::memcpy(&word, data + at * 8, 8);
      add(word, position + static_cast<uint64_t>(at));
    }
    position += static_cast<uint64_t>(words);
    return true;
  });
  // A bijection of the sum for each length.
  uint64_t hash = sum ^ (static_cast<uint64_t>(length) * 0xC2B2AE3D27D4EB4Full);
  hash ^= hash >> 33;
  hash *= 0xFF51AFD7ED558CCDull;
  hash ^= hash >> 33;
  return hash;
}

namespace {

// The length of the piece at `first` and `second` that stays within one page of each.
int64_t commonPiece(int64_t first, int64_t second, int64_t left) {
  return std::min({left, PageBytes - first % PageBytes, PageBytes - second % PageBytes});
}

bool isZero(const uint8_t* bytes, int64_t size) {
  return std::memcmp(bytes, zeroPage(), static_cast<std::size_t>(size)) == 0;
}

// Writes a piece (within one page) over a held part of the table, only where it differs: a page
// that is held but has never been written (one that was only read, which the system backs with
// its one page of zeros) then costs no memory, and no time to be made, when zeros move onto it.
void overwrite(int64_t target, const uint8_t* bytes, int64_t size) {
  if (std::memcmp(table() + target, bytes, static_cast<std::size_t>(size)) != 0) {
    std::memmove(table() + target, bytes, static_cast<std::size_t>(size));
  }
}

}  // namespace

bool rangesEqual(int64_t first, int64_t second, int64_t length) {
  const int64_t low = std::min(first, second);
  return rangesEqual(HeldPages(low, std::max(first, second) + length - low), first, second, length);
}

bool rangesEqual(const HeldPages& held, int64_t first, int64_t second, int64_t length) {
  for (int64_t done = 0; done < length;) {
    const int64_t a = first + done;
    const int64_t b = second + done;
    const int64_t piece = commonPiece(a, b, length - done);
    const bool aHeld = held.held(a);
    const bool bHeld = held.held(b);
    if ((aHeld || bHeld) && std::memcmp(aHeld ? table() + a : zeroPage(), bHeld ? table() + b : zeroPage(),
                                        static_cast<std::size_t>(piece)) != 0) {
      return false;
    }
    done += piece;
  }
  return true;
}

void moveBytes(int64_t to, int64_t from, int64_t length) {
  if (to == from || length <= 0) return;
  const int64_t low = std::min(to, from);
  HeldPages held(low, std::max(to, from) + length - low);
  // In the direction that never reads what this move has already written.
  const bool ascending = to < from;
  for (int64_t left = length; left > 0;) {
    int64_t piece;
    int64_t done;
    if (ascending) {
      done = length - left;
      piece = commonPiece(to + done, from + done, left);
    } else {
      // Backwards: the piece ending at the range's current end, within one page of each side.
      const int64_t toEnd = to + left;
      const int64_t fromEnd = from + left;
      piece = std::min({left, (toEnd - 1) % PageBytes + 1, (fromEnd - 1) % PageBytes + 1});
      done = left - piece;
    }
    const int64_t target = to + done;
    const uint8_t* const source = held.held(from + done) ? table() + from + done : zeroPage();
    if (held.held(target)) {
      overwrite(target, source, piece);
    } else if (source != zeroPage() && !isZero(source, piece)) {
      std::memmove(table() + target, source, static_cast<std::size_t>(piece));
      held.markHeld(target, piece);
    }
    left -= piece;
  }
}

void clearBytes(int64_t offset, int64_t length) {
  if (length <= 0) return;
  const int64_t end = offset + length;
  const int64_t firstWhole = (offset + PageBytes - 1) / PageBytes * PageBytes;
  const int64_t endWhole = end / PageBytes * PageBytes;
  bool given = false;
  if (endWhole > firstWhole) {
    given = ::madvise(table() + firstWhole, static_cast<std::size_t>(endWhole - firstWhole), MADV_DONTNEED) == 0;
  }
  const HeldPages held(offset, length);
  auto clearHeld = [&](int64_t from, int64_t to) {
    for (int64_t at = from; at < to;) {
      const int64_t pieceEnd = std::min(to, (at / PageBytes + 1) * PageBytes);
      if (held.held(at)) overwrite(at, zeroPage(), pieceEnd - at);
      at = pieceEnd;
    }
  };
  if (given) {
    clearHeld(offset, std::min(end, firstWhole));
    clearHeld(std::max(offset, endWhole), end);
  } else {
    clearHeld(offset, end);
  }
}

void adviseSmallPages() {
  ::madvise(table(), static_cast<std::size_t>(TimeLineFileSize) / PageBytes * PageBytes, MADV_NOHUGEPAGE);
}

namespace {

constexpr int64_t FileSize = TimeLineFileSize;
constexpr int64_t DayBytes = sizeof(TimeLineDay);

// How a part of a load went.
enum class Load { Done, Stopped, Failed, Unproved };

// Reads all `length` bytes at `offset`; false with errno set (0 at the file's end) when it cannot.
bool readAll(int fd, uint8_t* data, int64_t length, int64_t offset) {
  for (int64_t got = 0; got < length;) {
    const ssize_t n = ::pread(fd, data + got, static_cast<std::size_t>(length - got), static_cast<off_t>(offset + got));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (n == 0) errno = 0;
      return false;
    }
    got += n;
  }
  return true;
}

// Copies [from, to) of the file into the table, `from` on a page: only its pages that are not all
// zero, so that the table holds no page for the file's zeros.
Load readPart(int fd, int64_t from, int64_t to, uint8_t* buffer, int64_t bufferBytes, bool (*keepGoing)()) {
  for (int64_t offset = from; offset < to; offset += bufferBytes) {
    if (!keepGoing()) return Load::Stopped;
    const int64_t length = std::min(bufferBytes, to - offset);
    if (!readAll(fd, buffer, length, offset)) return Load::Failed;
    for (int64_t at = 0; at < length; at += PageBytes) {
      const auto piece = static_cast<std::size_t>(std::min(PageBytes, length - at));
      if (std::memcmp(buffer + at, zeroPage(), piece) != 0) std::memcpy(table() + offset + at, buffer + at, piece);
    }
  }
  return Load::Done;
}

// A stretch [from, to) the system calls a hole must read as zeros where the file is sure to hold
// something if anything: its first and last bytes, and the date of each day that starts in it.
Load proveHole(int fd, int64_t from, int64_t to) {
  const auto zerosAt = [fd, to](int64_t at, Load& outcome) {
    std::array<uint8_t, 8> bytes {};
    const int64_t length = std::min<int64_t>(bytes.size(), to - at);
    if (!readAll(fd, bytes.data(), length, at)) {
      outcome = Load::Failed;
      return false;
    }
    if (std::memcmp(bytes.data(), zeroPage(), static_cast<std::size_t>(length)) != 0) {
      outcome = Load::Unproved;
      return false;
    }
    return true;
  };
  if (to <= from) return Load::Done;
  Load outcome = Load::Done;
  if (!zerosAt(from, outcome) || !zerosAt(std::max(from, to - 8), outcome)) return outcome;
  for (int64_t day = (from + DayBytes - 1) / DayBytes * DayBytes; day < to; day += DayBytes) {
    if (!zerosAt(day, outcome)) return outcome;
  }
  return Load::Done;
}

off_t seek(int fd, off_t offset, int whence) { return (Seek ? Seek : ::lseek)(fd, offset, whence); }

// Reads the file's data extents and proves its holes (see loadFile). Unproved as soon as an answer
// of the system cannot be right.
Load readDataExtents(int fd, uint8_t* buffer, int64_t bufferBytes, bool (*keepGoing)()) {
  for (int64_t position = 0; position < FileSize;) {
    const off_t data = seek(fd, position, SEEK_DATA);
    if (data < 0) {
      // Nothing but a hole up to the end; or the system cannot tell, and the rest is read.
      if (errno == ENXIO) return proveHole(fd, position, FileSize);
      return readPart(fd, position / PageBytes * PageBytes, FileSize, buffer, bufferBytes, keepGoing);
    }
    if (data < position || data >= FileSize) return Load::Unproved;
    const off_t hole = seek(fd, data, SEEK_HOLE);
    const int64_t dataEnd = hole < 0 ? FileSize : hole;
    if (dataEnd <= data || dataEnd > FileSize) return Load::Unproved;
    const Load proved = proveHole(fd, position, data);
    if (proved != Load::Done) return proved;
    const Load read = readPart(fd, data / PageBytes * PageBytes, dataEnd, buffer, bufferBytes, keepGoing);
    if (read != Load::Done) return read;
    position = dataEnd;
  }
  return Load::Done;
}

}  // namespace

bool loadFile(int fd, bool (*keepGoing)()) {
  constexpr int64_t Chunk = int64_t {1} << 20;
  adviseSmallPages();
  clearBytes(0, FileSize);
  const std::unique_ptr<uint8_t[]> buffer(new uint8_t[Chunk]);
  Load outcome = UseDataExtents ? readDataExtents(fd, buffer.get(), Chunk, keepGoing) : Load::Unproved;
  if (outcome == Load::Unproved) {
    // The extents cannot be believed (or are not to be used): the whole file, from a clear table.
    clearBytes(0, FileSize);
    outcome = readPart(fd, 0, FileSize, buffer.get(), Chunk, keepGoing);
  }
  return outcome != Load::Failed;
}

void useDataExtents(bool use) { UseDataExtents = use; }

void usePageMapReader(PageMapReader reader) { ReadPageMap = reader; }

void useSeekRoutine(SeekRoutine routine) { Seek = routine; }

int64_t heldPageCount() {
  const HeldPages held(0, TimeLineFileSize);
  int64_t count = 0;
  for (int64_t page = 0; page * PageBytes < TimeLineFileSize; ++page) count += held.held(page * PageBytes) ? 1 : 0;
  return count;
}

}  // namespace timelinepages
