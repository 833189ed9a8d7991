/*
 * Fills the shared texture tables from picture archives, one archive at a time: each loader opens
 * an archive, reads its pictures strictly in archive order through readInto, and closes it. The
 * archive has no directory, so every picture between open and close must be read in turn, and the
 * set table of picture_sets supplies each picture's size and the table entry it fills. Start-up
 * loading is spread over numbered steps split across four routines; the later sets are read whole,
 * guarded by once-per-run flags.
 */
#include "frame/toolkit/picture_loaders.h"

#include "frame/fatal_stop.h"
#include "frame/globals.h"
#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/picture_archive.h"
#include "frame/toolkit/picture_sets.h"
#include "frame/toolkit/status_bar.h"

std::array<GLuint, Images6EntryCount> Images6Pictures {};
std::array<GLuint, NotationEntryCount> NotationPictures {};
std::array<GLuint, NotePictureEntryCount> NotePictures {};
bool NotePicturesLoaded = false;
std::array<GLuint, Images44EntryCount> Images44Textures {};
bool Images44Loaded = false;
std::array<GLuint, Images53EntryCount> Images53Textures {};
bool Images53Loaded = false;

namespace {

// Guards loadScreenPictures; unlike the other loaded flags it is not visible outside this file.
bool ScreenPicturesLoaded = false;

// The path is the folder text followed directly by the archive name, with no separator added
// between them.
void openArchive(PictureSetId set) { openPictureArchive(ImagesFolder + std::string(pictureSet(set).archiveName)); }

// The sets read after start-up are found through the screens' picture folder.
void openScreenArchive(PictureSetId set) {
  openPictureArchive(PictureDataFolder + "images.prod/" + std::string(pictureSet(set).archiveName));
}

// Reads archive picture `index` of the set into the texture table entry the set names for it.
void readInto(GLuint* table, size_t tableSize, PictureSetId set, int32_t index) {
  const ArchivePicture& picture = archivePicture(set, index);
  // The picture is read even when its entry falls outside the table, so the archive still moves
  // past it; repeat 0 makes the texture clamp.
  const GLuint texture = readArchivePicture(picture.width, picture.height, 0);
  if (static_cast<size_t>(picture.entry) < tableSize) table[picture.entry] = texture;
}

template <size_t N>
void readInto(std::array<GLuint, N>& table, PictureSetId set, int32_t index) {
  readInto(table.data(), N, set, index);
}

}  // namespace

void loadScreenPictures() {
  if (ScreenPicturesLoaded) return;
  // The flag is set before any read, so a second call does nothing even if the first is still
  // under way further up the call chain.
  ScreenPicturesLoaded = true;
  openArchive(PictureSetId::Images8);
  for (int32_t i = 0; i < pictureSet(PictureSetId::Images8).pictureCount; ++i)
    readInto(LoopAnimationPictures, PictureSetId::Images8, i);
  closePictureArchive();
  // Images9 goes through the step routine: 304 opens it, 305..318 read pictures 0..13, 319 closes
  // it.
  for (int32_t step = 304; step <= 319; ++step) loadPicturesPart4(step);
}

int32_t images6PictureOfStep(int32_t step) {
  if (step >= 5 && step <= 85) return step - 5;      // pictures 0..80
  if (step >= 87 && step <= 167) return step - 6;    // pictures 81..161
  // Example: step 172 gives archive picture 162, which the Images6 runs send to entry 174; steps
  // 168..171 and any other step outside the three ranges give -1.
  if (step >= 172 && step <= 184) return step - 10;  // picture 162 (entry 174), then 163..174
  return -1;
}

void loadPicturesPart1(int32_t step) {
  // Step 4 only opens the archive, so step 4 must come before any read; steps 5..85 then read
  // pictures 0..80 in order.
  if (step < 4 || step > 85) stopProgram(0, 5539);
  if (step == 4) {
    openArchive(PictureSetId::Images6);
    return;
  }
  readInto(Images6Pictures, PictureSetId::Images6, images6PictureOfStep(step));
}

void loadPicturesPart2(int32_t step) {
  // Steps 86 and 186 belong to no part and are fatal here as in the neighbouring routines.
  if (step < 87 || step > 185) stopProgram(0, 5540);
  if (step == 185) {
    closePictureArchive();
    return;
  }
  const int32_t picture = images6PictureOfStep(step);
  // The -1 steps 168..171 pass without reading, so the archive still stands at picture 162 when
  // step 172 comes.
  if (picture >= 0) readInto(Images6Pictures, PictureSetId::Images6, picture);
}

void loadPicturesPart3(int32_t step) {
  if (step < 187 || step > 302) stopProgram(0, 5541);
  if (step == 187) {
    openArchive(PictureSetId::Images7);
  } else if (step == 302) {
    closePictureArchive();
  } else {
    // Step 188 + i reads archive picture i (0..113); the entry follows the Images7 runs, so step
    // 301 fills entry 88.
    readInto(NotationPictures, PictureSetId::Images7, step - 188);
  }
}

void loadPicturesPart4(int32_t step) {
  if (step < 304 || step > 319) stopProgram(0, 5542);
  if (step == 304) {
    openArchive(PictureSetId::Images9);
  } else if (step == 319) {
    closePictureArchive();
  } else {
    // Steps 305..318 read pictures 0..13 into entries 0..13.
    readInto(StatusBarPictures, PictureSetId::Images9, step - 305);
  }
}

bool loadNotePicturesStep(int32_t step) {
  constexpr int32_t LastStep = 110;
  // Once loaded, every call returns true without touching the archive.
  if (NotePicturesLoaded) return true;
  if (step == 0) {
    openScreenArchive(PictureSetId::Images36);
  } else if (step >= 1 && step < LastStep) {
    // Step i reads archive picture i - 1 into its entry 1..109; steps below 0 or above 110 do
    // nothing and return false.
    readInto(NotePictures, PictureSetId::Images36, step - 1);
  } else if (step == LastStep) {
    closePictureArchive();
    NotePicturesLoaded = true;
    return true;
  }
  return false;
}

// Sets no loaded flag; loadImages44 and loadImages53 set theirs only after the archive is closed.
void loadWholePictureSet(PictureSetId set, GLuint* textures, size_t count) {
  openScreenArchive(set);
  for (int32_t i = 0; i < pictureSet(set).pictureCount; ++i) readInto(textures, count, set, i);
  closePictureArchive();
}

void loadImages44() {
  if (Images44Loaded) return;
  loadWholePictureSet(PictureSetId::Images44, Images44Textures.data(), Images44Textures.size());
  Images44Loaded = true;
}

void loadImages53() {
  if (Images53Loaded) return;
  loadWholePictureSet(PictureSetId::Images53, Images53Textures.data(), Images53Textures.size());
  Images53Loaded = true;
}
