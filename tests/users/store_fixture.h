#pragma once
// A private data folder for store tests: DataFolder points at a fresh temporary folder with its
// ResourceFiles/ subfolder, the tables start zeroed, the date is set by the test, and the disk
// routines are the real ones again at the end.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "users/data_file_journal.h"
#include "users/day_date.h"
#include "users/user_records.h"

namespace storetest {

inline int32_t Today = 45000;  // 15 Mar 2023
inline int32_t injectedToday() { return Today; }

inline void zeroTables() {
  std::memset(static_cast<void*>(UsersTable.data()), 0, sizeof UsersTable);
  std::memset(static_cast<void*>(TimeLineTable.data()), 0, sizeof TimeLineTable);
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

inline std::string resourcePath(const char* name) { return DataFolder + "ResourceFiles/" + name; }

class StoreFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zelvaro-store-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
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
