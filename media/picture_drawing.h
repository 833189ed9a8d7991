#pragma once
// The pictures of the program's picture archives, drawn by code at the sizes of the picture table
// (frame/picture_sets.h), in archive order.

#include <cstdint>
#include <vector>

#include "frame/toolkit/picture_sets.h"
#include "media/picture_archive_writer.h"

// The picture at archive position `index` of the set.
RgbaPicture drawArchivePicture(PictureSetId set, int32_t index);

// Every picture of the set, in archive order.
std::vector<RgbaPicture> drawPictureSet(PictureSetId set);

// Drawers of the single sets (archive index, canvas of the picture's size).
class Canvas;
void drawLoopAnimationPicture(Canvas& canvas, int32_t index);  // Images8
void drawStatusBarPicture(Canvas& canvas, int32_t index);      // Images9
void drawFigurePicture(Canvas& canvas, int32_t index);         // Images6
void drawNotationPicture(Canvas& canvas, int32_t entry);       // Images7, by texture entry
void drawNotePicture(Canvas& canvas, int32_t entry);           // Images36, by texture entry 1..109
void drawImages44Picture(Canvas& canvas, int32_t entry);       // Images44, entry 1..18
void drawImages53Picture(Canvas& canvas, int32_t entry);       // Images53, entry 1..4
// The introduction's sets (media/introduction_pictures.cpp).
void drawImages0Picture(Canvas& canvas, int32_t entry);   // Images0, entry 0..47 (archive position)
void drawImages1Picture(Canvas& canvas, int32_t entry);   // Images1, entry 1..46
void drawImages14Picture(Canvas& canvas, int32_t entry);  // Images14, entry 1..3
void drawImages50Picture(Canvas& canvas, int32_t entry);  // Images50, entry 1..15
void drawImages54Picture(Canvas& canvas, int32_t entry);  // Images54, entry 1..3
