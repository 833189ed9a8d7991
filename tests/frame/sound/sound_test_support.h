#pragma once
// Helpers of the sound tests: an OpenAL output that needs no sound server, files in a private
// temporary folder, Ogg Vorbis files written with libvorbisenc and RIFF/WAVE files built byte by
// byte.

#include <AL/al.h>
#include <AL/alc.h>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace soundtest {

// Opens OpenAL Soft's null output device and makes its context current (once per process). The
// null backend mixes like a real device but needs no sound server.
void useNullSoundOutput();

// A test with OpenAL's null output, one source and one buffer of its own, and a fresh folder.
class SoundObjectsTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  ALuint source_ = 0;
  ALuint buffer_ = 0;
  std::string folder_;
};

// Takes the current context away while it lives: every OpenAL call then fails, so the first error
// check of an operation stops.
class WithoutContext {
 public:
  WithoutContext() : context_(alcGetCurrentContext()) { alcMakeContextCurrent(nullptr); }
  ~WithoutContext() { alcMakeContextCurrent(context_); }
  WithoutContext(const WithoutContext&) = delete;
  WithoutContext& operator=(const WithoutContext&) = delete;

 private:
  ALCcontext* context_;
};

// A fresh empty folder below the test's temporary folder; ends with '/'.
std::string freshFolder(const std::string& name);

void writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);

// Interleaved signed 16-bit samples.
using Samples = std::vector<int16_t>;

// frames x channels samples of a sine of `frequency` Hz (the same in every channel) at `amplitude`,
// with `harmonics` overtones of halving amplitude added when it is above 0.
Samples sineSamples(int32_t frames, int32_t channels, int32_t rate, double frequency, double amplitude,
                    int32_t harmonics = 0);

// Encodes the samples as an Ogg Vorbis file.
void writeOggFile(const std::string& path, int32_t channels, int32_t rate, const Samples& samples);

// A RIFF/WAVE file, described field by field so that tests can damage any part of it.
struct WaveLayout {
  std::string riff = "RIFF";
  std::string wave = "WAVE";
  std::string firstChunk = "fmt ";
  uint32_t formatLength = 16;  // the fields below, zero-padded to this length
  uint16_t channels = 1;
  uint32_t rate = 22050;
  uint16_t bits = 16;
  std::string chunksBeforeData {};  // whole chunks (tag, length, bytes) placed before "data"
  std::string data {};              // the data chunk's bytes
  int64_t declaredDataLength = -1;  // the data chunk's length field; -1: the length of `data`
  bool withDataChunk = true;
};
std::string waveBytes(const WaveLayout& layout);

// A chunk: tag, 32-bit little-endian length, bytes.
std::string chunk(const std::string& tag, const std::string& bytes);

// Little-endian bytes of 16-bit samples.
std::string sampleBytes(const Samples& samples);

// Size, rate, channels and bits of an OpenAL buffer.
struct BufferShape {
  ALint size;
  ALint frequency;
  ALint channels;
  ALint bits;
  bool operator==(const BufferShape&) const = default;
};
BufferShape bufferShape(ALuint buffer);

}  // namespace soundtest
