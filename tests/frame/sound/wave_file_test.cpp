// RIFF/WAVE files: what the loader accepts, how, and where it stops.

#include "frame/sound/wave_file.h"

#include <cstring>
#include <gtest/gtest.h>

#include "frame/sound/sound_layer.h"
#include "sound_test_support.h"
#include "support/fatal_stop_catcher.h"

namespace {

using soundtest::chunk;
using soundtest::sampleBytes;
using soundtest::WaveLayout;

class WaveFileTest : public testing::Test {
 protected:
  // folder_ is used as a prefix: file names are appended to it directly.
  void SetUp() override { folder_ = soundtest::freshFolder("wave"); }

  // Cases reuse one file name, so each write replaces the previous file.
  std::string write(const std::string& name, const std::string& bytes) {
    const std::string path = folder_ + name;
    soundtest::writeFile(path, bytes);
    return path;
  }

  std::string folder_;
};

// A few recognisable 16-bit samples.
const soundtest::Samples Ramp {0, 1000, -1000, 32767, -32768, 12345};

TEST_F(WaveFileTest, AcceptedFilesLoadWithTheirOwnFormatAndRate) {
  const std::string ramp = sampleBytes(Ramp);
  // A 26-byte chunk sits before the data; the reader must skip it by its declared length.
  const std::string list = chunk("LIST", std::string(26, 'i'));
  const struct {
    const char* name;
    WaveLayout layout;
    ALenum format;
  } cases[] = {
      {"16-bit mono", {.channels = 1, .rate = 44100, .bits = 16, .data = ramp}, AL_FORMAT_MONO16},
      {"16-bit stereo", {.channels = 2, .rate = 22050, .bits = 16, .data = ramp}, AL_FORMAT_STEREO16},
      {"8-bit mono",
       {.channels = 1, .rate = 8000, .bits = 8, .data = std::string("\x80\x00\xff\x10", 4)},
       AL_FORMAT_MONO8},
      {"8-bit stereo",
       {.channels = 2, .rate = 11025, .bits = 8, .data = std::string("\x80\x7f\x00\xff", 4)},
       AL_FORMAT_STEREO8},
      {"a list chunk before the data", {.chunksBeforeData = list, .data = ramp}, AL_FORMAT_MONO16},
      {"several chunks before the data",
       {.chunksBeforeData = list + chunk("fact", std::string("\x06\0\0\0", 4)) + chunk("junk", std::string(1000, 'j')),
        .data = ramp},
       AL_FORMAT_MONO16},
      {"an 18-byte format chunk", {.formatLength = 18, .data = ramp}, AL_FORMAT_MONO16},
      {"an 80-byte format chunk", {.formatLength = 80, .data = ramp}, AL_FORMAT_MONO16},
      {"24 bits load as 16-bit mono", {.channels = 2, .bits = 24, .data = ramp}, AL_FORMAT_MONO16},
      {"24 bits with 3 channels too", {.channels = 3, .bits = 24, .data = ramp}, AL_FORMAT_MONO16},
      {"an empty data chunk", {.data = ""}, AL_FORMAT_MONO16},
      {"an odd 8-bit data chunk", {.bits = 8, .data = "\x01\x02\x03"}, AL_FORMAT_MONO8},
  };
  // Files without channels, rate or bits take the layout's defaults, and the expected rate is read
  // from the same layout, whatever it is.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const WaveSound sound = readWaveFile(write("accepted.wav", soundtest::waveBytes(c.layout)));
    EXPECT_EQ(sound.format, c.format);
    EXPECT_EQ(sound.rate, static_cast<ALsizei>(c.layout.rate));
    // ASSERT rather than EXPECT so memcmp is never run over more bytes than the reader returned.
    ASSERT_EQ(sound.byteCount, static_cast<int32_t>(c.layout.data.size()));
    // The data chunk's bytes are what the reader hands over.
    EXPECT_EQ(std::memcmp(sound.data, c.layout.data.data(), c.layout.data.size()), 0);
  }
}

// 14 and 82 are refused with 4010 below, so this covers the whole accepted range of even lengths.
TEST_F(WaveFileTest, EveryEvenFormatChunkLengthFrom16To80IsRead) {
  for (uint32_t length = 16; length <= 80; length += 2) {
    const WaveSound sound = readWaveFile(
        write("fmt.wav",
              soundtest::waveBytes({.formatLength = length, .channels = 2, .rate = 32000, .data = sampleBytes(Ramp)})));
    EXPECT_EQ(sound.format, AL_FORMAT_STEREO16) << length;
    EXPECT_EQ(sound.rate, 32000) << length;
    // Ramp's six 16-bit samples are 12 bytes.
    EXPECT_EQ(sound.byteCount, 12) << length;
  }
}

TEST_F(WaveFileTest, DamagedFilesStopWithTheirOwnNumberAndNameThePath) {
  const std::string ramp = sampleBytes(Ramp);
  // The reference file: 12 header bytes (RIFF, its length, WAVE), an 8-byte chunk header and a
  // 16-byte format body end at 36, so 30 bytes stop inside the format chunk.
  const std::string whole = soundtest::waveBytes({.data = ramp});
  const struct {
    const char* name;
    std::string bytes;
    int32_t stopNumber;
  } cases[] = {
      {"shorter than the header", whole.substr(0, 19), 4006},
      {"not RIFF", soundtest::waveBytes({.riff = "RIFX", .data = ramp}), 4007},
      {"not WAVE", soundtest::waveBytes({.wave = "AVI ", .data = ramp}), 4008},
      {"first chunk not fmt", soundtest::waveBytes({.firstChunk = "LIST", .data = ramp}), 4009},
      {"a list chunk before fmt",
       "RIFF" + std::string("\x40\0\0\0", 4) + "WAVE" + chunk("LIST", "abcd") + whole.substr(12), 4009},
      {"an 82-byte format chunk", soundtest::waveBytes({.formatLength = 82, .data = ramp}), 4010},
      {"a 14-byte format chunk", soundtest::waveBytes({.formatLength = 14, .data = ramp}), 4010},
      {"an empty format chunk", soundtest::waveBytes({.formatLength = 0, .data = ramp}), 4010},
      {"ends inside the format chunk", whole.substr(0, 30), 4011},
      {"16 bits with 3 channels", soundtest::waveBytes({.channels = 3, .data = ramp}), 4012},
      {"8 bits with no channel", soundtest::waveBytes({.channels = 0, .bits = 8, .data = ramp}), 4012},
      {"ends after the format chunk", whole.substr(0, 36), 4013},
      {"a chunk before the data longer than 26,460,001 bytes",
       soundtest::waveBytes({.chunksBeforeData = "LIST" + std::string("\x62\xBF\x93\x01", 4)}), 4014},
      {"a chunk before the data longer than the file",
       soundtest::waveBytes({.chunksBeforeData = "LIST" + std::string("\x00\x01\0\0", 4), .withDataChunk = false}),
       4015},
      {"no data chunk", soundtest::waveBytes({.chunksBeforeData = chunk("LIST", "abcd"), .withDataChunk = false}),
       4016},
      {"a data chunk longer than 26,460,001 bytes",
       soundtest::waveBytes({.data = ramp, .declaredDataLength = 26460002}), 4017},
      {"data longer than the file", soundtest::waveBytes({.data = ramp, .declaredDataLength = 14}), 4019},
      {"data far longer than the file", soundtest::waveBytes({.data = ramp, .declaredDataLength = 26460000}), 4019},
  };
  // Each case must stop with its own number, hint 0 and the file's full path as text.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = write("damaged.wav", c.bytes);
    const FatalStop stop = catchFatalStop([&] { readWaveFile(path); });
    EXPECT_EQ(stop.stopNumber, c.stopNumber);
    EXPECT_EQ(stop.errorHint, 0);
    EXPECT_EQ(stop.text, path);
  }
}

// The file name is never written, so the folder holds no such file.
TEST_F(WaveFileTest, AMissingFileStopsWith4005AndItsPath) {
  const std::string path = folder_ + "CountNumClick.wav";
  const FatalStop stop = catchFatalStop([&] { readWaveFile(path); });
  EXPECT_EQ(stop.stopNumber, 4005);
  EXPECT_EQ(stop.text, path);
  EXPECT_FATAL_STOP(readWaveFile(""), 4004);
  // The length 7 keeps the embedded NUL in the string, so the path cannot be passed to the file
  // system whole.
  EXPECT_FATAL_STOP(readWaveFile(folder_ + std::string("a\0b.wav", 7)), 4004);
}

// 300 s x 44,100 samples/s x 2 bytes = 26,460,000, one byte under the 26,460,001 limit tested with
// 4017.
TEST_F(WaveFileTest, TheLargestDataChunkFitsTheScratchSpace) {
  // 26,460,000 bytes (300 s of 16-bit mono at 44,100 Hz) load; the scratch space holds them.
  std::string data(26460000, '\0');
  // A nonzero last byte shows the returned data runs to the very end of the chunk.
  data[26459999] = 0x7F;
  const WaveSound sound = readWaveFile(write("long.wav", soundtest::waveBytes({.rate = 44100, .data = data})));
  EXPECT_EQ(sound.byteCount, 26460000);
  EXPECT_EQ(sound.data[26459999], 0x7F);
}

class WaveUpload : public soundtest::SoundObjectsTest {
 protected:
  std::string write(const std::string& name, const std::string& bytes) {
    soundtest::writeFile(folder_ + name, bytes);
    return folder_ + name;
  }
};

// BufferShape is {bytes, rate, channels, bits}; the buffer must carry the file's own values.
TEST_F(WaveUpload, TheBufferGetsTheFilesFormatRateAndData) {
  const struct {
    WaveLayout layout;
    soundtest::BufferShape shape;
  } cases[] = {
      {{.channels = 1, .rate = 44100, .bits = 16, .data = sampleBytes(Ramp)}, {12, 44100, 1, 16}},
      {{.channels = 2, .rate = 22050, .bits = 16, .data = sampleBytes(Ramp)}, {12, 22050, 2, 16}},
      {{.channels = 2, .rate = 8000, .bits = 8, .data = "abcdef"}, {6, 8000, 2, 8}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(loadWaveFile(write("upload.wav", soundtest::waveBytes(c.layout)), buffer_));
    EXPECT_EQ(soundtest::bufferShape(buffer_), c.shape);
  }
}

TEST_F(WaveUpload, AnErrorAlreadyPendingOrARefusedUploadIsAFatalStop) {
  const std::string path = write("pending.wav", soundtest::waveBytes({.data = sampleBytes(Ramp)}));
  alSourcePlay(0xFFFFFF);  // leaves AL_INVALID_NAME pending
  // An error already pending before the upload is reported as 4020.
  EXPECT_FATAL_STOP(loadWaveFile(path, buffer_), 4020);
  // The upload itself fails on this buffer name and is reported as 4021.
  EXPECT_FATAL_STOP(loadWaveFile(path, 0xFFFFFF), 4021);
  // 16-bit data of an odd length cannot be uploaded.
  EXPECT_FATAL_STOP(loadWaveFile(write("odd.wav", soundtest::waveBytes({.data = "abc"})), buffer_), 4021);
  // After these stops no OpenAL error is left pending.
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

}  // namespace
