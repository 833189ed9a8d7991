#pragma once
// Encoding generated sound: mono samples at 44,100 Hz as floats in -1..1, written as a RIFF/WAVE
// file (16-bit PCM with a plain 16-byte format chunk) or as Ogg Vorbis (libvorbisenc).

#include <cstdint>
#include <string>
#include <vector>

inline constexpr int32_t MediaSampleRate = 44100;

using Sound = std::vector<float>;

// 16-bit PCM samples of a sound: scaled by 32767, rounded, clipped.
std::vector<int16_t> toPcm16(const Sound& sound);

std::vector<uint8_t> encodeWave(const Sound& sound);

// Ogg Vorbis of the sound at the given VBR quality (-0.1 .. 1). The stream's serial number is
// derived from `name`, so the same sound and name always give the same bytes.
std::vector<uint8_t> encodeOggVorbis(const Sound& sound, const std::string& name, float quality = 0.4f,
                                     int32_t rate = MediaSampleRate);

// Writes the sound as WAV or Ogg Vorbis by the extension of path (".wav" or ".ogg").
bool writeSoundFile(const std::string& path, const Sound& sound);

// Writes the sound, whose samples run at `rate`, as Ogg Vorbis of that rate and quality.
bool writeOggFileAtRate(const std::string& path, const Sound& sound, int32_t rate, float quality);
