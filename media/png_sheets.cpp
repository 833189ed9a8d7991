/*
 * Produces viewable PNG files of generated pictures. contactSheet lays pictures out in a grid of
 * equal cells over a grey checkerboard, blending each by its alpha so transparent parts show the
 * pattern. encodePng stores any RGBA picture as an 8-bit RGBA PNG with a single IDAT chunk.
 */
#include "media/png_sheets.h"

#include <algorithm>
#include <zlib.h>

namespace {

void put32(std::vector<uint8_t>& bytes, uint32_t value) {
  for (int32_t i = 3; i >= 0; --i) bytes.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A chunk is the big-endian data length, the type, the data, then the CRC-32 of type and data
// together. That is why both are gathered in body first.
void chunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
  put32(png, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> body;
  for (int32_t i = 0; i < 4; ++i) body.push_back(static_cast<uint8_t>(type[i]));
  body.insert(body.end(), data.begin(), data.end());
  png.insert(png.end(), body.begin(), body.end());
  put32(png, static_cast<uint32_t>(crc32(0, body.data(), static_cast<uInt>(body.size()))));
}

}  // namespace

std::vector<uint8_t> encodePng(const RgbaPicture& picture) {
  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a};
  std::vector<uint8_t> header;
  put32(header, static_cast<uint32_t>(picture.width));
  put32(header, static_cast<uint32_t>(picture.height));
  // Bit depth 8 and colour type 6 (RGBA), then compression, filter and interlace methods all 0.
  header.insert(header.end(), {8, 6, 0, 0, 0});
  chunk(png, "IHDR", header);
  std::vector<uint8_t> raw;
  const size_t stride = static_cast<size_t>(picture.width) * 4;
  for (int32_t y = 0; y < picture.height; ++y) {
    // Each scanline begins with filter type 0 (none), so a 3-pixel row takes 1 + 12 bytes.
    raw.push_back(0);
    raw.insert(raw.end(), picture.pixels.begin() + static_cast<std::ptrdiff_t>(y * stride),
               picture.pixels.begin() + static_cast<std::ptrdiff_t>((y + 1) * stride));
  }
  uLongf length = compressBound(static_cast<uLong>(raw.size()));
  std::vector<uint8_t> compressed(length);
  compress2(compressed.data(), &length, raw.data(), static_cast<uLong>(raw.size()), 6);
  compressed.resize(length);
  chunk(png, "IDAT", compressed);
  chunk(png, "IEND", {});
  return png;
}

RgbaPicture contactSheet(const std::vector<RgbaPicture>& pictures, int32_t columns) {
  int32_t cellWidth = 1, cellHeight = 1;
  for (const RgbaPicture& picture : pictures) {
    // Every cell fits the largest picture plus a 2-pixel margin on each side. For pictures of
    // 30x20 and 16x40, a cell is 34x44.
    cellWidth = std::max(cellWidth, picture.width + 4);
    cellHeight = std::max(cellHeight, picture.height + 4);
  }
  const int32_t count = static_cast<int32_t>(pictures.size());
  // With 7 pictures and 4 columns, the grid is 4 across and 2 down. An empty list gives a single
  // 1x1 cell.
  const int32_t across = std::min(columns, std::max(count, 1));
  const int32_t down = (count + across - 1) / across;
  RgbaPicture sheet;
  sheet.width = across * cellWidth;
  sheet.height = std::max(down, 1) * cellHeight;
  // Alpha is set to 255 here and never changed, so the sheet is opaque.
  sheet.pixels.assign(static_cast<size_t>(sheet.width) * sheet.height * 4, 255);
  for (int32_t y = 0; y < sheet.height; ++y)
    for (int32_t x = 0; x < sheet.width; ++x) {
      const uint8_t grey = ((x / 8 + y / 8) % 2) ? 205 : 235;
      uint8_t* p = &sheet.pixels[(static_cast<size_t>(y) * sheet.width + x) * 4];
      p[0] = p[1] = p[2] = grey;
    }
  for (int32_t i = 0; i < count; ++i) {
    const RgbaPicture& picture = pictures[static_cast<size_t>(i)];
    const int32_t left = (i % across) * cellWidth + 2, top = (i / across) * cellHeight + 2;
    for (int32_t y = 0; y < picture.height; ++y)
      for (int32_t x = 0; x < picture.width; ++x) {
        const uint8_t* src = &picture.pixels[(static_cast<size_t>(y) * picture.width + x) * 4];
        uint8_t* dst = &sheet.pixels[(static_cast<size_t>(top + y) * sheet.width + left + x) * 4];
        const int32_t a = src[3];
        // An over blend onto the checkerboard. A source of 255 at a=128 over a background of 235
        // gives (255*128 + 235*127) / 255 = 245.
        for (int32_t c = 0; c < 3; ++c) dst[c] = static_cast<uint8_t>((src[c] * a + dst[c] * (255 - a)) / 255);
      }
  }
  return sheet;
}
