// Ogg Vorbis files: decoding whole files through the decode buffer and loading them into OpenAL
// buffers.

#include <vorbis/vorbisfile.h>

#include <cstdio>
#include <cstring>

#include "frame/fatal_stop.h"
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

void decodeOggFile(const char* path, uint8_t* destination, int32_t capacity, ALenum& format, ALsizei& rate,
                   int32_t& byteCount) {
  std::FILE* stream = std::strlen(path) <= LongestOggPath ? std::fopen(path, "rb") : nullptr;
  if (!stream) stopProgramWithText(0, 4023, path);
  OpenVorbisFile open;
  if (ov_open_callbacks(stream, &open.file, nullptr, 0, StreamCallbacks) < 0) {
    std::fclose(stream);  // a failed open leaves the stream to its caller
    stopProgramWithText(0, 4024, path);
  }
  const vorbis_info* info = ov_info(&open.file, -1);
  format = info && info->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
  rate = info ? static_cast<ALsizei>(info->rate) : 0;
  byteCount = 0;
  static char block[32768];
  for (;;) {
    int section = 0;
    const long got = ov_read(&open.file, block, sizeof block, 0, 2, 1, &section);
    if (got < 0) stopProgramWithText(0, 4025, path);
    if (got == 0) break;
    // The decoded sound must fit the destination: a longer file is a fatal stop, never an overrun.
    if (got > capacity - byteCount) stopProgramWithText(0, 4073, path);
    std::memcpy(destination + byteCount, block, static_cast<size_t>(got));
    byteCount += static_cast<int32_t>(got);
  }
}

void openOggStream(const char* path, ALenum& format, ALsizei& rate, int32_t& byteCount) {
  decodeOggFile(path, DecodeBuffer.data(), DecodeBufferBytes, format, rate, byteCount);
}

bool loadOggFile(const std::string& path, ALuint buffer) {
  ALenum format = AL_FORMAT_MONO16;
  ALsizei rate = 0;
  int32_t byteCount = 0;
  // A name with a zero byte in it would open another file.
  if (path.find('\0') != std::string::npos) stopProgramWithText(0, 4023, path.c_str());
  openOggStream(path.c_str(), format, rate, byteCount);
  if (alGetError() != AL_NO_ERROR) stopProgramWithText(0, 4029, path);
  alBufferData(buffer, format, DecodeBuffer.data(), byteCount, rate);
  stopOnAlError(4030);
  return true;
}
