#pragma once
// The lesson folders: for every lesson its tune ("ABC-Notes.txt"), its chords
// ("ABC-Chords.txt"), its parts ("ExerciseParts.txt") and a recorded sample ("SampleSound.ogg").

#include <string>
#include <vector>

#include "media/sample_sounds.h"

struct LessonFolder {
  std::string folder;  // "Introduction", "Lesson1", "Lesson2", "lesson1"
  std::string notes;   // ABC-Notes.txt
  std::string chords;  // ABC-Chords.txt
  std::string parts;   // ExerciseParts.txt
  std::vector<MelodyNote> melody;
  int32_t tempo = 60;  // quarter notes per minute
};

std::vector<LessonFolder> lessonFolders();

// The ABC spelling of a note index in the key of C with sharps ("C", "^C", "c", "C,", "c'").
std::string abcNoteName(int32_t noteIndex);
