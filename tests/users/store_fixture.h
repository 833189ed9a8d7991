#pragma once
// A private data folder for store tests: DataFolder points at a fresh temporary folder with its
// ResourceFiles/ subfolder, the tables start zeroed, the date is set by the test, and the disk
// routines are the real ones again at the end.

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "frame/globals.h"
#include "users/data_file_journal.h"
#include "users/day_date.h"
#include "users/timeline_pages.h"
#include "users/user_records.h"

namespace storetest {

inline int32_t Today = 45000;  // 15 Mar 2023
inline int32_t injectedToday() { return Today; }

inline void zeroTables() {
  std::memset(static_cast<void*>(UsersTable.data()), 0, sizeof UsersTable);
  timelinepages::clearBytes(0, TimeLineFileSize);  // without making the system hand out 290 MB
  std::memset(static_cast<void*>(ScoreTable.data()), 0, sizeof ScoreTable);
  UsedUserIds = 0;
}

// A data file as it is on disk, mapped read-only (copying 290 MB per look would dominate the tests).
class FileBytes {
 public:
  FileBytes() = default;
  explicit FileBytes(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && status.st_size > 0) {
      void* mapped = ::mmap(nullptr, static_cast<std::size_t>(status.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
      if (mapped != MAP_FAILED) {
        data_ = static_cast<const uint8_t*>(mapped);
        size_ = static_cast<std::size_t>(status.st_size);
      }
    }
    ::close(fd);
  }
  ~FileBytes() { release(); }
  FileBytes(const FileBytes&) = delete;
  FileBytes& operator=(FileBytes&& other) noexcept {
    release();
    data_ = other.data_;
    size_ = other.size_;
    other.data_ = nullptr;
    other.size_ = 0;
    return *this;
  }
  const uint8_t* data() const { return data_; }
  std::size_t size() const { return size_; }
  uint8_t operator[](std::size_t offset) const { return data_[offset]; }

 private:
  void release() {
    if (data_) ::munmap(const_cast<uint8_t*>(data_), size_);
    data_ = nullptr;
    size_ = 0;
  }
  const uint8_t* data_ = nullptr;
  std::size_t size_ = 0;
};

// Thrown by the scripted disk to end a save abruptly at a chosen call, as a kill would: nothing
// of the save runs after it (descriptors are closed, as the end of a process closes them).
struct SimulatedKill {};

// Disk routines that count the calls, the bytes written per file, and fail (as a full disk) or
// stop the save dead (as a kill) at a chosen call.
struct DiskScript {
  int32_t calls = 0;
  int32_t failAtCall = -1;  // 1-based; -1 never
  bool crashInsteadOfFailing = false;
  int failError = ENOSPC;
  int64_t usersBytes = 0;
  int64_t timeLineBytes = 0;
  int64_t scoreBytes = 0;
  int64_t journalBytes = 0;
};
inline DiskScript Script;

inline bool scriptStep() {
  ++Script.calls;
  if (Script.calls != Script.failAtCall) return true;
  if (Script.crashInsteadOfFailing) throw SimulatedKill {};
  errno = Script.failError;
  return false;
}

inline std::string pathOfDescriptor(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char target[4096];
  const ssize_t length = ::readlink(link, target, sizeof target - 1);
  return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : std::string();
}

inline const DiskRoutines& scriptedDisk() {
  static const DiskRoutines routines {
      [](const char* path, int flags, unsigned mode) {
        return scriptStep() ? realDiskRoutines().openFile(path, flags, mode) : -1;
      },
      [](int fd, const void* data, unsigned long size, int64_t offset) -> long {
        if (!scriptStep()) return -1;
        const std::string path = pathOfDescriptor(fd);
        const auto endsWith = [&path](const char* name) {
          const std::size_t length = std::strlen(name);
          return path.size() >= length && path.compare(path.size() - length, length, name) == 0;
        };
        const auto size64 = static_cast<int64_t>(size);
        if (endsWith("/UsersFile"))
          Script.usersBytes += size64;
        else if (endsWith("/TimeLine"))
          Script.timeLineBytes += size64;
        else if (endsWith("/ScoreFile"))
          Script.scoreBytes += size64;
        else if (endsWith("/SaveJournal"))
          Script.journalBytes += size64;
        return realDiskRoutines().writeAt(fd, data, size, offset);
      },
      [](int fd) { return scriptStep() ? realDiskRoutines().syncFile(fd) : -1; },
      [](int fd) { return scriptStep() ? realDiskRoutines().syncFolder(fd) : -1; },
      [](int fd, int64_t size) { return scriptStep() ? realDiskRoutines().setFileSize(fd, size) : -1; },
      [](const char* path) { return scriptStep() ? realDiskRoutines().removeFile(path) : -1; },
      [](const char* from, const char* to) { return scriptStep() ? realDiskRoutines().renameFile(from, to) : -1; },
      [](int fd, int64_t size) { return scriptStep() ? realDiskRoutines().reserveSpace(fd, size) : -1; },
  };
  return routines;
}

// Starts counting (and failing at `failAtCall`) from zero.
inline void useScriptedDisk(int32_t failAtCall = -1, bool crash = false) {
  Script = DiskScript {};
  Script.failAtCall = failAtCall;
  Script.crashInsteadOfFailing = crash;
  useDiskRoutines(scriptedDisk());
}

// The real disk routines less the syncs, for tests where what a sync makes durable does not
// matter (a killed process leaves the system's cache to the disk) or is simulated; on a disk each
// sync costs milliseconds.
inline const DiskRoutines& unsyncedDisk() {
  static const DiskRoutines routines = [] {
    DiskRoutines disk = realDiskRoutines();
    disk.syncFile = [](int) { return 0; };
    disk.syncFolder = [](int) { return 0; };
    return disk;
  }();
  return routines;
}

// Saves that reach no disk: the store's own bookkeeping runs, the files stay as they are.
inline const DiskRoutines& memoryOnlyDisk() {
  static const DiskRoutines routines {
      [](const char*, int, unsigned) { return ::open("/dev/null", O_WRONLY | O_CLOEXEC); },
      [](int, const void*, unsigned long size, int64_t) { return static_cast<long>(size); },
      [](int) { return 0; },
      [](int) { return 0; },
      [](int, int64_t) { return 0; },
      [](const char*) { return 0; },
      [](const char*, const char*) { return 0; },
      [](int, int64_t) { return 0; },
  };
  return routines;
}

// A digest of everything the three files hold, taken from the tables (the timelines of the first
// `timeLineSlots` slots).
inline uint64_t tablesDigest(int32_t timeLineSlots = UserSlotCount) {
  uint64_t digest = fingerprintOf(UsersTable.data(), sizeof UsersTable);
  for (int32_t slot = 0; slot < timeLineSlots; ++slot) {
    // Without reading the timeline's pages the process does not hold.
    digest = digest * 31 + timelinepages::fingerprint(slot * TimeLineSlotSize, TimeLineSlotSize);
  }
  return digest * 31 + fingerprintOf(ScoreTable.data(), sizeof ScoreTable);
}

// True while the journal holds a save that was begun and not finished.
inline bool journalPending() {
  const FileBytes journal(journalFilePath());
  return journal.size() >= 8 && std::memcmp(journal.data(), "ZVSAVE01", 8) == 0;
}

inline std::string resourcePath(const char* name) { return DataFolder + "ResourceFiles/" + name; }

// Test folders live in the temporary folder ($TMPDIR, else /tmp), on a disk like the program's
// own data, and are removed at the end. New data files are sparse, so a test's files take a few
// megabytes there and are removed at once.
inline std::string testFolderPattern() {
  const char* base = std::getenv("TMPDIR");
  return std::string(base && *base ? base : "/tmp") + "/zelvaro-store-XXXXXX";
}

class StoreFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = testFolderPattern();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern;
    std::filesystem::create_directory(folder_ + "/ResourceFiles");
    savedDataFolder_ = DataFolder;
    DataFolder = folder_ + "/";
    std::memset(static_cast<void*>(UsersTable.data()), 0, sizeof UsersTable);
    std::memset(static_cast<void*>(ScoreTable.data()), 0, sizeof ScoreTable);
    UsedUserIds = 0;
    Today = 45000;
    useTodayRoutine(injectedToday);
    useDiskRoutines(realDiskRoutines());
  }

  void TearDown() override {
    useDiskRoutines(realDiskRoutines());
    useRealToday();
    DataFolder = savedDataFolder_;
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::string folder_;
  std::string savedDataFolder_;
};

}  // namespace storetest
