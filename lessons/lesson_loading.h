#pragma once
// The lesson loading screen (screen 11): its draw routine prepares the selected lesson in one
// frame and hands over to the lesson's screen. It draws nothing and has no input handlers.
//
// The lesson's three files are read from its folder below LessonDataFolder ("Introduction",
// "Lesson1", "Lesson2", "lesson1" for lessons 1..4); a missing or damaged file is a fatal stop of
// its reader. The prepared exercise is described in lessons/exercise_preparation.h. Lesson 1 goes
// on to the introduction (screen 8), lesson 4 to screen 19, the others through the note selection
// screen (12). A preparation without a lesson 1..4 reads nothing and returns to the lesson choice.

void prepareLesson();
