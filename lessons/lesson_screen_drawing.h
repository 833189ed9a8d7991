#pragma once
// What the lesson screens draw alike: the header with the user, the tessitura and the lesson
// (overview, information and sample screens) and the note panel of the information and sample
// screens.

#include <cstdint>
#include <string_view>

#include "frame/toolkit/screen_drawing.h"

// The name of a lesson's folder ("Introduction" ...); "NoLessonSelected" for any lesson but 1..4.
std::string_view lessonFolderNameOf(int32_t lesson);
// The name of a tessitura ("low", "medium", "high"); empty for none and unknown values.
std::string_view tessituraNameOf(int32_t tessitura);

// "User:" and the user's name at y 620, "Tessitura:" and its name, "Lesson:" and the selected
// lesson's folder name at y 590, in black, and the olive rule under them from x 25 to 980 at y 585.
void drawLessonHeader(int32_t font);

// The panel of the information and sample screens: the header, the white panel from (90, 310) to
// (910, 560) with two lines of text at y 540 and 520, and "start lesson" at (130, 290) beside the
// Close button.
void drawLessonNotePanel(int32_t font, std::string_view line1, std::string_view line2);
