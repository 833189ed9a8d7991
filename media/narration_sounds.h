#pragma once
// The introduction's sounds: the narration clips spoken by the mascot onto the segments of the
// narration plan (intro/narration_plan.h), the mouse click, the questioning hum and the
// preparation music.

#include <cstdint>
#include <string>

#include "media/sound_files.h"

// Narrated clip 4..287 at NarrationSampleRate (22,050 Hz): each segment's speech starts at the
// segment's start and lasts at most its length (spoken faster, and where still too long played
// faster without a change of pitch); the clip ends with its last segment, before its slot ends.
// Empty when espeak-ng cannot be run.
Sound makeNarrationClip(int32_t clip);

// Writes narrated clip `clip` as Ogg Vorbis at 22,050 Hz.
bool writeNarrationClip(const std::string& path, int32_t clip);

Sound makeMouseClick();       // "ZorboMouseClick.ogg"
Sound makeQuestioningHum();   // "ZorboHmmmQuestionmark.wav"
Sound makeJollyGoodFellow();  // "HeIsAJollyGoodFellow.ogg", the traditional tune on the flute
