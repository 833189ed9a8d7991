#pragma once
// What the tune engine's tests run it with: a data folder of their own, a recorder in place of the
// sound (which sample started on which source at which gain, which source stopped), a capture
// device that always has a block waiting, and a playback pass driven frame by frame as the
// replay drives it.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "frame/globals.h"
#include "frame/toolkit/status_bar.h"
#include "pitch/capture_block.h"
#include "tunes/frame_scoring.h"
#include "tunes/frame_tables.h"
#include "tunes/play_along_sound.h"
#include "tunes/recording_file.h"

namespace tunestest {

// One call the engine made on its sound.
struct SoundCall {
  char what;  // 'p' play, 's' stop, 'u' pause, 'o' play from an offset
  int32_t source;
  int32_t sample;  // the sample, or the offset
  float gain;
  bool operator==(const SoundCall&) const = default;
};

inline std::vector<SoundCall> SoundCalls;

inline void recordPlay(int32_t source, int32_t sample, float gain) {
  SoundCalls.push_back({'p', source, sample, gain});
}
inline void recordStop(int32_t source) { SoundCalls.push_back({'s', source, 0, 0.0f}); }
inline void recordPause(int32_t source) { SoundCalls.push_back({'u', source, 0, 0.0f}); }
inline void recordPlayFrom(int32_t source, int32_t offset) { SoundCalls.push_back({'o', source, offset, 0.0f}); }

inline std::vector<SoundCall> playsOn(int32_t source) {
  std::vector<SoundCall> plays;
  for (const SoundCall& call : SoundCalls) {
    if (call.what == 'p' && call.source == source) plays.push_back(call);
  }
  return plays;
}

// A capture device with a whole block always waiting, delivering silence.
inline int32_t blockWaiting() { return CaptureBlockSamples; }
inline void deliverSilence(int16_t* into, int32_t count) {
  for (int32_t i = 0; i < count; ++i) into[i] = 0;
}

// The engine's seams replaced and the data folder a temporary one with its "ResourceFiles".
class EngineTest : public testing::Test {
 protected:
  void SetUp() override {
    SoundCalls.clear();
    usePlayAlongSound({recordPlay, recordStop, recordPause, recordPlayFrom});
    useCaptureSource({blockWaiting, deliverSilence});
    char pattern[] = "/tmp/zelvaro-tunes-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    folder_ = pattern;
    std::filesystem::create_directory(folder_ + "/ResourceFiles");
    savedDataFolder_ = DataFolder;
    DataFolder = folder_ + "/";
    setAlert("", "", "");
  }

  void TearDown() override {
    useRealPlayAlongSound();
    useDeviceCaptureSource();
    DataFolder = savedDataFolder_;
    RecordingLoaded = false;
    RecordedSampleCount = 0;
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
    setAlert("", "", "");
  }

  void writeRecording(const std::vector<int16_t>& samples) const {
    std::ofstream file(recordingFilePath(), std::ios::binary);
    file.write(reinterpret_cast<const char*>(samples.data()), static_cast<std::streamsize>(samples.size() * 2));
  }

  std::string folder_;
  std::string savedDataFolder_;
};

// A replay's playback over the whole recording, as its frames run it (without drawing).
inline void runPlaybackPass() {
  resetPlaybackScoring();
  while (RecordedFrames < RecordingFrameCount) {
    beginPlaybackFrame();
    judgePlaybackFrame();
    finishPlaybackFrame();
  }
}

}  // namespace tunestest
