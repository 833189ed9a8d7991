/*
 * Gives the sound tests an OpenAL Soft context on its null output, private temporary folders, and
 * test files built in memory: sine samples, Ogg Vorbis files encoded with libvorbisenc, and
 * RIFF/WAVE files assembled field by field. A global test environment is registered during static
 * initialization. It switches death tests to the threadsafe style and installs a listener that, at
 * the end of each test, deletes the folders freshFolder recorded in FoldersOfThisTest.
 * useNullSoundOutput opens the device and context once per process; later calls only make that
 * context current again. SoundObjectsTest calls it before creating its own source and buffer.
 */
#include "sound_test_support.h"

#include <AL/alc.h>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <numbers>
#include <sstream>
#include <vorbis/vorbisenc.h>

namespace soundtest {

namespace {

// Holds the folders freshFolder made during the running test; the listener empties it at each
// test's end, so it only ever holds the current test's folders.
std::vector<std::filesystem::path> FoldersOfThisTest;

// Removes the folders a test made when it ends (a death test's own process never gets there, so
// what it wrote stays for the test to read).
class FolderCleanup : public testing::EmptyTestEventListener {
  // gtest calls this after the test's TearDown, so a test can still read its files in TearDown.
  void OnTestEnd(const testing::TestInfo&) override {
    for (const auto& folder : FoldersOfThisTest) std::filesystem::remove_all(folder);
    // Clearing keeps a folder from being removed a second time at the end of a later test.
    FoldersOfThisTest.clear();
  }
};

// Death tests run in a fresh process of this program: a forked copy would carry an OpenAL device
// whose mixing thread it does not have. (Set once the flags have been read.)
class SoundTestEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The listener list takes ownership of the appended listener, so nothing here deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new FolderCleanup);
  }
};
// Calling AddGlobalTestEnvironment from a namespace-scope initializer registers the environment
// before RUN_ALL_TESTS runs; gtest owns and deletes it, and the stored pointer exists only to make
// the call happen.
testing::Environment* const Environment = testing::AddGlobalTestEnvironment(new SoundTestEnvironment);

}  // namespace

// The statics outlive each test, so the device is opened once per process; a later call only makes
// the stored context current again, in case a test left none current.
void useNullSoundOutput() {
  static ALCcontext* context = nullptr;
  static ALCdevice* device = nullptr;
  if (context) {
    alcMakeContextCurrent(context);
    return;
  }
  // The library reads its configuration at its first call.
  setenv("ALSOFT_DRIVERS", "null", 1);
  // Passing nullptr opens the default device, which with ALSOFT_DRIVERS set to null is the null
  // backend.
  device = alcOpenDevice(nullptr);
  // ASSERT_NE returns from this void function on failure, leaving context null, so the next call
  // tries to open a device again.
  ASSERT_NE(device, nullptr) << "OpenAL Soft's null output could not be opened";
  context = alcCreateContext(device, nullptr);
  ASSERT_NE(context, nullptr);
  alcMakeContextCurrent(context);
  // Drops any error raised during setup so a test's first alGetError reports only its own calls.
  alGetError();
  // The lambda captures nothing, so it converts to the function pointer atexit needs, and it can
  // still reach context and device because they are statics. The context is released before it is
  // destroyed, and destroyed before its device is closed.
  std::atexit([] {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
  });
}

std::string freshFolder(const std::string& name) {
  // Named for the test and the build, so that a death test's fresh process finds the same folder
  // and tests running side by side do not share one.
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  // Outside a running test the name part is "none".
  const std::string testName = test ? std::string(test->test_suite_name()) + "." + test->name() : "none";
  // Hashing the executable's path gives each build its own number; only its last five decimal
  // digits are kept, so a hash ending in 123456 contributes 23456.
  const size_t build = std::hash<std::string> {}(std::filesystem::read_symlink("/proc/self/exe").string());
  const std::filesystem::path folder =
      std::filesystem::path(testing::TempDir()) /
      ("zelvaro_sound_" + std::to_string(build % 100000) + "_" + testName + "_" + name);
  // Removing first clears out anything an earlier run left in the folder, so it starts empty every
  // time.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  // Recorded so FolderCleanup deletes it when the test ends.
  FoldersOfThisTest.push_back(folder);
  // The trailing slash lets callers append a file name directly.
  return folder.string() + "/";
}

void writeFile(const std::string& path, const std::string& bytes) {
  // Binary mode writes the bytes unchanged, zero bytes included, and opening truncates any
  // existing file.
  std::ofstream file(path, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  // Inserting the stream buffer copies the whole file in one step.
  bytes << file.rdbuf();
  return bytes.str();
}

Samples sineSamples(int32_t frames, int32_t channels, int32_t rate, double frequency, double amplitude,
                    int32_t harmonics) {
  Samples samples;
  // Reserves exactly frames × channels, the number of values pushed below.
  samples.reserve(static_cast<size_t>(frames) * static_cast<size_t>(channels));
  for (int32_t i = 0; i < frames; ++i) {
    double value = 0;
    double partAmplitude = amplitude;
    // Partial h runs at h times the frequency, and harmonics + 1 partials are summed; with
    // amplitude 1000 and harmonics 2 their amplitudes are 1000, 500 and 250.
    for (int32_t h = 1; h <= harmonics + 1; ++h) {
      // The phase advances with the frame index over the rate, so at 440 Hz and 44100 Hz one cycle
      // of the fundamental spans about 100.2 frames.
      value += partAmplitude * std::sin(2 * std::numbers::pi * h * frequency * i / rate);
      partAmplitude /= 2;
    }
    // lrint rounds to the nearest integer, and the same value goes into every channel of the
    // frame, which produces the interleaved layout.
    for (int32_t c = 0; c < channels; ++c) samples.push_back(static_cast<int16_t>(std::lrint(value)));
  }
  return samples;
}

void writeOggFile(const std::string& path, int32_t channels, int32_t rate, const Samples& samples) {
  std::ofstream file(path, std::ios::binary);
  // A page is written as its header bytes followed by its body bytes.
  auto writePage = [&](const ogg_page& page) {
    file.write(reinterpret_cast<const char*>(page.header), page.header_len);
    file.write(reinterpret_cast<const char*>(page.body), page.body_len);
  };
  vorbis_info info;
  vorbis_info_init(&info);
  // VBR at quality 0.3; on failure ASSERT_EQ returns at once, leaving the file empty.
  ASSERT_EQ(vorbis_encode_init_vbr(&info, channels, rate, 0.3f), 0);
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  // Serial number 1 for the only logical stream in the file.
  ogg_stream_init(&stream, 1);
  ogg_packet header, commentHeader, codeHeader;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentHeader);
  ogg_stream_packetin(&stream, &codeHeader);
  // Flushing right after the three header packets puts them on pages of their own before any audio
  // page, as Vorbis streams require.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page)) writePage(page);

  // Counts whole interleaved frames; a trailing partial frame is dropped.
  const auto frames = static_cast<int32_t>(samples.size() / static_cast<size_t>(channels));
  constexpr int32_t Chunk = 4096;
  // Chunks of samples, then an empty one that ends the stream.
  for (int32_t start = 0;; start += Chunk) {
    // Clamped to 0..Chunk: with 5000 frames the loop feeds 4096, then 904, then 0.
    const int32_t count = std::max(0, std::min(Chunk, frames - start));
    if (count > 0) {
      float** buffers = vorbis_analysis_buffer(&dsp, count);
      // Deinterleaves into one float buffer per channel, dividing by 32768 so the 16-bit range
      // maps onto -1 to just under 1.
      for (int32_t i = 0; i < count; ++i)
        for (int32_t c = 0; c < channels; ++c)
          buffers[c][i] = samples[static_cast<size_t>((start + i) * channels + c)] / 32768.0f;
    }
    // Also called with 0, which tells the encoder the input has ended so that it releases its
    // remaining blocks.
    vorbis_analysis_wrote(&dsp, count);
    ogg_packet packet;
    // Drains every block that is ready and passes each packet the bitrate manager releases into
    // the stream; pageout writes only pages that are complete.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        while (ogg_stream_pageout(&stream, &page)) writePage(page);
      }
    }
    // Breaking only after the count-0 pass ensures the end-of-stream blocks have been drained.
    if (count == 0) break;
  }
  while (ogg_stream_flush(&stream, &page)) writePage(page);
  // The flush above writes the last partial page. The states are then cleared in the reverse order
  // of their setup.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
}

namespace {

// Writes the lowest `bytes` bytes of value, least significant first: 0x1234 with 2 bytes gives
// 0x34 then 0x12, and higher bytes are dropped.
std::string littleEndian(uint64_t value, int bytes) {
  std::string text;
  for (int i = 0; i < bytes; ++i) text.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  return text;
}

}  // namespace

std::string chunk(const std::string& tag, const std::string& bytes) {
  // The length counts only the bytes, not the tag or the length field itself, and no pad byte is
  // added for odd lengths.
  return tag + littleEndian(bytes.size(), 4) + bytes;
}

std::string sampleBytes(const Samples& samples) {
  std::string bytes;
  // Casting to uint16_t keeps the two's-complement bits, so -1 becomes the bytes FF FF.
  for (const int16_t sample : samples) bytes += littleEndian(static_cast<uint16_t>(sample), 2);
  return bytes;
}

std::string waveBytes(const WaveLayout& layout) {
  // Format fields in order: tag 1 (PCM), channels, rate, byte rate, block alignment and bits. With
  // the defaults the byte rate is 22050 × 1 × 16 / 8 = 44100 and the alignment is 2. Widening the
  // rate to 64 bits keeps the byte-rate product from wrapping before the 4-byte field truncates
  // it.
  std::string format = littleEndian(1, 2) + littleEndian(layout.channels, 2) + littleEndian(layout.rate, 4) +
                       littleEndian(uint64_t {layout.rate} * layout.channels * layout.bits / 8, 4) +
                       littleEndian(layout.channels * layout.bits / 8u, 2) + littleEndian(layout.bits, 2);
  // Pads with zero bytes when formatLength exceeds 16 and cuts fields off when it is shorter,
  // while the length field still declares formatLength.
  format.resize(layout.formatLength, '\0');
  // The body starts at the form type, so the RIFF length written below counts everything that
  // follows that length field.
  std::string body =
      layout.wave + layout.firstChunk + littleEndian(layout.formatLength, 4) + format + layout.chunksBeforeData;
  if (layout.withDataChunk) {
    // -1 declares the true data length; any other value is written as given, so a test can declare
    // more or fewer bytes than actually follow.
    const uint64_t declared =
        layout.declaredDataLength < 0 ? layout.data.size() : static_cast<uint64_t>(layout.declaredDataLength);
    body += "data" + littleEndian(declared, 4) + layout.data;
  }
  return layout.riff + littleEndian(body.size(), 4) + body;
}

void SoundObjectsTest::SetUp() {
  // Sources and buffers belong to the current context, so one must be current before they are
  // generated.
  useNullSoundOutput();
  alGenSources(1, &source_);
  alGenBuffers(1, &buffer_);
  // One check covers both generate calls, because an OpenAL error stays pending until it is read.
  ASSERT_EQ(alGetError(), AL_NO_ERROR);
  folder_ = freshFolder("objects");
}

void SoundObjectsTest::TearDown() {
  // The source is stopped and its buffer detached before anything is deleted, since OpenAL refuses
  // to delete a buffer that a source still uses.
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
  alDeleteBuffers(1, &buffer_);
  // Discards any error raised during cleanup so the next test starts with none.
  alGetError();
}

BufferShape bufferShape(ALuint buffer) {
  // Value-initialized so that a field whose query fails reads as 0.
  BufferShape shape {};
  alGetBufferi(buffer, AL_SIZE, &shape.size);
  alGetBufferi(buffer, AL_FREQUENCY, &shape.frequency);
  alGetBufferi(buffer, AL_CHANNELS, &shape.channels);
  alGetBufferi(buffer, AL_BITS, &shape.bits);
  return shape;
}

}  // namespace soundtest
