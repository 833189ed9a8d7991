#pragma once
// The exercise option globals as one value: the values at program start, and a keeper that puts
// back on leaving what it found, so that tests which set up lessons leave the globals as they were
// for the tests after them.

#include <cstdint>

#include "lessons/lesson_settings.h"

struct OptionGlobals {
  int32_t reference, voice;
  uint8_t kick, blind, restart;
  int32_t countOff, tempo, sensitivity, accuracy;
  uint8_t pitch, envelope, amplitude, onBeat, counting, scope, zorbo;
  int32_t songVoice;
  uint8_t chords;
  int32_t clicks;
  uint8_t accompaniment;

  static OptionGlobals current() {
    return {ReferenceNoteOption,
            AssistanceVoice,
            RhythmKick,
            BlindExercise,
            RestartFailedPart,
            CountOffType,
            Tempo,
            PitchSensitivity,
            BeatAccuracy,
            ShowPitchProgression,
            ShowAmplitudeEnvelope,
            ShowAmplitudeProgression,
            ShowOnBeatHints,
            ShowCountingHints,
            ShowScope,
            ShowZorbo,
            SongPartVoice,
            PlayGuitarChords,
            BeatClicks,
            PlayAccompaniment};
  }

  void restore() const {
    ReferenceNoteOption = reference;
    AssistanceVoice = voice;
    RhythmKick = kick;
    BlindExercise = blind;
    RestartFailedPart = restart;
    CountOffType = countOff;
    Tempo = tempo;
    PitchSensitivity = sensitivity;
    BeatAccuracy = accuracy;
    ShowPitchProgression = pitch;
    ShowAmplitudeEnvelope = envelope;
    ShowAmplitudeProgression = amplitude;
    ShowOnBeatHints = onBeat;
    ShowCountingHints = counting;
    ShowScope = scope;
    ShowZorbo = zorbo;
    SongPartVoice = songVoice;
    PlayGuitarChords = chords;
    BeatClicks = clicks;
    PlayAccompaniment = accompaniment;
  }
};

// Taken before any test runs: the globals hold their initial values from the start of the
// process, before any initialization that runs code.
inline const OptionGlobals ProgramStartOptionGlobals = OptionGlobals::current();

class OptionGlobalsKeeper {
 public:
  OptionGlobalsKeeper() : kept_(OptionGlobals::current()) {}
  ~OptionGlobalsKeeper() { kept_.restore(); }
  OptionGlobalsKeeper(const OptionGlobalsKeeper&) = delete;
  OptionGlobalsKeeper& operator=(const OptionGlobalsKeeper&) = delete;

 private:
  OptionGlobals kept_;
};
