// Ogg Vorbis files: decoding whole files through the decode buffer and loading them into OpenAL
// buffers.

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

}  // namespace

int32_t decodeOggSound(const char* path, uint8_t* destination, int32_t capacity, ALenum& format, ALsizei& rate,
                       int32_t& byteCount) {
  byteCount = 0;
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
  // Each call has its own block: the start-up decodes on several threads at once.
  char block[32768];
  for (;;) {
    int section = 0;
    const long got = ov_read(&open.file, block, sizeof block, 0, 2, 1, &section);
    if (got < 0) return 4025;
    if (got == 0) return 0;
    // The decoded sound must fit the destination: a longer file is a fatal stop, never an overrun.
    if (got > capacity - byteCount) return 4073;
    std::memcpy(destination + byteCount, block, static_cast<size_t>(got));
    byteCount += static_cast<int32_t>(got);
  }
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
