/*
 * Draws the four marker pictures as textured quads in immediate-mode OpenGL. markerPictureQuad
 * fixes each picture's corner, size and depth. drawPictureQuad pushes a matrix, sets texturing,
 * culling, the alpha test and optionally blending, and emits the quad. finishPicture must follow
 * each drawPictureQuad to undo those states and pop the matrix. The octave picture draws its dark
 * boxes between the two calls, while the picture's translation is still in effect.
 */
#include "grid/marker_pictures.h"

#include <GL/gl.h>

PictureQuad markerPictureQuad(const GridOwner& owner, MarkerPicture picture, int32_t x, int32_t y) {
  switch (picture) {
    case MarkerPicture::Area: return {x, y, 128, 128, owner.areaMarkerDepth};
    case MarkerPicture::Octave: return {x, y, 1024, 1024, -8.0f};
    // Only the cell marker is shifted from the requested point: 25 left and 24 up.
    case MarkerPicture::Cell: return {x - 25, y + 24, 128, 128, -8.0f};
    case MarkerPicture::Small: return {x, y, 64, 64, -8.0f};
  }
  // This is reached only for a value outside the four enumerators, and it gives an all-zero quad.
  return {};
}

int32_t octaveBoxes(int32_t octaveMask, std::array<OctaveBox, 4>& boxes) {
  static constexpr int32_t Bottoms[4] = {5, 153, 305, 457};
  static constexpr int32_t Tops[4] = {153, 305, 457, 609};
  int32_t count = 0;
  for (int32_t row = 0; row < 4; ++row) {
    // Row r tests bit 8 >> r. For example, mask 10 (binary 1010) has bits 8 and 2 set, so rows 0
    // and 2 are skipped and rows 1 and 3 are boxed, and the function returns 2.
    if ((octaveMask & (8 >> row)) == 0) boxes[count++] = OctaveBox {6, 1003, Bottoms[row], Tops[row]};
  }
  return count;
}

namespace {

// A null picture set yields handle 0, which binds the default texture.
uint32_t textureOf(const uint32_t* textures, int32_t picture) { return textures ? textures[picture] : 0u; }

// Steps shared by the four pictures, up to the textured quad. `texture` < 0 binds nothing.
void drawPictureQuad(const PictureQuad& quad, bool blend, int64_t texture) {
  glPushMatrix();
  glTranslatef(static_cast<float>(quad.x), static_cast<float>(quad.y), 0.0f);
  glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
  glEnable(GL_TEXTURE_2D);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  if (blend) {
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  }
  // With no bind, the texture bound last stays in use for this quad.
  if (texture >= 0) glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
  glEnable(GL_ALPHA_TEST);
  glAlphaFunc(GL_GREATER, 0.1f);
  const float w = static_cast<float>(quad.width);
  const float h = static_cast<float>(quad.height);
  glBegin(GL_QUADS);
  // The v coordinate runs from 1 at the bottom to 0 at the top, which flips the image vertically.
  // The vertices go counter-clockwise, so the quad faces front under the default winding and
  // back-face culling.
  glTexCoord2f(0.0f, 1.0f);
  glVertex3f(0.0f, 0.0f, quad.z);
  glTexCoord2f(1.0f, 1.0f);
  glVertex3f(w, 0.0f, quad.z);
  glTexCoord2f(1.0f, 0.0f);
  glVertex3f(w, h, quad.z);
  glTexCoord2f(0.0f, 0.0f);
  glVertex3f(0.0f, h, quad.z);
  glEnd();
}

void finishPicture(bool blend) {
  glDisable(GL_ALPHA_TEST);
  if (blend) glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
  // This pops the matrix pushed in drawPictureQuad. Culling stays enabled.
  glPopMatrix();
}

}  // namespace

void drawAreaMarker(const GridOwner& owner, int32_t x, int32_t y, int32_t picture) {
  const bool known = picture >= 1 && picture <= 3;
  // Picture numbers outside 1..3 bind nothing instead of indexing the texture array.
  drawPictureQuad(markerPictureQuad(owner, MarkerPicture::Area, x, y), true,
                  known ? static_cast<int64_t>(textureOf(owner.images44Textures, picture)) : -1);
  finishPicture(true);
}

void drawOctavePicture(const GridOwner& owner, int32_t x, int32_t y, int32_t picture, int32_t octaveMask) {
  drawPictureQuad(markerPictureQuad(owner, MarkerPicture::Octave, x, y), true,
                  picture == 1 ? static_cast<int64_t>(textureOf(owner.images53Textures, 1)) : -1);
  // Texturing is switched off so the boxes are flat colour. Blending stays on, so their 0.4 alpha
  // darkens the picture below.
  glDisable(GL_TEXTURE_2D);
  std::array<OctaveBox, 4> boxes;
  const int32_t count = octaveBoxes(octaveMask, boxes);
  for (int32_t i = 0; i < count; ++i) {
    const OctaveBox& box = boxes[i];
    glColor4f(0.0f, 0.0f, 0.0f, 0.4f);
    glBegin(GL_QUADS);
    // These coordinates are relative to the picture's corner because the translation is still
    // pushed. Depth -7 puts the boxes in front of the picture at -8.
    glVertex3f(static_cast<float>(box.left), static_cast<float>(box.bottom), -7.0f);
    glVertex3f(static_cast<float>(box.right), static_cast<float>(box.bottom), -7.0f);
    glVertex3f(static_cast<float>(box.right), static_cast<float>(box.top), -7.0f);
    glVertex3f(static_cast<float>(box.left), static_cast<float>(box.top), -7.0f);
    glEnd();
  }
  finishPicture(true);
}

void drawCellMarker(const GridOwner& owner, int32_t x, int32_t y) {
  // No blending is used here; the alpha test at 0.1 alone cuts away the transparent pixels.
  drawPictureQuad(markerPictureQuad(owner, MarkerPicture::Cell, x, y), false, textureOf(owner.images53Textures, 2));
  finishPicture(false);
}

void drawSmallMarker(const GridOwner& owner, int32_t x, int32_t y) {
  drawPictureQuad(markerPictureQuad(owner, MarkerPicture::Small, x, y), false, textureOf(owner.images53Textures, 3));
  finishPicture(false);
}
