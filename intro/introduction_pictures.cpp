/*
 * Reads the introduction's pictures from archives into tables of texture names through
 * introEffects(), and deletes them again. Six sets are described by one table entry each: the
 * archive, a span over its texture array and a loaded flag. loadIntroPicturesPiece reads a set
 * piece by piece, and SetArchiveOpen records which set's archive is open. "Images0" is read
 * separately by the preparation's steps, which images0Entry maps into three tables and
 * Images0ArchiveOpen guards. Freeing deletes only names that are not 0 and resets them to 0;
 * heldIntroTextureCount counts those names.
 */
#include "intro/introduction_pictures.h"

#include <span>

#include "intro/introduction_effects.h"

namespace intro {

std::array<uint32_t, Images1EntryCount> WelcomePictures {};
std::array<uint32_t, Images14EntryCount> ExtraFigurePictures {};
std::array<uint32_t, Images50EntryCount> LargeLecturePictures {};
std::array<uint32_t, Images44EntryCount> IntroImages44Textures {};
std::array<uint32_t, Images53EntryCount> IntroImages53Textures {};
std::array<uint32_t, Images54EntryCount> IntroImages54Textures {};
uint32_t WideLecturePicture = 0;
std::array<uint32_t, 30> TalkingFigurePictures {};
std::array<uint32_t, 18> LecturePictures {};
bool Images0ArchiveOpen = false;

namespace {

struct SetTable {
  PictureSetId archive;
  std::span<uint32_t> textures;
  bool loaded;
};

std::array<SetTable, 6> Sets {{
    {PictureSetId::Images1, WelcomePictures, false},
    {PictureSetId::Images14, ExtraFigurePictures, false},
    {PictureSetId::Images44, IntroImages44Textures, false},
    {PictureSetId::Images50, LargeLecturePictures, false},
    {PictureSetId::Images53, IntroImages53Textures, false},
    {PictureSetId::Images54, IntroImages54Textures, false},
}};

SetTable& tableOf(IntroPictureSet set) { return Sets[static_cast<size_t>(set)]; }

// The set whose archive a piecewise read has open, if any.
constexpr int32_t NoSetOpen = -1;
int32_t SetArchiveOpen = NoSetOpen;

void closeSetArchive() {
  if (SetArchiveOpen == NoSetOpen) return;
  introEffects().closeArchive();
  SetArchiveOpen = NoSetOpen;
}

// The picture is read even when its entry lies beyond the table, so the archive's position still
// moves on; in that case the name is not stored.
void readInto(SetTable& table, int32_t index) {
  const ArchivePicture& picture = archivePicture(table.archive, index);
  const uint32_t texture = introEffects().readPicture(picture.width, picture.height);
  if (static_cast<size_t>(picture.entry) < table.textures.size())
    table.textures[static_cast<size_t>(picture.entry)] = texture;
}

void deleteAll(std::span<uint32_t> textures) {
  for (uint32_t& texture : textures) {
    if (texture == 0) continue;
    introEffects().deleteTexture(texture);
    texture = 0;
  }
}

int32_t countHeld(std::span<const uint32_t> textures) {
  int32_t count = 0;
  for (uint32_t texture : textures) count += texture != 0 ? 1 : 0;
  return count;
}

// The table entry that "Images0" picture `index` (0-based) fills.
uint32_t* images0Entry(int32_t index) {
  if (index == 0) return &WideLecturePicture;
  // Pictures 2..26 go to entries 0..24, 27..30 to 26..29, 31 to 25.
  if (index >= 1 && index <= 25) return &TalkingFigurePictures[static_cast<size_t>(index - 1)];
  if (index >= 26 && index <= 29) return &TalkingFigurePictures[static_cast<size_t>(index)];
  if (index == 30) return &TalkingFigurePictures[25];
  // Index 31 (picture 32) goes to LecturePictures[1] and index 47 (picture 48) to
  // LecturePictures[17], so entry 0 stays unused. Any index above 47 has no entry.
  if (index >= 31 && index <= 47) return &LecturePictures[static_cast<size_t>(index - 30)];
  return nullptr;
}

}  // namespace

bool introPicturesLoaded(IntroPictureSet set) { return tableOf(set).loaded; }

// Calls pieces 0, 1, 2, ... until one reports the set loaded, which is piece n + 1. An already
// loaded set is not read and gives false.
bool loadIntroPictures(IntroPictureSet set) {
  if (tableOf(set).loaded) return false;
  for (int32_t piece = 0; !loadIntroPicturesPiece(set, piece); ++piece) {
  }
  return true;
}

int32_t introPicturesPieceCount(IntroPictureSet set) {
  const SetTable& table = tableOf(set);
  return table.loaded ? 0 : pictureSet(table.archive).pictureCount + 2;
}

bool loadIntroPicturesPiece(IntroPictureSet set, int32_t piece) {
  SetTable& table = tableOf(set);
  if (table.loaded) return true;
  const PictureSet& pictures = pictureSet(table.archive);
  // Opening closes the archive of whichever set was being read before, so only one set's archive
  // is ever open.
  if (piece == 0) {
    closeSetArchive();
    introEffects().openArchive(pictures.archiveName);
    SetArchiveOpen = static_cast<int32_t>(set);
  } else if (piece >= 1 && piece <= pictures.pictureCount) {
    readInto(table, piece - 1);
  } else if (piece == pictures.pictureCount + 1) {
    closeSetArchive();
    table.loaded = true;
    return true;
  }
  // A piece beyond n + 1 does nothing and still reports false.
  return false;
}

bool loadIntroImages50Step(int32_t step) { return loadIntroPicturesPiece(IntroPictureSet::Images50, step); }

void freeIntroPictures(IntroPictureSet set) {
  SetTable& table = tableOf(set);
  // The archive is closed only if it belongs to this set, so freeing one set does not cut off
  // another set's piecewise read.
  if (SetArchiveOpen == static_cast<int32_t>(set)) closeSetArchive();
  deleteAll(table.textures);
  table.loaded = false;
}

void openImages0() {
  introEffects().openArchive(pictureSet(PictureSetId::Images0).archiveName);
  Images0ArchiveOpen = true;
}

void readImages0PictureOfStep(int32_t step) {
  // Step 4 reads picture 1; steps 17..63 read pictures 2..48.
  const int32_t index = step == 4 ? 0 : step - 16;
  uint32_t* entry = images0Entry(index);
  // A step with no table entry reads nothing. For example, step 10 gives index -6. A call made
  // while the archive is closed also reads nothing.
  if (entry == nullptr || !Images0ArchiveOpen) return;
  const ArchivePicture& picture = archivePicture(PictureSetId::Images0, index);
  // A picture read again (a step repeated) replaces the old texture, which is freed first.
  if (*entry != 0) introEffects().deleteTexture(*entry);
  *entry = introEffects().readPicture(picture.width, picture.height);
}

void closeImages0() {
  if (!Images0ArchiveOpen) return;
  introEffects().closeArchive();
  Images0ArchiveOpen = false;
}

void freeImages0Pictures() {
  deleteAll(std::span<uint32_t>(&WideLecturePicture, 1));
  deleteAll(TalkingFigurePictures);
  deleteAll(LecturePictures);
}

// The "Images0" archive is closed before the sets are freed; each set closes its own archive if it
// is open.
void freeAllIntroPictures() {
  closeImages0();
  for (size_t set = 0; set < Sets.size(); ++set) freeIntroPictures(static_cast<IntroPictureSet>(set));
  freeImages0Pictures();
}

// Counts every texture name that is not 0 across the three "Images0" tables and the six sets.
int32_t heldIntroTextureCount() {
  int32_t count = countHeld(std::span<const uint32_t>(&WideLecturePicture, 1)) + countHeld(TalkingFigurePictures) +
                  countHeld(LecturePictures);
  for (const SetTable& table : Sets) count += countHeld(table.textures);
  return count;
}

}  // namespace intro
