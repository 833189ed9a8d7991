#include "frame/toolkit/picture_archive.h"

#include <GL/glu.h>
#include <cstdio>
#include <cstring>
#include <zlib.h>

#include "frame/fatal_stop.h"

namespace {

constexpr char Magic[6] = {'P', 'X', 'B', 'A', 'N', 'K'};
constexpr int32_t SizeFieldLength = 8;
constexpr size_t MaxPathLength = 4095;

std::FILE* ArchiveFile = nullptr;
std::string ArchivePath;  // named in the log line of every stop while the archive is read
uint8_t ArchiveBlock[ArchiveBlockSize];
int32_t ArchivePosition = 0;

// One picture at a time: the compressed stream and the decoded pixels, reused for every picture.
uint8_t CompressedBuffer[MaxCompressedPictureBytes + 1];
uint8_t PixelBuffer[MaxPictureBytes + 1];

// Every stop of a read names the archive.
[[noreturn]] void stopReading(int32_t errorHint, int32_t stopNumber) {
  stopProgramForFile(errorHint, stopNumber, ArchivePath);
}

bool readBlockInto(uint8_t* destination) {
  return ArchiveFile != nullptr &&
         std::fread(destination, 1, ArchiveBlockSize, ArchiveFile) == static_cast<size_t>(ArchiveBlockSize);
}

void readNextBlock(int32_t stopNumber) {
  if (!readBlockInto(ArchiveBlock)) stopReading(0, stopNumber);
}

bool isSizeFieldCharacter(uint8_t c) { return c == ' ' || (c >= '0' && c <= '9'); }

// Reads the 8-character size field at the position, across a block end when it reaches one, and
// returns S. The position ends just behind the field.
int64_t readSizeField() {
  uint8_t field[SizeFieldLength];
  if (ArchivePosition + SizeFieldLength < ArchiveBlockSize) {
    std::memcpy(field, ArchiveBlock + ArchivePosition, SizeFieldLength);
    for (uint8_t c : field)
      if (!isSizeFieldCharacter(c)) stopReading(1, 4270);
    ArchivePosition += SizeFieldLength;
  } else {
    const int32_t before = ArchiveBlockSize - ArchivePosition;
    std::memcpy(field, ArchiveBlock + ArchivePosition, static_cast<size_t>(before));
    for (int32_t i = 0; i < before; ++i)
      if (!isSizeFieldCharacter(field[i])) stopReading(1, 4271);
    readNextBlock(4273);
    const int32_t after = SizeFieldLength - before;
    std::memcpy(field + before, ArchiveBlock, static_cast<size_t>(after));
    for (int32_t i = before; i < SizeFieldLength; ++i)
      if (!isSizeFieldCharacter(field[i])) stopReading(1, 4272);
    ArchivePosition = after;
  }
  int64_t value = 0;
  bool anyDigit = false;
  for (uint8_t c : field) {
    if (c == ' ') continue;
    value = value * 10 + (c - '0');
    anyDigit = true;
  }
  if (!anyDigit) stopReading(0, 4276);
  return value;
}

// Copies the L bytes of a picture's stream into the compressed buffer.
void readCompressedStream(int32_t length) {
  const int32_t rest = ArchiveBlockSize - ArchivePosition;
  if (rest >= length) {
    std::memcpy(CompressedBuffer, ArchiveBlock + ArchivePosition, static_cast<size_t>(length));
    ArchivePosition += length;
    if (ArchivePosition == ArchiveBlockSize) ArchivePosition = 0;
    return;
  }
  std::memcpy(CompressedBuffer, ArchiveBlock + ArchivePosition, static_cast<size_t>(rest));
  int32_t copied = rest;
  while (length - copied > ArchiveBlockSize - 1) {
    if (!readBlockInto(CompressedBuffer + copied)) stopReading(0, 4274);
    copied += ArchiveBlockSize;
  }
  const int32_t missing = length - copied;
  if (missing > 0) {
    readNextBlock(4275);
    std::memcpy(CompressedBuffer + copied, ArchiveBlock, static_cast<size_t>(missing));
    ArchivePosition = missing == ArchiveBlockSize ? 0 : missing;
  } else {
    ArchivePosition = 0;
  }
}

}  // namespace

void openPictureArchive(const std::string& path) {
  if (path.empty() || path.size() > MaxPathLength || path.find('\0') != std::string::npos) {
    stopProgramForFile(0, 4252, path);
  }
  closePictureArchive();
  ArchivePath = path;
  ArchiveFile = std::fopen(path.c_str(), "rb");
  if (ArchiveFile == nullptr) stopProgramForFile(0, 4253, path);
  readNextBlock(4254);
  for (int32_t i = 0; i < 6; ++i)
    if (ArchiveBlock[i] != static_cast<uint8_t>(Magic[i])) stopReading(0, 4261 + i);
  ArchivePosition = 6;
}

const uint8_t* readArchivePicturePixels(int32_t width, int32_t height) {
  if (ArchivePosition == 0) readNextBlock(4269);
  const int64_t sizeField = readSizeField();
  const int64_t pixelCount = static_cast<int64_t>(width) * height;
  if (width < 1 || height < 1 || pixelCount * 4 > MaxPictureBytes) stopReading(0, 4279);
  const int64_t length = sizeField - pixelCount;
  if (length <= 0) stopReading(0, 4277);
  if (length > MaxCompressedPictureBytes) stopReading(0, 4278);
  readCompressedStream(static_cast<int32_t>(length));

  uLongf decodedLength = MaxPictureBytes;
  const int result = uncompress(PixelBuffer, &decodedLength, CompressedBuffer, static_cast<uLong>(length));
  if (result != Z_OK) stopReading(result, 4280);
  if (static_cast<int64_t>(decodedLength) != pixelCount * 4) stopReading(0, 4281);
  return PixelBuffer;
}

GLuint makePictureTexture(const uint8_t* pixels, int32_t width, int32_t height, int32_t repeat) {
  glEnable(GL_TEXTURE_2D);
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
  const GLint wrap = repeat == 1 ? GL_REPEAT : GL_CLAMP;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Under the default filter the renderer guesses a texture without mipmaps, keeps level 0 apart
  // from the chain it builds later and holds the picture twice. A mipmap filter while the levels
  // are defined makes it allocate the chain at once; the default filter is then back for drawing.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  gluBuild2DMipmaps(GL_TEXTURE_2D, 4, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_LINEAR);
  glDisable(GL_TEXTURE_2D);
  return texture;
}

GLuint readArchivePicture(int32_t width, int32_t height, int32_t repeat) {
  const uint8_t* pixels = readArchivePicturePixels(width, height);
  return makePictureTexture(pixels, width, height, repeat);
}

void closePictureArchive() {
  if (ArchiveFile != nullptr) std::fclose(ArchiveFile);
  ArchiveFile = nullptr;
  ArchivePath.clear();
  ArchivePosition = 0;
}

int32_t archivePosition() { return ArchivePosition; }
