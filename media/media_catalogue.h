#pragma once
// Every file of the generated data folder and how it is made. Paths are relative to the data
// folder:
//   sounds/<sample file>           samples 1..253 and 258..279 (frame/sound/sound_sample_names.h)
//   sounds/MyBonnie<Instrument>.ogg  the five start-up music files
//   sounds/ZorboDingDong.ogg, sounds/ZorboWhiteNoise.ogg
//   images.prod/Images<n>          the picture archives of frame/picture_sets.h
//   <lesson>/ABC-Notes.txt, ABC-Chords.txt, ExerciseParts.txt, SampleSound.ogg
//                                  for Introduction, Lesson1, Lesson2 and lesson1

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct MediaFile {
  std::string path;                              // relative to the data folder
  std::function<bool(const std::string&)> make;  // writes the file at the full path given
};

std::vector<MediaFile> mediaCatalogue();

// Makes every file of the catalogue whose path contains `filter` (all for an empty filter) under
// dataFolder, on `threads` threads. Returns the number of files that could not be made.
int32_t generateMedia(const std::string& dataFolder, int32_t threads, const std::string& filter = "");
