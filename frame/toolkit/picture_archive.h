#pragma once
// Picture archives: a file of zlib-compressed RGBA pictures without a directory.
//
//   "PXBANK", then per picture an 8-character size field (decimal digits and blanks; the digits
//   give S = L + width x height) followed by the L-byte zlib stream of the picture's
//   width x height x 4 bytes, rows top first, pixels red, green, blue, alpha.
//
// The file is read in blocks of 32,768 bytes and is stored as a whole number of blocks; fields and
// streams may cross block ends anywhere. The archive records no sizes: the loader names the size
// of every picture it reads (frame/picture_sets.h). One archive is open at a time.
//
// Every failure is a fatal stop of this module's block (4252..4281), and every one names the
// archive's path in its log line:
//   4252 the path cannot be used            4253 the file cannot be opened
//   4254 the first block is short           4261..4266 magic byte 1..6 differs
//   4269 the block at a picture start is short
//   4270, 4271, 4272 a size-field character is neither digit nor blank (inside one block, before
//                    and after a block end; hint 1)
//   4274, 4275 a block of compressed data cannot be read whole
//   4276 the size field holds no digit      4277 the stream length L is 0 or less
//   4278 L exceeds 8,000,000                4279 the picture size is not 1..7,999,999 bytes
//   4280 zlib reports an error              4281 the stream does not give width x height x 4 bytes
//   4273 a block read in the middle of a size field fails

#include <GL/gl.h>
#include <cstdint>
#include <string>

inline constexpr int32_t ArchiveBlockSize = 32768;
inline constexpr int32_t MaxCompressedPictureBytes = 8000000;
inline constexpr int32_t MaxPictureBytes = 7999999;

// Opens the archive at path and checks its magic; the position is then 6.
void openPictureArchive(const std::string& path);

// Reads the next picture, which must be width x height pixels, and makes it a mipmapped texture
// (modulated by the current colour; repeat 1 repeats it outside 0..1, any other value clamps).
GLuint readArchivePicture(int32_t width, int32_t height, int32_t repeat);

// Reads and decodes the next picture without making a texture. The pixels (width x height x 4
// bytes, top row first) stay valid until the next read.
const uint8_t* readArchivePicturePixels(int32_t width, int32_t height);

// Makes a mipmapped RGBA texture of width x height pixels, as readArchivePicture does.
GLuint makePictureTexture(const uint8_t* pixels, int32_t width, int32_t height, int32_t repeat);

// Closes the archive (nothing when none is open).
void closePictureArchive();

// The read position in the current block, 0..32,767; 0 means the next read starts a new block.
int32_t archivePosition();
