/*
 * Provides the drawing helpers that the performance-view routines share. There is one large draw
 * list, kept for the whole run, that each thin routine clears, fills and draws in turn. Pictures
 * are placed as single textured quads, looked up by slot in NotationPictures or Images6Pictures. A
 * slot outside its table or with no texture is simply left out. roundedPixel turns computed
 * coordinates into bounded integers.
 */
#include "tunes/view_drawing.h"

#include <cmath>
#include <memory>

#include "frame/toolkit/picture_loaders.h"

namespace {

template <size_t N>
GLuint textureOf(const std::array<GLuint, N>& table, int32_t slot) {
  // An out-of-range slot gives texture 0, which every caller treats as "draw nothing".
  if (slot < 0 || static_cast<size_t>(slot) >= N) return 0;
  return table[static_cast<size_t>(slot)];
}

}  // namespace

ViewDrawList& sharedViewList() {
  // About 4 MB: kept for the whole run, allocated at the first use.
  static const std::unique_ptr<ViewDrawList> list = std::make_unique<ViewDrawList>();
  return *list;
}

void drawViewList(const ViewDrawList& list) { drawGridList(list); }

namespace {

// A picture of a set's slot; nothing for a slot without a texture.
void addPicture(ViewDrawList& list, GLuint texture, int32_t slot, double x, double y, double w, double h, float z) {
  if (texture == 0) return;
  const int32_t before = list.commandCount;
  list.picture(texture, static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h), z,
               PictureColour, false);
  // The slot is stored on the new command only when picture actually appended one.
  if (list.commandCount > before) list.commands[static_cast<size_t>(list.commandCount - 1)].picture = slot;
}

}  // namespace

void addNotationPicture(ViewDrawList& list, int32_t slot, double x, double y, double w, double h, float z) {
  addPicture(list, textureOf(NotationPictures, slot), slot, x, y, w, h, z);
}

void addNotationPictureCorners(ViewDrawList& list, int32_t slot, const double (&corners)[4][2], float z) {
  const GLuint texture = textureOf(NotationPictures, slot);
  if (texture == 0) return;
  std::array<GridVertex, 4> vertices {};
  for (size_t i = 0; i < 4; ++i) {
    vertices[i] = GridVertex {static_cast<float>(corners[i][0]), static_cast<float>(corners[i][1]), z, PictureColour};
  }
  list.pictureThrough(texture, slot, vertices, PictureColour);
}

void addFigurePicture(ViewDrawList& list, int32_t slot, double x, double y, double w, double h, float z) {
  addPicture(list, textureOf(Images6Pictures, slot), slot, x, y, w, h, z);
}

int32_t roundedPixel(double value) {
  // NaN and infinities map to 0, so the cast below is always defined.
  if (!std::isfinite(value)) return 0;
  // Held within a range the screen and the 32-bit integers both take.
  if (value > 1.0e9) return 1000000000;
  if (value < -1.0e9) return -1000000000;
  // Uses the current rounding mode; in the default mode 2.5 gives 2 and 3.5 gives 4.
  return static_cast<int32_t>(std::nearbyint(value));
}
