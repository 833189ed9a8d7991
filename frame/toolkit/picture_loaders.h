#pragma once
// The loaders of the picture sets that several screens share, kept for the whole run: the loop
// animation and the status-bar pictures (read before any screen is drawn), the 190 x 210 figures
// of "Images6" and the notation symbols of "Images7" (read one picture per loading step of the
// start-up screen), the note pictures of "Images36" (read when the exercise screen is set up) and
// the area markers and pitch-board pictures of "Images44" and "Images53" (read when the lesson
// choice first shows them). A missing or damaged archive ends the program in the archive reader.

#include <GL/gl.h>
#include <array>
#include <cstdint>

#include "frame/toolkit/picture_sets.h"

extern std::array<GLuint, Images6EntryCount> Images6Pictures;    // "Images6": entries 0..174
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

// The pictures of "Images36", entries 1..109: note pictures 1..108 (128 x 128) and one 512 x 512.
extern std::array<GLuint, NotePictureEntryCount> NotePictures;
extern bool NotePicturesLoaded;
// One step (0..110) of loading "Images36"; true once all pictures are loaded.
bool loadNotePicturesStep(int32_t step);

// The Veskon Test's picture sets, indexed by picture number (entry 0 unused): Images44 pictures
// 1..3 are the area markers, Images53 1 the pitch board, 2 the cell marker, 3 the small marker.
// Each set is read once per program run, at the first call of its loader; later calls read
// nothing.
extern std::array<GLuint, Images44EntryCount> Images44Textures;
extern bool Images44Loaded;
extern std::array<GLuint, Images53EntryCount> Images53Textures;
extern bool Images53Loaded;
void loadImages44();
void loadImages53();

// Reads every picture of a set, in archive order, into the entries of `textures` that the set
// names (entries beyond `count` are skipped).
void loadWholePictureSet(PictureSetId set, GLuint* textures, size_t count);
