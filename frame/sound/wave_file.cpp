// RIFF/WAVE files: reading (pure) and loading into an OpenAL buffer.

#include "frame/sound/wave_file.h"

#include <array>
#include <cstring>
#include <memory>

#include "frame/fatal_stop.h"
#include "frame/sound/sound_layer.h"

namespace {

// Chunks may hold at most this many 2-byte units: 300 seconds of 16-bit mono at 44,100 Hz.
constexpr uint32_t LargestChunkUnits = 13230000;

uint32_t littleEndian32(const uint8_t* bytes) {
  return uint32_t {bytes[0]} | uint32_t {bytes[1]} << 8 | uint32_t {bytes[2]} << 16 | uint32_t {bytes[3]} << 24;
}

uint16_t littleEndian16(const uint8_t* bytes) { return static_cast<uint16_t>(bytes[0] | bytes[1] << 8); }

bool readUnits(std::FILE* file, void* destination, uint32_t units) {
  return std::fread(destination, 2, units, file) == units;
}

bool hasTag(const uint8_t* bytes, const char* tag) { return std::memcmp(bytes, tag, 4) == 0; }

// The loader's own room for a chunk: the skipped chunks and the data chunk pass through it. Its
// pages are touched only as far as a file fills them.
std::array<uint8_t, 2 * LargestChunkUnits + 2> WaveScratch;

uint8_t* scratchArea() { return WaveScratch.data(); }

// The OpenAL format of a sample width and channel count.
ALenum formatOf(uint16_t bits, uint16_t channels, const std::string& path) {
  if (bits != 8 && bits != 16) return AL_FORMAT_MONO16;
  if (channels == 1) return bits == 8 ? AL_FORMAT_MONO8 : AL_FORMAT_MONO16;
  if (channels == 2) return bits == 8 ? AL_FORMAT_STEREO8 : AL_FORMAT_STEREO16;
  stopProgramWithText(0, 4012, path);
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

WaveSound readWaveStream(std::FILE* file, const std::string& path) {
  uint8_t header[20];
  if (!readUnits(file, header, 10)) stopProgramWithText(0, 4006, path);
  if (!hasTag(header, "RIFF")) stopProgramWithText(0, 4007, path);
  if (!hasTag(header + 8, "WAVE")) stopProgramWithText(0, 4008, path);
  if (!hasTag(header + 12, "fmt ")) stopProgramWithText(0, 4009, path);
  const uint32_t formatLength = littleEndian32(header + 16);
  // The fields used lie in the first 16 bytes: a shorter chunk is as bad as an overlong one.
  if (formatLength / 2 > 40 || formatLength < 16) stopProgramWithText(0, 4010, path);
  uint8_t formatChunk[80];
  if (!readUnits(file, formatChunk, formatLength / 2)) stopProgramWithText(0, 4011, path);
  const uint16_t channels = littleEndian16(formatChunk + 2);
  const uint32_t rate = littleEndian32(formatChunk + 4);
  const uint16_t bits = littleEndian16(formatChunk + 14);
  const ALenum format = formatOf(bits, channels, path);

  uint8_t chunk[8];
  if (!readUnits(file, chunk, 4)) stopProgramWithText(0, 4013, path);
  while (!hasTag(chunk, "data")) {
    const uint32_t units = littleEndian32(chunk + 4) / 2;
    if (units > LargestChunkUnits) stopProgramWithText(0, 4014, path);
    if (!readUnits(file, scratchArea(), units)) stopProgramWithText(0, 4015, path);
    if (!readUnits(file, chunk, 4)) stopProgramWithText(0, 4016, path);
  }
  const uint32_t dataBytes = littleEndian32(chunk + 4);
  if (dataBytes / 2 > LargestChunkUnits) stopProgramWithText(0, 4017, path);
  // Every byte of the chunk is read, so the upload holds nothing that did not come from the file
  // (an 8-bit chunk may have an odd length).
  const size_t arrived = std::fread(scratchArea(), 1, dataBytes, file);
  if (std::ferror(file)) stopProgramWithText(0, 4018, path);
  if (arrived < dataBytes) stopProgramWithText(0, 4019, path);
  return WaveSound {format, static_cast<ALsizei>(rate), static_cast<int32_t>(dataBytes), scratchArea()};
}

WaveSound readWaveFile(const std::string& path) {
  if (path.empty() || path.find('\0') != std::string::npos) stopProgramWithText(0, 4004, path.c_str());
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) stopProgramWithText(0, 4005, path);
  return readWaveStream(file.get(), path);
}

bool loadWaveFile(const std::string& path, ALuint buffer) {
  const WaveSound sound = readWaveFile(path);
  stopOnAlError(4020);
  alBufferData(buffer, sound.format, sound.data, sound.byteCount, sound.rate);
  stopOnAlError(4021);
  stopOnAlError(4022);
  return true;
}
