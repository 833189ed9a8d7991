#pragma once
// The four lessons: their titles, folder names and option defaults, and the exercise option
// globals that the tune-exercise engine, the replay and the performance view read. The exercise
// options set-up copies part of the selected lesson's defaults into the globals
// (copyLessonSettings); the replay options set-up copies another part.

#include <array>
#include <cstdint>
#include <string_view>

// Titles and folder names by SelectedLesson 0..4.
extern const std::array<std::string_view, 5> LessonTitles;
extern const std::array<std::string_view, 5> LessonFolderNames;

// One lesson's option defaults. Flags hold 0 (off) or 1 (on).
struct LessonSettings {
  int32_t ReferenceNoteOption;  // 0..7, ReferenceNoteOptionNames
  int32_t AssistanceVoice;      // 0..4, VoiceNames
  uint8_t RhythmKick;
  uint8_t BlindExercise;
  uint8_t PartEndSwitch;     // fills the replay's RestartFailedPart
  int32_t CountOffType;      // 0..4, CountOffNames
  int32_t Tempo;             // beats per minute
  int32_t PitchSensitivity;  // cents
  int32_t BeatAccuracy;      // units of 10 ms
  uint8_t ShowPitchProgression;
  uint8_t ShowAmplitudeEnvelope;
  uint8_t ShowAmplitudeProgression;
  uint8_t ShowOnBeatHints;
  uint8_t ShowCountingHints;
  uint8_t ShowScope;
  uint8_t ShowZorbo;
  int32_t SongPartVoice;  // 0..4
  int32_t BeatClicks;     // 0..5, ClickOptionNames
  uint8_t PlayAccompaniment;
};

// The defaults of lessons 1..4 at indices 0..3 (lesson 0 has none); see lessonSettingsOf.
extern const std::array<LessonSettings, 4> LessonSettingsTable;

// The record of lesson 1..4; any other lesson has none (fatal stop 7751).
const LessonSettings& lessonSettingsOf(int32_t lesson);

// The exercise option globals, valid from program start until a set-up copies a lesson's values.
extern int32_t ReferenceNoteOption;       // initial 0
extern int32_t AssistanceVoice;           // 1: 0 mute, 1 flute, 2 male voice, 3 sine, 4 female
extern uint8_t RhythmKick;                // 0
extern uint8_t BlindExercise;             // 0
extern uint8_t RestartFailedPart;         // the replay's part-end switch, 0
extern int32_t CountOffType;              // 0
extern int32_t Tempo;                     // 0; also the tune's tempo as the ABC reader gives it
extern int32_t PitchSensitivity;          // 50
extern int32_t BeatAccuracy;              // 12
extern uint8_t ShowPitchProgression;      // 1
extern uint8_t ShowAmplitudeEnvelope;     // 1
extern uint8_t ShowAmplitudeProgression;  // 1
extern uint8_t ShowOnBeatHints;           // 1
extern uint8_t ShowCountingHints;         // 1
extern uint8_t ShowScope;                 // 1
extern uint8_t ShowZorbo;                 // 1
extern int32_t SongPartVoice;             // 1
extern uint8_t PlayGuitarChords;          // 0
extern int32_t BeatClicks;                // 3
extern uint8_t PlayAccompaniment;         // 1

// Name tables of the option values.
extern const std::array<std::string_view, 8> ReferenceNoteOptionNames;
extern const std::array<std::string_view, 6> ClickOptionNames;
extern const std::array<std::string_view, 5> VoiceNames;
extern const std::array<std::string_view, 5> CountOffNames;
extern const std::array<std::string_view, 6> NoteTextNames;

// The first step of the exercise options set-up. Lesson 1: AssistanceVoice, CountOffType, Tempo,
// PitchSensitivity, ShowPitchProgression, ShowScope, SongPartVoice and BeatClicks take lesson 1's
// values. Lessons 2..4: AssistanceVoice, CountOffType, ShowPitchProgression, PitchSensitivity,
// ShowScope, SongPartVoice, BeatClicks and PlayAccompaniment take the lesson's values. All other
// globals keep theirs. Any other lesson is fatal stop 7751 with the globals unchanged.
void copyLessonSettings(int32_t lesson);
