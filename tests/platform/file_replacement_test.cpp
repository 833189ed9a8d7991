// Replacing a file through a temporary file: the new content appears whole or not at all.

#include "platform/file_replacement.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace {

// Reads the whole file as bytes; a missing file gives an empty string, since the failed stream
// ends the iterator range at once.
std::string contentOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Write routine that fails every call with ENOSPC, as a full disk does.
long diskFull(int, const void*, unsigned long) {
  errno = ENOSPC;
  return -1;
}

class FileReplacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // mkdtemp fills in the trailing XXXXXX in place, so pattern then names the new folder.
    char pattern[] = "/tmp/zelvaro-replace-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    path_ = folder_ + "/out.wav";
    std::ofstream(path_) << "old";
  }
  void TearDown() override {
    // Puts back the default write routine, so diskFull cannot reach a later test.
    platform::useReplacementWriteRoutine(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  // One entry means only out.wav is there, so no temporary file stayed behind.
  int entries() const { return static_cast<int>(std::distance(std::filesystem::directory_iterator(folder_), {})); }
  int replace(const std::string& path, const std::string& content) const {
    platform::FileReplacement file;
    // A refused path returns its error here, before anything is written.
    if (const int error = platform::beginFileReplacement(path, file); error != 0) return error;
    // Finish gets the write's result; with diskFull the whole call returns ENOSPC and the old file
    // stays.
    return platform::finishFileReplacement(file, platform::writeReplacementBytes(file, content.data(), content.size()));
  }
  std::string folder_;
  std::string path_;
};

TEST_F(FileReplacementTest, TheNewContentReplacesTheOldWhole) {
  EXPECT_EQ(replace(path_, "new content"), 0);
  EXPECT_EQ(contentOf(path_), "new content");
  EXPECT_EQ(entries(), 1);  // no temporary file is left
}

TEST_F(FileReplacementTest, AFailedWriteKeepsTheOldFileAndLeavesNothingElse) {
  platform::useReplacementWriteRoutine(diskFull);
  EXPECT_EQ(replace(path_, "new content"), ENOSPC);
  EXPECT_EQ(contentOf(path_), "old");
  EXPECT_EQ(entries(), 1);
}

TEST_F(FileReplacementTest, APathThatCannotBeWrittenIsRefusedBeforeAnythingIsWritten) {
  EXPECT_EQ(replace(folder_ + "/missing/out.wav", "x"), ENOENT);
  // An empty path and one ending in '/' both name no file and are refused with EISDIR.
  EXPECT_EQ(replace("", "x"), EISDIR);
  EXPECT_EQ(replace(folder_ + "/", "x"), EISDIR);
  EXPECT_EQ(entries(), 1);
}

}  // namespace
