#pragma once
// A GLUT window of the program's size for read-back tests (the unit tests run under Xvfb), with
// the program's projection, plus reading the drawn pixels back and saving them as a PNG file.

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>
#include <zlib.h>

#include "app/main_program.h"
#include "frame/globals.h"

// Opens the window once per test process; false when no display is available.
inline bool openTestWindow() {
  static int window = 0;
  if (window != 0) return true;
  if (!std::getenv("DISPLAY")) return false;
  int argc = 1;
  char name[] = "toolkit_tests";
  char* argv[] = {name, nullptr};
  glutInit(&argc, argv);
  glutInitDisplayMode(GLUT_DOUBLE | GLUT_RGBA | GLUT_DEPTH);
  glutInitWindowSize(1124, 765);
  window = glutCreateWindow("toolkit test");
  handleReshape(1124, 765);
  glClearColor(0.9f, 0.9f, 0.9f, 1.0f);
  return true;
}

// The RGB pixels of the back buffer, row 0 at the bottom.
struct Picture {
  int width = 0, height = 0;
  std::vector<uint8_t> rgb;

  std::array<int, 3> at(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2]};
  }
};

inline Picture readBackBuffer() {
  Picture picture;
  picture.width = WindowWidth;
  picture.height = WindowHeight;
  picture.rgb.resize(static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height) * 3);
  glFinish();
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, picture.width, picture.height, GL_RGB, GL_UNSIGNED_BYTE, picture.rgb.data());
  return picture;
}

namespace png_detail {

inline void putBig32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

inline void putChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  putBig32(out, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  putBig32(out, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

}  // namespace png_detail

// Writes the picture as an RGB PNG file, top row first.
inline bool savePng(const Picture& picture, const std::string& path) {
  std::vector<uint8_t> raw;
  for (int y = picture.height - 1; y >= 0; --y) {
    raw.push_back(0);
    const auto row = picture.rgb.begin() + static_cast<long>(y) * picture.width * 3;
    raw.insert(raw.end(), row, row + picture.width * 3);
  }
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> packed(size);
  if (compress(packed.data(), &size, raw.data(), static_cast<uLong>(raw.size())) != Z_OK) return false;
  packed.resize(size);
  std::vector<uint8_t> file {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  png_detail::putBig32(header, static_cast<uint32_t>(picture.width));
  png_detail::putBig32(header, static_cast<uint32_t>(picture.height));
  header.insert(header.end(), {8, 2, 0, 0, 0});
  png_detail::putChunk(file, "IHDR", header);
  png_detail::putChunk(file, "IDAT", packed);
  png_detail::putChunk(file, "IEND", {});
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const bool written = std::fwrite(file.data(), 1, file.size(), out) == file.size();
  return std::fclose(out) == 0 && written;
}

// A texture of a size filled with one RGBA colour, with a transparent left half when asked.
inline GLuint makeTestTexture(int width, int height, std::array<uint8_t, 4> colour, bool transparentLeft) {
  std::vector<uint8_t> texels;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      texels.insert(texels.end(), colour.begin(), colour.end());
      if (transparentLeft && x < width / 2) texels.back() = 0;
    }
  }
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
  return texture;
}
