// The media generator: writes the data folder tree of generated media.
// Usage: zelvaro_media_generator DATA-FOLDER [FILTER]
//        zelvaro_media_generator --sheets FOLDER   (PNG contact sheets of the picture sets)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "frame/toolkit/picture_sets.h"
#include "media/media_catalogue.h"
#include "media/output_files.h"
#include "media/picture_drawing.h"
#include "media/png_sheets.h"

int main(int argc, char** argv) {
  // Without a data folder the program prints its usage and exits with 2, which keeps it apart from
  // the 1 that reports generation failures.
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s DATA-FOLDER [FILTER]\n", argv[0]);
    return 2;
  }
  // The sheets mode runs only when a folder follows "--sheets"; otherwise "--sheets" is taken as
  // the data folder like any other first argument.
  if (std::string(argv[1]) == "--sheets" && argc > 2) {
    for (PictureSetId set : AllPictureSets) {
      const std::string path = std::string(argv[2]) + "/" + std::string(pictureSet(set).archiveName) + ".png";
      // Images44 and Images53 are laid out four pictures to a row; every other picture set uses
      // twelve.
      const int32_t columns = set == PictureSetId::Images44 || set == PictureSetId::Images53 ? 4 : 12;
      writeFileIfChanged(path, encodePng(contactSheet(drawPictureSet(set), columns)));
    }
    return 0;
  }
  const auto start = std::chrono::steady_clock::now();
  // hardware_concurrency may report 0; the clamp keeps one to three workers, so 8 cores give 3 and
  // an unknown count gives 1.
  const int32_t threads = static_cast<int32_t>(std::max(1u, std::min(3u, std::thread::hardware_concurrency())));
  const int32_t failures = generateMedia(argv[1], threads, argc > 2 ? argv[2] : "");
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("media: %s in %.1f s%s\n", argv[1], seconds, failures ? " with failures" : "");
  // Exit status 1 means at least one generated file failed.
  return failures == 0 ? 0 : 1;
}
