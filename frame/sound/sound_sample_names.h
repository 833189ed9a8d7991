#pragma once
// The numbered sample set: sample n lives in SoundBuffers[n] for the whole run and is read from
// SoundsFolder + SampleFileNameTable[n]. The media generator makes exactly these files.
//
//   1..61    flute C2..C7, one per semitone      "fluteC2.ogg", "fluteCis2.ogg" ...
//   62..110  male voice C2..C6                   "maleC2.ogg" ...
//   111..159 sine tone C2..C6                    "sinusC2.ogg" ...
//   160..219 chords, 160 + 5 x root + type       "ChordC.ogg", "ChordCm.ogg", "ChordC7.ogg", "ChordCX.ogg",
//   "ChordCm7.ogg" 220..247 count clicks (WAV)                  "CountNumClick.wav" ... 248..253 mascot feedback
//   "ZorboFeedbackHmmm.ogg" ... 254..257 named, never loaded 258..277 male voice under flat names, octaves 2..5
//   "maleDes2.ogg" ... 278      falling sine glide                  "SinusDown.ogg" 279      silence (WAV)
//   "emptySoundWav.wav"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr int32_t SampleCount = 280;  // sample numbers 0..279; 0 holds no sample

// The file name of every sample (entry 0 empty).
extern const std::array<std::string, SampleCount> SampleFileNameTable;

// SoundsFolder + the file name of sample n, filled by the loading step 321 (entry 0 stays empty).
extern std::array<std::string, SampleCount> SoundFileNames;

enum class SampleKind {
  None,
  Flute,
  MaleVoice,
  Sine,
  Chord,
  CountClick,
  MascotFeedback,
  Unused,
  MaleVoiceFlat,
  SineGlide,
  Silence
};

SampleKind sampleKind(int32_t sample);

// Whether the sample is a RIFF/WAVE file (count clicks and the silence); the others are Ogg Vorbis.
bool isWaveSample(int32_t sample);

// Whether the program loads the sample (1..253 and 258..279).
bool isLoadedSample(int32_t sample);

// The note index (semitones above A1) that a flute, male-voice or sine sample sounds, or -1.
// C2 is note index 3.
int32_t sampleNoteIndex(int32_t sample);

// Note names of the sample files: "C", "Cis", "D", "Dis", "E", "F", "Fis", "G", "Gis", "A", "Ais", "B".
extern const std::array<std::string_view, 12> SampleNoteNames;
