// The lesson screens driven through their handlers and draw routines (in a GLUT window under Xvfb):
// the note selection screen's hand-over and page, the exercise screen skeleton, and the lesson
// overview, information and sample screens.

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

#include "frame/globals.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "lessons/exercise_screen.h"
#include "lessons/lesson_info_screen.h"
#include "lessons/lesson_overview_screen.h"
#include "lessons/lesson_sample_screen.h"
#include "lessons/lesson_settings.h"
#include "lessons/note_selection_screen.h"
#include "music/tune_engine_state.h"
#include "option_globals_keeper.h"
#include "pitch/recording_buffer.h"
#include "support/fatal_stop_catcher.h"
#include "support/gl_test_window.h"
#include "support/screen_pointer.h"
#include "support/toolkit_state.h"

namespace {

// Fixture for screens that need a window: it skips without a display, starts each test from a
// reset toolkit and keeps the option globals for the test's length, since the set-ups below write
// them (lesson 3's PitchSensitivity of 70, for one).
class LessonScreenTest : public testing::Test {
 protected:
  static std::string mediaFolder() { return std::string(ZELVARO_BUILD_DIR) + "/media/data/"; }

  // ShowOptionScreens at 0 lets a lesson leave the note selection page on its first frame; with 1
  // it stays on the page, as the option-screens test shows. EarlyWake starts false so only the
  // test that wants it sets it.
  void SetUp() override {
    if (!openTestWindow()) GTEST_SKIP() << "no display";
    resetToolkitState();
    CurrentUserId = 0;  // no user: the store changes nothing
    ShowOptionScreens = 0;
    EarlyWake = false;
  }
  // Leaves no lesson selected for the next test, whichever lesson this one ended on.
  void TearDown() override { SelectedLesson = 0; }
  OptionGlobalsKeeper options_;

  // Press, frame, release, frame at one point: the press arms a widget and the release acts on it,
  // so both frames are needed before the result shows; y is given from the bottom and glutY turns
  // it into the window's top-down value.
  static void click(void (*mouse)(int, int, int, int), void (*frame)(), int x, int y) {
    mouse(0, 0, x, glutY(y));
    frame();
    mouse(0, 1, x, glutY(y));
    frame();
  }
};

// ---- Note selection ----

TEST_F(LessonScreenTest, TheVeskonTestPassesThroughOneSilentFrame) {
  SelectedLesson = 3;
  setUpNoteSelectionScreen();
  EXPECT_EQ(AssistanceVoice, 2);
  EXPECT_EQ(CountOffType, 0);
  EXPECT_EQ(PitchSensitivity, 70);
  EXPECT_EQ(BeatClicks, 0);
  EXPECT_EQ(PlayAccompaniment, 0);
  CurrentScreen = ScreenNoteSelection;
  // A frame counter of 99 and an early wake show that the passage to the Veskon test restarts the
  // one and clears the other.
  FrameCounter = 99;
  EarlyWake = true;
  drawNoteSelectionScreen();
  EXPECT_EQ(CurrentScreen, ScreenVeskonTest);
  EXPECT_EQ(FrameCounter, 0) << "the frame grid restarts";
  EXPECT_EQ(FocusedWidget, nullptr);
  EXPECT_FALSE(NoteSelectionGoButton.Focus);
  EXPECT_TRUE(AlertLine1.empty() && ToolTipLine.empty() && PromptLine.empty());
  EXPECT_FALSE(EarlyWake);
  EXPECT_EQ(NoteSelectionPhase, 0);
}

// Lesson 4 goes to the dummy lesson; lessons 1 and 0 reach the draw routine's stop 7752.
TEST_F(LessonScreenTest, EachLessonLeavesForItsScreenOrStops) {
  const struct {
    int32_t lesson;
    int32_t screen;  // 0: stop 7752
  } cases[] = {{4, ScreenDummyLesson}, {1, 0}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lesson);
    // Set-up runs with lesson 3 in place of 1 or 0, and the case's lesson is put back afterwards,
    // so that only the draw routine meets it.
    SelectedLesson = c.lesson >= 1 ? c.lesson : 3;
    setUpNoteSelectionScreen();
    SelectedLesson = c.lesson;
    CurrentScreen = ScreenNoteSelection;
    if (c.screen == 0) {
      EXPECT_FATAL_STOP(drawNoteSelectionScreen(), 7752);
    } else {
      drawNoteSelectionScreen();
      EXPECT_EQ(CurrentScreen, c.screen);
    }
  }
  // Lesson 7 is refused by the set-up itself, with its own stop number.
  SelectedLesson = 7;
  EXPECT_FATAL_STOP(setUpNoteSelectionScreen(), 7751);
}

TEST_F(LessonScreenTest, ThePageOfLessonTwoStaysUntilGo) {
  SelectedLesson = 2;
  setUpNoteSelectionScreen();
  CurrentScreen = ScreenNoteSelection;
  drawNoteSelectionScreen();
  EXPECT_EQ(NoteSelectionPhase, 1);
  EXPECT_TRUE(NoteSelectionGoButton.Focus);
  // Each frame on the page moves the animation tick on by one.
  const int32_t tick = NoteSelectionAnimationTick;
  drawNoteSelectionScreen();
  EXPECT_EQ(NoteSelectionAnimationTick, tick + 1);
  EXPECT_EQ(CurrentScreen, ScreenNoteSelection);
  handleNoteSelectionKey('q', 0, 0);
  EXPECT_EQ(AlertLine1, "Click \"Go\" or hit <Return>");
  EXPECT_EQ(AlertLine3, "or \"Quit\" to return");
  handleNoteSelectionKey(13, 0, 0);  // dismisses the Alert and the focus
  // The first Return only dismissed the Alert and the focus, so this one finds no focus and asks
  // for "Go".
  handleNoteSelectionKey(13, 0, 0);
  EXPECT_EQ(AlertLine1, "Click \"Go\"");
  // Escape dismisses that Alert; Return on the focused Go button leaves on the next frame, back to
  // the lesson choice with no lesson selected.
  handleNoteSelectionKey(27, 0, 0);
  setFocus(&NoteSelectionGoButton);
  handleNoteSelectionKey(13, 0, 0);
  drawNoteSelectionScreen();
  EXPECT_EQ(CurrentScreen, ScreenLessonChoice);
  EXPECT_EQ(SelectedLesson, 0);
  EXPECT_EQ(NoteSelectionPhase, 0);
}

TEST_F(LessonScreenTest, TheOptionScreensFlagKeepsTheTestOnThePage) {
  ShowOptionScreens = 1;
  SelectedLesson = 3;
  setUpNoteSelectionScreen();
  CurrentScreen = ScreenNoteSelection;
  drawNoteSelectionScreen();
  EXPECT_EQ(CurrentScreen, ScreenNoteSelection);
  EXPECT_EQ(NoteSelectionPhase, 1);
  // With the option screens on, even lesson 3 waits on the page, and its Overview button returns
  // to the lesson choice.
  click(handleNoteSelectionMouse, drawNoteSelectionScreen, 790, 125);  // Overview
  EXPECT_EQ(CurrentScreen, ScreenLessonChoice);
  EXPECT_EQ(SelectedLesson, 0);
}

TEST_F(LessonScreenTest, NoteTogglesShowTheirNotesAndTakeNoClick) {
  SelectedLesson = 2;
  setUpNoteSelectionScreen();
  CurrentScreen = ScreenNoteSelection;
  drawNoteSelectionScreen();
  // Toggles 1 to 49 stand for notes two above their index (1 is note 3, C2); 50 and 52 map back to
  // lower notes, 15 and 39.
  const struct {
    int32_t k;
    int32_t note;
    const char* click;
  } cases[] = {
      {1, 3, "Click to include/exclude the note C2"},    {13, 15, "Click to include/exclude the note C3"},
      {48, 50, "Click to include/exclude the note B5"},  {49, 51, "Click to include/exclude the note C6"},
      {50, 15, "CClick to include/exclude the note C3"}, {52, 39, "Click to include/exclude the note C5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.k);
    EXPECT_EQ(noteOfToggle(c.k), c.note);
    const Widget& toggle = NoteToggles[static_cast<size_t>(c.k)];
    const int x = (toggle.Left + toggle.Right) / 2;
    const int y = (toggle.Bottom + toggle.Top) / 2;
    handleNoteSelectionPassiveMotion(x, glutY(y));
    EXPECT_EQ(ToolTipLine, c.click);
    EXPECT_EQ(toggle.State, WidgetHovered);
    handleNoteSelectionMotion(x, glutY(y));
    // Pressing swaps the tooltip's "Click to" for "Release Button to": c.click + 34 skips "Click
    // to include/exclude the note " to leave the note name, and toggle 50's name is given
    // outright.
    EXPECT_EQ(ToolTipLine,
              std::string("Release Button to include/exclude the note ") + (c.k == 50 ? "C3" : c.click + 34));
    // A full click on a toggle leaves no pending action and stays on the screen.
    click(handleNoteSelectionMouse, drawNoteSelectionScreen, x, y);
    EXPECT_EQ(NoteSelectionPendingAction, 0);
    EXPECT_EQ(CurrentScreen, ScreenNoteSelection);
  }
}

TEST(NoteSelectionFields, NumberFieldsTakeTheirRangeOrTheirDefault) {
  // Field 1 takes 30 to 200 and falls back to 72; field 2 takes 1 to 200 and falls back to 10. A
  // leading plus and leading zeros are read, an empty text, a lone sign, trailing characters and a
  // number too long for the range are not.
  const struct {
    int32_t field;
    const char* text;
    bool taken;
    int32_t value;
  } cases[] = {
      {1, "29", false, 72},  {1, "201", false, 72}, {1, "30", true, 30}, {1, "200", true, 200},
      {1, "+45", true, 45},  {1, "", false, 72},    {1, "+", false, 72}, {1, "99999999999", false, 72},
      {1, "0072", true, 72}, {2, "0", false, 10},   {2, "1", true, 1},   {2, "200", true, 200},
      {2, "201", false, 10}, {2, "4+", false, 10},
  };
  for (const auto& c : cases) {
    // Starts at -1 so that a rejected text is seen to write the default.
    int32_t value = -1;
    EXPECT_EQ(readNumberField(c.field, c.text, value), c.taken) << c.field << " '" << c.text << "'";
    EXPECT_EQ(value, c.value) << c.field << " '" << c.text << "'";
  }
}

// ---- Exercise screen ----

TEST_F(LessonScreenTest, TheExerciseScreenLoadsTheNotePicturesOnce) {
  if (!std::filesystem::exists(mediaFolder() + "images.prod/Images36")) GTEST_SKIP() << "pictures not generated";
  PictureDataFolder = mediaFolder();
  NotePicturesLoaded = false;
  // Cleared first so that every slot the set-up fills shows: slot 0 stays empty, slots 1 to 109
  // get a texture.
  NotePictures.fill(0);
  setUpExerciseScreen();
  EXPECT_TRUE(NotePicturesLoaded);
  EXPECT_EQ(NotePictures[0], 0u);
  for (size_t i = 1; i <= 109; ++i) EXPECT_NE(NotePictures[i], 0u) << i;
  const GLuint first = NotePictures[1];
  // With the pictures marked loaded, a second set-up reads nothing, so even a folder that does not
  // exist leaves the first textures in place.
  PictureDataFolder = "/nonexistent/";  // a second set-up reads nothing
  setUpExerciseScreen();
  EXPECT_EQ(NotePictures[1], first);
  EXPECT_EQ(ExercisePauseButton.Next, &ExerciseStopButton);
  EXPECT_EQ(LessonScreenFont, 2);
}

TEST_F(LessonScreenTest, TheExerciseScreenGivesToolTipsAndKeepsItsActionsPending) {
  // Marked loaded so the set-up needs no pictures on disk.
  NotePicturesLoaded = true;
  setUpExerciseScreen();
  CurrentScreen = ScreenExercise;
  tablePassiveMotion<ScreenExercise>(740, glutY(50));
  EXPECT_EQ(ToolTipLine, "Click to continue exercise");
  // The button at x 660 leaves action 14 pending, and the next frame does not carry it out.
  click(tableMouse<ScreenExercise>, drawExerciseScreen, 660, 50);
  EXPECT_EQ(ExercisePendingAction, 14);
  drawExerciseScreen();
  EXPECT_EQ(ExercisePendingAction, 14) << "nothing executes Stop";
  EXPECT_EQ(CurrentScreen, ScreenExercise);
}

TEST_F(LessonScreenTest, TheResetPhaseClearsThePlaybackAndUnknownPhasesStop) {
  // Phase 1 is the reset: every playback value below is set off its rest value to see it cleared.
  ExercisePhase = 1;
  NextMelodyNote = 5;
  TuneTimeOrigin = 1234;
  Scrolling = true;
  ReplaySync = true;
  RecordedFrames = 40;
  RecordingBuffer[100] = 77;
  RecordingBuffer[5000] = 66;
  drawExerciseScreen();
  EXPECT_EQ(NextMelodyNote, 0);
  EXPECT_EQ(TuneTimeOrigin, 0);
  EXPECT_FALSE(Scrolling);
  EXPECT_FALSE(ReplaySync);
  EXPECT_EQ(RecordedFrames, -1);
  EXPECT_EQ(RecordingBuffer[100], 0);
  // Only the first 4096 recording samples are cleared, so index 5000 keeps its value.
  EXPECT_EQ(RecordingBuffer[5000], 66) << "only the first 4096 samples";
  // Phases past those the routine knows, and negative ones, end in stop 8015.
  for (int32_t phase : {7, 8, 10, -1}) {
    ExercisePhase = phase;
    EXPECT_FATAL_STOP(drawExerciseScreen(), 8015) << phase;
  }
  ExercisePhase = 0;
}

// ---- Overview, information, sample ----

TEST_F(LessonScreenTest, TheOverviewIntroducesTheLessonAndLeads) {
  // Line counts of each lesson's overview text; lesson 0 has none.
  EXPECT_EQ(lessonOverviewText(1).size(), 14u);
  EXPECT_EQ(lessonOverviewText(2).size(), 8u);
  ASSERT_EQ(lessonOverviewText(3).size(), 1u);
  EXPECT_EQ(lessonOverviewText(3)[0], "Pitch challenge: Perfect Fifth. Timing challenge: 1.5 seconds");
  EXPECT_TRUE(lessonOverviewText(0).empty());

  setUpLessonOverviewScreen();
  SelectedLesson = 3;
  CurrentScreen = ScreenLessonOverview;
  drawLessonOverviewScreen();
  drawLessonOverviewScreen();
  handleLessonOverviewKey('k', 0, 0);
  EXPECT_EQ(AlertLine1, "Click \"Quit\" or hit <Return>");
  EXPECT_EQ(AlertLine2, "to return");
  // Return with no focus here only dismisses the Alert; the Start button then has to be focused
  // before Return leaves for the note selection.
  handleLessonOverviewKey(13, 0, 0);  // dismissed
  setFocus(&LessonOverviewStartButton);
  handleLessonOverviewKey(13, 0, 0);
  drawLessonOverviewScreen();
  EXPECT_EQ(CurrentScreen, ScreenNoteSelection);
  EXPECT_EQ(PitchSensitivity, 70) << "the note selection screen was set up for the lesson";

  SelectedLesson = 1;
  CurrentScreen = ScreenLessonOverview;
  // A phase of 5 marks the note selection: left at 5, it proves that choosing the introduction
  // sets nothing up there.
  NoteSelectionPhase = 5;
  drawLessonOverviewScreen();
  click(tableMouse<ScreenLessonOverview>, drawLessonOverviewScreen, 720, 147);  // ChangeLesson
  EXPECT_EQ(CurrentScreen, ScreenLessonChoice);
  EXPECT_EQ(NoteSelectionPhase, 5) << "no note selection set-up for the introduction";
}

TEST_F(LessonScreenTest, InformationCloseGoesStraightToTheLessonsScreen) {
  const struct {
    int32_t lesson;
    int32_t screen;
  } cases[] = {{1, ScreenIntroduction},
               {2, ScreenExercise},
               {3, ScreenVeskonTest},
               {4, ScreenDummyLesson},
               {0, ScreenLessonChoice}};
  setUpLessonInfoScreen();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lesson);
    SelectedLesson = c.lesson;
    CurrentScreen = ScreenLessonInfo;
    drawLessonInfoScreen();
    click(tableMouse<ScreenLessonInfo>, drawLessonInfoScreen, 160, 279);
    EXPECT_EQ(CurrentScreen, c.screen);
    EXPECT_EQ(LessonInfoPhase, 0);
  }
  // One frame past a tick of 111 brings it back to 0.
  LessonInfoAnimationTick = 111;
  LessonInfoPhase = 1;
  drawLessonInfoScreen();
  EXPECT_EQ(LessonInfoAnimationTick, 0) << "the tick wraps after 111";
}

TEST(LessonSample, RepeatTimesAndFiles) {
  // Lessons 2 and 4 share one repeat length; lessons 1 and 0 have their own.
  EXPECT_EQ(lessonSampleRepeatFrames(2), 2584);
  EXPECT_EQ(lessonSampleRepeatFrames(4), 2584);
  EXPECT_EQ(lessonSampleRepeatFrames(1), 434);
  EXPECT_EQ(lessonSampleRepeatFrames(0), 496);
  const std::string saved = LessonDataFolder;
  LessonDataFolder = "/data/";
  // Lesson 2's sample lives in the "Lesson1" folder; lessons 0 and 9 fall back to the folder for
  // no lesson.
  EXPECT_EQ(lessonSamplePath(2), "/data/Lesson1/SampleSound.ogg");
  EXPECT_EQ(lessonSamplePath(0), "/data/NoLessonSelected/SampleSound.ogg");
  EXPECT_EQ(lessonSamplePath(9), "/data/NoLessonSelected/SampleSound.ogg");
  LessonDataFolder = saved;
}

}  // namespace
