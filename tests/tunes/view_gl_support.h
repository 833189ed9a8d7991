#pragma once
// The performance view's read-back tests: the generated notation and figure pictures loaded into
// their tables from the build's data folder, and saving a drawn window when
// ZELVARO_SCREENSHOT_DIR is set.

#include <cstdlib>
#include <string>

#include "frame/globals.h"
#include "frame/toolkit/picture_loaders.h"
#include "support/gl_test_window.h"

// Puts the textures of "Images7" and "Images6" of the generated data folder into their tables
// (in place of the fixture's stand-ins); the archives are read once per test process.
inline void loadViewPictures() {
  static bool loaded = false;
  static std::array<GLuint, NotationEntryCount> notation {};
  static std::array<GLuint, Images6EntryCount> figures {};
  if (!loaded) {
    PictureDataFolder = std::string(ZELVARO_BUILD_DIR) + "/media/data/";
    loadWholePictureSet(PictureSetId::Images7, notation.data(), notation.size());
    loadWholePictureSet(PictureSetId::Images6, figures.data(), figures.size());
    loaded = true;
  }
  NotationPictures = notation;
  Images6Pictures = figures;
}

inline void saveScreenshot(const Picture& window, const std::string& name) {
  if (const char* folder = std::getenv("ZELVARO_SCREENSHOT_DIR")) savePng(window, std::string(folder) + "/" + name);
}

inline int brightness(const std::array<int, 3>& pixel) { return pixel[0] + pixel[1] + pixel[2]; }
