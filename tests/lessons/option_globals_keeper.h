#pragma once
// Keeps the exercise option globals as they are when it is made and puts them back when it goes,
// so that tests which set up lessons leave the program-start values for the tests after them.

#include <cstdint>

#include "lessons/lesson_settings.h"

class OptionGlobalsKeeper {
 public:
  OptionGlobalsKeeper()
      : reference_(ReferenceNoteOption),
        voice_(AssistanceVoice),
        kick_(RhythmKick),
        blind_(BlindExercise),
        restart_(RestartFailedPart),
        countOff_(CountOffType),
        tempo_(Tempo),
        sensitivity_(PitchSensitivity),
        accuracy_(BeatAccuracy),
        pitch_(ShowPitchProgression),
        envelope_(ShowAmplitudeEnvelope),
        amplitude_(ShowAmplitudeProgression),
        onBeat_(ShowOnBeatHints),
        counting_(ShowCountingHints),
        scope_(ShowScope),
        zorbo_(ShowZorbo),
        songVoice_(SongPartVoice),
        chords_(PlayGuitarChords),
        clicks_(BeatClicks),
        accompaniment_(PlayAccompaniment) {}
  ~OptionGlobalsKeeper() {
    ReferenceNoteOption = reference_;
    AssistanceVoice = voice_;
    RhythmKick = kick_;
    BlindExercise = blind_;
    RestartFailedPart = restart_;
    CountOffType = countOff_;
    Tempo = tempo_;
    PitchSensitivity = sensitivity_;
    BeatAccuracy = accuracy_;
    ShowPitchProgression = pitch_;
    ShowAmplitudeEnvelope = envelope_;
    ShowAmplitudeProgression = amplitude_;
    ShowOnBeatHints = onBeat_;
    ShowCountingHints = counting_;
    ShowScope = scope_;
    ShowZorbo = zorbo_;
    SongPartVoice = songVoice_;
    PlayGuitarChords = chords_;
    BeatClicks = clicks_;
    PlayAccompaniment = accompaniment_;
  }
  OptionGlobalsKeeper(const OptionGlobalsKeeper&) = delete;
  OptionGlobalsKeeper& operator=(const OptionGlobalsKeeper&) = delete;

 private:
  int32_t reference_, voice_;
  uint8_t kick_, blind_, restart_;
  int32_t countOff_, tempo_, sensitivity_, accuracy_;
  uint8_t pitch_, envelope_, amplitude_, onBeat_, counting_, scope_, zorbo_;
  int32_t songVoice_;
  uint8_t chords_;
  int32_t clicks_;
  uint8_t accompaniment_;
};
