/*
 * Grid-test helpers over the shared test window. clearGlTestWindow sets the GL state a drawing
 * test starts from. The read functions take the back buffer through readBackBuffer and narrow its
 * int channels to bytes. makeRingTexture uploads a generated ring as an RGBA texture.
 */
#include "gl_test_window.h"

#include <GL/gl.h>
#include <cmath>

#include "support/gl_test_window.h"

bool openGlTestWindow() { return openTestWindow(); }

void clearGlTestWindow() {
  glClearColor(0.9f, 0.9f, 0.9f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  // With GL_LESS, a fragment of smaller depth replaces what is already drawn; blending, culling
  // and texturing start off.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
  glLineWidth(1.0f);
}

Pixel readPixel(int32_t x, int32_t y) {
  // Each call reads the whole back buffer to return one pixel.
  const std::array<int, 3> rgb = readBackBuffer().at(x, y);
  return Pixel {static_cast<uint8_t>(rgb[0]), static_cast<uint8_t>(rgb[1]), static_cast<uint8_t>(rgb[2])};
}

std::vector<Pixel> readRow(int32_t y) {
  const Picture picture = readBackBuffer();
  std::vector<Pixel> row(static_cast<size_t>(picture.width));
  for (int32_t x = 0; x < picture.width; ++x) {
    const std::array<int, 3> rgb = picture.at(x, y);
    row[static_cast<size_t>(x)] =
        Pixel {static_cast<uint8_t>(rgb[0]), static_cast<uint8_t>(rgb[1]), static_cast<uint8_t>(rgb[2])};
  }
  return row;
}

bool saveGlTestWindowPng(const std::string& path) { return savePng(readBackBuffer(), path); }

uint32_t makeRingTexture(int32_t size) {
  // Every texel starts as zero bytes, which is transparent black. Only texels whose centre lies
  // between 0.30 and 0.38 of size from the middle become opaque, which gives radii 38.4 to 48.64
  // for size 128.
  std::vector<uint8_t> rgba(4 * size * size, 0);
  const double centre = size / 2.0;
  for (int32_t y = 0; y < size; ++y) {
    for (int32_t x = 0; x < size; ++x) {
      const double distance = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
      if (distance > size * 0.30 && distance < size * 0.38) {
        uint8_t* p = &rgba[4 * (y * size + x)];
        p[0] = 40;
        p[1] = 40;
        p[2] = 160;
        p[3] = 255;
      }
    }
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  // Nearest filtering keeps the ring's edges hard; the texture is unbound afterwards and its name
  // is returned to the caller.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  return texture;
}
