#pragma once
// Spoken words for the generated sounds, made with the espeak-ng speech synthesizer (started
// without a shell, with an argument vector), resampled to 44,100 Hz and trimmed of silence.

#include <string>

#include "media/sound_files.h"

struct SpeechVoice {
  std::string voice = "en-us";
  int32_t wordsPerMinute = 160;
  int32_t pitch = 50;  // 0..99
};

// The voice of the count words: quick and clear.
SpeechVoice countingVoice();
// The voice of the mascot Zorbo: high and bright.
SpeechVoice mascotVoice();

// The spoken text; an empty sound when espeak-ng cannot be run.
Sound speak(const std::string& text, const SpeechVoice& voice);
