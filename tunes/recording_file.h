#pragma once
// The two files of a recorded performance. "soundout.raw" in the data folder's "ResourceFiles"
// folder holds raw signed 16-bit little-endian mono samples at 44,100 Hz, no header; the replay
// reads it into RecordingBuffer (at most 13,230,000 samples, 300 s; a longer file is read that
// far, a trailing odd byte is not read). The export writes RecordingBuffer's recording as a
// standard PCM RIFF/WAVE file: a 44-byte header (chunk size 2n + 36, "fmt " of 16 bytes: PCM, one
// channel, 44,100 Hz, 88,200 bytes a second, block align 2, 16 bits; data size 2n) and the n
// samples.
//
// Neither file ends the program: a recording that cannot be read leaves no recording loaded (the
// replay then has no frame to play and returns to its options screen), and an export that cannot
// be written says why in the Alert and leaves no partial file (it is written under a temporary
// name and renamed when complete).

#include <array>
#include <cstdint>
#include <string>

// The samples of the current recording, counted from index 0 of RecordingBuffer; the export
// writes that many. 0 when none is loaded.
extern int32_t RecordedSampleCount;
// A recording has been loaded (it may hold no sample).
extern bool RecordingLoaded;

inline constexpr int32_t RecordingSampleLimit = 13230000;
inline constexpr int32_t WavHeaderBytes = 44;

// DataFolder + "ResourceFiles/soundout.raw".
std::string recordingFilePath();

enum class RecordingLoadStatus { Loaded, Missing, Unreadable };
struct RecordingLoadResult {
  RecordingLoadStatus Status = RecordingLoadStatus::Missing;
  int32_t Samples = 0;
  std::string Reason;  // the system's text of the failure
};

// Reads "soundout.raw" into RecordingBuffer from index 0 and sets RecordedSampleCount and
// RecordingLoaded (0 and false when it fails). The samples behind the file's end keep their
// contents. Never stops the program.
RecordingLoadResult loadRecordingFile();

// The same read a piece at a time, so that the replay can read a long recording over several
// frames: beginRecordingRead opens the file and learns how many samples it will read;
// continueRecordingRead reads up to `samples` more and returns true once the read has ended (the
// whole file read, or failed), with the result of loadRecordingFile in `result` and the file
// closed. RecordedSampleCount and RecordingLoaded change only when the read ends.
struct RecordingRead {
  int fd = -1;
  int64_t limitBytes = 0;  // whole samples, at most the sample limit
  int64_t readBytes = 0;
  bool ended = false;
  RecordingLoadResult result {};
};
void beginRecordingRead(RecordingRead& read);
bool continueRecordingRead(RecordingRead& read, int32_t samples);

// The three Alert lines that tell the user why no recording could be loaded.
std::array<std::string, 3> recordingLoadAlertLines(const RecordingLoadResult& result);

// The WAV header for n samples.
std::array<uint8_t, WavHeaderBytes> wavHeaderOf(int32_t sampleCount);

enum class RecordingExportStatus { Written, Canceled, NoRecording, Failed };
struct RecordingExportResult {
  RecordingExportStatus Status = RecordingExportStatus::Failed;
  std::string Reason;  // the system's text of a failure
};

// Writes the current recording (RecordedSampleCount samples of RecordingBuffer) as a WAV file at
// the path, replacing a file that is there. An empty path is a canceled dialog; with no recording
// loaded nothing is written either.
RecordingExportResult writeRecordingAsWav(const std::string& path);

// writeRecordingAsWav, then the Alert: "File exported successfully to " and the path, "Export
// canceled", "There is no recording to export", or "Export failed: " with the reason and the path.
void exportRecordingAsWav(const std::string& path);
