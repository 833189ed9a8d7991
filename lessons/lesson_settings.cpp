/*
 * Holds the constant per-lesson tables and the mutable exercise option globals, and copies a
 * chosen lesson's defaults into those globals. lessonSettingsOf is the checked way into
 * LessonSettingsTable: it maps lessons 1..4 to rows 0..3 and stops the program for anything else.
 * copyLessonSettings goes through it, so an invalid lesson stops the program before any global
 * changes.
 */
#include "lessons/lesson_settings.h"

#include "frame/fatal_stop.h"

const std::array<std::string_view, 5> LessonTitles {"NoLessonSelected", "Introducing the Veskon Test", "Select Notes",
                                                    "Pitch Ability Test", "dummy"};
const std::array<std::string_view, 5> LessonFolderNames {"NoLessonSelected", "Introduction", "Lesson1", "Lesson2",
                                                         "dummy"};

// Rows are lessons 1..4 in order; each row's values fill the members of LessonSettings in
// declaration order, so reordering the struct shifts every value without any error.
const std::array<LessonSettings, 4> LessonSettingsTable {{
    // ReferenceNoteOption, AssistanceVoice, RhythmKick, BlindExercise, PartEndSwitch, CountOffType,
    // Tempo, PitchSensitivity, BeatAccuracy, the seven display flags, SongPartVoice, BeatClicks,
    // PlayAccompaniment
    {1, 4, 1, 0, 0, 1, 60, 50, 12, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0},
    {2, 2, 1, 0, 0, 0, 35, 70, 12, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0},
    {2, 2, 1, 0, 0, 0, 35, 70, 12, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0},
    {0, 2, 1, 0, 0, 1, 60, 50, 12, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0},
}};

// The check comes before indexing: lesson 0 would give row -1 and lesson 5 row 4, both outside the
// table.
const LessonSettings& lessonSettingsOf(int32_t lesson) {
  if (lesson < 1 || lesson > 4) stopProgram(0, 7751);
  return LessonSettingsTable[static_cast<size_t>(lesson - 1)];
}

int32_t ReferenceNoteOption = 0;
int32_t AssistanceVoice = 1;
uint8_t RhythmKick = 0;
uint8_t BlindExercise = 0;
uint8_t RestartFailedPart = 0;
int32_t CountOffType = 0;
int32_t Tempo = 0;
int32_t PitchSensitivity = 50;
int32_t BeatAccuracy = 12;
uint8_t ShowPitchProgression = 1;
uint8_t ShowAmplitudeEnvelope = 1;
uint8_t ShowAmplitudeProgression = 1;
uint8_t ShowOnBeatHints = 1;
uint8_t ShowCountingHints = 1;
uint8_t ShowScope = 1;
uint8_t ShowZorbo = 1;
int32_t SongPartVoice = 1;
uint8_t PlayGuitarChords = 0;
int32_t BeatClicks = 3;
uint8_t PlayAccompaniment = 1;

const std::array<std::string_view, 8> ReferenceNoteOptionNames {"NoNote",        "WholePart",     "FirstNoteOnly",
                                                                "referenceNote", "randomRefNote", "LastNoteOnly",
                                                                "relUpRefNote",  "relDownRefNote"};
const std::array<std::string_view, 6> ClickOptionNames {"noClicks",          "beatClicks",  "halfbeatClicks",
                                                        "quarterbeatClicks", "RhythmClick", "RhythmClickVoice"};
const std::array<std::string_view, 5> VoiceNames {"mute", "flute", "male", "sinus", "female"};
const std::array<std::string_view, 5> CountOffNames {"NoCountOff", "CountOffOn", "withFirstNote", "withRefNote",
                                                     "withRandomNote"};
const std::array<std::string_view, 6> NoteTextNames {"Lyrics",  "PitchNotation",  "Solfege",
                                                     "Degrees", "(rel. Solfege)", "HalfStepChanges"};

// Lesson 3, for example, sets AssistanceVoice 2, CountOffType 0, PitchSensitivity 70,
// ShowPitchProgression 1, ShowScope 1, SongPartVoice 0, BeatClicks 0 and PlayAccompaniment 0.
void copyLessonSettings(int32_t lesson) {
  const LessonSettings& settings = lessonSettingsOf(lesson);
  AssistanceVoice = settings.AssistanceVoice;
  CountOffType = settings.CountOffType;
  PitchSensitivity = settings.PitchSensitivity;
  ShowPitchProgression = settings.ShowPitchProgression;
  ShowScope = settings.ShowScope;
  SongPartVoice = settings.SongPartVoice;
  BeatClicks = settings.BeatClicks;
  // Only lesson 1 overwrites Tempo (to 60); the other lessons keep whatever Tempo already holds.
  if (lesson == 1) {
    Tempo = settings.Tempo;
  } else {
    PlayAccompaniment = settings.PlayAccompaniment;
  }
}
