#pragma once
// The picture sets read at start-up and kept for the whole run: the loop animation and the
// status-bar pictures (read before any screen is drawn), the 190 x 210 figures of "Images6" and the
// notation symbols of "Images7" (read one picture per loading step of the start-up screen).

#include <GL/gl.h>

#include <array>
#include <cstdint>

#include "frame/picture_sets.h"

extern std::array<GLuint, Images6EntryCount> Images6Pictures;   // "Images6": entries 0..174
extern std::array<GLuint, NotationEntryCount> NotationPictures;  // "Images7": entries 0..115; 65 and 66 stay 0

// Reads "Images8" into LoopAnimationPictures and "Images9" into StatusBarPictures, once per run:
// the start-up and the terminate screen both draw them from their first frame on.
void loadScreenPictures();

// The loading steps of the start-up screen; a step outside the routine's range is a fatal stop.
void loadPicturesPart1(int32_t step);  // 4..85: 4 opens "Images6", 5..85 read its pictures 0..80 (stop 5539)
void loadPicturesPart2(int32_t step);  // 87..185: the rest of "Images6", 185 closes it (stop 5540)
void loadPicturesPart3(int32_t step);  // 187..302: "Images7", pictures 0..113 at 188..301 (stop 5541)
void loadPicturesPart4(int32_t step);  // 304..319: "Images9" into StatusBarPictures (stop 5542)

// The archive picture that a loading step of parts 1 and 2 reads from "Images6", or -1 when the
// step reads nothing (4, 168..171, 185).
int32_t images6PictureOfStep(int32_t step);
