#pragma once
// A user with a timeline in memory for the result and statistics tests: UsersTable and
// TimeLineTable zeroed, every day empty, slot 0 holding user 1 "Anna" as the current user, today
// fixed, and a temporary folder for files. Nothing is read from or saved to the data files.

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <stdlib.h>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "users/day_date.h"
#include "users/user_records.h"
#include "users/user_selection_screen.h"

namespace resultstest {

inline int32_t fixedToday() { return 45000; }  // 15 Mar 2023

inline void putUser(int32_t slot, int32_t id, const char* name) {
  UserRecord& user = UsersTable[static_cast<size_t>(slot)];
  user.UserId = id;
  setText(user.UserName, name);
  for (TimeLineDay& day : TimeLineTable[static_cast<size_t>(slot)]) day.DayDate = EmptyDayDate;
}

inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The lines of a CR LF text; `bareLineFeeds` counts line feeds without a carriage return before them.
inline std::vector<std::string> crlfLines(const std::string& text, int32_t& bareLineFeeds) {
  std::vector<std::string> lines;
  bareLineFeeds = 0;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\n') continue;
    if (i == 0 || text[i - 1] != '\r') {
      ++bareLineFeeds;
      lines.push_back(text.substr(start, i - start));
    } else {
      lines.push_back(text.substr(start, i - 1 - start));
    }
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

class UserTimeLineTest : public testing::Test {
 protected:
  void SetUp() override {
    std::memset(static_cast<void*>(UsersTable.data()), 0, sizeof UsersTable);
    std::memset(static_cast<void*>(TimeLineTable.data()), 0, sizeof TimeLineTable);
    putUser(0, 1, "Anna");
    CurrentUserRow = 0;
    CurrentUserId = 1;
    CurrentUserName = "Anna";
    useTodayRoutine(fixedToday);
    char pattern[] = "/tmp/zelvaro-results-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
  }

  void TearDown() override {
    useRealToday();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::vector<std::string> folderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) names.push_back(entry.path().filename());
    return names;
  }

  std::string folder_;
};

}  // namespace resultstest
