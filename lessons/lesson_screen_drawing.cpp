#include "lessons/lesson_screen_drawing.h"

#include <GL/gl.h>

#include "frame/globals.h"
#include "lessons/lesson_settings.h"
#include "users/user_records.h"

std::string_view lessonFolderNameOf(int32_t lesson) {
  return LessonFolderNames[static_cast<size_t>(lesson >= 1 && lesson <= 4 ? lesson : 0)];
}

std::string_view tessituraNameOf(int32_t tessitura) {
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
  drawLineAtDepth(RuleOlive, 25, 585, 980, 585, -6);
}

void drawLessonNotePanel(int32_t font, std::string_view line1, std::string_view line2) {
  drawLessonHeader(font);
  drawTextPanel(90, 310, 910, 560);
  drawColouredText(font, PanelBlack, line1, 130, 540);
  drawColouredText(font, PanelBlack, line2, 130, 520);
  drawColouredText(font, PanelBlack, "start lesson", 130, 290);
}

void drawTextPanel(int32_t left, int32_t bottom, int32_t right, int32_t top) {
  glDisable(GL_TEXTURE_2D);
  glColor4f(1.0f, 1.0f, 1.0f, 0.5f);
  glBegin(GL_QUADS);
  glVertex3d(left, bottom, -11);
  glVertex3d(right, bottom, -11);
  glVertex3d(right, top, -11);
  glVertex3d(left, top, -11);
  glEnd();
}

void drawLineAtDepth(const DrawColour& colour, double x1, double y1, double x2, double y2, double z) {
  glDisable(GL_TEXTURE_2D);
  glColor4f(colour.R, colour.G, colour.B, colour.A);
  glBegin(GL_LINES);
  glVertex3d(x1, y1, z);
  glVertex3d(x2, y2, z);
  glEnd();
}

void drawOutlineAtDepth(const DrawColour& colour, int32_t left, int32_t bottom, int32_t right, int32_t top, double z) {
  glDisable(GL_TEXTURE_2D);
  glColor4f(colour.R, colour.G, colour.B, colour.A);
  glBegin(GL_LINE_LOOP);
  glVertex3d(left, bottom, z);
  glVertex3d(right, bottom, z);
  glVertex3d(right, top, z);
  glVertex3d(left, top, z);
  glEnd();
}
