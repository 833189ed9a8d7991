/*
 * Reads the raw recording file into RecordingBuffer, whole or in pieces, and writes the loaded
 * recording out as a WAV file. RecordedSampleCount and RecordingLoaded are the shared state: a
 * read sets them only when it ends, failedLoad resets both, and the export reads them to know how
 * many samples to write. A piecewise read keeps its descriptor and byte counts in a RecordingRead,
 * so beginRecordingRead must come first. The descriptor is closed by the call that ends the read.
 * The export builds its header with wavHeaderOf and writes through the platform's file
 * replacement.
 */
#include "tunes/recording_file.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "frame/globals.h"
#include "frame/toolkit/status_bar.h"
#include "pitch/recording_buffer.h"
#include "platform/file_replacement.h"

int32_t RecordedSampleCount = 0;
bool RecordingLoaded = false;

// File bytes go straight into the int16 buffer and back out, so the host byte order must match the
// files.
static_assert(std::endian::native == std::endian::little, "the sample files are little-endian");
// Both the read and the export index RecordingBuffer up to the sample limit.
static_assert(RecordingSampleLimit <= RecordingBufferSamples);

namespace {

// Writes low byte first whatever the host order. put32 does the same, so 0x00012345 becomes 45 23
// 01 00.
void put16(uint8_t* at, uint32_t value) {
  at[0] = static_cast<uint8_t>(value);
  at[1] = static_cast<uint8_t>(value >> 8);
}

void put32(uint8_t* at, uint32_t value) {
  put16(at, value & 0xffffu);
  put16(at + 2, value >> 16);
}

RecordingLoadResult failedLoad(RecordingLoadStatus status, int error) {
  RecordedSampleCount = 0;
  RecordingLoaded = false;
  // The reason is the system's text for the error code, and the sample count is 0.
  return {status, 0, std::strerror(error)};
}

}  // namespace

std::string recordingFilePath() { return DataFolder + "ResourceFiles/soundout.raw"; }

void beginRecordingRead(RecordingRead& read) {
  read = RecordingRead {};
  const std::string path = recordingFilePath();
  read.fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (read.fd < 0) {
    read.ended = true;
    // ENOENT means Missing and any other error Unreadable. The read is marked ended so that
    // continueRecordingRead returns this result at once.
    read.result =
        failedLoad(errno == ENOENT ? RecordingLoadStatus::Missing : RecordingLoadStatus::Unreadable, errno);
    return;
  }
  // Whole samples only: a trailing odd byte is not read.
  read.limitBytes = static_cast<int64_t>(RecordingSampleLimit) * 2;
  struct stat status {};
  // Only a regular file's size lowers the limit. For anything else the limit stays at the sample
  // limit and the read runs until the data ends. For example, a 1001-byte file gives a limit of
  // 1000 bytes, 500 samples.
  if (::fstat(read.fd, &status) == 0 && S_ISREG(status.st_mode)) {
    read.limitBytes = std::min<int64_t>(read.limitBytes, status.st_size & ~static_cast<int64_t>(1));
  }
}

bool continueRecordingRead(RecordingRead& read, int32_t samples) {
  // An ended read returns true without touching the file again.
  if (read.ended) return true;
  auto* bytes = reinterpret_cast<char*>(RecordingBuffer.data());
  // Each call reads at least one sample. Bytes land at offset readBytes, so the pieces join up
  // contiguously in the buffer.
  const int64_t pieceEnd = std::min(read.limitBytes, read.readBytes + static_cast<int64_t>(std::max(samples, 1)) * 2);
  int error = 0;
  bool atEnd = false;
  while (read.readBytes < pieceEnd) {
    const ssize_t got =
        ::read(read.fd, bytes + read.readBytes, static_cast<size_t>(pieceEnd - read.readBytes));
    // An interrupted read is retried, not treated as a failure.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = errno;
      break;
    }
    if (got == 0) {
      atEnd = true;
      break;
    }
    read.readBytes += got;
  }
  // More remains and nothing failed, so the descriptor stays open for the next call.
  if (error == 0 && !atEnd && read.readBytes < read.limitBytes) return false;
  ::close(read.fd);
  read.fd = -1;
  read.ended = true;
  if (error != 0) {
    read.result = failedLoad(RecordingLoadStatus::Unreadable, error);
  } else {
    // A file that ends in the middle of a sample (it shrank while read) gives its whole samples.
    RecordedSampleCount = static_cast<int32_t>(read.readBytes / 2);
    RecordingLoaded = true;
    read.result = {RecordingLoadStatus::Loaded, RecordedSampleCount, {}};
  }
  return true;
}

RecordingLoadResult loadRecordingFile() {
  RecordingRead read;
  beginRecordingRead(read);
  // A piece of RecordingSampleLimit samples reaches limitBytes, so the first call always ends the
  // read.
  while (!continueRecordingRead(read, RecordingSampleLimit)) {
  }
  return read.result;
}

std::array<std::string, 3> recordingLoadAlertLines(const RecordingLoadResult& result) {
  switch (result.Status) {
    case RecordingLoadStatus::Loaded: return {};
    case RecordingLoadStatus::Missing: return {"There is no recording to replay:", recordingFilePath(), "is missing."};
    // Any status other than Loaded and Missing gives the system's reason, then the path.
    default: return {"The recording could not be read:", result.Reason, recordingFilePath()};
  }
}

std::array<uint8_t, WavHeaderBytes> wavHeaderOf(int32_t sampleCount) {
  // A negative count gives an empty data chunk.
  const uint32_t dataBytes = 2u * static_cast<uint32_t>(sampleCount > 0 ? sampleCount : 0);
  std::array<uint8_t, WavHeaderBytes> header {};
  uint8_t* h = header.data();
  std::memcpy(h, "RIFF", 4);
  // The RIFF size counts everything after its first 8 bytes. For example, 1000 samples give 2000
  // data bytes and a RIFF size of 2036.
  put32(h + 4, dataBytes + 36);
  std::memcpy(h + 8, "WAVE", 4);
  std::memcpy(h + 12, "fmt ", 4);
  put32(h + 16, 16);
  put16(h + 20, 1);  // PCM
  put16(h + 22, 1);  // mono
  put32(h + 24, CaptureRate);
  put32(h + 28, CaptureRate * 2);  // bytes a second: rate x block align
  // Block align is 2 bytes for one 16-bit channel.
  put16(h + 32, 2);
  put16(h + 34, 16);
  std::memcpy(h + 36, "data", 4);
  put32(h + 40, dataBytes);
  return header;
}

RecordingExportResult writeRecordingAsWav(const std::string& path) {
  // An empty path counts as canceled before the recording is even checked.
  if (path.empty()) return {RecordingExportStatus::Canceled, {}};
  if (!RecordingLoaded) return {RecordingExportStatus::NoRecording, {}};
  // The count is held to 0..RecordingSampleLimit, which the buffer holds.
  const int32_t n = RecordedSampleCount < 0 ? 0 : std::min(RecordedSampleCount, RecordingSampleLimit);

  platform::FileReplacement file;
  if (const int error = platform::beginFileReplacement(path, file); error != 0) {
    return {RecordingExportStatus::Failed, std::strerror(error)};
  }
  const std::array<uint8_t, WavHeaderBytes> header = wavHeaderOf(n);
  int error = platform::writeReplacementBytes(file, header.data(), header.size());
  if (error == 0) error = platform::writeReplacementBytes(file, RecordingBuffer.data(), static_cast<size_t>(n) * 2);
  // The earlier write error is handed to the finish, and its return becomes the error that is
  // reported.
  error = platform::finishFileReplacement(file, error);
  if (error != 0) return {RecordingExportStatus::Failed, std::strerror(error)};
  return {RecordingExportStatus::Written, {}};
}

void exportRecordingAsWav(const std::string& path) {
  const RecordingExportResult result = writeRecordingAsWav(path);
  switch (result.Status) {
    case RecordingExportStatus::Written: setAlert("File exported successfully to " + path, "", ""); break;
    case RecordingExportStatus::Canceled: setAlert("Export canceled", "", ""); break;
    case RecordingExportStatus::NoRecording: setAlert("There is no recording to export", "", ""); break;
    case RecordingExportStatus::Failed: setAlert("Export failed: " + result.Reason, path, ""); break;
  }
}
