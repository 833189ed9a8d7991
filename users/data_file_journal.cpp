#include "users/data_file_journal.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <bitset>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <openssl/evp.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "platform/paths.h"
#include "users/timeline_pages.h"
#include "users/user_records.h"

namespace {

constexpr int32_t DataFileCount = 3;
constexpr std::array<const char*, DataFileCount> FileNames {"UsersFile", "TimeLine", "ScoreFile"};
constexpr std::array<int64_t, DataFileCount> FileSizes {UsersFileSize, TimeLineFileSize, ScoreFileSize};
constexpr const char* JournalName = "SaveJournal";
constexpr const char* NewFileSuffix = ".new";
constexpr std::size_t MaximumPathLength = 4000;

constexpr int32_t DayCount = UserSlotCount * TimeLineDayCount;
constexpr int64_t DayBytes = sizeof(TimeLineDay);
constexpr int64_t ComparePiece = 4096;  // users-table changes are found and written in such pieces

// Journal layout (little-endian):
//   header  "ZVSAVE01", entry count (u32), 0 (u32), total journal bytes (u64)
//   entry   file (u32: 0 users, 1 timeline, 2 scores), 0 (u32), offset (u64), length (u64), bytes
//   trailer SHA-256 of everything before it, "ZVSAVEOK"
// Bytes after the trailer (left from an earlier, longer journal) mean nothing; a finished
// journal has its first eight bytes cleared.
constexpr std::array<char, 8> HeaderMagic {'Z', 'V', 'S', 'A', 'V', 'E', '0', '1'};
constexpr std::array<char, 8> TrailerMagic {'Z', 'V', 'S', 'A', 'V', 'E', 'O', 'K'};
constexpr int64_t HeaderBytes = 24;
constexpr int64_t EntryHeaderBytes = 24;
constexpr int64_t DigestBytes = 32;
constexpr int64_t TrailerBytes = DigestBytes + 8;
constexpr int64_t LargeJournalBytes = int64_t {32} << 20;

struct JournalEntry {
  DataFile file;
  int64_t offset;
  int64_t length;
};

// A changed day whose old content is known from another day is written in at most this many
// runs of the pieces that differ (more are joined into one run).
constexpr int32_t MaximumRunsPerDay = 4;

// At most one run per two users pieces, the runs of every day, and the score file.
constexpr int32_t MaximumEntries = 8704;
static_assert(MaximumEntries >= (UsersFileSize / ComparePiece + 2) / 2 + DayCount * MaximumRunsPerDay + 2);

// What the files hold, as far as commits need to know it.
std::array<UserRecord, UserSlotCount> UsersOnDisk {};
std::array<ScoreRecord, LessonCount> ScoresOnDisk {};
std::array<uint64_t, DayCount> DayFingerprints {};
std::bitset<DayCount> ChangedDays;
// A save failed after its journal was complete: the journal must be replayed before the next one.
bool JournalPending = false;

// Working state of one commit.
std::array<JournalEntry, MaximumEntries> Entries {};
int32_t EntryCount = 0;
std::array<uint64_t, DayCount> NewFingerprints {};  // of the days compared, as they are now
std::bitset<DayCount> ComparedDays;
std::bitset<DayCount> WrittenDays;
// The timeline pages the process holds, asked once per commit for the stretch of days it compares
// (a changed day is compared only with days compared too): nothing writes the table between the
// comparison and the writes of a commit.
timelinepages::HeldPages CommitHeld {0, 0};
std::array<uint8_t, 1 << 20> CopyBuffer {};

uint8_t* tableBytes(DataFile file) {
  switch (file) {
    case DataFile::Users: return reinterpret_cast<uint8_t*>(UsersTable.data());
    case DataFile::TimeLine: return reinterpret_cast<uint8_t*>(TimeLineTable.data());
    case DataFile::Score: return reinterpret_cast<uint8_t*>(ScoreTable.data());
  }
  return nullptr;
}

int64_t fileSize(DataFile file) { return FileSizes[static_cast<std::size_t>(file)]; }

// The fingerprint of a day as it is in the table (pages the process does not hold read as zeros).
uint64_t dayFingerprint(const timelinepages::HeldPages& held, int32_t index) {
  return timelinepages::fingerprint(held, index * DayBytes, DayBytes);
}

const TimeLineDay& dayAt(int32_t index) {
  return TimeLineTable[static_cast<std::size_t>(index / TimeLineDayCount)]
                      [static_cast<std::size_t>(index % TimeLineDayCount)];
}

// Calls `use(data, offset, length)` for the runs of a range of a table, in order: one run for the
// users and score tables; for the timeline (a range the commit compared), the runs of pages the
// process holds (read from the table) and the runs of pages between them (zeros, without reading
// the table), so that a day goes to the disk in a few writes whichever of its pages are held.
template <typename Use>
bool forEachRun(DataFile file, int64_t offset, int64_t length, Use use) {
  if (file != DataFile::TimeLine) return use(tableBytes(file) + offset, offset, length);
  static const std::vector<uint8_t> zeros(static_cast<std::size_t>(DayBytes), 0);
  const uint8_t* const table = tableBytes(file);
  int64_t runStart = offset;
  int64_t runLength = 0;
  bool zeroRun = false;
  const auto flush = [&] {
    return runLength == 0 || use(zeroRun ? zeros.data() : table + runStart, runStart, runLength);
  };
  const bool done =
      timelinepages::forEachPiece(CommitHeld, table, offset, length, [&](const uint8_t* data, int64_t size) {
        const bool zero = data == timelinepages::zeroPage();
        if (runLength > 0 && (zero != zeroRun || (zero && runLength + size > DayBytes))) {
          if (!flush()) return false;
          runStart += runLength;
          runLength = 0;
        }
        zeroRun = zero;
        runLength += size;
        return true;
      });
  return done && flush();
}

std::string resourcePath(const char* name) {
  if (DataFolder.empty()) return {};
  std::string path = platform::nativePath(DataFolder + "ResourceFiles/" + name);
  return path.size() > MaximumPathLength ? std::string() : path;
}

// The path a file would have, for the stop that says it cannot be named.
std::string unnamedPath(const char* name) { return DataFolder + "ResourceFiles/" + name; }

std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

std::string describeError(const std::string& path, int error) {
  return error ? path + " (" + std::strerror(error) + ")" : path;
}

[[noreturn]] void stopForFile(int32_t stopNumber, const std::string& path, int error) {
  stopProgramForFile(0, stopNumber, describeError(path, error));
}

// Closes a descriptor when it goes out of scope (also when a stop unwinds in a test).
class FileHandle {
 public:
  explicit FileHandle(int fd) : fd_(fd) {}
  ~FileHandle() { close(); }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  int fd() const { return fd_; }
  bool isOpen() const { return fd_ >= 0; }
  void reset(int fd) {
    close();
    fd_ = fd;
  }
  void close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

 private:
  int fd_;
};

// Writes all bytes or returns false with errno set.
bool writeAll(int fd, const uint8_t* data, int64_t size, int64_t offset) {
  while (size > 0) {
    const long written = Disk.writeAt(fd, data, static_cast<unsigned long>(size), offset);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      if (written == 0) errno = ENOSPC;
      return false;
    }
    data += written;
    offset += written;
    size -= written;
  }
  return true;
}

bool readAll(int fd, uint8_t* data, int64_t size, int64_t offset) {
  while (size > 0) {
    const ssize_t got = ::pread(fd, data, static_cast<std::size_t>(size), offset);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got == 0) errno = 0;
      return false;
    }
    data += got;
    offset += got;
    size -= got;
  }
  return true;
}

bool syncFolderOf(const std::string& path) {
  FileHandle folder(Disk.openFile(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0));
  return folder.isOpen() && Disk.syncFolder(folder.fd()) == 0;
}

void putU32(uint8_t* at, uint32_t value) { std::memcpy(at, &value, 4); }
void putU64(uint8_t* at, uint64_t value) { std::memcpy(at, &value, 8); }
uint32_t getU32(const uint8_t* at) {
  uint32_t value;
  std::memcpy(&value, at, 4);
  return value;
}
uint64_t getU64(const uint8_t* at) {
  uint64_t value;
  std::memcpy(&value, at, 8);
  return value;
}

struct DigestContextFree {
  void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, DigestContextFree>;

DigestContext newDigest() {
  DigestContext context(EVP_MD_CTX_new());
  if (context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) context.reset();
  return context;
}

// Streams the journal to its file: small pieces are gathered, large ones written directly; every
// byte also goes into the digest.
class JournalWriter {
 public:
  JournalWriter(int fd, EVP_MD_CTX* digest) : fd_(fd), digest_(digest) {}

  bool put(const void* data, int64_t size) {
    if (EVP_DigestUpdate(digest_, data, static_cast<std::size_t>(size)) != 1) return fail(EIO);
    return putUndigested(data, size);
  }

  bool finish() {
    std::array<uint8_t, TrailerBytes> trailer {};
    unsigned int digestLength = 0;
    if (EVP_DigestFinal_ex(digest_, trailer.data(), &digestLength) != 1 || digestLength != DigestBytes) {
      return fail(EIO);
    }
    std::memcpy(trailer.data() + DigestBytes, TrailerMagic.data(), TrailerMagic.size());
    return putUndigested(trailer.data(), TrailerBytes) && flush();
  }

 private:
  bool putUndigested(const void* data, int64_t size) {
    const auto* bytes = static_cast<const uint8_t*>(data);
    if (size >= static_cast<int64_t>(stage_.size())) {
      if (!flush() || !writeAll(fd_, bytes, size, offset_)) return false;
      offset_ += size;
      return true;
    }
    if (staged_ + size > static_cast<int64_t>(stage_.size()) && !flush()) return false;
    std::memcpy(stage_.data() + staged_, bytes, static_cast<std::size_t>(size));
    staged_ += size;
    return true;
  }

  bool flush() {
    if (staged_ == 0) return true;
    if (!writeAll(fd_, stage_.data(), staged_, offset_)) return false;
    offset_ += staged_;
    staged_ = 0;
    return true;
  }

  bool fail(int error) {
    errno = error;
    return false;
  }

  int fd_;
  EVP_MD_CTX* digest_;
  int64_t offset_ = 0;
  int64_t staged_ = 0;
  std::array<uint8_t, 65536> stage_ {};
};

void addEntry(DataFile file, int64_t offset, int64_t length) {
  if (EntryCount > 0) {
    JournalEntry& last = Entries[static_cast<std::size_t>(EntryCount - 1)];
    if (last.file == file && last.offset + last.length == offset) {
      last.length += length;
      return;
    }
  }
  Entries[static_cast<std::size_t>(EntryCount++)] = {file, offset, length};
}

void collectUsersChanges() {
  const auto* now = reinterpret_cast<const uint8_t*>(UsersTable.data());
  const auto* onDisk = reinterpret_cast<const uint8_t*>(UsersOnDisk.data());
  for (int64_t offset = 0; offset < UsersFileSize; offset += ComparePiece) {
    const int64_t length = std::min(ComparePiece, UsersFileSize - offset);
    if (std::memcmp(now + offset, onDisk + offset, static_cast<std::size_t>(length)) != 0) {
      addEntry(DataFile::Users, offset, length);
    }
  }
}

// A day compared earlier in this commit whose content now is what the file holds for the day at
// `index` (by fingerprint), or -1. When days move (the oldest day dropped, a user's slot freed),
// what the file holds for a day is what the day before it, or the same day of the slot before,
// holds now.
int32_t dayNowHoldingWhatIsOnDisk(int32_t index) {
  for (const int32_t other : {index - 1, index - TimeLineDayCount}) {
    if (other >= 0 && ComparedDays.test(static_cast<std::size_t>(other)) &&
        NewFingerprints[static_cast<std::size_t>(other)] == DayFingerprints[static_cast<std::size_t>(index)]) {
      return other;
    }
  }
  return -1;
}

// Writes of a changed day: the whole day, or, when the file's content of it is known from another
// day, only the 4 KiB pieces of the file that differ from that.
void addDayChanges(int32_t index, int32_t known) {
  const int64_t start = index * DayBytes;
  if (known < 0) {
    addEntry(DataFile::TimeLine, start, DayBytes);
    return;
  }
  const int64_t knownStart = known * DayBytes;
  std::array<JournalEntry, MaximumRunsPerDay> runs {};
  int32_t runCount = 0;
  for (int64_t offset = start; offset < start + DayBytes;) {
    const int64_t end = std::min(start + DayBytes, (offset / ComparePiece + 1) * ComparePiece);
    if (!timelinepages::rangesEqual(CommitHeld, offset, knownStart + (offset - start), end - offset)) {
      JournalEntry* last = runCount > 0 ? &runs[static_cast<std::size_t>(runCount - 1)] : nullptr;
      if (last && (last->offset + last->length == offset || runCount == MaximumRunsPerDay)) {
        last->length = end - last->offset;  // over the equal pieces between, when the runs are used up
      } else {
        runs[static_cast<std::size_t>(runCount++)] = {DataFile::TimeLine, offset, end - offset};
      }
    }
    offset = end;
  }
  for (int32_t i = 0; i < runCount; ++i) {
    addEntry(DataFile::TimeLine, runs[static_cast<std::size_t>(i)].offset, runs[static_cast<std::size_t>(i)].length);
  }
}

void collectTimeLineChanges(bool wholeTimeLine) {
  WrittenDays.reset();
  ComparedDays.reset();
  int32_t first = 0;
  int32_t last = DayCount - 1;
  if (!wholeTimeLine) {
    while (first < DayCount && !ChangedDays.test(static_cast<std::size_t>(first))) ++first;
    while (last >= first && !ChangedDays.test(static_cast<std::size_t>(last))) --last;
    if (first > last) return;
  }
  CommitHeld = timelinepages::HeldPages(first * DayBytes, (last + 1 - first) * DayBytes);
  for (int32_t index = first; index <= last; ++index) {
    if (!wholeTimeLine && !ChangedDays.test(static_cast<std::size_t>(index))) continue;
    const uint64_t fingerprint = dayFingerprint(CommitHeld, index);
    NewFingerprints[static_cast<std::size_t>(index)] = fingerprint;
    ComparedDays.set(static_cast<std::size_t>(index));
    if (fingerprint == DayFingerprints[static_cast<std::size_t>(index)]) continue;
    WrittenDays.set(static_cast<std::size_t>(index));
    addDayChanges(index, dayNowHoldingWhatIsOnDisk(index));
  }
}

void collectScoreChanges() {
  if (std::memcmp(ScoreTable.data(), ScoresOnDisk.data(), ScoreFileSize) != 0) {
    addEntry(DataFile::Score, 0, ScoreFileSize);
  }
}

// Marks the journal as finished by clearing its magic. Not synced: should the mark be lost, the
// journal is replayed once more with the content the files already hold, and the next save's
// journal is synced over it before that save writes anything in place. A journal that has grown
// large (a user deleted, a whole timeline imported) is cut back to nothing.
void finishJournal(const std::string& journal) {
  FileHandle file(Disk.openFile(journal.c_str(), O_WRONLY | O_CLOEXEC, 0));
  if (!file.isOpen()) return;
  static const std::array<uint8_t, 8> cleared {};
  writeAll(file.fd(), cleared.data(), static_cast<int64_t>(cleared.size()), 0);
  struct stat status {};
  if (::fstat(file.fd(), &status) == 0 && status.st_size > LargeJournalBytes) Disk.setFileSize(file.fd(), 0);
}

// Step 1 of a save: the journal, complete and synced. The file is kept from save to save and
// written over from its start (its header tells its length), so that a save allocates no space
// and changes no folder entry; only when it is created is its folder entry synced.
void writeJournal(const std::string& journal, const FileStops& stops) {
  FileHandle file(Disk.openFile(journal.c_str(), O_WRONLY | O_CLOEXEC, 0));
  bool created = false;
  if (!file.isOpen()) {
    if (errno != ENOENT) stopForFile(stops.opening, journal, errno);
    file.reset(Disk.openFile(journal.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644));
    created = true;
  }
  if (!file.isOpen()) stopForFile(stops.opening, journal, errno);
  int64_t total = HeaderBytes + TrailerBytes;
  for (int32_t i = 0; i < EntryCount; ++i) total += EntryHeaderBytes + Entries[static_cast<std::size_t>(i)].length;

  DigestContext digest = newDigest();
  bool written = digest != nullptr;
  int error = written ? 0 : EIO;
  if (written) {
    JournalWriter writer(file.fd(), digest.get());
    std::array<uint8_t, HeaderBytes> header {};
    std::memcpy(header.data(), HeaderMagic.data(), HeaderMagic.size());
    putU32(header.data() + 8, static_cast<uint32_t>(EntryCount));
    putU64(header.data() + 16, static_cast<uint64_t>(total));
    written = writer.put(header.data(), HeaderBytes);
    for (int32_t i = 0; written && i < EntryCount; ++i) {
      const JournalEntry& entry = Entries[static_cast<std::size_t>(i)];
      std::array<uint8_t, EntryHeaderBytes> entryHeader {};
      putU32(entryHeader.data(), static_cast<uint32_t>(entry.file));
      putU64(entryHeader.data() + 8, static_cast<uint64_t>(entry.offset));
      putU64(entryHeader.data() + 16, static_cast<uint64_t>(entry.length));
      written =
          writer.put(entryHeader.data(), EntryHeaderBytes) &&
          forEachRun(entry.file, entry.offset, entry.length,
                     [&writer](const uint8_t* data, int64_t, int64_t length) { return writer.put(data, length); });
    }
    written = written && writer.finish() && Disk.syncFile(file.fd()) == 0;
    if (!written) error = errno;
  }
  file.close();
  written = written && (!created || syncFolderOf(journal));
  if (!written) {
    if (!error) error = errno;
    // The data files were not touched: without a complete journal the save simply did not happen.
    finishJournal(journal);
    stopForFile(stops.transfer, journal, error);
  }
}

// Step 2: the changed ranges in place. A failure leaves the complete journal for the replay.
void writeInPlace(const FileStops& stops) {
  std::array<FileHandle, DataFileCount> targets {FileHandle(-1), FileHandle(-1), FileHandle(-1)};
  for (int32_t i = 0; i < EntryCount; ++i) {
    const JournalEntry& entry = Entries[static_cast<std::size_t>(i)];
    const auto fileIndex = static_cast<std::size_t>(entry.file);
    const std::string path = dataFilePath(entry.file);
    if (!targets[fileIndex].isOpen()) {
      targets[fileIndex].reset(Disk.openFile(path.c_str(), O_WRONLY | O_CLOEXEC, 0));
      if (!targets[fileIndex].isOpen()) {
        JournalPending = true;
        stopForFile(stops.opening, path, errno);
      }
    }
    const int fd = targets[fileIndex].fd();
    if (!forEachRun(entry.file, entry.offset, entry.length, [fd](const uint8_t* data, int64_t offset, int64_t length) {
          return writeAll(fd, data, length, offset);
        })) {
      JournalPending = true;
      stopForFile(stops.transfer, path, errno);
    }
  }
  for (int32_t file = 0; file < DataFileCount; ++file) {
    if (targets[static_cast<std::size_t>(file)].isOpen() &&
        Disk.syncFile(targets[static_cast<std::size_t>(file)].fd()) != 0) {
      JournalPending = true;
      stopForFile(stops.transfer, dataFilePath(static_cast<DataFile>(file)), errno);
    }
  }
}

void rememberWrittenChanges() {
  for (int32_t i = 0; i < EntryCount; ++i) {
    const JournalEntry& entry = Entries[static_cast<std::size_t>(i)];
    if (entry.file == DataFile::Users) {
      std::memcpy(reinterpret_cast<uint8_t*>(UsersOnDisk.data()) + entry.offset,
                  tableBytes(DataFile::Users) + entry.offset, static_cast<std::size_t>(entry.length));
    } else if (entry.file == DataFile::Score) {
      ScoresOnDisk = ScoreTable;
    }
  }
  for (int32_t index = 0; index < DayCount; ++index) {
    if (WrittenDays.test(static_cast<std::size_t>(index))) {
      DayFingerprints[static_cast<std::size_t>(index)] = NewFingerprints[static_cast<std::size_t>(index)];
    }
  }
}

void rememberFile(DataFile file) {
  switch (file) {
    case DataFile::Users: UsersOnDisk = UsersTable; break;
    case DataFile::Score: ScoresOnDisk = ScoreTable; break;
    case DataFile::TimeLine: {
      const timelinepages::HeldPages held(0, TimeLineFileSize);
      for (int32_t index = 0; index < DayCount; ++index) {
        DayFingerprints[static_cast<std::size_t>(index)] = dayFingerprint(held, index);
      }
      ChangedDays.reset();
      break;
    }
  }
}

// After emptyTimeLineTable: every day is the same empty day.
void rememberEmptyTimeLine() {
  DayFingerprints.fill(timelinepages::fingerprint(0, DayBytes));
  ChangedDays.reset();
}

// A journal is complete when its length, both magics, its entries and its digest agree.
bool journalIsComplete(int fd, int64_t fileSize, const std::string& journal, const FileStops& stops) {
  if (fileSize < HeaderBytes + TrailerBytes) return false;
  std::array<uint8_t, HeaderBytes> header {};
  if (!readAll(fd, header.data(), HeaderBytes, 0)) stopForFile(stops.transfer, journal, errno);
  const uint64_t total = getU64(header.data() + 16);
  if (std::memcmp(header.data(), HeaderMagic.data(), HeaderMagic.size()) != 0 ||
      total < static_cast<uint64_t>(HeaderBytes + TrailerBytes) || total > static_cast<uint64_t>(fileSize)) {
    return false;
  }
  const auto size = static_cast<int64_t>(total);
  std::array<uint8_t, TrailerBytes> trailer {};
  if (!readAll(fd, trailer.data(), TrailerBytes, size - TrailerBytes)) stopForFile(stops.transfer, journal, errno);
  if (std::memcmp(trailer.data() + DigestBytes, TrailerMagic.data(), TrailerMagic.size()) != 0) return false;
  DigestContext digest = newDigest();
  if (!digest) stopForFile(stops.transfer, journal, EIO);
  for (int64_t offset = 0; offset < size - TrailerBytes;) {
    const int64_t length = std::min<int64_t>(CopyBuffer.size(), size - TrailerBytes - offset);
    if (!readAll(fd, CopyBuffer.data(), length, offset)) stopForFile(stops.transfer, journal, errno);
    EVP_DigestUpdate(digest.get(), CopyBuffer.data(), static_cast<std::size_t>(length));
    offset += length;
  }
  std::array<uint8_t, DigestBytes> computed {};
  unsigned int digestLength = 0;
  if (EVP_DigestFinal_ex(digest.get(), computed.data(), &digestLength) != 1 ||
      std::memcmp(computed.data(), trailer.data(), DigestBytes) != 0) {
    return false;
  }
  // The entries must fill the journal exactly and stay inside their files.
  const uint32_t count = getU32(header.data() + 8);
  int64_t position = HeaderBytes;
  for (uint32_t i = 0; i < count; ++i) {
    std::array<uint8_t, EntryHeaderBytes> entry {};
    if (position + EntryHeaderBytes > size - TrailerBytes) return false;
    if (!readAll(fd, entry.data(), EntryHeaderBytes, position)) stopForFile(stops.transfer, journal, errno);
    const uint32_t file = getU32(entry.data());
    const uint64_t offset = getU64(entry.data() + 8);
    const uint64_t length = getU64(entry.data() + 16);
    if (file >= static_cast<uint32_t>(DataFileCount)) return false;
    const auto limit = static_cast<uint64_t>(FileSizes[file]);
    if (offset > limit || length > limit - offset) return false;
    position += EntryHeaderBytes + static_cast<int64_t>(length);
  }
  return position == size - TrailerBytes;
}

void replayJournal(int fd, const std::string& journal, const FileStops& stops) {
  std::array<uint8_t, HeaderBytes> header {};
  if (!readAll(fd, header.data(), HeaderBytes, 0)) stopForFile(stops.transfer, journal, errno);
  const uint32_t count = getU32(header.data() + 8);
  std::array<FileHandle, DataFileCount> targets {FileHandle(-1), FileHandle(-1), FileHandle(-1)};
  std::array<bool, DataFileCount> missing {};
  int64_t position = HeaderBytes;
  for (uint32_t i = 0; i < count; ++i) {
    std::array<uint8_t, EntryHeaderBytes> entry {};
    if (!readAll(fd, entry.data(), EntryHeaderBytes, position)) stopForFile(stops.transfer, journal, errno);
    const uint32_t file = getU32(entry.data());
    const auto offset = static_cast<int64_t>(getU64(entry.data() + 8));
    const auto length = static_cast<int64_t>(getU64(entry.data() + 16));
    position += EntryHeaderBytes;
    const std::string path = dataFilePath(static_cast<DataFile>(file));
    if (!targets[file].isOpen() && !missing[file]) {
      targets[file].reset(Disk.openFile(path.c_str(), O_WRONLY | O_CLOEXEC, 0));
      // A file that is gone is reported by the load that follows.
      if (!targets[file].isOpen()) {
        if (errno != ENOENT) stopForFile(stops.opening, path, errno);
        missing[file] = true;
      }
    }
    for (int64_t done = 0; targets[file].isOpen() && done < length;) {
      const int64_t piece = std::min<int64_t>(CopyBuffer.size(), length - done);
      if (!readAll(fd, CopyBuffer.data(), piece, position + done)) stopForFile(stops.transfer, journal, errno);
      if (!writeAll(targets[file].fd(), CopyBuffer.data(), piece, offset + done)) {
        stopForFile(stops.transfer, path, errno);
      }
      done += piece;
    }
    position += length;
  }
  for (int32_t file = 0; file < DataFileCount; ++file) {
    if (targets[static_cast<std::size_t>(file)].isOpen() &&
        Disk.syncFile(targets[static_cast<std::size_t>(file)].fd()) != 0) {
      stopForFile(stops.transfer, dataFilePath(static_cast<DataFile>(file)), errno);
    }
  }
}

void removeNewFiles(const DataFile* files, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    Disk.removeFile((dataFilePath(files[i]) + NewFileSuffix).c_str());
  }
}

// Writes the bytes of the table that are not zero at their places, in runs of whole 4 KiB pieces.
void writeNonZeroPieces(int fd, const uint8_t* bytes, int64_t size, const std::string& path, const FileStops& stops) {
  static const std::array<uint8_t, 4096> zeros {};
  constexpr auto Piece = static_cast<int64_t>(zeros.size());
  const auto isZero = [&](int64_t offset) {
    return std::memcmp(bytes + offset, zeros.data(), static_cast<std::size_t>(std::min(Piece, size - offset))) == 0;
  };
  for (int64_t offset = 0; offset < size;) {
    if (isZero(offset)) {
      offset += Piece;
      continue;
    }
    int64_t end = offset + Piece;
    while (end < size && !isZero(end)) end += Piece;
    end = std::min(end, size);
    if (!writeAll(fd, bytes + offset, end - offset, offset)) stopForFile(stops.transfer, path, errno);
    offset = end;
  }
}

// A new file holds the table's image. It is sized first and only what is not zero is written:
// the rest stays a hole, which reads as zeros and takes no room. The timeline of a new
// installation is known to be empty days, whose dates are all it writes: nothing else of its
// table needs looking at.
void writeNewFile(DataFile file, const std::string& path, const FileStops& stops) {
  FileHandle handle(Disk.openFile(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (!handle.isOpen()) stopForFile(stops.opening, path, errno);
  const int64_t size = fileSize(file);
  if (Disk.setFileSize(handle.fd(), size) != 0) stopForFile(stops.transfer, path, errno);
  if (file == DataFile::TimeLine) {
    for (int32_t index = 0; index < DayCount; ++index) {
      const double& date = dayAt(index).DayDate;
      if (!writeAll(handle.fd(), reinterpret_cast<const uint8_t*>(&date), sizeof date, index * DayBytes)) {
        stopForFile(stops.transfer, path, errno);
      }
    }
  } else {
    writeNonZeroPieces(handle.fd(), tableBytes(file), size, path, stops);
  }
  if (Disk.syncFile(handle.fd()) != 0) stopForFile(stops.transfer, path, errno);
}

// Makes every day of TimeLineTable an empty day (EmptyDayDate, every other byte zero) touching
// little memory: the table's pages are given back to the system, which hands out zeroed pages
// again when they are next used, and only the pages with a date are written. Clearing the 290 MB
// by hand would make the system find and zero every page of it (seconds on some machines).
void emptyTimeLineTable() {
  timelinepages::adviseSmallPages();
  timelinepages::clearBytes(0, TimeLineFileSize);
  for (UserTimeLine& days : TimeLineTable) {
    for (TimeLineDay& day : days) day.DayDate = EmptyDayDate;
  }
}

// Undoes the temporary files of createDataFiles when a stop leaves it early.
class NewFilesGuard {
 public:
  NewFilesGuard(const DataFile* files, int32_t count) : files_(files), count_(count) {}
  ~NewFilesGuard() {
    if (!done_) removeNewFiles(files_, count_);
  }
  NewFilesGuard(const NewFilesGuard&) = delete;
  NewFilesGuard& operator=(const NewFilesGuard&) = delete;
  void release() { done_ = true; }

 private:
  const DataFile* files_;
  int32_t count_;
  bool done_ = false;
};

}  // namespace

uint64_t fingerprintOf(const void* data, unsigned long size) {
  constexpr uint64_t Prime1 = 0x9E3779B185EBCA87ull;
  constexpr uint64_t Prime2 = 0xC2B2AE3D27D4EB4Full;
  constexpr uint64_t Prime3 = 0x165667B19E3779F9ull;
  const auto* bytes = static_cast<const uint8_t*>(data);
  std::array<uint64_t, 4> lanes {Prime1 + Prime2, Prime2, 0, 0 - Prime1};
  auto round = [](uint64_t lane, uint64_t word) { return std::rotl(lane + word * Prime2, 31) * Prime1; };
  unsigned long offset = 0;
  for (; offset + 32 <= size; offset += 32) {
    std::array<uint64_t, 4> words;
    std::memcpy(words.data(), bytes + offset, 32);
    for (std::size_t lane = 0; lane < 4; ++lane) lanes[lane] = round(lanes[lane], words[lane]);
  }
  uint64_t hash = std::rotl(lanes[0], 1) + std::rotl(lanes[1], 7) + std::rotl(lanes[2], 12) + std::rotl(lanes[3], 18);
  for (const uint64_t lane : lanes) hash = (hash ^ round(0, lane)) * Prime1 + Prime3;
  hash += size;
  for (; offset < size; ++offset) hash = std::rotl(hash ^ (bytes[offset] * Prime3), 11) * Prime1;
  hash ^= hash >> 33;
  hash *= Prime2;
  hash ^= hash >> 29;
  hash *= Prime3;
  hash ^= hash >> 32;
  return hash;
}

std::string dataFilePath(DataFile file) { return resourcePath(FileNames[static_cast<std::size_t>(file)]); }
std::string journalFilePath() { return resourcePath(JournalName); }

void markTimeLineDayChanged(int32_t slot, int32_t day) {
  if (slot < 0 || slot >= UserSlotCount || day < 0 || day >= TimeLineDayCount) return;
  ChangedDays.set(static_cast<std::size_t>(slot * TimeLineDayCount + day));
}

void markTimeLineSlotChanged(int32_t slot) {
  for (int32_t day = 0; day < TimeLineDayCount; ++day) markTimeLineDayChanged(slot, day);
}

void commitDataFiles(uint32_t parts, const FileStops& stops) {
  finishLoadingDataFile();
  const std::string journal = journalFilePath();
  for (int32_t file = 0; file < DataFileCount; ++file) {
    if (dataFilePath(static_cast<DataFile>(file)).empty() || journal.empty()) {
      stopForFile(stops.naming, unnamedPath(FileNames[static_cast<std::size_t>(file)]), 0);
    }
  }
  if (JournalPending) recoverInterruptedSave(stops);

  EntryCount = 0;
  WrittenDays.reset();
  if (parts & CommitUsers) collectUsersChanges();
  if (parts & (CommitTimeLineDays | CommitWholeTimeLine)) collectTimeLineChanges(parts & CommitWholeTimeLine);
  if (parts & CommitScores) collectScoreChanges();
  if (EntryCount > 0) {
    writeJournal(journal, stops);
    writeInPlace(stops);
    finishJournal(journal);
    rememberWrittenChanges();
  }
  if (parts & (CommitTimeLineDays | CommitWholeTimeLine)) ChangedDays.reset();
}

void recoverInterruptedSave(const FileStops& stops) {
  const std::string journal = journalFilePath();
  if (journal.empty()) stopForFile(stops.naming, unnamedPath(JournalName), 0);
  FileHandle file(::open(journal.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file.isOpen()) {
    if (errno != ENOENT) stopForFile(stops.opening, journal, errno);
    JournalPending = false;
    return;
  }
  struct stat status {};
  if (::fstat(file.fd(), &status) != 0) stopForFile(stops.transfer, journal, errno);
  std::array<uint8_t, 8> magic {};
  const bool started = status.st_size >= static_cast<int64_t>(magic.size()) &&
                       readAll(file.fd(), magic.data(), static_cast<int64_t>(magic.size()), 0) &&
                       std::memcmp(magic.data(), HeaderMagic.data(), magic.size()) == 0;
  if (started) {
    finishLoadingDataFile();
    // Complete: the save may have been cut off while writing in place, so it is finished now.
    // Incomplete: nothing was written in place yet, so the save never happened.
    if (journalIsComplete(file.fd(), status.st_size, journal, stops)) replayJournal(file.fd(), journal, stops);
    file.close();
    finishJournal(journal);
  }
  JournalPending = false;
}

namespace {

// Opens a data file for loading: a missing name, a file that cannot be opened and a file of the
// wrong size are stops naming it. Returns the file's path.
std::string openForLoading(DataFile file, const FileStops& stops, FileHandle& handle) {
  std::string path = dataFilePath(file);
  if (path.empty()) stopForFile(stops.naming, unnamedPath(FileNames[static_cast<std::size_t>(file)]), 0);
  handle.reset(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!handle.isOpen()) stopForFile(stops.opening, path, errno);
  struct stat status {};
  if (::fstat(handle.fd(), &status) != 0) stopForFile(stops.transfer, path, errno);
  if (status.st_size != fileSize(file)) {
    stopProgramForFile(
        0, stops.transfer,
        path + " holds " + std::to_string(status.st_size) + " bytes, not " + std::to_string(fileSize(file)));
  }
  return path;
}

// The one load that may run on a thread of its own (see startLoadingDataFile). Only that thread
// touches the table and the fingerprints until finishLoadingDataFile has joined it.
struct BackgroundLoad {
  std::thread reader;
  DataFile file = DataFile::TimeLine;
  FileStops stops {};
  std::string path;
  FileHandle handle {-1};
  int error = 0;
  bool failed = false;
};
BackgroundLoad Background;
std::atomic<bool> BackgroundAsked {false};

// Reads a whole data file into its table; the timeline only where the file holds data (see
// timeline_pages.h). `keepGoing` is asked between pieces of the timeline. False with errno set
// when reading fails.
bool readTable(DataFile file, int fd, bool (*keepGoing)()) {
  if (file == DataFile::TimeLine) return timelinepages::loadFile(fd, keepGoing);
  return readAll(fd, tableBytes(file), fileSize(file), 0);
}

bool alwaysGoOn() { return true; }

void readInBackground() {
  // In pieces, so that a program ending meanwhile waits for one piece at the most.
  if (!readTable(Background.file, Background.handle.fd(), [] { return !BackgroundAsked.load(); })) {
    Background.error = errno;
    Background.failed = true;
    return;
  }
  if (!BackgroundAsked.load()) rememberFile(Background.file);
}

// Run at the program's end too (registered after this module's state was built, so before that
// state is destroyed): an exit during a background load waits for one piece, not for the file.
void joinBackgroundLoad() {
  BackgroundAsked.store(true);
  if (Background.reader.joinable()) Background.reader.join();
}

}  // namespace

void loadDataFile(DataFile file, const FileStops& stops) {
  if (Background.file == file) finishLoadingDataFile();
  FileHandle handle(-1);
  const std::string path = openForLoading(file, stops, handle);
  if (!readTable(file, handle.fd(), alwaysGoOn)) stopForFile(stops.transfer, path, errno);
  rememberFile(file);
}

void startLoadingDataFile(DataFile file, const FileStops& stops) {
  finishLoadingDataFile();
  static const bool joinedAtExit = std::atexit(joinBackgroundLoad) == 0;
  static_cast<void>(joinedAtExit);
  Background.path = openForLoading(file, stops, Background.handle);
  Background.file = file;
  Background.stops = stops;
  Background.error = 0;
  Background.failed = false;
  BackgroundAsked.store(false);
  Background.reader = std::thread(readInBackground);
}

void finishLoadingDataFile() {
  if (!Background.reader.joinable()) return;
  Background.reader.join();
  Background.handle.close();
  if (Background.failed) stopForFile(Background.stops.transfer, Background.path, Background.error);
}

void createDataFiles(const DataFile* files, int32_t count, const FileStops& stops, void (*beforeLastFile)()) {
  finishLoadingDataFile();
  for (int32_t i = 0; i < count; ++i) {
    if (dataFilePath(files[i]).empty()) {
      stopForFile(stops.naming, unnamedPath(FileNames[static_cast<std::size_t>(files[i])]), 0);
    }
  }
  recoverInterruptedSave(stops);
  const bool newTimeLine = std::find(files, files + count, DataFile::TimeLine) != files + count;
  if (newTimeLine) emptyTimeLineTable();
  NewFilesGuard guard(files, count);
  for (int32_t i = 0; i < count; ++i) {
    if (i == count - 1 && beforeLastFile) beforeLastFile();
    writeNewFile(files[i], dataFilePath(files[i]) + NewFileSuffix, stops);
  }
  // The last file marks the installation: the others are in place for good (their folder
  // entries synced) before it is renamed, so that no power loss can keep it without them.
  for (int32_t i = 0; i < count; ++i) {
    const std::string path = dataFilePath(files[i]);
    if (i == count - 1 && i > 0 && !syncFolderOf(path)) stopForFile(stops.transfer, path, errno);
    if (Disk.renameFile((path + NewFileSuffix).c_str(), path.c_str()) != 0) stopForFile(stops.transfer, path, errno);
  }
  guard.release();
  if (!syncFolderOf(dataFilePath(files[0]))) stopForFile(stops.transfer, dataFilePath(files[0]), errno);
  for (int32_t i = 0; i < count; ++i) {
    if (files[i] == DataFile::TimeLine) {
      rememberEmptyTimeLine();
    } else {
      rememberFile(files[i]);
    }
  }
}
