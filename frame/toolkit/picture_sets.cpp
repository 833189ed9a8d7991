/*
 * Builds, at compile time, each archive's per-picture size and entry list from short run lists,
 * and serves it by set id. Every run list is expanded by expand into a fixed array whose length is
 * written by hand; the static_assert checks those lengths against the run totals, and pictureSet
 * repeats the same counts in its table, so all three must change together. The loaders walk the
 * expanded arrays by archive position.
 */
#include "frame/toolkit/picture_sets.h"

#include <array>

namespace {

// A run of consecutive archive pictures of one size whose entries count up from `firstEntry`.
struct PictureRun {
  int32_t count;
  int32_t width;
  int32_t height;
  int32_t firstEntry;
};

template <size_t Runs>
constexpr size_t pictureCountOf(const std::array<PictureRun, Runs>& runs) {
  size_t count = 0;
  for (const PictureRun& run : runs) count += static_cast<size_t>(run.count);
  return count;
}

template <size_t Count, size_t Runs>
constexpr std::array<ArchivePicture, Count> expand(const std::array<PictureRun, Runs>& runs) {
  // Pictures beyond Count are dropped and any unfilled tail stays zero, which is why the
  // static_assert below requires Count to equal each run total.
  static_assert(Count > 0);
  std::array<ArchivePicture, Count> pictures {};
  size_t next = 0;
  for (const PictureRun& run : runs)
    for (int32_t i = 0; i < run.count && next < Count; ++i)
      pictures[next++] = {run.width, run.height, run.firstEntry + i};
  return pictures;
}

constexpr std::array<PictureRun, 1> Images8Runs {{{38, 230, 100, 0}}};

constexpr std::array<PictureRun, 1> Images9Runs {{{14, 119, 82, 0}}};

// Archive picture 162 fills entry 174; the twelve 190 x 211 pictures after it fill 162..173.
constexpr std::array<PictureRun, 3> Images6Runs {{
    {162, 190, 210, 0},
    {1, 190, 210, 174},
    {12, 190, 211, 162},
}};

// Entries are not in archive order: positions 0..37 fill entries 0..37, 38..62 fill 61..64 and
// 67..87, 63..89 fill the rests at 89..115, 90..112 go back to 38..60, and the last, 113, fills
// 88.
constexpr std::array<PictureRun, 12> Images7Runs {{
    {1, 86, 144, 0},    // treble clef
    {1, 70, 70, 1},     // bass clef
    {15, 95, 115, 2},   // key signatures
    {21, 60, 140, 17},  // time signatures
    {4, 50, 67, 61},    // notes (entries 65 and 66 get no picture)
    {21, 50, 67, 67},
    {27, 50, 67, 89},  // rests
    {3, 50, 67, 38},   // stem extensions
    {3, 73, 30, 41},   // tie and slur arcs
    {15, 20, 28, 44},  // accidentals and loudness marks
    {2, 50, 199, 59},  // hidden-note covers
    {1, 50, 67, 88},   // whole note of colour kind 3
}};

// Entry 0 of NotePictures gets no picture.
constexpr std::array<PictureRun, 2> Images36Runs {{
    {108, 128, 128, 1},
    {1, 512, 512, 109},
}};

// Entries 1..3 are 128 x 128, 4 is 1024 x 1024, 5..7 are 256 x 256 and 8..18 are 1024 x 1024.
constexpr std::array<PictureRun, 4> Images44Runs {{
    {3, 128, 128, 1},
    {1, 1024, 1024, 4},
    {3, 256, 256, 5},
    {11, 1024, 1024, 8},
}};

constexpr std::array<PictureRun, 4> Images53Runs {{
    {1, 1024, 1024, 1},
    {1, 128, 128, 2},
    {1, 64, 64, 3},
    {1, 1024, 1024, 4},
}};

// Picture 1 is the wide lecture picture, 2..31 the mascot figures, 32..48 the lecture pictures.
constexpr std::array<PictureRun, 19> Images0Runs {{
    {1, 758, 409, 0},  {30, 190, 210, 1}, {1, 152, 207, 31}, {1, 87, 130, 32},  {1, 749, 95, 33},
    {1, 124, 95, 34},  {1, 350, 414, 35}, {1, 347, 481, 36}, {1, 365, 456, 37}, {1, 482, 286, 38},
    {1, 480, 360, 39}, {1, 868, 57, 40},  {1, 217, 436, 41}, {1, 450, 641, 42}, {1, 843, 251, 43},
    {1, 668, 555, 44}, {1, 193, 59, 45},  {1, 152, 207, 46}, {1, 85, 82, 47},
}};

constexpr std::array<PictureRun, 1> Images1Runs {{{46, 190, 210, 1}}};

constexpr std::array<PictureRun, 1> Images14Runs {{{3, 190, 210, 1}}};

constexpr std::array<PictureRun, 2> Images50Runs {{
    {14, 1024, 1024, 1},
    {1, 256, 256, 15},
}};

constexpr std::array<PictureRun, 1> Images54Runs {{{3, 512, 512, 1}}};

// The template count is each set's picture total; a smaller value would silently cut the list.
constexpr auto Images8Pictures = expand<38>(Images8Runs);
constexpr auto Images9Pictures = expand<14>(Images9Runs);
constexpr auto Images6Pictures = expand<175>(Images6Runs);
constexpr auto Images7Pictures = expand<114>(Images7Runs);
constexpr auto Images36Pictures = expand<109>(Images36Runs);
constexpr auto Images44Pictures = expand<18>(Images44Runs);
constexpr auto Images53Pictures = expand<4>(Images53Runs);
constexpr auto Images0Pictures = expand<48>(Images0Runs);
constexpr auto Images1Pictures = expand<46>(Images1Runs);
constexpr auto Images14Pictures = expand<3>(Images14Runs);
constexpr auto Images50Pictures = expand<15>(Images50Runs);
constexpr auto Images54Pictures = expand<3>(Images54Runs);

// Checks the run totals against the counts used by expand above and by the table in pictureSet.
static_assert(pictureCountOf(Images8Runs) == 38 && pictureCountOf(Images9Runs) == 14 &&
              pictureCountOf(Images6Runs) == 175 && pictureCountOf(Images7Runs) == 114 &&
              pictureCountOf(Images36Runs) == 109 && pictureCountOf(Images44Runs) == 18 &&
              pictureCountOf(Images53Runs) == 4 && pictureCountOf(Images0Runs) == 48 &&
              pictureCountOf(Images1Runs) == 46 && pictureCountOf(Images14Runs) == 3 &&
              pictureCountOf(Images50Runs) == 15 && pictureCountOf(Images54Runs) == 3);

}  // namespace

// Lists the enumerators in their declared order, so a loop over it visits sets in PictureSetId
// order.
const PictureSetId AllPictureSets[PictureSetCount] = {
    PictureSetId::Images6,  PictureSetId::Images7,  PictureSetId::Images8,  PictureSetId::Images9,
    PictureSetId::Images36, PictureSetId::Images44, PictureSetId::Images53, PictureSetId::Images0,
    PictureSetId::Images1,  PictureSetId::Images14, PictureSetId::Images50, PictureSetId::Images54};

const PictureSet& pictureSet(PictureSetId set) {
  // The rows must stay in PictureSetId order because the set is looked up by its numeric value;
  // the static table is built on the first call.
  static const PictureSet sets[PictureSetCount] = {
      {"Images6", 175, Images6Pictures.data()},   {"Images7", 114, Images7Pictures.data()},
      {"Images8", 38, Images8Pictures.data()},    {"Images9", 14, Images9Pictures.data()},
      {"Images36", 109, Images36Pictures.data()}, {"Images44", 18, Images44Pictures.data()},
      {"Images53", 4, Images53Pictures.data()},   {"Images0", 48, Images0Pictures.data()},
      {"Images1", 46, Images1Pictures.data()},    {"Images14", 3, Images14Pictures.data()},
      {"Images50", 15, Images50Pictures.data()},  {"Images54", 3, Images54Pictures.data()},
  };
  return sets[static_cast<int32_t>(set)];
}

// The index is not checked, so callers keep it within 0..pictureCount - 1 of the set.
const ArchivePicture& archivePicture(PictureSetId set, int32_t index) { return pictureSet(set).pictures[index]; }
