#pragma once
// The sounds of the program: the numbered samples, the start-up music, the test's feedback
// sounds and the lessons' sample sounds.

#include <cstdint>
#include <string>

#include "media/sound_files.h"

// The sound of sample n (1..253, 258..279; see frame/sound/sound_sample_names.h).
Sound makeSampleSound(int32_t sample);

// The start-up music "My Bonnie" played on one of the five instruments, by file name
// ("MyBonnieTrumpet.ogg" ...).
extern const char* const StartupMusicFiles[5];
Sound makeStartupMusic(int32_t which);

Sound makeDingDong();    // "ZorboDingDong.ogg": the logged-answer chime
Sound makeWhiteNoise();  // "ZorboWhiteNoise.ogg"

// A melody played on the flute: note indices (negative for a rest) and lengths in beats.
struct MelodyNote {
  int32_t noteIndex;
  double beats;
};
Sound playMelody(const MelodyNote* notes, int32_t count, double beatsPerMinute);
