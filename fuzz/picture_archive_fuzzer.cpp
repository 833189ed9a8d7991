// Fuzzes the picture-archive reader: the first three bytes choose the picture size (1..64 x 1..64)
// and whether the archive is padded to whole blocks; the rest is the archive file. A fatal stop is
// the reader's sound answer to a bad archive; anything else (a crash, an overrun) is a fault.

#include <cstdint>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

#include "frame/toolkit/picture_archive.h"
#include "fuzz_support.h"

namespace {

int archiveFile() {
  static const int fd = memfd_create("picture_archive_fuzz", 0);
  return fd;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const int32_t width = 1 + data[0] % 64, height = 1 + data[1] % 64;
  const bool padded = (data[2] & 1) != 0;
  std::vector<uint8_t> archive(data + 3, data + size);
  if (padded) archive.resize((archive.size() + ArchiveBlockSize - 1) / ArchiveBlockSize * ArchiveBlockSize, 0);
  const int fd = archiveFile();
  if (fd < 0 || ftruncate(fd, 0) != 0 ||
      pwrite(fd, archive.data(), archive.size(), 0) != static_cast<ssize_t>(archive.size()))
    return 0;
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  FuzzStopGuard guard;
  try {
    openPictureArchive(path);
    for (int32_t i = 0; i < 4; ++i) {
      const uint8_t* pixels = readArchivePicturePixels(width, height);
      volatile uint8_t sink = pixels[static_cast<size_t>(width) * height * 4 - 1];
      (void)sink;
    }
  } catch (const FuzzStop&) {
  }
  closePictureArchive();
  return 0;
}
