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

// The text as espeak-ng speaks it, at its own rate (returned in `rate`), untrimmed; with ssml the text
// is read as SSML (breaks, for example). Empty when espeak-ng cannot be run.
Sound speakUntrimmed(const std::string& text, const SpeechVoice& voice, bool ssml, int32_t& rate);

// The sound played `factor` times faster without a change of pitch (sox's tempo effect; an empty
// sound when sox cannot be run).
Sound changeTempo(const Sound& sound, int32_t rate, double factor);
