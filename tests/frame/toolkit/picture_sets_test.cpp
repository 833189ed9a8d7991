// The picture table: every loader entry is filled by exactly one archive picture, in the order
// and at the sizes the loaders read.

#include "frame/toolkit/picture_sets.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "frame/toolkit/drawing_helpers.h"
#include "frame/toolkit/status_bar.h"

namespace {

// The archive position that fills `entry`, or -1.
int32_t positionOfEntry(PictureSetId set, int32_t entry) {
  for (int32_t i = 0; i < pictureSet(set).pictureCount; ++i)
    if (archivePicture(set, i).entry == entry) return i;
  return -1;
}

TEST(PictureSets, EveryEntryIsFilledOnceAndOnlyTheGapsStayEmpty) {
  struct Expectation {
    PictureSetId set;
    int32_t entryCount;
    std::vector<int32_t> empty;
  };
  const Expectation expectations[] = {
      {PictureSetId::Images8, LoopAnimationPictureCount, {}}, {PictureSetId::Images9, StatusBarPictureCount, {}},
      {PictureSetId::Images6, Images6EntryCount, {}},         {PictureSetId::Images7, NotationEntryCount, {65, 66}},
      {PictureSetId::Images36, NotePictureEntryCount, {0}},   {PictureSetId::Images44, Images44EntryCount, {0}},
      {PictureSetId::Images53, Images53EntryCount, {0}},
  };
  for (const Expectation& expectation : expectations) {
    SCOPED_TRACE(std::string(pictureSet(expectation.set).archiveName));
    std::vector<int32_t> uses(static_cast<size_t>(expectation.entryCount), 0);
    for (int32_t i = 0; i < pictureSet(expectation.set).pictureCount; ++i) {
      const int32_t entry = archivePicture(expectation.set, i).entry;
      ASSERT_GE(entry, 0);
      ASSERT_LT(entry, expectation.entryCount);
      ++uses[static_cast<size_t>(entry)];
    }
    for (int32_t entry = 0; entry < expectation.entryCount; ++entry) {
      const bool gap = std::find(expectation.empty.begin(), expectation.empty.end(), entry) != expectation.empty.end();
      EXPECT_EQ(uses[static_cast<size_t>(entry)], gap ? 0 : 1) << "entry " << entry;
    }
  }
}

TEST(PictureSets, ReorderedPicturesLandInTheirEntries) {
  // Images6: entry 174 holds the 163rd picture; entry 162 the 164th, which is 190 x 211.
  EXPECT_EQ(positionOfEntry(PictureSetId::Images6, 174), 162);
  EXPECT_EQ(positionOfEntry(PictureSetId::Images6, 162), 163);
  EXPECT_EQ(archivePicture(PictureSetId::Images6, 163).height, 211);
  EXPECT_EQ(archivePicture(PictureSetId::Images6, 162).height, 210);
  // Images7: entry 88 is the last picture, entry 38 the 91st; entry 61 comes right after 37.
  EXPECT_EQ(positionOfEntry(PictureSetId::Images7, 88), 113);
  EXPECT_EQ(positionOfEntry(PictureSetId::Images7, 38), 90);
  EXPECT_EQ(positionOfEntry(PictureSetId::Images7, 61), 38);
  EXPECT_EQ(archivePicture(PictureSetId::Images7, 0).width, 86);
  EXPECT_EQ(archivePicture(PictureSetId::Images7, 93).width, 73);
  EXPECT_EQ(archivePicture(PictureSetId::Images7, 111).height, 199);
  // Images36 ends with the 512 x 512 picture; Images44 and Images53 mix their sizes.
  EXPECT_EQ(archivePicture(PictureSetId::Images36, 108).width, 512);
  EXPECT_EQ(archivePicture(PictureSetId::Images44, 3).width, 1024);
  EXPECT_EQ(archivePicture(PictureSetId::Images44, 4).width, 256);
  EXPECT_EQ(archivePicture(PictureSetId::Images53, 2).width, 64);
  EXPECT_EQ(archivePicture(PictureSetId::Images53, 3).width, 1024);
}

}  // namespace
