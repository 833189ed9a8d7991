/*
 * Builds the file name of every numbered sample once, during static initialization, and sorts
 * sample numbers into kinds by fixed ranges. The wave test, the loaded test and the note index all
 * go through sampleKind. Its ranges must therefore match the indices that buildFileNames writes,
 * or the prefetch and the loading would open the wrong files.
 */
#include "frame/sound/sound_sample_names.h"

const std::array<std::string_view, 12> SampleNoteNames {"C",   "Cis", "D",   "Dis", "E",   "F",
                                                        "Fis", "G",   "Gis", "A",   "Ais", "B"};

namespace {

// The note name and octave of the note k semitones above C2 ("Cis2", "A4" ...).
std::string noteAboveC2(int32_t k) {
  // Worked example: k = 13 gives 13 % 12 = 1, so "Cis", and 2 + 13 / 12 = 3, so "Cis3".
  return std::string(SampleNoteNames[static_cast<size_t>(k % 12)]) + std::to_string(2 + k / 12);
}

std::array<std::string, SampleCount> buildFileNames() {
  std::array<std::string, SampleCount> names {};
  // k = 0..60 fills entries 1..61, one per semitone across five octaves.
  for (int32_t k = 0; k <= 60; ++k) names[1 + k] = "flute" + noteAboveC2(k) + ".ogg";
  for (int32_t k = 0; k <= 48; ++k) names[62 + k] = "male" + noteAboveC2(k) + ".ogg";
  for (int32_t k = 0; k <= 48; ++k) names[111 + k] = "sinus" + noteAboveC2(k) + ".ogg";
  const char* chordTypes[5] = {"", "m", "7", "X", "m7"};
  for (int32_t root = 0; root < 12; ++root)
    for (int32_t type = 0; type < 5; ++type)
      names[160 + 5 * root + type] =
          "Chord" + std::string(SampleNoteNames[static_cast<size_t>(root)]) + chordTypes[type] + ".ogg";
  const char* clicks[6] = {"CountNumClick.wav", "CountEeClick.wav",   "CountAndClick.wav",
                           "CountAaClick.wav",  "CountTripClick.wav", "CountLetClick.wav"};
  for (int32_t i = 0; i < 6; ++i) names[220 + i] = clicks[i];
  // Fills entries 226..241, between the six plain clicks at 220..225 and the six counted clicks at
  // 242..247.
  for (int32_t i = 1; i <= 16; ++i) names[225 + i] = "CountNumClick" + std::to_string(i) + ".wav";
  const char* countedClicks[6] = {"CountNumClickCount.wav", "CountNumClickEe.wav",   "CountNumClickAnd.wav",
                                  "CountNumClickAa.wav",    "CountNumClickTrip.wav", "CountNumClickLet.wav"};
  for (int32_t i = 0; i < 6; ++i) names[242 + i] = countedClicks[i];
  const char* feedback[6] = {"ZorboFeedbackHmmm.ogg",     "ZorboFeedbackOkay.ogg",      "ZorboFeedbackGood.ogg",
                             "ZorboFeedbackVeryGood.ogg", "ZorboFeedbackExcellent.ogg", "ZorboFeedbackFantastic.ogg"};
  for (int32_t i = 0; i < 6; ++i) names[248 + i] = feedback[i];
  names[254] = "UnusedTune.wav";
  // Entries 254..257 fall in the Unused range, so isLoadedSample skips them and their repeated
  // name is never opened.
  names[255] = "CountAaClick.wav";
  names[256] = "CountAaClick.wav";
  names[257] = "ZorboSoLetUs.wav";
  const char* flats[5] = {"Des", "Es", "Ges", "As", "Bes"};
  for (int32_t octave = 2; octave <= 5; ++octave)
    for (int32_t k = 0; k < 5; ++k)
      names[258 + 5 * (octave - 2) + k] = "male" + std::string(flats[k]) + std::to_string(octave) + ".ogg";
  names[278] = "SinusDown.ogg";
  names[279] = "emptySoundWav.wav";
  return names;
}

}  // namespace

// Built before any loading reads it; entry 0 is never assigned.
const std::array<std::string, SampleCount> SampleFileNameTable = buildFileNames();
std::array<std::string, SampleCount> SoundFileNames {};

SampleKind sampleKind(int32_t sample) {
  // Each range here matches the entries buildFileNames writes for that kind.
  if (sample >= 1 && sample <= 61) return SampleKind::Flute;
  if (sample >= 62 && sample <= 110) return SampleKind::MaleVoice;
  if (sample >= 111 && sample <= 159) return SampleKind::Sine;
  if (sample >= 160 && sample <= 219) return SampleKind::Chord;
  if (sample >= 220 && sample <= 247) return SampleKind::CountClick;
  if (sample >= 248 && sample <= 253) return SampleKind::MascotFeedback;
  if (sample >= 254 && sample <= 257) return SampleKind::Unused;
  if (sample >= 258 && sample <= 277) return SampleKind::MaleVoiceFlat;
  if (sample == 278) return SampleKind::SineGlide;
  if (sample == 279) return SampleKind::Silence;
  return SampleKind::None;
}

bool isWaveSample(int32_t sample) {
  const SampleKind kind = sampleKind(sample);
  return kind == SampleKind::CountClick || kind == SampleKind::Silence;
}

bool isLoadedSample(int32_t sample) {
  const SampleKind kind = sampleKind(sample);
  return kind != SampleKind::None && kind != SampleKind::Unused;
}

int32_t sampleNoteIndex(int32_t sample) {
  constexpr int32_t C2 = 3;
  switch (sampleKind(sample)) {
    case SampleKind::Flute: return C2 + sample - 1;
    case SampleKind::MaleVoice: return C2 + sample - 62;
    case SampleKind::Sine: return C2 + sample - 111;
    case SampleKind::MaleVoiceFlat: {
      // Des, Es, Ges, As, Bes of octave o: semitones 1, 3, 6, 8, 10 above C.
      const int32_t offsets[5] = {1, 3, 6, 8, 10};
      const int32_t octave = 2 + (sample - 258) / 5;
      // Worked example: sample 264 gives octave 2 + 6 / 5 = 3 and offset index 6 % 5 = 1, so 3 +
      // 12 + 3 = 18.
      return C2 + 12 * (octave - 2) + offsets[(sample - 258) % 5];
    }
    default: return -1;
  }
}
