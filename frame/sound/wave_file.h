#pragma once
// Reading RIFF/WAVE files, apart from OpenAL. The file is read in 2-byte units: the 20-byte
// header ("RIFF", size, "WAVE", "fmt ", format length), the format chunk (16 to 81 bytes; only the
// channel count, the rate and the sample width are used, the data are taken as plain PCM), then
// chunks until "data", whose bytes go into the reader's own scratch space. Chunk lengths must be even for the
// reader to stay aligned; the data chunk holds at most 26,460,000 bytes.

#include <AL/al.h>
#include <cstdint>
#include <cstdio>
#include <string>

struct WaveSound {
  ALenum format;        // AL_FORMAT_MONO8, _STEREO8, _MONO16 or _STEREO16
  ALsizei rate;         // the file's sampling rate
  int32_t byteCount;    // bytes of the data chunk
  const uint8_t* data;  // the data chunk, valid until the next read
};

// Reads the file at `path` (4004: the name cannot be handed to the file system, 4005: the file
// cannot be opened, then the stops of readWaveStream).
WaveSound readWaveFile(const std::string& path);

// Reads an open stream; the path is only named in stop lines. Stops: 4006 short header, 4007 not
// "RIFF", 4008 not "WAVE", 4009 the first chunk is not "fmt ", 4010 a format chunk shorter than 16
// or longer than 81 bytes, 4011 short format chunk, 4012 8 or 16 bits with neither 1 nor 2
// channels, 4013/4016 short chunk header, 4014 a chunk before the data longer than 26,460,001
// bytes, 4015 short chunk, 4017 a data chunk longer than 26,460,001 bytes, 4018 read error,
// 4019 the file ends inside the data chunk. A sample width other than 8 or 16 bits loads as
// 16-bit mono.
WaveSound readWaveStream(std::FILE* file, const std::string& path);
