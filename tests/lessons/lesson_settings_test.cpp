// The lessons' option defaults and the copy of a lesson's values into the exercise option globals.

#include "lessons/lesson_settings.h"

#include <gtest/gtest.h>
#include <string>

#include "option_globals_keeper.h"
#include "support/fatal_stop_catcher.h"

namespace {

// The option globals that a lesson copy may touch, as one text.
std::string optionGlobals() {
  return "voice " + std::to_string(AssistanceVoice) + " countoff " + std::to_string(CountOffType) + " tempo " +
         std::to_string(Tempo) + " sensitivity " + std::to_string(PitchSensitivity) + " pitchview " +
         std::to_string(ShowPitchProgression) + " scope " + std::to_string(ShowScope) + " songvoice " +
         std::to_string(SongPartVoice) + " clicks " + std::to_string(BeatClicks) + " accompaniment " +
         std::to_string(PlayAccompaniment) + " reference " + std::to_string(ReferenceNoteOption) + " kick " +
         std::to_string(RhythmKick) + " accuracy " + std::to_string(BeatAccuracy) + " envelope " +
         std::to_string(ShowAmplitudeEnvelope);
}

// Every test begins with the globals as the program starts with them, whatever the tests before it
// in the process did.
class LessonSettings : public ::testing::Test {
 protected:
  void SetUp() override { ProgramStartOptionGlobals.restore(); }
};

TEST_F(LessonSettings, OptionGlobalsBeforeAndAfterALessonCopy) {
  // Before any copy: the program's own defaults.
  EXPECT_EQ(optionGlobals(),
            "voice 1 countoff 0 tempo 0 sensitivity 50 pitchview 1 scope 1 songvoice 1 clicks 3 accompaniment 1 "
            "reference 0 kick 0 accuracy 12 envelope 1");
  EXPECT_EQ(ShowOnBeatHints, 1);
  EXPECT_EQ(ShowCountingHints, 1);
  EXPECT_EQ(ShowZorbo, 1);
  EXPECT_EQ(ShowAmplitudeProgression, 1);
  EXPECT_EQ(PlayGuitarChords, 0);
  EXPECT_EQ(BlindExercise, 0);
  EXPECT_EQ(RestartFailedPart, 0);

  const struct {
    int32_t lesson;
    const char* after;
  } copies[] = {
      // The Veskon Test road: the tempo stays, the accompaniment is switched off.
      {3,
       "voice 2 countoff 0 tempo 0 sensitivity 70 pitchview 1 scope 1 songvoice 0 clicks 0 accompaniment 0 "
       "reference 0 kick 0 accuracy 12 envelope 1"},
      {3,
       "voice 2 countoff 0 tempo 0 sensitivity 70 pitchview 1 scope 1 songvoice 0 clicks 0 accompaniment 0 "
       "reference 0 kick 0 accuracy 12 envelope 1"},  // the same again changes nothing
      // Lesson 1 sets the tempo and keeps the accompaniment of the lesson before.
      {1,
       "voice 4 countoff 1 tempo 60 sensitivity 50 pitchview 1 scope 1 songvoice 0 clicks 0 accompaniment 0 "
       "reference 0 kick 0 accuracy 12 envelope 1"},
      {2,
       "voice 2 countoff 0 tempo 60 sensitivity 70 pitchview 1 scope 1 songvoice 0 clicks 0 accompaniment 0 "
       "reference 0 kick 0 accuracy 12 envelope 1"},
      {4,
       "voice 2 countoff 1 tempo 60 sensitivity 50 pitchview 1 scope 1 songvoice 0 clicks 0 accompaniment 0 "
       "reference 0 kick 0 accuracy 12 envelope 1"},
  };
  for (const auto& copy : copies) {
    copyLessonSettings(copy.lesson);
    EXPECT_EQ(optionGlobals(), copy.after) << "lesson " << copy.lesson;
  }
}

TEST_F(LessonSettings, ACopyForNoLessonStopsAndChangesNothing) {
  copyLessonSettings(2);
  const std::string before = optionGlobals();
  for (int32_t lesson : {0, 5, -1}) {
    EXPECT_FATAL_STOP(copyLessonSettings(lesson), 7751) << lesson;
    EXPECT_EQ(optionGlobals(), before);
  }
}

TEST_F(LessonSettings, EveryLessonHasATitleAndAFolderButLessonZeroNoDefaults) {
  EXPECT_EQ(LessonTitles[0], "NoLessonSelected");
  EXPECT_EQ(LessonFolderNames[3], "Lesson2");
  EXPECT_EQ(LessonSettingsTable.size(), 4u);
  EXPECT_EQ(lessonSettingsOf(1).Tempo, 60);
  EXPECT_EQ(lessonSettingsOf(3).Tempo, 35);
  EXPECT_EQ(VoiceNames[lessonSettingsOf(1).AssistanceVoice], "female");
  EXPECT_EQ(ReferenceNoteOptionNames[lessonSettingsOf(2).ReferenceNoteOption], "FirstNoteOnly");
  EXPECT_EQ(CountOffNames[lessonSettingsOf(4).CountOffType], "CountOffOn");
}

}  // namespace
