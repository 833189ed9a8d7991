/*
 * Builds the text of each lesson folder's files: the melody is spelled as an ABC tune, the chord
 * line gets its own ABC header, and the part line follows the lesson type and "1.0". makeLesson
 * assembles all three through lines, which ends every row with CRLF, while tuneBody spells the
 * notes through abcNoteName and inserts bar lines.
 */
#include "media/lesson_files.h"

namespace {

const char* const Crlf = "\r\n";

std::string lines(std::initializer_list<std::string> parts) {
  std::string text;
  // Every part gets CRLF, the last one included, so each file ends with a line break.
  for (const std::string& part : parts) text += part + Crlf;
  return text;
}

// A tune in 4/4 with unit length 1/4: the notes as quarter notes (beats 1) or halves (beats 2),
// four beats to a bar.
std::string tuneBody(const std::vector<MelodyNote>& melody) {
  std::string body;
  double beats = 0;
  for (const MelodyNote& note : melody) {
    // A negative note index is the rest "z".
    body += note.noteIndex < 0 ? std::string("z") : abcNoteName(note.noteIndex);
    if (note.beats == 2) body += "2";
    body += " ";
    beats += note.beats;
    // A bar line follows each note whose running total reaches a multiple of four beats, so
    // 1,1,1,1 ends a bar after the fourth note, as does a half note that lands on beat four.
    if (static_cast<int32_t>(beats) % 4 == 0) body += "| ";
  }
  return body;
}

LessonFolder makeLesson(const std::string& folder, const std::string& title, const std::string& type, int32_t tempo,
                        std::vector<MelodyNote> melody, const std::string& chordLine, const std::string& partLine) {
  LessonFolder lesson;
  lesson.folder = folder;
  lesson.tempo = tempo;
  lesson.melody = melody;
  lesson.notes = lines({"X:1", "T:" + title, "C:Zelvaro", "M:4/4", "L:1/4", "Q:1/4=" + std::to_string(tempo), "K:C",
                        tuneBody(melody) + "|]"});
  lesson.chords =
      lines({"X:1", "T:" + title + " (chords)", "M:4/4", "L:1/4", "Q:1/4=" + std::to_string(tempo), "K:C", chordLine});
  lesson.parts = lines({type, "1.0", partLine});
  return lesson;
}

}  // namespace

std::string abcNoteName(int32_t noteIndex) {
  static const char* const names[12] = {"C", "^C", "D", "^D", "E", "F", "^F", "G", "^G", "A", "^A", "B"};
  // Index 3 is C2. Negative offsets are floored through (fromC2 - 11) / 12, so index 0 gives
  // octave 1, semitone 9 and the name "A,,,", while C4 = 27 gives "C" and C5 = 39 gives "c".
  const int32_t fromC2 = noteIndex - 3;
  const int32_t octave = 2 + (fromC2 >= 0 ? fromC2 / 12 : (fromC2 - 11) / 12);
  const int32_t semitone = fromC2 - (octave - 2) * 12;
  std::string name = names[semitone];
  if (octave >= 5) {
    // Small letters name octave 5; each apostrophe raises one more octave.
    name.back() = static_cast<char>(name.back() - 'A' + 'a');
    name += std::string(static_cast<size_t>(octave - 5), '\'');
  } else {
    name += std::string(static_cast<size_t>(4 - octave), ',');
  }
  return name;
}

std::vector<LessonFolder> lessonFolders() {
  // These indexes follow abcNoteName's numbering, with E5 = 43 spelled "e". The final lesson's 8
  // quarters, half note and half rest fill exactly three bars.
  const int32_t C4 = 27, D4 = 29, E4 = 31, F4 = 32, G4 = 34, A4 = 36, B4 = 38, C5 = 39, D5 = 41, E5 = 43;
  std::vector<LessonFolder> lessons;
  // Lesson 1, the introduction to the Veskon Test.
  lessons.push_back(makeLesson("Introduction", "Introducing the Veskon Test", "VeskonTest", 60,
                               {{C4, 1}, {E4, 1}, {G4, 1}, {C5, 1}, {G4, 1}, {E4, 1}, {C4, 2}}, "\"C\"C4 | \"C\"C4 |]",
                               "0;6;f;3;51;a;27;n."));
  // Lesson 2, the note selection exercise.
  lessons.push_back(makeLesson("Lesson1", "Select Notes", "Pitch", 35,
                               {{C4, 1}, {D4, 1}, {E4, 1}, {F4, 1}, {G4, 1}, {A4, 1}, {B4, 1}, {C5, 1}},
                               "\"C\"C4 | \"G7\"G4 |]", "0;7;s;27;39;a;27;n."));
  // Lesson 3, the Veskon Test: ten notes, one block of the test.
  lessons.push_back(
      makeLesson("Lesson2", "Pitch Ability Test", "VeskonTest", 35,
                 {{C4, 1}, {D4, 1}, {E4, 1}, {F4, 1}, {G4, 1}, {A4, 1}, {B4, 1}, {C5, 1}, {D5, 1}, {E5, 1}},
                 "\"C\"C4 | \"G\"G4 | \"C\"C2 |]", "0;9;f;3;51;a;27;n."));
  // Lesson 4, the dummy lesson.
  lessons.push_back(
      makeLesson("lesson1", "My Bonnie", "Song", 60,
                 {{G4, 1}, {E5, 1}, {D5, 1}, {C5, 1}, {D5, 1}, {C5, 1}, {A4, 1}, {G4, 1}, {E4, 2}, {-1, 2}},
                 "\"C\"C4 | \"F\"F4 | \"C\"C4 |]", "0;9;f;3;51;a;27;n."));
  return lessons;
}
