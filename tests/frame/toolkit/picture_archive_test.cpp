// The picture-archive reader against archives built here, independently of the media writer:
// block crossings of size fields and streams, the size field's digits and blanks, and every stop.

#include "frame/toolkit/picture_archive.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>
#include <zlib.h>

#include "support/fatal_stop_catcher.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct Picture {
  int32_t width = 0, height = 0;
  Bytes pixels;
  Bytes stream;  // the zlib stream stored for it
};

uint32_t NoiseState = 1;
uint8_t noiseByte() {
  NoiseState = NoiseState * 1103515245u + 12345u;
  return static_cast<uint8_t>(NoiseState >> 16);
}

Bytes zlibOf(const Bytes& data, int level) {
  uLongf length = compressBound(static_cast<uLong>(data.size()));
  Bytes stream(length);
  EXPECT_EQ(compress2(stream.data(), &length, data.data(), static_cast<uLong>(data.size()), level), Z_OK);
  stream.resize(length);
  return stream;
}

// A picture of noise (incompressible) or of a flat colour, stored at the given zlib level.
Picture makePicture(int32_t width, int32_t height, bool noise, int level) {
  Picture picture {width, height, Bytes(static_cast<size_t>(width) * height * 4), {}};
  for (size_t i = 0; i < picture.pixels.size(); ++i)
    picture.pixels[i] = noise ? noiseByte() : static_cast<uint8_t>(i % 4 * 60);
  picture.stream = zlibOf(picture.pixels, level);
  return picture;
}

// A stored (level 0) noise picture one pixel high whose stream is exactly `length` bytes long, when
// there is one (stored streams grow by 4 bytes a pixel, plus a few bytes a stored block).
bool findStoredPicture(size_t length, Picture& found) {
  const int32_t guess = static_cast<int32_t>(length / 4);
  for (int32_t width = std::max(1, guess - 40); width <= guess; ++width) {
    Picture picture = makePicture(width, 1, true, 0);
    if (picture.stream.size() == length) {
      found = picture;
      return true;
    }
    if (picture.stream.size() > length) break;
  }
  return false;
}

Picture pictureWithStreamLength(size_t length) {
  Picture picture;
  if (!findStoredPicture(length, picture)) ADD_FAILURE() << "no stored picture with a stream of " << length << " bytes";
  return picture;
}

// A small picture and a stored one after it whose stream ends exactly `end` bytes into the archive.
std::vector<Picture> picturesEndingAt(size_t end) {
  for (int32_t size = 2; size < 200; ++size) {
    const Picture small = makePicture(size, 3, false, 9);
    Picture stored;
    if (findStoredPicture(end - 22 - small.stream.size(), stored)) return {small, stored};
  }
  ADD_FAILURE() << "no two pictures end at " << end;
  return {makePicture(1, 1, true, 9), makePicture(1, 1, true, 9)};
}

std::string rightAligned(int64_t value) {
  char field[32];
  std::snprintf(field, sizeof field, "%8lld", static_cast<long long>(value));
  return field;
}

void appendField(Bytes& archive, const std::string& field) {
  archive.insert(archive.end(), field.begin(), field.end());
}

void appendPicture(Bytes& archive, const Picture& picture) {
  appendField(archive, rightAligned(static_cast<int64_t>(picture.stream.size()) +
                                    static_cast<int64_t>(picture.width) * picture.height));
  archive.insert(archive.end(), picture.stream.begin(), picture.stream.end());
}

Bytes archiveOf(const std::vector<Picture>& pictures) {
  Bytes archive {'P', 'X', 'B', 'A', 'N', 'K'};
  for (const Picture& picture : pictures) appendPicture(archive, picture);
  return archive;
}

void padToBlocks(Bytes& archive) {
  archive.resize((archive.size() + ArchiveBlockSize - 1) / ArchiveBlockSize * ArchiveBlockSize, 0xEE);
}

class PictureArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Test runs side by side each write their own file.
    path_ = ::testing::TempDir() + "picture_archive_test_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" + std::to_string(getpid());
  }
  void TearDown() override {
    closePictureArchive();
    std::remove(path_.c_str());
  }

  void write(const Bytes& bytes) {
    std::FILE* file = std::fopen(path_.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
  }

  // Writes the archive (padded), opens it and reads every picture back, checking its pixels.
  void expectReadsBack(Bytes archive, const std::vector<Picture>& pictures) {
    padToBlocks(archive);
    write(archive);
    openPictureArchive(path_);
    for (size_t i = 0; i < pictures.size(); ++i) {
      SCOPED_TRACE(i);
      const uint8_t* pixels = readArchivePicturePixels(pictures[i].width, pictures[i].height);
      EXPECT_EQ(std::memcmp(pixels, pictures[i].pixels.data(), pictures[i].pixels.size()), 0);
    }
  }

  // The stop raised by reading the pictures of the archive (written as it is, unpadded when the
  // case wants a short file). Whatever the stop, its log line names the archive.
  FatalStop stopOf(const Bytes& archive, const std::vector<std::pair<int32_t, int32_t>>& sizes) {
    write(archive);
    const FatalStop stop = catchFatalStop([&] {
      openPictureArchive(path_);
      for (const auto& size : sizes) readArchivePicturePixels(size.first, size.second);
    });
    EXPECT_EQ(stop.text, path_) << "stop " << stop.stopNumber;
    return stop;
  }

  std::string path_;
};

TEST_F(PictureArchiveTest, ReadsPicturesInOrderAndStopsBehindEach) {
  const std::vector<Picture> pictures = {makePicture(3, 2, true, 9), makePicture(64, 64, false, 9),
                                         makePicture(1, 1, true, 6)};
  Bytes archive = archiveOf(pictures);
  expectReadsBack(archive, pictures);
  EXPECT_EQ(archivePosition(), static_cast<int32_t>(archive.size()));
}

TEST_F(PictureArchiveTest, SizeFieldDigitsAreReadWithBlanksSkipped) {
  const Picture picture = makePicture(20, 30, false, 9);
  const int64_t s = static_cast<int64_t>(picture.stream.size()) + 600;
  const std::string digits = std::to_string(s);
  const std::string fields[] = {rightAligned(s), digits + std::string(8 - digits.size(), ' '),
                                std::string(1, digits[0]) + std::string(8 - digits.size(), ' ') + digits.substr(1),
                                std::string(8 - digits.size(), '0') + digits};
  for (const std::string& field : fields) {
    SCOPED_TRACE("field '" + field + "'");
    Bytes archive {'P', 'X', 'B', 'A', 'N', 'K'};
    appendField(archive, field);
    archive.insert(archive.end(), picture.stream.begin(), picture.stream.end());
    expectReadsBack(archive, {picture});
    closePictureArchive();
  }
}

TEST_F(PictureArchiveTest, SizeFieldCrossingABlockEndIsCompletedFromTheNextBlock) {
  // The first stream ends 3 bytes before the block end, so the second field is split 3 + 5 and
  // the second stream starts at position 5 of the next block.
  const Picture first = pictureWithStreamLength(ArchiveBlockSize - 3 - 14);
  const Picture second = makePicture(5, 5, false, 9);
  expectReadsBack(archiveOf({first, second}), {first, second});
  EXPECT_EQ(archivePosition(), 5 + static_cast<int32_t>(second.stream.size()));
}

TEST_F(PictureArchiveTest, SizeFieldEndingExactlyAtABlockEndStartsTheStreamInTheNextBlock) {
  std::vector<Picture> pictures = picturesEndingAt(ArchiveBlockSize - 8);
  const Picture second = makePicture(7, 3, false, 9);
  pictures.push_back(second);
  expectReadsBack(archiveOf(pictures), pictures);
  EXPECT_EQ(archivePosition(), static_cast<int32_t>(second.stream.size()));
}

TEST_F(PictureArchiveTest, StreamEndingExactlyAtABlockEndLeavesThePositionAtZero) {
  // Within the first block, then after whole blocks read straight into the stream buffer.
  for (int32_t blocks : {1, 3}) {
    SCOPED_TRACE(blocks);
    const std::vector<Picture> pair = picturesEndingAt(static_cast<size_t>(blocks) * ArchiveBlockSize);
    const Picture& small = pair[0];
    const Picture& exact = pair[1];
    const Picture after = makePicture(9, 9, true, 9);
    Bytes archive = archiveOf({small, exact});
    ASSERT_EQ(archive.size(), static_cast<size_t>(blocks) * ArchiveBlockSize);
    padToBlocks(archive);
    write(archive);
    openPictureArchive(path_);
    readArchivePicturePixels(small.width, small.height);
    const uint8_t* pixels = readArchivePicturePixels(exact.width, exact.height);
    EXPECT_EQ(std::memcmp(pixels, exact.pixels.data(), exact.pixels.size()), 0);
    EXPECT_EQ(archivePosition(), 0);
    closePictureArchive();
    // The next picture starts with a fresh block.
    Bytes longer = archiveOf({small, exact, after});
    expectReadsBack(longer, {small, exact, after});
    closePictureArchive();
  }
}

TEST_F(PictureArchiveTest, StreamsLongerThanSeveralBlocksAreReadWhole) {
  const std::vector<Picture> pictures = {makePicture(300, 200, true, 1), makePicture(2, 2, false, 9),
                                         makePicture(101, 99, true, 0)};
  expectReadsBack(archiveOf(pictures), pictures);
}

TEST_F(PictureArchiveTest, WrongMagicByteStopsWithTheNumberOfThatByte) {
  for (int32_t byte = 0; byte < 6; ++byte) {
    SCOPED_TRACE(byte);
    Bytes archive = archiveOf({makePicture(2, 2, false, 9)});
    archive[static_cast<size_t>(byte)] = 'x';
    padToBlocks(archive);
    EXPECT_EQ(stopOf(archive, {}).stopNumber, 4261 + byte);
  }
}

TEST_F(PictureArchiveTest, FilesThatCannotBeOpenedOrAreShorterThanABlockStop) {
  Bytes archive = archiveOf({makePicture(2, 2, false, 9)});
  EXPECT_EQ(stopOf(archive, {}).stopNumber, 4254);  // a whole archive, but shorter than one block
  EXPECT_EQ(stopOf({}, {}).stopNumber, 4254);

  const std::string missing = path_ + ".missing";
  const FatalStop stop = catchFatalStop([&] { openPictureArchive(missing); });
  EXPECT_EQ(stop.stopNumber, 4253);
  EXPECT_EQ(stop.text, missing);
  EXPECT_EQ(catchFatalStop([] { openPictureArchive(""); }).stopNumber, 4252);
}

TEST_F(PictureArchiveTest, BadSizeFieldCharactersStopByWhereTheyStand) {
  const Picture picture = makePicture(4, 4, false, 9);
  Bytes inside = archiveOf({picture});
  inside[9] = 'x';
  padToBlocks(inside);
  const FatalStop insideStop = stopOf(inside, {{4, 4}});
  EXPECT_EQ(insideStop.stopNumber, 4270);
  EXPECT_EQ(insideStop.errorHint, 1);

  // A field split 3 + 5 over a block end, spoiled before and after the end.
  const Picture first = pictureWithStreamLength(ArchiveBlockSize - 3 - 14);
  for (const auto& [offset, number] : {std::pair<size_t, int32_t> {1, 4271}, {4, 4272}}) {
    Bytes split = archiveOf({first, picture});
    split[ArchiveBlockSize - 3 + offset] = '-';
    padToBlocks(split);
    EXPECT_EQ(stopOf(split, {{first.width, first.height}, {4, 4}}).stopNumber, number);
  }
}

TEST_F(PictureArchiveTest, ImpossibleSizeFieldsStopBeforeAnyBufferIsTouched) {
  const Picture picture = makePicture(10, 10, false, 9);
  struct Case {
    std::string field;
    int32_t width, height;
    int32_t stop;
  };
  const Case cases[] = {
      {"        ", 10, 10, 4276},                   // no digit at all
      {rightAligned(100), 10, 10, 4277},            // L = 0
      {rightAligned(40), 10, 10, 4277},             // L < 0
      {rightAligned(8000001 + 100), 10, 10, 4278},  // L > 8,000,000
      {rightAligned(99999999), 1415, 1414, 4279},   // 1415 x 1414 x 4 > 7,999,999
      {rightAligned(static_cast<int64_t>(picture.stream.size())), 0, 5, 4279},
      {rightAligned(static_cast<int64_t>(picture.stream.size()) - 5), -1, 5, 4279},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.field);
    Bytes archive {'P', 'X', 'B', 'A', 'N', 'K'};
    appendField(archive, c.field);
    archive.insert(archive.end(), picture.stream.begin(), picture.stream.end());
    padToBlocks(archive);
    EXPECT_EQ(stopOf(archive, {{c.width, c.height}}).stopNumber, c.stop);
  }
}

TEST_F(PictureArchiveTest, DamagedOrMismatchedStreamsStop) {
  Picture picture = makePicture(10, 10, false, 9);
  // A damaged stream: zlib reports an error.
  Bytes damaged = archiveOf({picture});
  damaged[14 + 4] ^= 0xFF;
  damaged[damaged.size() - 1] ^= 0xFF;
  padToBlocks(damaged);
  EXPECT_EQ(stopOf(damaged, {{10, 10}}).stopNumber, 4280);
  // A sound stream of another size: read as 10 x 9 (the field holding L + 90).
  Bytes other {'P', 'X', 'B', 'A', 'N', 'K'};
  appendField(other, rightAligned(static_cast<int64_t>(picture.stream.size()) + 90));
  other.insert(other.end(), picture.stream.begin(), picture.stream.end());
  padToBlocks(other);
  EXPECT_EQ(stopOf(other, {{10, 9}}).stopNumber, 4281);
  // Read as 10 x 11: the stream gives too few bytes.
  Bytes fewer {'P', 'X', 'B', 'A', 'N', 'K'};
  appendField(fewer, rightAligned(static_cast<int64_t>(picture.stream.size()) + 110));
  fewer.insert(fewer.end(), picture.stream.begin(), picture.stream.end());
  padToBlocks(fewer);
  EXPECT_EQ(stopOf(fewer, {{10, 11}}).stopNumber, 4281);
}

TEST_F(PictureArchiveTest, ArchivesCutShortStopAtTheMissingBlock) {
  // The next picture would start a new block that is not there.
  const std::vector<Picture> pair = picturesEndingAt(ArchiveBlockSize);
  const Picture& small = pair[0];
  const Picture& exact = pair[1];
  EXPECT_EQ(
      stopOf(archiveOf({small, exact}), {{small.width, small.height}, {exact.width, exact.height}, {2, 2}}).stopNumber,
      4269);
  // A field split over the end of the last block.
  const Picture first = pictureWithStreamLength(ArchiveBlockSize - 3 - 14);
  Bytes split = archiveOf({first});
  split.resize(ArchiveBlockSize, '1');
  EXPECT_EQ(stopOf(split, {{first.width, first.height}, {2, 2}}).stopNumber, 4273);
  // A stream running over whole blocks that are missing, and over a missing last block.
  const Picture large = makePicture(200, 200, true, 0);
  Bytes cut = archiveOf({large});
  cut.resize(ArchiveBlockSize);
  EXPECT_EQ(stopOf(cut, {{200, 200}}).stopNumber, 4274);
  const Picture medium = makePicture(50, 50, true, 0);  // about 10,000 bytes past the first block
  const Picture nearlyABlock = pictureWithStreamLength(ArchiveBlockSize - 14 - 1003);
  Bytes shortTail = archiveOf({nearlyABlock, medium});
  shortTail.resize(ArchiveBlockSize);
  EXPECT_EQ(stopOf(shortTail, {{nearlyABlock.width, 1}, {50, 50}}).stopNumber, 4275);
}

}  // namespace
