// The lesson choice screen driven through its handlers and draw routine (in a GLUT window under
// Xvfb) for a user of a private data folder, with the generated pictures of the build: the
// options and their boxes, the popup lists, Start Test with its hand-over and saved settings, the
// keyboard lesson list, and the octave picture's shading read back.

#include "lessons/lesson_choice_screen.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "lessons/exercise_screen.h"
#include "lessons/lesson_settings.h"
#include "lessons/note_selection_screen.h"
#include "option_globals_keeper.h"
#include "support/fatal_stop_catcher.h"
#include "support/gl_test_window.h"
#include "support/intro_recording_effects.h"
#include "support/screen_pointer.h"
#include "support/toolkit_state.h"
#include "users/data_file_journal.h"
#include "users/user_records.h"
#include "users/user_store.h"

namespace {

constexpr int SpecialUp = 101;
constexpr int SpecialDown = 103;

class LessonChoiceTest : public testing::Test {
 protected:
  static std::string mediaFolder() { return std::string(ZELVARO_BUILD_DIR) + "/media/data/"; }

  void SetUp() override {
    if (!openTestWindow()) GTEST_SKIP() << "no display";
    if (!std::filesystem::exists(mediaFolder() + "images.prod/Images53")) GTEST_SKIP() << "pictures not generated";
    resetToolkitState();
    PictureDataFolder = mediaFolder();
    LessonDataFolder = mediaFolder();
    static DiskRoutines routines = realDiskRoutines();
    routines.syncFile = [](int) { return 0; };
    routines.syncFolder = [](int) { return 0; };
    useDiskRoutines(routines);
    char pattern[] = "/tmp/zelvaro-lesson-choice-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    std::filesystem::create_directory(folder_ + "/ResourceFiles");
    DataFolder = folder_ + "/";
    std::memset(static_cast<void*>(UsersTable.data()), 0, sizeof UsersTable);
    UsedUserIds = 0;
    createUsersFile("Ann", "secret1");
    CurrentUserId = 1;
    CurrentUserName = "Ann";
    CurrentTessitura = 2;
    CurrentScreen = ScreenLessonChoice;
  }

  void TearDown() override {
    useDiskRoutines(realDiskRoutines());
    if (!folder_.empty()) std::filesystem::remove_all(folder_);
  }

  // The user's saved settings, then the entry as from the user selection screen and its first
  // (entering) frame.
  void enter(int32_t mask, int32_t sensitivity, uint8_t distanceTest) {
    setUserTestSettings(1, mask, sensitivity, distanceTest);
    enterLessonChoice();
    frame();
  }

  static void frame() { drawLessonChoiceScreen(); }
  static void click(int x, int y) {
    tableMouse<ScreenLessonChoice>(0, 0, x, glutY(y));
    frame();
    tableMouse<ScreenLessonChoice>(0, 1, x, glutY(y));
    frame();
  }
  static void hover(int x, int y) { tablePassiveMotion<ScreenLessonChoice>(x, glutY(y)); }
  static void key(unsigned char k) {
    handleLessonChoiceKey(k, 0, 0);
    frame();
  }
  static void special(int k) {
    handleLessonChoiceSpecialKey(k, 0, 0);
    frame();
  }
  static bool ticked(const Widget& box) { return box.Flag == 0; }

  // The saved settings as the users file holds them: the first slot's octave mask, starting
  // level and distance flag at their offsets in the record.
  std::vector<int32_t> savedInFile() const {
    std::ifstream file(folder_ + "/ResourceFiles/UsersFile", std::ios::binary);
    std::vector<char> record(sizeof(UserRecord));
    file.read(record.data(), static_cast<std::streamsize>(record.size()));
    int32_t mask = 0, level = 0;
    std::memcpy(&mask, record.data() + 116, 4);
    std::memcpy(&level, record.data() + 120, 4);
    return {mask, level, record[124]};
  }

  std::string folder_;
  // Leaving for the exercise options copies the lesson's values into the option globals.
  OptionGlobalsKeeper optionGlobals_;
};

TEST_F(LessonChoiceTest, EnteringShowsTheSavedOctavesAndShadesTheOthersInThePicture) {
  enter(5, 6, 1);
  EXPECT_EQ(LessonChoicePhase, 2);
  EXPECT_FALSE(ticked(Octave2Box));
  EXPECT_TRUE(ticked(Octave3Box));
  EXPECT_FALSE(ticked(Octave4Box));
  EXPECT_TRUE(ticked(Octave5Box));
  EXPECT_EQ(StartingSensitivityList.Caption, "Grid50");
  EXPECT_TRUE(ticked(DistanceTestBox));
  EXPECT_TRUE(StartTestButton.Focus);
  EXPECT_EQ(FocusedWidget, &StartTestButton);
  EXPECT_EQ(shadedOctaveBands(), (std::array<bool, 4> {true, false, true, false}));

  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  drawLessonChoiceOctavePicture(110, 180);
  const Picture picture = readBackBuffer();
  // A point inside each band of the picture (origin 110, 180), away from the keys' lettering:
  // the shaded bands are darker than the others.
  auto brightness = [&](int32_t band) {
    const OctaveBand& b = OctaveBands[static_cast<size_t>(band)];
    const auto p = picture.at(110 + b.Left + 30, 180 + b.Bottom + 10);
    return p[0] + p[1] + p[2];
  };
  EXPECT_LT(brightness(0), brightness(1) * 3 / 4);
  EXPECT_LT(brightness(2), brightness(3) * 3 / 4);
  EXPECT_NEAR(brightness(1), brightness(3), 30);
}

TEST_F(LessonChoiceTest, StartTestSavesTheSettingsAndHandsTheOptionsOver) {
  enter(7, 1, 0);
  click(720, 144);  // octave 2 on
  click(780, 144);  // octave 4 off
  click(810, 144);  // octave 5 off: octaves 2 and 3
  click(780, 144);  // octave 4 on again: 2, 3, 4
  click(750, 144);  // octave 3 off: 2 and 4
  // Grid50 from the starting level list: the opener acts on the press, the entry on the release.
  click(980, 480);
  ASSERT_TRUE(PopupOpen);
  EXPECT_EQ(PromptLine, "Choose your Starting Grid Sensitivity from the menu");
  click(980, 480 - 22 * 6);
  EXPECT_FALSE(PopupOpen);
  EXPECT_EQ(StartingSensitivity, 6);
  EXPECT_EQ(StartingSensitivityList.Caption, "Grid50");
  // Equal-tempered reference with the fixed note C4.
  click(780, 121);
  ASSERT_TRUE(EqualTemperedCenter);
  click(930, 121);
  ASSERT_TRUE(PopupOpen);
  click(930, 121 - 22 * 4);
  EXPECT_EQ(FixedNote, 27);
  EXPECT_EQ(FixedNoteList.Caption, "C4");

  NotePicturesLoaded = false;
  click(900, 144);  // Start Test
  EXPECT_EQ(CurrentScreen, ScreenLessonLoading);
  EXPECT_EQ(SelectedLesson, 3);
  EXPECT_EQ(LessonChoicePhase, 0);
  EXPECT_EQ(OctaveMask, 10);
  EXPECT_EQ(TestStartingSensitivity, 6);
  EXPECT_EQ(TestEqualTempered, 1);
  EXPECT_EQ(TestFixedNote, 27);
  EXPECT_EQ(TestDistanceTest, 0);
  EXPECT_EQ(TestIdentifyDistance, 0);
  EXPECT_EQ(TestShowGridPosition, 0);
  EXPECT_EQ(savedInFile(), (std::vector<int32_t> {10, 6, 0}));
  EXPECT_EQ(FocusedWidget, nullptr);
  // The lesson was started: the note pictures are there and the exercise options hold lesson 3's.
  EXPECT_TRUE(NotePicturesLoaded);
  EXPECT_EQ(PitchSensitivity, 70);
  EXPECT_EQ(NoteSelectionPhase, 0);
}

TEST_F(LessonChoiceTest, ReturnAfterEnteringStartsTheTestWithTheSavedOptions) {
  enter(3, 4, 1);
  key(13);
  EXPECT_EQ(CurrentScreen, ScreenLessonLoading);
  EXPECT_EQ(SelectedLesson, 3);
  EXPECT_EQ(OctaveMask, 3);
  EXPECT_EQ(TestStartingSensitivity, 4);
  EXPECT_EQ(TestDistanceTest, 1);
  EXPECT_EQ(savedInFile(), (std::vector<int32_t> {3, 4, 1}));
}

TEST_F(LessonChoiceTest, WithoutAnOctaveStartTestOnlyShowsTheAlertOnce) {
  OctaveMask = 7;
  enter(4, 2, 0);
  click(750, 144);  // the only octave off
  EXPECT_EQ(shadedOctaveBands(), (std::array<bool, 4> {true, true, true, true}));
  click(900, 144);
  EXPECT_EQ(AlertLine1, "At least one octave must be selected");
  EXPECT_EQ(LessonChoicePendingAction, 0) << "the action is not left pending";
  EXPECT_EQ(CurrentScreen, ScreenLessonChoice);
  EXPECT_EQ(OctaveMask, 7) << "no test started: the mask keeps its last value";
  EXPECT_EQ(savedInFile(), (std::vector<int32_t> {4, 2, 0})) << "nothing saved";
  // Dismissed, the Alert does not come back on the next frames.
  tableMouse<ScreenLessonChoice>(0, 1, 500, glutY(400));
  frame();
  frame();
  EXPECT_TRUE(AlertLine1.empty());
  EXPECT_EQ(CurrentScreen, ScreenLessonChoice);
}

TEST_F(LessonChoiceTest, IdentifyDistanceMakesTheDistanceBoxTheAddTest) {
  enter(7, 1, 1);
  EXPECT_TRUE(ticked(DistanceTestBox)) << "the distance test";
  click(320, 144);  // Identify Dist. on
  EXPECT_EQ(IdentifyDistance, 1);
  EXPECT_FALSE(ticked(DistanceTestBox)) << "now the add test, off after entering";
  click(530, 144);
  EXPECT_EQ(AddTest, 1);
  EXPECT_EQ(DistanceTest, 1) << "the distance test keeps its value";
  click(320, 144);  // Identify Dist. off
  EXPECT_EQ(IdentifyDistance, 0);
  EXPECT_EQ(AddTest, 0);
  EXPECT_TRUE(ticked(DistanceTestBox)) << "the distance test again";
}

TEST_F(LessonChoiceTest, HiddenOptionsCannotBeClickedOrHovered) {
  enter(7, 1, 0);
  hover(530, 121);
  EXPECT_TRUE(ToolTipLine.empty()) << "Show Grid Position is hidden without the distance test";
  click(530, 121);
  EXPECT_EQ(ShowGridPosition, 0);
  click(530, 144);  // distance test on
  hover(530, 121);
  EXPECT_EQ(ToolTipLine, "Click Button to highlight corresponding grid position");
  click(530, 121);
  EXPECT_EQ(ShowGridPosition, 1);

  click(930, 121);
  EXPECT_FALSE(PopupOpen) << "the fixed-note list is hidden without equal-tempered tones";
  hover(900, 144);
  EXPECT_EQ(ToolTipLine, "Click to start the Exercise");
  hover(890, 57);
  EXPECT_EQ(ToolTipLine, "Click to ext program");
}

TEST_F(LessonChoiceTest, TheKeyboardListStartsOnlyTheIntroduction) {
  enter(7, 1, 0);
  UserCurrentLesson = 3;
  // Rows 1..7 (lessons 2..8) do nothing: no lesson starts, nothing is saved, nothing stops.
  for (int32_t row = 1; row < 8; ++row) {
    SCOPED_TRACE(row);
    setFocus(&LessonRowButtons[static_cast<size_t>(row)]);
    key(13);
    EXPECT_EQ(CurrentScreen, ScreenLessonChoice);
    EXPECT_EQ(LessonChoicePendingAction, 0);
    EXPECT_TRUE(AlertLine1.empty());
  }
  EXPECT_EQ(savedInFile(), (std::vector<int32_t> {7, 1, 0}));
  // Down from Start Test reaches row 0, the introduction: started without changing the user's lesson.
  setFocus(&StartTestButton);
  special(SpecialDown);
  EXPECT_TRUE(LessonRowButtons[0].Focus);
  EXPECT_FALSE(StartTestButton.Focus);
  NotePicturesLoaded = false;
  key(13);
  EXPECT_EQ(CurrentScreen, ScreenLessonLoading);
  EXPECT_EQ(SelectedLesson, 1);
  EXPECT_EQ(UserCurrentLesson, 3);
}

// The introduction writes the shared octave mask for its demonstration; the test that starts
// after it takes the user's octaves all the same.
TEST_F(LessonChoiceTest, AnIntroductionBeforeStartTestLeavesTheTestTheUsersOctaves) {
  enter(6, 3, 0);
  click(90, 144);  // Introduction
  ASSERT_EQ(SelectedLesson, 1);
  {
    introharness::IntroHarness introduction;
    introduction.enter();
    introduction.prepare();
    ASSERT_TRUE(introduction.runUntil([] { return CurrentScreen != ScreenIntroduction; }, 40000));
  }
  ASSERT_EQ(CurrentScreen, ScreenLessonChoice);
  EXPECT_NE(OctaveMask, 6) << "the introduction's last write stands until Start Test";
  frame();
  EXPECT_EQ(shadedOctaveBands(), (std::array<bool, 4> {true, false, false, true}));
  NotePicturesLoaded = false;
  click(900, 144);  // Start Test
  EXPECT_EQ(CurrentScreen, ScreenLessonLoading);
  EXPECT_EQ(SelectedLesson, 3);
  EXPECT_EQ(OctaveMask, 6);
  EXPECT_EQ(savedInFile(), (std::vector<int32_t> {6, 3, 0}));
}

TEST_F(LessonChoiceTest, TheIntroductionButtonMakesItTheUsersLesson) {
  enter(7, 1, 0);
  UserCurrentLesson = 3;
  click(90, 144);
  EXPECT_EQ(CurrentScreen, ScreenLessonLoading);
  EXPECT_EQ(SelectedLesson, 1);
  EXPECT_EQ(UserCurrentLesson, 1);
}

TEST_F(LessonChoiceTest, TheOtherButtonsLeaveForTheirScreens) {
  const struct {
    int x, y;
    int32_t screen;
  } cases[] = {{100, 119, ScreenTimeLineStatistics}, {890, 57, ScreenExitProgram}, {920, 35, ScreenUserSelection}};
  for (const auto& c : cases) {
    CurrentScreen = ScreenLessonChoice;
    enter(7, 1, 0);
    click(c.x, c.y);
    EXPECT_EQ(CurrentScreen, c.screen);
    EXPECT_EQ(LessonChoicePhase, 0) << "entered afresh next time";
  }
}

TEST_F(LessonChoiceTest, KeysOtherThanReturnAndReturnWithoutFocusExplainThemselves) {
  enter(7, 1, 0);
  key('x');
  EXPECT_EQ(AlertLine1, "Click a lesson or hit <Return>");
  EXPECT_EQ(AlertLine2, "to start the lesson");
  key(27);  // dismisses it, and the focus with it
  EXPECT_TRUE(AlertLine1.empty());
  key(13);
  EXPECT_EQ(AlertLine1, "Click a leeson");
  EXPECT_EQ(CurrentScreen, ScreenLessonChoice);
}

TEST_F(LessonChoiceTest, ADamagedStartingLevelStartsAtTheFirstLevel) {
  for (int32_t level : {0, 13, -5, 1000}) {
    enter(7, level, 0);
    EXPECT_EQ(StartingSensitivity, 1) << level;
    EXPECT_EQ(StartingSensitivityList.Caption, "Grid1200") << level;
  }
}

TEST(LessonChoiceList, UpAndDownCycleThroughTheKeyboardList) {
  LessonListPage = 1;
  auto row = [](int32_t r) { return &LessonRowButtons[static_cast<size_t>(r)]; };
  const struct {
    const Widget* from;
    int key;
    const Widget* to;
  } cases[] = {
      {row(0), SpecialDown, row(1)},
      {row(6), SpecialDown, row(7)},
      {row(7), SpecialDown, &PreviousPageButton},
      {row(7), SpecialUp, row(6)},
      {row(1), SpecialUp, row(0)},
      {row(0), SpecialUp, &NextPageButton},
      {&PreviousPageButton, SpecialDown, row(0)},
      {&NextPageButton, SpecialUp, row(7)},
      {&StartTestButton, SpecialDown, row(0)},
      {&StartTestButton, SpecialUp, row(0)},
      {nullptr, SpecialUp, row(0)},
  };
  for (const auto& c : cases) EXPECT_EQ(nextLessonListFocus(c.from, c.key), c.to);
  LessonListPage = 2;
  EXPECT_EQ(nextLessonListFocus(row(0), SpecialUp), &PreviousPageButton);
  LessonListPage = 1;
}

TEST(LessonChoiceList, OctaveMasks) {
  EXPECT_EQ(octaveMaskOf(1, 0, 1, 0), 10);
  EXPECT_EQ(octaveMaskOf(0, 1, 0, 1), 5);
  EXPECT_EQ(octaveMaskOf(1, 1, 1, 1), 15);
  EXPECT_EQ(octaveMaskOf(0, 0, 0, 0), 0);
  EXPECT_EQ(octaveMaskOf(2, 0, 0, 0), 8) << "any set flag counts one";
}

TEST_F(LessonChoiceTest, APageOutsideTheListIsAStop) {
  LessonListPage = 17;
  LessonChoicePhase = 0;
  EXPECT_FATAL_STOP(drawLessonChoiceScreen(), 6517);
  LessonListPage = 1;
}

}  // namespace
