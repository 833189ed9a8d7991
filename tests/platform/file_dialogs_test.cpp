// The file dialogs with a stand-in `zenity` first on PATH: the arguments each chooser passes, the
// path read back, and the empty path for a cancel, a missing zenity and a choice the dialog must
// not accept.

#include "platform/file_dialogs.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The stand-in writes its arguments one per line into $ZENITY_STUB_ARGS, prints $ZENITY_STUB_ANSWER
// and ends with $ZENITY_STUB_EXIT.
constexpr const char* StandIn =
    "#!/bin/sh\n"
    "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"$ZENITY_STUB_ARGS\"\n"
    "printf '%s' \"$ZENITY_STUB_ANSWER\"\n"
    "exit \"${ZENITY_STUB_EXIT:-0}\"\n";

// SetUp builds a private directory holding bin/zenity, written from the script above, and an empty
// Documents folder. It then points PATH, HOME, XDG_CONFIG_HOME and ZENITY_STUB_ARGS into that
// directory. TearDown restores PATH and HOME and deletes the directory.
class FileDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/zelvaro-dialogs-XXXXXX";
    // mkdtemp fills in the X characters in place and returns null on failure, which ASSERT_NE
    // turns into a failed SetUp.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root = pattern;
    fs::create_directories(root / "bin");
    fs::create_directories(root / "Documents");
    const fs::path script = root / "bin" / "zenity";
    std::ofstream(script) << StandIn;
    // The owner execute bit lets the script be found and run through PATH.
    fs::permissions(script, fs::perms::owner_all);
    // getenv returns null for an unset variable; saving an empty string instead keeps the later
    // setenv calls valid.
    savedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    savedHome = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("PATH", ((root / "bin").string() + ":" + savedPath).c_str(), 1);
    setenv("HOME", root.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (root / "config").c_str(), 1);
    setenv("ZENITY_STUB_ARGS", (root / "args").c_str(), 1);
    // By default the script prints nothing and exits 0.
    answer("");
    exitWith(0);
  }
  void TearDown() override {
    setenv("PATH", savedPath.c_str(), 1);
    setenv("HOME", savedHome.c_str(), 1);
    unsetenv("XDG_CONFIG_HOME");
    fs::remove_all(root);
  }

  static void answer(const std::string& text) { setenv("ZENITY_STUB_ANSWER", text.c_str(), 1); }
  static void exitWith(int code) { setenv("ZENITY_STUB_EXIT", std::to_string(code).c_str(), 1); }

  // Returns the lines the script wrote on its last run. If no run has written the file, the stream
  // fails and the list is empty.
  std::vector<std::string> passedArguments() const {
    std::ifstream file(root / "args");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return lines;
  }

  fs::path root;
  std::string savedPath, savedHome;
};

// Exit code 1 makes each chooser return an empty path, while the written lines still show its full
// argument list, which is compared in order. The import chooser gets no folder, yet its expected
// starting place is Documents under the fixture's HOME.
TEST_F(FileDialogsTest, EachChooserPassesItsTitleFiltersAndStartingPlace) {
  const std::string docs = (root / "Documents").string();
  struct Case {
    const char* name;
    std::string (*choose)(const std::string& docs);
    std::vector<std::string> arguments;
  };
  const Case cases[] {
      {"import",
       [](const std::string&) { return platform::chooseImportFile(); },
       {"--file-selection", "--title=Choose TimeLineStatistics-File to import", "--filename=" + docs + "/",
        "--file-filter=Text Files (*.txt) | *.txt", "--file-filter=All files (*.*) | *"}},
      {"recording",
       [](const std::string& d) { return platform::chooseRecordingFile(d); },
       {"--file-selection", "--save", "--confirm-overwrite", "--title=Save Recording as .wav",
        "--filename=" + docs + "/soundout.wav", "--file-filter=wav files (*.wav) | *.wav",
        "--file-filter=All files (*.*) | *"}},
      {"timeline export",
       [](const std::string& d) {
         // The arguments are the starting folder, default name, extension, title and filter
         // description. The expected list shows the filter built as "description | *.extension"
         // and the name joined to the folder.
         return platform::chooseSaveFile(d, "ZVQStats.txt", "txt", "Save TimeLineStatistics-File as",
                                         "Text Files (*.txt)");
       },
       {"--file-selection", "--save", "--confirm-overwrite", "--title=Save TimeLineStatistics-File as",
        "--filename=" + docs + "/ZVQStats.txt", "--file-filter=Text Files (*.txt) | *.txt",
        "--file-filter=All files (*.*) | *"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    exitWith(1);
    EXPECT_EQ(c.choose(docs), "");
    EXPECT_EQ(passedArguments(), c.arguments);
  }
}

TEST_F(FileDialogsTest, TheConfirmedPathIsReadFromStandardOutput) {
  // The semicolon and $(...) in the name must come back verbatim, and the trailing newline of the
  // answer must be dropped.
  const std::string existing = (root / "Documents" / "my stats; $(touch x).txt").string();
  std::ofstream(existing) << "data";
  answer(existing + "\n");
  EXPECT_EQ(platform::chooseImportFile(), existing);

  const std::string newFile = (root / "Documents" / "new recording.wav").string();
  answer(newFile + "\n");
  EXPECT_EQ(platform::chooseRecordingFile((root / "Documents").string()), newFile);
  EXPECT_FALSE(fs::exists(newFile));  // choosing does not create it
}

TEST_F(FileDialogsTest, CancelFailureOrAMissingZenityGiveAnEmptyPath) {
  const std::string existing = (root / "Documents" / "a.txt").string();
  std::ofstream(existing) << "data";
  answer(existing + "\n");
  // A non-zero exit gives an empty path even though the answer names an existing file.
  for (int code : {1, 5, 255}) {
    SCOPED_TRACE(code);
    exitWith(code);
    EXPECT_EQ(platform::chooseImportFile(), "");
  }
  exitWith(0);
  setenv("PATH", (root / "Documents").c_str(), 1);  // no zenity there
  EXPECT_EQ(platform::chooseImportFile(), "");
  EXPECT_EQ(platform::chooseRecordingFile((root / "Documents").string()), "");
}

// Opening needs an existing file that is not a folder. Saving needs an absolute path whose folder
// exists and which is not itself a folder. The two length rows make paths of 255 and 256
// characters in total.
TEST_F(FileDialogsTest, OpenNeedsAnExistingFileSaveOnlyAnExistingFolder) {
  const std::string docs = (root / "Documents").string();
  std::ofstream(docs + "/present.txt") << "x";
  struct Case {
    const char* name;
    bool save;
    std::string path;
    bool accepted;
  };
  const Case cases[] {
      {"open an existing file", false, docs + "/present.txt", true},
      {"open a missing file", false, docs + "/absent.txt", false},
      {"open a folder", false, docs, false},
      {"save over an existing file", true, docs + "/present.txt", true},
      {"save a new file", true, docs + "/absent.txt", true},
      {"save into a missing folder", true, docs + "/nowhere/absent.txt", false},
      {"save as a folder", true, docs, false},
      {"relative path", true, "absent.txt", false},
      {"empty", true, "", false},
      {"255 characters", true, docs + "/" + std::string(254 - docs.size(), 'n'), true},
      {"256 characters", true, docs + "/" + std::string(255 - docs.size(), 'n'), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::FileDialogRequest request;
    request.save = c.save;
    EXPECT_EQ(platform::acceptableChoice(request, c.path), c.accepted);
    // The answer is the same path, so the chooser's result must equal that path exactly when
    // acceptableChoice accepts it.
    answer(c.path + "\n");
    const std::string chosen =
        c.save ? platform::chooseSaveFile(docs, "x.txt", "txt", "t", "d") : platform::chooseImportFile();
    EXPECT_EQ(chosen, c.accepted ? c.path : "");
  }
}

TEST_F(FileDialogsTest, TextsReachZenityAsTheyStandWithoutAShell) {
  const fs::path marker = root / "marker";
  // Quotes, a semicolon and $(...) would each make a shell run touch.
  const std::string title = "Save \"it\"; touch " + marker.string() + " $(touch " + marker.string() + ")";
  exitWith(1);
  platform::chooseSaveFile((root / "Documents").string(), "a b.txt", "txt", title, "Text | odd");
  const std::vector<std::string> arguments = passedArguments();
  ASSERT_GE(arguments.size(), 4u);
  // Index 3 follows --file-selection, --save and --confirm-overwrite. Identical text and no marker
  // file show that the title arrived as one argument.
  EXPECT_EQ(arguments[3], "--title=" + title);
  EXPECT_FALSE(fs::exists(marker));
}

}  // namespace
