/*
 * Maps lesson and tessitura numbers to names by bounds-checked table lookups, and draws the header
 * and note panel shared by the lesson screens, with drawLessonNotePanel drawing the header before
 * its panel.
 */
#include "lessons/lesson_screen_drawing.h"

#include <GL/gl.h>

#include "frame/globals.h"
#include "lessons/lesson_settings.h"
#include "users/user_records.h"

std::string_view lessonFolderNameOf(int32_t lesson) {
  // Any lesson outside 1..4 reads index 0: lesson 3 gives "Lesson2", while lesson 0 or 7 gives
  // "NoLessonSelected".
  return LessonFolderNames[static_cast<size_t>(lesson >= 1 && lesson <= 4 ? lesson : 0)];
}

std::string_view tessituraNameOf(int32_t tessitura) {
  // Negative or too-large values give an empty view instead of reading past the table.
  return tessitura >= 0 && tessitura < static_cast<int32_t>(TessituraNames.size())
             ? TessituraNames[static_cast<size_t>(tessitura)]
             : std::string_view {};
}

void drawLessonHeader(int32_t font) {
  drawColouredText(font, HeadingBlack, "User:", 130, 620);
  drawColouredText(font, HeadingBlack, CurrentUserName, 190, 620);
  drawColouredText(font, HeadingBlack, "Tessitura:", 330, 620);
  drawColouredText(font, HeadingBlack, tessituraNameOf(CurrentTessitura), 430, 620);
  drawColouredText(font, HeadingBlack, "Lesson:", 130, 590);
  drawColouredText(font, HeadingBlack, lessonFolderNameOf(SelectedLesson), 196, 590);
  drawLine(RuleOlive, 25, 585, 980, 585, -6);
}

void drawLessonNotePanel(int32_t font, std::string_view line1, std::string_view line2) {
  drawLessonHeader(font);
  drawTextPanel(90, 310, 910, 560);
  drawColouredText(font, PanelBlack, line1, 130, 540);
  drawColouredText(font, PanelBlack, line2, 130, 520);
  drawColouredText(font, PanelBlack, "start lesson", 130, 290);
}
