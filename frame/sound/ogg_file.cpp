// Ogg Vorbis files: decoding whole files through the decode buffer and loading them into OpenAL
// buffers.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vorbis/vorbisfile.h>

#include "frame/fatal_stop.h"
#include "frame/sound/sample_prefetch.h"
#include "frame/sound/sound_layer.h"

namespace {

// Longest file name handed to the decoder.
constexpr size_t LongestOggPath = 2047;

size_t readStream(void* destination, size_t size, size_t count, void* stream) {
  if (size == 0 || count == 0) return 0;
  return std::fread(destination, size, count, static_cast<std::FILE*>(stream));
}

int seekStream(void* stream, ogg_int64_t offset, int whence) {
  return std::fseek(static_cast<std::FILE*>(stream), static_cast<long>(offset), whence) == 0 ? 0 : -1;
}

int closeStream(void* stream) { return std::fclose(static_cast<std::FILE*>(stream)); }

long tellStream(void* stream) { return std::ftell(static_cast<std::FILE*>(stream)); }

const ov_callbacks StreamCallbacks {readStream, seekStream, closeStream, tellStream};

// The Vorbis file is cleared (which closes its stream) whenever the decoder leaves, a fatal stop
// included.
struct OpenVorbisFile {
  OggVorbis_File file {};
  ~OpenVorbisFile() { ov_clear(&file); }
};

// Where decoded blocks go: a block of fixed capacity, written from its start.
struct FixedBlock {
  uint8_t* start;
  int32_t capacity;
  int32_t used = 0;
  void expect(int64_t) {}
  bool keep(const char* block, long length) {
    if (length > capacity - used) return false;
    std::memcpy(start + used, block, static_cast<size_t>(length));
    used += static_cast<int32_t>(length);
    return true;
  }
};

// Where decoded blocks go: a sound that holds just its own bytes, up to a capacity. The stream's
// length is known before decoding, so the sound is allocated once at its size.
struct SoundOfItsSize {
  std::vector<uint8_t>& bytes;
  int32_t capacity;
  void expect(int64_t length) {
    bytes.clear();
    if (length > 0) bytes.reserve(static_cast<size_t>(std::min<int64_t>(length, capacity)));
  }
  bool keep(const char* block, long length) {
    if (length > capacity - static_cast<int64_t>(bytes.size())) return false;
    bytes.insert(bytes.end(), block, block + length);
    return true;
  }
};

// Decodes the file whole as signed 16-bit little-endian samples into `destination`; returns 0 or
// the stop number (see decodeOggSound).
template <class Destination>
int32_t decodeInto(const char* path, ALenum& format, ALsizei& rate, Destination& destination) {
  std::FILE* stream = std::strlen(path) <= LongestOggPath ? std::fopen(path, "rb") : nullptr;
  if (!stream) return 4023;
  OpenVorbisFile open;
  if (ov_open_callbacks(stream, &open.file, nullptr, 0, StreamCallbacks) < 0) {
    std::fclose(stream);  // a failed open leaves the stream to its caller
    return 4024;
  }
  const vorbis_info* info = ov_info(&open.file, -1);
  format = info && info->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
  rate = info ? static_cast<ALsizei>(info->rate) : 0;
  const ogg_int64_t frames = ov_pcm_total(&open.file, -1);
  if (info && frames > 0) destination.expect(frames * info->channels * 2);
  // Each call has its own block: the start-up decodes on several threads at once.
  char block[32768];
  for (;;) {
    int section = 0;
    const long got = ov_read(&open.file, block, sizeof block, 0, 2, 1, &section);
    if (got < 0) return 4025;
    if (got == 0) return 0;
    // The decoded sound must fit the destination: a longer file is a fatal stop, never an overrun.
    if (!destination.keep(block, got)) return 4073;
  }
}

}  // namespace

int32_t decodeOggSound(const char* path, uint8_t* destination, int32_t capacity, ALenum& format, ALsizei& rate,
                       int32_t& byteCount) {
  FixedBlock block {destination, capacity};
  const int32_t stopNumber = decodeInto(path, format, rate, block);
  byteCount = block.used;
  return stopNumber;
}

int32_t decodeOggSound(const char* path, std::vector<uint8_t>& sound, int32_t capacity, ALenum& format,
                       ALsizei& rate) {
  SoundOfItsSize whole {sound, capacity};
  return decodeInto(path, format, rate, whole);
}

void decodeOggFile(const char* path, uint8_t* destination, int32_t capacity, ALenum& format, ALsizei& rate,
                   int32_t& byteCount) {
  const int32_t stopNumber = decodeOggSound(path, destination, capacity, format, rate, byteCount);
  if (stopNumber != 0) stopProgramWithText(0, stopNumber, path);
}

void openOggStream(const char* path, ALenum& format, ALsizei& rate, int32_t& byteCount) {
  decodeOggFile(path, DecodeBuffer.data(), DecodeBufferBytes, format, rate, byteCount);
}

bool loadOggFile(const std::string& path, ALuint buffer) {
  // A name with a zero byte in it would open another file.
  if (path.find('\0') != std::string::npos) stopProgramWithText(0, 4023, path.c_str());
  PrefetchedSound sound;
  const uint8_t* bytes = DecodeBuffer.data();
  if (takePrefetchedSound(path, sound)) {
    // Decoded in the background during the start-up: its failure stops now, as decoding it now would.
    if (sound.stopNumber != 0) stopProgramWithText(0, sound.stopNumber, path);
    bytes = sound.bytes.data();
  } else {
    openOggStream(path.c_str(), sound.format, sound.rate, sound.byteCount);
  }
  if (alGetError() != AL_NO_ERROR) stopProgramWithText(0, 4029, path);
  alBufferData(buffer, sound.format, bytes, sound.byteCount, sound.rate);
  stopOnAlError(4030);
  return true;
}
