// The recording files: "soundout.raw" into RecordingBuffer, and the WAV export out of it, with the
// cases where there is nothing to read or write, and a replay in between that must not touch the
// recording.

#include "tunes/recording_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "engine_test_support.h"
#include "pitch/recording_buffer.h"
#include "platform/file_replacement.h"
#include "tune_fixture.h"
#include "tunes/recording_analysis.h"

namespace {

using tunestest::EngineTest;

// A missing or unreadable file gives an empty vector, because the stream iterator then starts at
// its end.
std::vector<uint8_t> bytesOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A recording whose samples all differ from their neighbours.
std::vector<int16_t> ramp(int32_t samples) {
  // Each sample is 7 above the one before, for example -20000, -19993, -19986. Past n = 7539 the
  // value leaves the int16 range and wraps, but neighbours still differ.
  std::vector<int16_t> out(static_cast<size_t>(samples));
  for (int32_t n = 0; n < samples; ++n) out[static_cast<size_t>(n)] = static_cast<int16_t>(n * 7 - 20000);
  return out;
}

uint32_t read32(const std::vector<uint8_t>& bytes, size_t at) {
  // The bytes are joined low byte first. The top byte is widened to uint32 before the shift,
  // because an int shifted into the sign bit would overflow for bytes of 0x80 and above. For
  // example, AC 58 01 00 reads as 0x0158AC = 88236.
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<uint32_t>(bytes[at + 3]) << 24;
}

// Has the shape of a write(fd, buffer, count) routine. Every call fails with ENOSPC, as a full
// disk would.
long diskFull(int, const void*, unsigned long) {
  errno = ENOSPC;
  return -1;
}

class RecordingFileTest : public EngineTest {
 protected:
  // Puts the real write routine back and leaves no recording loaded, so the next test starts from
  // an empty recording.
  void TearDown() override {
    platform::useReplacementWriteRoutine(nullptr);
    RecordingLoaded = false;
    RecordedSampleCount = 0;
    EngineTest::TearDown();
  }
  // The space in the name checks that the path is used as given.
  std::string exportPath() const { return folder_ + "/take one.wav"; }
};

TEST_F(RecordingFileTest, TheWavHeaderOf44100Samples) {
  // 88236 is the 36 header bytes after the size field plus 88200 data bytes. Then come: fmt size
  // 16, format 1, one channel, rate 44100, block align 2, 16 bits.
  const uint8_t expected[WavHeaderBytes] = {'R',  'I',  'F',  'F', 0xAC, 0x58, 0x01, 0x00,  // 88,236
                                            'W',  'A',  'V',  'E', 'f',  'm',  't',  ' ',  16,   0,    0,    0,
                                            1,    0,    1,    0,   0x44, 0xAC, 0,    0,  // 44,100
                                            0x88, 0x58, 0x01, 0,                         // 88,200 = 44,100 x 2
                                            2,    0,    16,   0,   'd',  'a',  't',  'a',  0x88, 0x58, 0x01, 0x00};
  const auto header = wavHeaderOf(44100);
  EXPECT_EQ(std::memcmp(header.data(), expected, WavHeaderBytes), 0);
  EXPECT_EQ(read32({header.begin(), header.end()}, 28), 44100u * 2);  // byte rate = rate x block align
}

TEST_F(RecordingFileTest, ALoadedRecordingIsExportedSampleForSample) {
  const std::vector<int16_t> samples = ramp(44100);
  writeRecording(samples);
  const RecordingLoadResult loaded = loadRecordingFile();
  EXPECT_EQ(loaded.Status, RecordingLoadStatus::Loaded);
  EXPECT_EQ(RecordedSampleCount, 44100);
  exportRecordingAsWav(exportPath());
  EXPECT_EQ(AlertLine1, "File exported successfully to " + exportPath());
  const std::vector<uint8_t> file = bytesOf(exportPath());
  // 44 header bytes plus 44100 samples of 2 bytes each.
  ASSERT_EQ(file.size(), 88244u);
  const auto header = wavHeaderOf(44100);
  EXPECT_TRUE(std::equal(header.begin(), header.end(), file.begin()));
  // The samples are compared byte for byte, as they lie in memory.
  EXPECT_EQ(std::memcmp(file.data() + 44, samples.data(), 88200), 0);
}

TEST_F(RecordingFileTest, AnEmptyRecordingLoadsNothingAndExportsAHeaderOnly) {
  // A marker that shows whether the load writes into the buffer at all.
  RecordingBuffer[0] = 1234;
  writeRecording({});
  EXPECT_EQ(loadRecordingFile().Status, RecordingLoadStatus::Loaded);
  EXPECT_EQ(RecordedSampleCount, 0);
  EXPECT_EQ(RecordingBuffer[0], 1234);
  exportRecordingAsWav(exportPath());
  const std::vector<uint8_t> file = bytesOf(exportPath());
  ASSERT_EQ(file.size(), 44u);
  // With no data, the RIFF size is the header alone (36) and the data size at offset 40 is 0.
  EXPECT_EQ(read32(file, 4), 36u);
  EXPECT_EQ(read32(file, 40), 0u);
}

TEST_F(RecordingFileTest, ALongerFileIsReadTo300SecondsAndAnOddByteIsLeft) {
  // 13230001 samples is 300 s at 44100 per second, plus one. The load stops at 13230000, and the
  // buffer entry at that index keeps its -1.
  std::vector<int16_t> samples(13230001, 5);
  samples.back() = 9;
  RecordingBuffer[13230000] = -1;
  writeRecording(samples);
  EXPECT_EQ(loadRecordingFile().Samples, 13230000);
  EXPECT_EQ(RecordedSampleCount, 13230000);
  EXPECT_EQ(RecordingBuffer[13229999], 5);
  EXPECT_EQ(RecordingBuffer[13230000], -1);

  RecordingBuffer[2] = -1;
  // Five bytes make two whole samples and one byte left over. The bytes 03 04 become 0x0403, and
  // the third entry stays untouched.
  std::ofstream(recordingFilePath(), std::ios::binary).write("\x01\x02\x03\x04\x05", 5);
  EXPECT_EQ(loadRecordingFile().Samples, 2);
  EXPECT_EQ(RecordingBuffer[1], 0x0403);
  EXPECT_EQ(RecordingBuffer[2], -1);
}

TEST_F(RecordingFileTest, WithoutARecordingTheReplayHasNoFrameAndTheExportSaysSo) {
  // Stale state that a missing file must clear.
  RecordingLoaded = true;
  RecordedSampleCount = 100;
  prepareTune(FourNotesTune);
  const RecordingLoadResult missing = prepareRecordingForReplay();
  EXPECT_EQ(missing.Status, RecordingLoadStatus::Missing);
  EXPECT_FALSE(RecordingLoaded);
  EXPECT_EQ(RecordedSampleCount, 0);
  EXPECT_EQ(RecordingFrameCount, -1);
  EXPECT_EQ(PitchHitScore, 0);
  const auto lines = recordingLoadAlertLines(missing);
  EXPECT_EQ(lines[0], "There is no recording to replay:");
  EXPECT_EQ(lines[1], recordingFilePath());

  exportRecordingAsWav(exportPath());
  EXPECT_EQ(AlertLine1, "There is no recording to export");
  EXPECT_FALSE(std::filesystem::exists(exportPath()));

  // A folder cannot be read as a file, so the load reports the EISDIR error text on the second
  // alert line.
  std::filesystem::create_directory(recordingFilePath());  // a folder where the file should be
  const RecordingLoadResult unreadable = loadRecordingFile();
  EXPECT_EQ(unreadable.Status, RecordingLoadStatus::Unreadable);
  EXPECT_EQ(recordingLoadAlertLines(unreadable)[1], std::strerror(EISDIR));
}

TEST_F(RecordingFileTest, ACanceledOrFailedExportWritesNothingAndSaysWhy) {
  writeRecording(ramp(1000));
  loadRecordingFile();
  // An empty path counts as a cancel, not as an error.
  exportRecordingAsWav("");
  EXPECT_EQ(AlertLine1, "Export canceled");

  const std::string nowhere = folder_ + "/no such folder/take.wav";
  exportRecordingAsWav(nowhere);
  EXPECT_EQ(AlertLine1, std::string("Export failed: ") + std::strerror(ENOENT));
  EXPECT_EQ(AlertLine2, nowhere);

  std::ofstream(exportPath()) << "an earlier take";
  // The failed write must leave the earlier file's content in place, and the entry count shows
  // that no extra file stays behind.
  platform::useReplacementWriteRoutine(diskFull);
  exportRecordingAsWav(exportPath());
  EXPECT_EQ(AlertLine1, std::string("Export failed: ") + std::strerror(ENOSPC));
  const std::vector<uint8_t> kept = bytesOf(exportPath());
  EXPECT_EQ(std::string(kept.begin(), kept.end()), "an earlier take");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_), {}), 2);  // the take and the folder
}

TEST_F(RecordingFileTest, AReplayLeavesTheRecordingAsItWasLoaded) {
  prepareTune(FourNotesTune);
  const std::vector<int16_t> samples = ramp(100000);
  writeRecording(samples);
  prepareRecordingForReplay();
  // Rescoring and a playback pass run over the loaded recording before the export, which must
  // still give the original samples.
  rescoreRecordingUpTo(RecordingFrameCount, nullptr);
  tunestest::runPlaybackPass();
  exportRecordingAsWav(exportPath());
  const std::vector<uint8_t> file = bytesOf(exportPath());
  ASSERT_EQ(file.size(), 44u + 200000u);
  EXPECT_EQ(std::memcmp(file.data() + 44, samples.data(), 200000), 0);
}

}  // namespace

namespace {

// Reads "soundout.raw" piece by piece, `samples` at most a piece; the number of pieces it took.
int32_t readInPieces(int32_t samples, RecordingLoadResult& result) {
  // The read is driven one piece per call until continueRecordingRead returns true. The loaded
  // flag may only turn on after the last piece, and the descriptor must be closed (-1) by then.
  RecordingRead read;
  beginRecordingRead(read);
  int32_t pieces = 1;
  while (!continueRecordingRead(read, samples)) {
    EXPECT_FALSE(RecordingLoaded);  // nothing is told before the read has ended
    ++pieces;
  }
  EXPECT_EQ(read.fd, -1);
  result = read.result;
  return pieces;
}

TEST_F(RecordingFileTest, AFileReadPieceByPieceFillsTheBufferAsTheWholeReadDoes) {
  struct Case {
    int32_t bytes, pieceSamples, pieces;
  };
  // Worked cases: 22 bytes is 11 samples, so pieces of 10 take two calls. 21 bytes is 10 samples
  // plus an odd byte, so it takes one. 20 bytes fills one piece exactly and needs no extra call.
  // 4001 bytes is 2000 samples, or two pieces of 1000; 4002 bytes is 2001 samples, or three.
  // 13230000 / 1048576 is about 12.6, so 13 pieces.
  const Case cases[] {
      {0, 10, 1},          {1, 10, 1},           {2, 10, 1},          {20, 10, 1},  // up to one whole piece
      {22, 10, 2},         {21, 10, 1},          {4001, 1000, 2},     {4002, 1000, 3},
      {26460003, 1 << 20, 13},  // past the limit: 13,230,000 samples, the odd byte not read
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.bytes) + " bytes in pieces of " + std::to_string(c.pieceSamples));
    // Rounds the sample count up, so that an odd byte count still has a sample to cut from.
    std::vector<int16_t> samples = ramp((c.bytes + 1) / 2);
    std::ofstream(recordingFilePath(), std::ios::binary)
        .write(reinterpret_cast<const char*>(samples.data()), c.bytes);
    const int32_t expected = std::min(c.bytes / 2, RecordingSampleLimit);
    // Filling two entries past the expected end with -3 shows any write beyond it. Both reads
    // start from this same fill, so their buffers can be compared.
    std::fill(RecordingBuffer.begin(), RecordingBuffer.begin() + expected + 2, int16_t {-3});
    const RecordingLoadResult whole = loadRecordingFile();
    const std::vector<int16_t> wholeBuffer(RecordingBuffer.begin(), RecordingBuffer.begin() + expected + 2);
    std::fill(RecordingBuffer.begin(), RecordingBuffer.begin() + expected + 2, int16_t {-3});
    // Clears what the whole read set, so the loaded flag and count checked below come from the
    // pieced read.
    RecordingLoaded = false;
    RecordedSampleCount = 0;

    RecordingLoadResult pieced;
    EXPECT_EQ(readInPieces(c.pieceSamples, pieced), c.pieces);
    EXPECT_EQ(pieced.Status, whole.Status);
    EXPECT_EQ(pieced.Samples, expected);
    EXPECT_EQ(whole.Samples, expected);
    EXPECT_TRUE(RecordingLoaded);
    EXPECT_EQ(RecordedSampleCount, expected);
    EXPECT_TRUE(std::equal(wholeBuffer.begin(), wholeBuffer.end(), RecordingBuffer.begin()));
  }

  // A missing file ends the read at once, as the whole read does.
  std::filesystem::remove(recordingFilePath());
  RecordingLoadResult missing;
  // The first call already ends the read.
  EXPECT_EQ(readInPieces(10, missing), 1);
  EXPECT_EQ(missing.Status, RecordingLoadStatus::Missing);
  EXPECT_FALSE(RecordingLoaded);
}

}  // namespace
