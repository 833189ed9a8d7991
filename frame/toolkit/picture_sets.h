#pragma once
// The program's picture archives: which archive holds how many pictures, at which sizes, in which
// order, and which entry of its loader's texture table each picture fills. An archive records no
// sizes, so this table is the one place that knows them: the loaders read with it and the media
// generator draws and writes the archives from it.
//
//   Images8   38 loop-animation pictures 230 x 100            -> LoopAnimationPictures 0..37
//   Images9   14 status-bar pictures 119 x 82                 -> StatusBarPictures 0..13
//   Images6   175 figures 190 x 210 (12 of them 190 x 211)    -> Images6Pictures 0..174
//   Images7   114 notation pictures of mixed sizes            -> NotationPictures 0..115 (no 65, 66)
//   Images36  108 note pictures 128 x 128 and one 512 x 512   -> NotePictures 1..109
//   Images44  18 pictures: area markers and lecture panels    -> textures 1..18
//   Images53  4 pictures: pitch board, cell marker, small marker, lesson-choice octave picture
//                                                             -> textures 1..4
// The introduction's own sets (intro/introduction_pictures.h):
//   Images0   48 pictures: a wide lecture picture 758 x 409, 30 mascot figures 190 x 210 and 17
//             lecture pictures of mixed sizes               -> entry = archive position 0..47
//   Images1   46 Welcome pictures 190 x 210                   -> WelcomePictures 1..46
//   Images14  3 figures 190 x 210                             -> ExtraFigurePictures 1..3
//   Images50  14 lecture pictures 1024 x 1024 and one 256 x 256 -> LargeLecturePictures 1..15
//   Images54  3 pictures 512 x 512: title art, laptop, speaker box -> Images54 textures 1..3

#include <cstdint>
#include <string_view>

enum class PictureSetId : int32_t {
  Images6,
  Images7,
  Images8,
  Images9,
  Images36,
  Images44,
  Images53,
  Images0,
  Images1,
  Images14,
  Images50,
  Images54
};

inline constexpr int32_t PictureSetCount = 12;

// One picture of an archive, in archive order.
struct ArchivePicture {
  int32_t width;
  int32_t height;
  int32_t entry;  // index in the loader's texture table
};

struct PictureSet {
  std::string_view archiveName;    // "Images53": the file name in the pictures folder
  int32_t pictureCount;            // pictures in the archive
  const ArchivePicture* pictures;  // pictureCount pictures in archive order
};

const PictureSet& pictureSet(PictureSetId set);

// The picture at archive position `index` (0-based) of the set.
const ArchivePicture& archivePicture(PictureSetId set, int32_t index);

// Every set, in the order of PictureSetId.
extern const PictureSetId AllPictureSets[PictureSetCount];

// Texture-table sizes of the loaders (one more than the highest entry). The loop animation's and
// the status bar's tables are the toolkit's (frame/toolkit/drawing_helpers.h, status_bar.h).
inline constexpr int32_t Images6EntryCount = 175;
inline constexpr int32_t NotationEntryCount = 116;
inline constexpr int32_t NotePictureEntryCount = 110;  // entries 1..109
inline constexpr int32_t Images44EntryCount = 19;      // entries 1..18
inline constexpr int32_t Images53EntryCount = 5;       // entries 1..4
inline constexpr int32_t Images0EntryCount = 48;       // entries 0..47, the archive positions
inline constexpr int32_t Images1EntryCount = 47;       // entries 1..46
inline constexpr int32_t Images14EntryCount = 4;       // entries 1..3
inline constexpr int32_t Images50EntryCount = 16;      // entries 1..15
inline constexpr int32_t Images54EntryCount = 4;       // entries 1..3
