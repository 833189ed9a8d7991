// The replay options screen driven through its set-up, its first frame, its handlers and its
// action routine: the options a lesson gives it, the fields with their defaults and messages, the
// Tab ring through the hidden fields, the choice lists and boxes, the ways out of the screen, and
// the WAV export through the save dialog.

#include "tunes/replay_options_screen.h"

#include <GL/freeglut.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <set>
#include <stdlib.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "engine_test_support.h"
#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/toolkit/popup_list.h"
#include "frame/toolkit/screen_pattern.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "lessons/lesson_settings.h"
#include "lessons/note_conversion.h"
#include "lessons/note_selection_screen.h"
#include "music/pitch_bands.h"
#include "support/fatal_stop_catcher.h"
#include "support/screen_pointer.h"
#include "support/toolkit_state.h"
#include "tune_fixture.h"
#include "tunes/frame_scoring.h"
#include "tunes/recording_file.h"
#include "tunes/transposition.h"

namespace {

using replayoptions::AccompanimentBox;
using replayoptions::AssistanceVoiceList;
using replayoptions::BeatAccuracyField;
using replayoptions::BeatClicksList;
using replayoptions::BlindExerciseBox;
using replayoptions::ChangeLessonButton;
using replayoptions::CountOffList;
using replayoptions::ExportButton;
using replayoptions::PitchSensitivityField;
using replayoptions::ReferenceNoteList;
using replayoptions::RepeatLessonButton;
using replayoptions::ReplayInfoButton;
using replayoptions::ReplayListenButton;
using replayoptions::ReplayStartButton;
using replayoptions::RestartFailedPartBox;
using replayoptions::RhythmKickBox;
using replayoptions::ScopeBox;
using replayoptions::SongPartVoiceList;
using replayoptions::TempoField;
using replayoptions::TextDisplayList;
using replayoptions::TranspositionField;
using replayoptions::WaitTillHitBox;

// Counts the calls made through ScreenFrameDrawn. SetUp zeroes it and installs countFrame, so a
// test can tell whether drawReplayOptionsScreen went as far as showing a frame; the direct-replay
// case expects 0.
int FramesShown = 0;
void countFrame() { ++FramesShown; }

// Reads the whole file as raw bytes. A file that cannot be opened gives an empty vector, so the
// export test's size check fails instead of reading past an end.
std::vector<uint8_t> bytesOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Each test starts from lesson 3 with FourNotesTune, tempo 60, no transposition and WaitTillHit
// off. DocumentsFolder points at a fresh folder under folder_, and the screen is set up and
// current with no action pending.
class ReplayOptionsScreenTest : public tunestest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    resetToolkitState();
    prepareTune(FourNotesTune);
    Tempo = 60;
    Transposition = 0;
    WaitTillHit = 0;
    ShowOptionScreens = 0;
    SelectedLesson = 3;
    // PATH and DocumentsFolder are saved here because SetUp and standInDialog change them;
    // TearDown puts both back.
    savedPath_ = getenv("PATH");
    savedDocuments_ = DocumentsFolder;
    DocumentsFolder = folder_ + "/Documents";
    std::filesystem::create_directory(DocumentsFolder);
    // The set-up runs only after SelectedLesson is 3, since it copies that lesson's record into
    // the options. The pending and released actions are cleared after it, so each test starts with
    // none.
    setUpReplayOptionsScreen();
    ReplayOptionsPendingAction = 0;
    ReplayOptionsReleasedAction = 0;
    CurrentScreen = ScreenReplayOptions;
    FramesShown = 0;
    // Installed last, after the set-up, so that only frames drawn inside the test itself are
    // counted.
    ScreenFrameDrawn = countFrame;
  }

  void TearDown() override {
    // Cleared first, so nothing drawn during the tear-down reaches countFrame. stopFieldEditing
    // then ends any entry a test left open before the engine fixture tears down.
    ScreenFrameDrawn = nullptr;
    setenv("PATH", savedPath_.c_str(), 1);
    DocumentsFolder = savedDocuments_;
    WaitTillHit = 0;
    Transposition = 0;
    ShowOptionScreens = 0;
    DirectReplay = 0;
    stopFieldEditing();
    EngineTest::TearDown();
  }

  // The screen as the options show after a replay: phase 1 with the focus on ChangeLesson.
  static void enterOptions() {
    // With DirectReplay cleared, drawReplayOptionsScreen takes the path of a return from a replay.
    // The assert stops a test that never reached phase 1.
    DirectReplay = 0;
    drawReplayOptionsScreen();
    ASSERT_EQ(ReplayOptionsPhase, 1);
  }

  // Some actions leave another one pending, so up to six rounds are run while one remains. The
  // bound stops an action that keeps re-raising itself from hanging the test.
  static void act(int32_t action) {
    ReplayOptionsPendingAction = action;
    for (int32_t i = 0; i < 6 && ReplayOptionsPendingAction != 0; ++i) getReplayOptionsButtonAction();
  }

  // Each key goes to handleReplayOptionsKey with the pointer at 0,0. Any action the key raises
  // (Return on a button, Tab in a field) is carried out at once, so a string behaves like keys
  // typed one by one with the screen acting between them.
  static void type(std::string_view keys) {
    for (const char key : keys) {
      handleReplayOptionsKey(static_cast<unsigned char>(key), 0, 0);
      if (ReplayOptionsPendingAction != 0) act(ReplayOptionsPendingAction);
    }
  }

  // Empties the field being edited and types the text followed by `end`.
  static void retype(std::string_view text, char end = '\r') {
    ASSERT_TRUE(EditingActive);
    // Eight Deletes followed by eight Backspaces empty the field whatever the cursor position, as
    // long as the caption has at most eight characters.
    type(std::string(8, '\x7f') + std::string(8, '\b'));
    type(std::string(text) + end);
  }

  // Starts editing a field along the Tab ring from BeatAccuracy: 0 BeatAccuracy, 1 Transposition,
  // 2 Tempo, 3 Pitch Sensitivity.
  static void editByTab(int32_t tabs) {
    // Action 40 opens the BeatAccuracy entry, as the Tab test asserts. Each Tab then moves one
    // field along the ring, so editByTab(2) ends in Tempo.
    act(40);
    for (int32_t i = 0; i < tabs; ++i) type("\t");
  }

  // A stand-in zenity first on PATH that writes its arguments to a file, prints `answer` and exits
  // with `code`.
  void standInDialog(const std::string& answer, int code) {
    // A shell script named zenity is written into folder_/bin. It saves each of its arguments on
    // its own line in bin/calls, prints answer and exits with code.
    const std::string bin = folder_ + "/bin";
    std::filesystem::create_directories(bin);
    std::ofstream(bin + "/zenity") << "#!/bin/sh\n"
                                   << "printf '%s\\n' \"$@\" > " << bin << "/calls\n"
                                   << "printf '%s\\n' '" << answer << "'\nexit " << code << "\n";
    // Mode 0755 makes the script runnable, and putting its folder at the front of PATH means it is
    // found before any other zenity.
    chmod((bin + "/zenity").c_str(), 0755);
    setenv("PATH", (bin + ":" + savedPath_).c_str(), 1);
  }

  // Returns the arguments of the latest run, one per line. The result is empty if the dialog never
  // ran.
  std::string dialogCalls() const {
    std::ifstream file(folder_ + "/bin/calls");
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  }

  std::string savedPath_;
  std::string savedDocuments_;
};

// Lesson 3 is read from LessonSettingsTable[2]. Every option below is set away from what the
// set-up gives, so each check proves the set-up overwrote it.
TEST_F(ReplayOptionsScreenTest, TheSetUpTakesTheLessonsOptionsAndClearsTheSoundOptions) {
  // Whatever the options were before, the set-up starts from lesson 3's record.
  CountOffType = 3;
  SongPartVoice = 2;
  PlayGuitarChords = 1;
  BeatClicks = 4;
  PlayAccompaniment = 1;
  PitchSensitivity = 5;
  BeatAccuracy = -3;
  RhythmKick = 0;
  BlindExercise = 1;
  ShowScope = 0;
  setUpReplayOptionsScreen();

  EXPECT_EQ(PitchSensitivity, 70);
  // 12 is also the value BeatAccuracy falls back to when an entry is out of range.
  EXPECT_EQ(BeatAccuracy, 12);
  EXPECT_EQ(RhythmKick, 1);
  // The braces convert the narrower option types to int32_t, so every item of the list has the
  // same type.
  for (const int32_t cleared : {CountOffType, SongPartVoice, BeatClicks, int32_t {PlayGuitarChords},
                                int32_t {PlayAccompaniment}, int32_t {BlindExercise}, int32_t {RestartFailedPart}}) {
    EXPECT_EQ(cleared, 0);
  }
  const LessonSettings& lesson = LessonSettingsTable[2];
  EXPECT_EQ(ReferenceNoteOption, lesson.ReferenceNoteOption);
  EXPECT_EQ(AssistanceVoice, lesson.AssistanceVoice);
  EXPECT_EQ(ShowPitchProgression, lesson.ShowPitchProgression);
  EXPECT_EQ(ShowAmplitudeEnvelope, lesson.ShowAmplitudeEnvelope);
  EXPECT_EQ(ShowScope, lesson.ShowScope);
  EXPECT_EQ(ShowZorbo, lesson.ShowZorbo);

  // 29 widgets, 21 of them shown, each created once.
  const auto all = replayOptionsWidgets();
  const auto shown = replayOptionsShownWidgets();
  EXPECT_EQ(all.size(), 29u);
  EXPECT_EQ(shown.size(), 21u);
  // A set of exactly 29 pointers proves no widget is listed twice. The Identity check proves each
  // widget refers back to itself.
  EXPECT_EQ(std::set<Widget*>(all.begin(), all.end()).size(), 29u);
  for (Widget* w : all) EXPECT_EQ(w->Identity, w);
  for (Widget* w : shown) EXPECT_NE(std::find(all.begin(), all.end(), w), all.end());
  // The eight hidden widgets make up the whole gap between 29 and 21.
  for (Widget* hidden : {&ReplayListenButton, &ReplayInfoButton, &ReferenceNoteList, &AssistanceVoiceList,
                         &WaitTillHitBox, &RestartFailedPartBox, &TranspositionField, &TempoField}) {
    EXPECT_EQ(std::find(shown.begin(), shown.end(), hidden), shown.end());
  }
  EXPECT_EQ(shown.front(), &ReplayStartButton);
  EXPECT_EQ(shown.back(), &ExportButton);

  // Captions and ticks follow the options.
  EXPECT_EQ(ReplayStartButton.Caption, "Replay");
  EXPECT_EQ(CountOffList.Caption, "NoCountOff");
  EXPECT_EQ(SongPartVoiceList.Caption, "mute");
  EXPECT_EQ(BeatClicksList.Caption, "noClicks");
  EXPECT_EQ(ReferenceNoteList.Caption, "FirstNoteOnly");
  EXPECT_EQ(PitchSensitivityField.Caption, "70");
  EXPECT_EQ(BeatAccuracyField.Caption, "12");
  EXPECT_EQ(TempoField.Caption, "60");
  EXPECT_EQ(TranspositionField.Caption, "0");
  // The box Flag runs the other way from its option: RhythmKick 1 shows as Flag 0, and the cleared
  // options show as Flag 1.
  EXPECT_EQ(RhythmKickBox.Flag, 0);     // ticked
  EXPECT_EQ(BlindExerciseBox.Flag, 1);  // not ticked
  EXPECT_EQ(AccompanimentBox.Flag, 1);
  EXPECT_EQ(PitchSensitivityField.FieldNo, 3);
  EXPECT_EQ(ReplayOptionsPhase, 0);
  EXPECT_EQ(ReplayOptionsFont, 2);
}

TEST_F(ReplayOptionsScreenTest, ALessonWithoutReplaySettingsIsFatalStop9001) {
  // Lessons 0 and 4 lie outside 1..3, and -1 is negative; each must raise stop 9001.
  for (const int32_t lesson : {0, 4, -1}) {
    SelectedLesson = lesson;
    EXPECT_FATAL_STOP(setUpReplayOptionsScreen(), 9001) << lesson;
  }
}

TEST_F(ReplayOptionsScreenTest, Stop9001IsLoggedAndEndsTheProgramWithCode1) {
  // The death test's child runs its own set-up: the log needs a path both know.
  const std::string log = ::testing::TempDir() + "replay_options_stop_9001.txt";
  std::remove(log.c_str());
  SelectedLesson = 4;
  EXPECT_EXIT(
      {
        if (openLog(log) != 0) std::_Exit(99);
        setUpReplayOptionsScreen();
      },
      ::testing::ExitedWithCode(9001 % 250), "");
  std::ifstream file(log, std::ios::binary);
  const std::string text {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  EXPECT_EQ(text, "Calvenor: strange situation detected stopNumber=9001 errorHint=0\r\n");
  std::remove(log.c_str());
}

// With ShowOptionScreens 0, a direct replay goes straight to ScreenReplay. DirectReplay and the
// focus are cleared, and no frame is shown.
TEST_F(ReplayOptionsScreenTest, TheDirectReplayPassesOnToTheReplayWithoutDrawing) {
  DirectReplay = 1;
  drawReplayOptionsScreen();
  EXPECT_EQ(CurrentScreen, ScreenReplay);
  EXPECT_EQ(ReplayOptionsPhase, 0);
  EXPECT_EQ(DirectReplay, 0);
  EXPECT_EQ(FocusedWidget, nullptr);
  EXPECT_EQ(FramesShown, 0);

  // With the option screens asked for, the screen stays with the focus on Replay.
  CurrentScreen = ScreenReplayOptions;
  ShowOptionScreens = 1;
  DirectReplay = 1;
  drawReplayOptionsScreen();
  EXPECT_EQ(CurrentScreen, ScreenReplayOptions);
  EXPECT_EQ(ReplayOptionsPhase, 1);
  EXPECT_EQ(FocusedWidget, &ReplayStartButton);
  EXPECT_EQ(FramesShown, 0);

  // Back from a replay (no DirectReplay) the focus is on ChangeLesson.
  ShowOptionScreens = 0;
  setUpReplayOptionsScreen();
  drawReplayOptionsScreen();
  EXPECT_EQ(ReplayOptionsPhase, 1);
  EXPECT_EQ(FocusedWidget, &ChangeLessonButton);
}

// The ring has four fields, two of them hidden on the screen. Return after a full turn commits
// BeatAccuracy and leaves no action pending.
TEST_F(ReplayOptionsScreenTest, TabGoesFromBeatAccuracyThroughTheHiddenFieldsToPitchSensitivity) {
  enterOptions();
  act(40);
  ASSERT_TRUE(EditingActive);
  EXPECT_EQ(EditedWidget, &BeatAccuracyField);
  EXPECT_EQ(PromptLine, "Enter the new BeatAccuracy");
  for (Widget* next : {&TranspositionField, &TempoField, &PitchSensitivityField, &BeatAccuracyField}) {
    type("\t");
    EXPECT_TRUE(EditingActive);
    EXPECT_EQ(EditedWidget, next) << next->Caption;
  }
  type("\r");
  EXPECT_FALSE(EditingActive);
  EXPECT_EQ(FocusedWidget, &ReplayStartButton);
  EXPECT_EQ(ReplayOptionsPendingAction, 0);
}

TEST_F(ReplayOptionsScreenTest, TheTempoFieldTakes40To200AndOtherwise80) {
  enterOptions();
  const struct {
    const char* text;
    int32_t tempo;
    const char* caption;
  } cases[] {{"39", 80, "80"}, {"201", 80, "80"}, {"40", 40, "40"}, {"200", 200, "200"}, {"", 80, "80"}};
  for (const auto& c : cases) {
    editByTab(2);
    ASSERT_EQ(EditedWidget, &TempoField);
    retype(c.text);
    EXPECT_EQ(Tempo, c.tempo) << c.text;
    EXPECT_EQ(TempoField.Caption, c.caption) << c.text;
    // For example, 40 gives 60000 / 40 = 1500 ms per beat, and the second quarter note then starts
    // at 1500 ms.
    EXPECT_DOUBLE_EQ(BeatDurationMs, 60000.0 / c.tempo) << c.text;
    // The tune is retimed: the second quarter note starts one beat in.
    EXPECT_EQ(tuneNote(1).StartTimeMs, std::lrint(60000.0 / c.tempo)) << c.text;
    EXPECT_TRUE(AlertLine2.empty()) << c.text;
  }
}

TEST_F(ReplayOptionsScreenTest, ThePitchSensitivityFieldSetsTheBandsAndSaysWhatItDid) {
  enterOptions();
  const struct {
    const char* text;
    int32_t cents;
    const char* caption;
    const char* help;
  } cases[] {{"", 10, "10", "pitch sensitivity changed to 10"},
             {"0", 50, "50", "-- !!! Pitch Sensitivity reset to default !!!! --"},
             {"501", 50, "50", "-- !!! Pitch Sensitivity reset to default !!!! --"},
             {"500", 500, "500", "pitch sensitivity changed to 500"},
             {"+25", 25, "+25", "pitch sensitivity changed to 25"}};
  for (const auto& c : cases) {
    act(39);
    ASSERT_EQ(EditedWidget, &PitchSensitivityField);
    EXPECT_EQ(PromptLine, "Enter the new pitch sensitivity");
    retype(c.text);
    EXPECT_EQ(PitchSensitivity, c.cents) << c.text;
    EXPECT_EQ(PitchSensitivityField.Caption, c.caption) << c.text;
    EXPECT_EQ(AlertLine1, "") << c.text;
    EXPECT_EQ(AlertLine2, c.help) << c.text;
    EXPECT_EQ(PromptLine, "") << c.text;
    EXPECT_DOUBLE_EQ(PitchBandCents, c.cents) << c.text;
    // C4's band reaches c cents above the note.
    EXPECT_NEAR(tuneNote(0).BandHigh / tuneNote(0).BandLow, std::exp2(2.0 * c.cents / 1200.0), 1e-9) << c.text;
  }

  // While WaitTillHit is set the field keeps its value.
  WaitTillHit = 1;
  act(39);
  retype("99");
  EXPECT_EQ(PitchSensitivity, 25);
  EXPECT_EQ(PitchSensitivityField.Caption, "+25");
  EXPECT_EQ(AlertLine2, "Wait til Hit disables pitch sensitivity changes in replay");
}

TEST_F(ReplayOptionsScreenTest, BeatAccuracyTakesAPlusButNoMinusAndTranspositionBoth) {
  enterOptions();
  act(40);
  retype("+20");
  EXPECT_EQ(BeatAccuracy, 20);
  EXPECT_EQ(AlertLine2, "BeatAccuracy changed to 20");
  act(40);
  retype("-5");  // the minus key is ignored
  EXPECT_EQ(BeatAccuracy, 5);
  EXPECT_EQ(BeatAccuracyField.Caption, "5");
  act(40);
  retype("21");
  EXPECT_EQ(BeatAccuracy, 12);
  EXPECT_EQ(BeatAccuracyField.Caption, "12");
  EXPECT_EQ(AlertLine2, "-- !!! BeatAccuracy reset to default !!!! --");
  act(40);
  // The letter is dropped and the digits join to 79, which is above the accepted range.
  retype("7x9");  // letters are ignored: "79" is out of range
  EXPECT_EQ(BeatAccuracy, 12);
  EXPECT_EQ(BeatAccuracyField.Caption, "12");

  const int32_t c4 = tuneNote(0).Pitch;
  editByTab(1);
  ASSERT_EQ(EditedWidget, &TranspositionField);
  // The pitch moves with the transposition. 13 is out of range, so Transposition goes back to 0
  // and C4 returns to its pitch.
  retype("-3");
  EXPECT_EQ(Transposition, -3);
  EXPECT_EQ(tuneNote(0).Pitch, c4 - 3);
  editByTab(1);
  retype("13");
  EXPECT_EQ(Transposition, 0);
  EXPECT_EQ(TranspositionField.Caption, "0");
  EXPECT_EQ(tuneNote(0).Pitch, c4);
}

TEST_F(ReplayOptionsScreenTest, AClickOnAFieldStartsItsEntryAndAClickBesideEndsIt) {
  enterOptions();
  // The y value is given from the bottom and turned into GLUT's y by glutY. The handler only sets
  // the pending or released action, so press carries it out as the frame timer would.
  const auto press = [](int button, int state, int x, int y) {
    tableMouse<ScreenReplayOptions>(button, state, x, glutY(y));
    if (ReplayOptionsPendingAction == 0 && ReplayOptionsReleasedAction == 0) return;
    getReplayOptionsButtonAction();
    act(ReplayOptionsPendingAction);
  };
  // 340,265 lands on PitchSensitivityField, as the assertions after the release show.
  press(GLUT_LEFT_BUTTON, GLUT_DOWN, 340, 265);
  press(GLUT_LEFT_BUTTON, GLUT_UP, 340, 265);
  ASSERT_TRUE(EditingActive);
  EXPECT_EQ(EditedWidget, &PitchSensitivityField);
  type("\x7f\x7f\b\b45");
  press(GLUT_LEFT_BUTTON, GLUT_DOWN, 600, 600);  // beside the field: the entry ends and counts
  EXPECT_FALSE(EditingActive);
  EXPECT_EQ(PitchSensitivity, 45);
  EXPECT_EQ(AlertLine2, "pitch sensitivity changed to 45");

  // The right button raises nothing.
  press(GLUT_RIGHT_BUTTON, GLUT_DOWN, 700, 165);
  press(GLUT_RIGHT_BUTTON, GLUT_UP, 700, 165);
  EXPECT_EQ(CurrentScreen, ScreenReplayOptions);

  // The tool-tips of the two kinds of motion.
  tablePassiveMotion<ScreenReplayOptions>(700, glutY(121));
  EXPECT_EQ(ToolTipLine, "Click to export the recording of this exercise");
  tableMotion<ScreenReplayOptions>(700, glutY(121));
  EXPECT_EQ(ToolTipLine, "Release Button to export the recording of this exercise");
  tablePassiveMotion<ScreenReplayOptions>(5, glutY(5));
  EXPECT_EQ(ToolTipLine, "");
}

TEST_F(ReplayOptionsScreenTest, TheBoxesAndListsSetTheirOptions) {
  enterOptions();
  // Each action 46 flips ShowScope. Flag 1 is the unticked box that goes with ShowScope 0.
  act(46);
  EXPECT_EQ(ShowScope, 0);
  EXPECT_EQ(ScopeBox.Flag, 1);
  act(46);
  EXPECT_EQ(ShowScope, 1);
  act(33);
  EXPECT_EQ(PlayGuitarChords, 1);
  act(49);
  EXPECT_EQ(PlayAccompaniment, 1);

  const struct {
    int32_t action;
    int32_t entries;
    const char* title;
    int32_t pick;
    int32_t* option;
    Widget* opener;
    const char* caption;
  } lists[] {{56, 5, "Choose the Count-Off type", 1, &CountOffType, &CountOffList, "CountOffOn"},
             {28, 4, "Choose voice", 3, &SongPartVoice, &SongPartVoiceList, "sinus"},
             {48, 6, "Choose Beat Clicks", 5, &BeatClicks, &BeatClicksList, "RhythmClickVoice"},
             {60, 6, "Choose Note Text to display", 1, &NoteTextMode, &TextDisplayList, "PitchNotation"}};
  for (const auto& l : lists) {
    act(l.action);
    ASSERT_TRUE(PopupOpen) << l.title;
    EXPECT_EQ(PopupEntryCount, l.entries) << l.title;
    EXPECT_EQ(PromptLine, l.title);
    PopupHitIndex = l.pick;
    act(1);
    EXPECT_FALSE(PopupOpen);
    EXPECT_EQ(PopupListId, 0);
    EXPECT_EQ(*l.option, l.pick) << l.title;
    EXPECT_EQ(l.opener->Caption, l.caption);
    // The picked entry is the one whose Flag is 0.
    EXPECT_EQ(PopupEntries[static_cast<size_t>(l.pick)].Flag, 0);
  }
  // The note text list relabels the notes: C4 in pitch notation.
  EXPECT_EQ(tuneNote(0).Label, "C4");
}

// With ShowOptionScreens set, a direct replay stays on the screen with the focus on Replay, so
// Return there starts the replay.
TEST_F(ReplayOptionsScreenTest, ReturnStartsTheReplayOrShowsTheHelp) {
  ShowOptionScreens = 1;
  DirectReplay = 1;
  drawReplayOptionsScreen();
  ASSERT_EQ(FocusedWidget, &ReplayStartButton);
  type("\r");
  EXPECT_EQ(AlertLine1, "");
  EXPECT_EQ(CurrentScreen, ScreenReplay);
  EXPECT_EQ(ReplayOptionsPhase, 0);
  EXPECT_EQ(FocusedWidget, nullptr);

  CurrentScreen = ScreenReplayOptions;
  drawReplayOptionsScreen();  // back from the replay: focus on ChangeLesson
  setFocus(&ExportButton);
  type("\r");
  EXPECT_EQ(AlertLine1, "Click \"Go\" to start replay");
  EXPECT_EQ(AlertLine2, "or \"Quit\" to select new lesson");
  type("\x1b");  // Escape dismisses the Alert
  EXPECT_EQ(AlertLine1, "");
  type("x");
  EXPECT_EQ(AlertLine1, "Click \"Go\" or hit <Return>");
  EXPECT_EQ(AlertLine3, "or \"Quit\" to select new lesson");
  EXPECT_EQ(CurrentScreen, ScreenReplayOptions);

  // The replay does not start for a lesson outside 1..3.
  setAlert("", "", "");
  SelectedLesson = 4;
  // Action 27 starts the replay from Return above; for lesson 4 the screen stays put.
  act(27);
  EXPECT_EQ(CurrentScreen, ScreenReplayOptions);
}

TEST_F(ReplayOptionsScreenTest, ChangeLessonAndRepeatLessonLeaveTheScreen) {
  enterOptions();
  // ChangeLesson clears SelectedLesson and moves to the lesson choice with no focus.
  act(50);
  EXPECT_EQ(SelectedLesson, 0);
  EXPECT_EQ(CurrentScreen, ScreenLessonChoice);
  EXPECT_EQ(ReplayOptionsPhase, 0);
  EXPECT_EQ(FocusedWidget, nullptr);

  // RepeatLesson: the lesson's option defaults come back and the lesson is loaded again.
  SelectedLesson = 3;
  CurrentScreen = ScreenReplayOptions;
  enterOptions();
  // The scope and pitch sensitivity are changed first, so the checks after RepeatLesson prove both
  // came back from LessonSettingsTable[2].
  act(46);
  act(39);
  retype("123");
  ASSERT_EQ(ShowScope, 0);
  ASSERT_EQ(PitchSensitivity, 123);
  act(51);
  EXPECT_EQ(CurrentScreen, ScreenLessonLoading);
  EXPECT_EQ(ReplayOptionsPhase, 0);
  EXPECT_EQ(SelectedLesson, 3);
  EXPECT_EQ(ShowScope, LessonSettingsTable[2].ShowScope);
  EXPECT_EQ(PitchSensitivity, LessonSettingsTable[2].PitchSensitivity);
  EXPECT_EQ(RepeatLessonButton.State, WidgetIdle);
}

TEST_F(ReplayOptionsScreenTest, TheExportWritesTheRecordingAsLoadedAndCancelWritesNothing) {
  std::vector<int16_t> samples(10000);
  // Each sample differs from its neighbour, so any byte that was moved or dropped would show in
  // the comparison.
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(i * 13 - 30000);
  writeRecording(samples);
  ASSERT_EQ(loadRecordingFile().Status, RecordingLoadStatus::Loaded);
  enterOptions();

  // An empty answer with exit code 1 is taken as a cancel: the alert says so and the documents
  // folder stays empty.
  standInDialog("", 1);
  act(59);
  EXPECT_EQ(AlertLine1, "Export canceled");
  EXPECT_FALSE(std::filesystem::exists(DocumentsFolder + "/soundout.wav"));
  EXPECT_EQ(std::filesystem::directory_iterator(DocumentsFolder), std::filesystem::directory_iterator());
  // Without a "ResourceFiles" folder the dialog starts in the documents folder.
  EXPECT_NE(dialogCalls().find("--filename=" + DocumentsFolder + "/soundout.wav\n"), std::string::npos);

  // Once a ResourceFiles folder exists, the dialog's suggested name moves into it, while the file
  // is written where the answer points.
  std::filesystem::create_directory(DocumentsFolder + "/ResourceFiles");
  const std::string chosen = DocumentsFolder + "/ResourceFiles/take.wav";
  standInDialog(chosen, 0);
  setAlert("", "", "");
  act(59);
  EXPECT_EQ(AlertLine1, "File exported successfully to " + chosen);
  EXPECT_NE(dialogCalls().find("--filename=" + DocumentsFolder + "/ResourceFiles/soundout.wav\n"), std::string::npos);
  EXPECT_NE(dialogCalls().find("--title=Save Recording as .wav"), std::string::npos);
  const std::vector<uint8_t> file = bytesOf(chosen);
  const std::vector<uint8_t> raw = bytesOf(recordingFilePath());
  // The exported file is the header followed by the recording's bytes as loaded, with the header
  // built for 10000 samples.
  ASSERT_EQ(file.size(), raw.size() + WavHeaderBytes);
  const auto header = wavHeaderOf(10000);
  EXPECT_TRUE(std::equal(header.begin(), header.end(), file.begin()));
  EXPECT_TRUE(std::equal(raw.begin(), raw.end(), file.begin() + WavHeaderBytes));
  EXPECT_EQ(CurrentScreen, ScreenReplayOptions);
}

TEST(RecordingExportFolderTest, TheDocumentsResourceFilesWhenItExists) {
  // mkdtemp replaces the XXXXXX and creates a new, empty folder.
  char pattern[] = "/tmp/zelvaro-export-XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  const std::string docs = pattern;
  EXPECT_EQ(recordingExportFolder(docs), docs);
  EXPECT_EQ(recordingExportFolder(""), "");
  // A plain file named ResourceFiles does not count; only a folder of that name moves the export.
  // An empty path stays empty, and a trailing slash gives the same folder.
  std::ofstream(docs + "/ResourceFiles") << "a file, not a folder";
  EXPECT_EQ(recordingExportFolder(docs), docs);
  std::filesystem::remove(docs + "/ResourceFiles");
  std::filesystem::create_directory(docs + "/ResourceFiles");
  EXPECT_EQ(recordingExportFolder(docs), docs + "/ResourceFiles");
  EXPECT_EQ(recordingExportFolder(docs + "/"), docs + "/ResourceFiles");
  std::filesystem::remove_all(docs);
}

}  // namespace
