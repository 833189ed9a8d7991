#pragma once
// The writer of picture archives, the exact inverse of the reader in frame/toolkit/picture_archive:
// "PXBANK", then per picture the 8-character size field (S = L + width x height, right-aligned with
// leading blanks) and the L-byte zlib stream of its RGBA pixels, then filler up to a whole number of
// 32,768-byte blocks.

#include <cstdint>
#include <string>
#include <vector>

// An RGBA picture, rows top first, 4 bytes per pixel.
struct RgbaPicture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> pixels;
};

// The archive's bytes. Returns an empty vector when a picture cannot be stored (a size outside
// the format's limits).
std::vector<uint8_t> encodePictureArchive(const std::vector<RgbaPicture>& pictures);

// Writes the archive to path (only when its content differs from the file there). False on an
// error.
bool writePictureArchive(const std::string& path, const std::vector<RgbaPicture>& pictures);
