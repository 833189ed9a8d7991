#include "media/picture_drawing.h"

#include "media/canvas.h"

RgbaPicture drawArchivePicture(PictureSetId set, int32_t index) {
  const ArchivePicture& spec = archivePicture(set, index);
  Canvas canvas(spec.width, spec.height);
  switch (set) {
    case PictureSetId::Images8: drawLoopAnimationPicture(canvas, spec.entry); break;
    case PictureSetId::Images9: drawStatusBarPicture(canvas, spec.entry); break;
    case PictureSetId::Images6: drawFigurePicture(canvas, spec.entry); break;
    case PictureSetId::Images7: drawNotationPicture(canvas, spec.entry); break;
    case PictureSetId::Images36: drawNotePicture(canvas, spec.entry); break;
    case PictureSetId::Images44: drawImages44Picture(canvas, spec.entry); break;
    case PictureSetId::Images53: drawImages53Picture(canvas, spec.entry); break;
  }
  return canvas.picture();
}

std::vector<RgbaPicture> drawPictureSet(PictureSetId set) {
  std::vector<RgbaPicture> pictures;
  for (int32_t i = 0; i < pictureSet(set).pictureCount; ++i) pictures.push_back(drawArchivePicture(set, i));
  return pictures;
}
