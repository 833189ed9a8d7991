#include "gl_test_window.h"

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int32_t Width = 1124;
constexpr int32_t Height = 765;
bool opened = false;

void display() {}

void putBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void putChunk(std::vector<uint8_t>& out, const char* kind, const std::vector<uint8_t>& body) {
  putBigEndian(out, static_cast<uint32_t>(body.size()));
  const size_t start = out.size();
  out.insert(out.end(), kind, kind + 4);
  out.insert(out.end(), body.begin(), body.end());
  putBigEndian(out, static_cast<uint32_t>(crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

}  // namespace

bool openGlTestWindow() {
  if (opened) return true;
  if (std::getenv("DISPLAY") == nullptr) return false;
  int argc = 1;
  char name[] = "grid_tests";
  char* argv[] = {name, nullptr};
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
  glutInitWindowPosition(25, 25);
  glutInitWindowSize(Width, Height);
  glutCreateWindow("grid read-back");
  glutDisplayFunc(display);
  glViewport(0, 0, Width, Height);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, Width, 0, Height, 0, 16);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  opened = true;
  return true;
}

void clearGlTestWindow() {
  glClearColor(0.9f, 0.9f, 0.9f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDisable(GL_TEXTURE_2D);
  glLineWidth(1.0f);
}

Pixel readPixel(int32_t x, int32_t y) {
  glFinish();
  uint8_t rgb[3];
  glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
  return Pixel {rgb[0], rgb[1], rgb[2]};
}

std::vector<Pixel> readRow(int32_t y) {
  glFinish();
  std::vector<uint8_t> rgb(3 * Width);
  glReadPixels(0, y, Width, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  std::vector<Pixel> row(Width);
  for (int32_t x = 0; x < Width; ++x) row[x] = Pixel {rgb[3 * x], rgb[3 * x + 1], rgb[3 * x + 2]};
  return row;
}

bool saveGlTestWindowPng(const std::string& path) {
  glFinish();
  std::vector<uint8_t> rgb(3 * Width * Height);
  glReadPixels(0, 0, Width, Height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  // PNG rows run from the top, each after a filter byte 0.
  std::vector<uint8_t> raw;
  raw.reserve((3 * Width + 1) * Height);
  for (int32_t y = Height - 1; y >= 0; --y) {
    raw.push_back(0);
    raw.insert(raw.end(), rgb.begin() + 3 * Width * y, rgb.begin() + 3 * Width * (y + 1));
  }
  uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size())) != Z_OK) return false;
  packed.resize(packedSize);
  std::vector<uint8_t> file {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  std::vector<uint8_t> header;
  putBigEndian(header, Width);
  putBigEndian(header, Height);
  header.insert(header.end(), {8, 2, 0, 0, 0});
  putChunk(file, "IHDR", header);
  putChunk(file, "IDAT", packed);
  putChunk(file, "IEND", {});
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  return std::fclose(out) == 0 && written;
}

uint32_t makeRingTexture(int32_t size) {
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
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glBindTexture(GL_TEXTURE_2D, 0);
  return texture;
}
