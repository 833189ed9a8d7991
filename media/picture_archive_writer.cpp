/*
 * Builds a picture archive in memory and writes it. The archive holds the "PXBANK" tag, then for
 * each picture an 8-character size field and its zlib stream, then zero bytes up to a whole number
 * of ArchiveBlockSize blocks. If any picture has a bad size or compresses past the limit, the
 * whole archive comes back empty and writePictureArchive writes nothing.
 */
#include "media/picture_archive_writer.h"

#include <cstdio>
#include <zlib.h>

#include "frame/toolkit/picture_archive.h"
#include "media/output_files.h"

std::vector<uint8_t> encodePictureArchive(const std::vector<RgbaPicture>& pictures) {
  std::vector<uint8_t> archive {'P', 'X', 'B', 'A', 'N', 'K'};
  for (const RgbaPicture& picture : pictures) {
    const int64_t pixelCount = static_cast<int64_t>(picture.width) * picture.height;
    // The pixel count is 64-bit so that width x height cannot overflow before the limit check.
    if (picture.width < 1 || picture.height < 1 || pixelCount * 4 > MaxPictureBytes ||
        static_cast<int64_t>(picture.pixels.size()) != pixelCount * 4)
      return {};
    uLongf length = compressBound(static_cast<uLong>(picture.pixels.size()));
    std::vector<uint8_t> stream(length);
    if (compress2(stream.data(), &length, picture.pixels.data(), static_cast<uLong>(picture.pixels.size()),
                  Z_BEST_COMPRESSION) != Z_OK ||
        length > static_cast<uLongf>(MaxCompressedPictureBytes))
      return {};
    char field[32];
    // The field holds stream length plus pixel count. A 30 x 20 picture whose stream is 100 bytes
    // gets 700, printed as five blanks and "700".
    std::snprintf(field, sizeof field, "%8lld", static_cast<long long>(length + pixelCount));
    archive.insert(archive.end(), field, field + 8);
    archive.insert(archive.end(), stream.begin(), stream.begin() + static_cast<std::ptrdiff_t>(length));
  }
  // Rounds up: with 32,768-byte blocks, a 40,000-byte archive becomes 65,536 bytes.
  const size_t blocks = (archive.size() + ArchiveBlockSize - 1) / ArchiveBlockSize;
  archive.resize(blocks * ArchiveBlockSize, 0);
  return archive;
}

bool writePictureArchive(const std::string& path, const std::vector<RgbaPicture>& pictures) {
  const std::vector<uint8_t> archive = encodePictureArchive(pictures);
  return !archive.empty() && writeFileIfChanged(path, archive);
}
