#pragma once
// Loading the numbered sample set during the start-up screen's steps 320..357, one group of files
// per frame:
//   320       generate the 280 SoundBuffers, then the 12 SoundSources (stops 5501, 5502)
//   321       SoundFileNames[1..279] := SoundsFolder + the file names
//   322..329  flute 1..61          (step stops 5503..5510)
//   330..337  male voice 62..110   (5511..5518)
//   338..345  sine 111..159        (5519..5526)
//   346..352  chords 160..219      (5527..5533)
//   353       count clicks 220..247 (5534)    354  mascot feedback 248..253 (5535)
//   355       male flats and glide 258..278 (5536)    356  silence 279 (5536)
//   357       end the sample prefetch, reset the 12 sources, generate the 4 ToneBuffers (5537)
// Ogg Vorbis samples load with loadOggFile, the WAV samples (220..247, 279) with loadWaveFile.
// A missing or damaged file ends the program with the loader's own stop (4005, 4023, ...) naming
// the path; the step's stop number is kept for a loader that reports failure. 0 and 254..257
// stay empty. Any other step is fatal stop 5538.

#include <cstdint>

inline constexpr int32_t FirstSoundLoadingStep = 320;
inline constexpr int32_t LastSoundLoadingStep = 357;

void loadSoundSamples(int32_t step);
