/*
 * Renders a picture set by code. Each picture's size and entry come from the picture table, a
 * Canvas of that size is drawn on by the set's own drawer, and the canvas's RGBA result is
 * returned. drawPictureSet repeats this for positions 0 to the set's picture count minus one, so
 * its vector follows archive order.
 */
#include "media/picture_drawing.h"

#include "media/canvas.h"

RgbaPicture drawArchivePicture(PictureSetId set, int32_t index) {
  const ArchivePicture& picture = archivePicture(set, index);
  Canvas canvas(picture.width, picture.height);
  // The drawer receives the table's entry, not the archive position. A set without a case here
  // gets no drawer call.
  switch (set) {
    case PictureSetId::Images8: drawLoopAnimationPicture(canvas, picture.entry); break;
    case PictureSetId::Images9: drawStatusBarPicture(canvas, picture.entry); break;
    case PictureSetId::Images6: drawFigurePicture(canvas, picture.entry); break;
    case PictureSetId::Images7: drawNotationPicture(canvas, picture.entry); break;
    case PictureSetId::Images36: drawNotePicture(canvas, picture.entry); break;
    case PictureSetId::Images44: drawImages44Picture(canvas, picture.entry); break;
    case PictureSetId::Images53: drawImages53Picture(canvas, picture.entry); break;
    case PictureSetId::Images0: drawImages0Picture(canvas, picture.entry); break;
    case PictureSetId::Images1: drawImages1Picture(canvas, picture.entry); break;
    case PictureSetId::Images14: drawImages14Picture(canvas, picture.entry); break;
    case PictureSetId::Images50: drawImages50Picture(canvas, picture.entry); break;
    case PictureSetId::Images54: drawImages54Picture(canvas, picture.entry); break;
  }
  return canvas.picture();
}

std::vector<RgbaPicture> drawPictureSet(PictureSetId set) {
  std::vector<RgbaPicture> pictures;
  for (int32_t i = 0; i < pictureSet(set).pictureCount; ++i) pictures.push_back(drawArchivePicture(set, i));
  return pictures;
}
