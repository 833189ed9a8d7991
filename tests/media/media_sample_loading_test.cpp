// The installed sample set goes through the program's own loading steps (the start-up screen's
// steps 320..357) on OpenAL Soft's null output without a stop, and every buffer holds its sound.

#include <AL/al.h>
#include <AL/alc.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

#include "frame/globals.h"
#include "frame/sound/sound_layer.h"
#include "frame/sound/sound_sample_names.h"
#include "frame/sound/sound_samples.h"
#include "media/sample_sounds.h"
#include "media_test_support.h"
#include "support/fatal_stop_catcher.h"

namespace {

bool openNullOutput() {
  setenv("ALSOFT_DRIVERS", "null", 1);
  ALCdevice* device = alcOpenDevice(nullptr);
  if (device == nullptr) return false;
  ALCcontext* context = alcCreateContext(device, nullptr);
  if (context == nullptr || !alcMakeContextCurrent(context)) return false;
  alGetError();
  return true;
}

ALint bufferSize(ALuint buffer) {
  ALint size = 0;
  alGetBufferi(buffer, AL_SIZE, &size);
  return size;
}

TEST(MediaSampleLoading, TheProgramsLoadingStepsLoadEveryInstalledSample) {
  ASSERT_TRUE(openNullOutput());
  SoundsFolder = mediatest::installedDataFolder() + "/sounds/";
  FatalStopCatcher catcher;
  for (int32_t step = FirstSoundLoadingStep; step <= LastSoundLoadingStep; ++step) {
    try {
      loadSoundSamples(step);
    } catch (const FatalStop& stop) {
      FAIL() << "step " << step << " stopped with " << stop.stopNumber << " " << stop.text;
    }
  }
  for (int32_t sample = 1; sample < SampleCount; ++sample) {
    SCOPED_TRACE(sample);
    ALint frequency = 0;
    alGetBufferi(SoundBuffers[static_cast<size_t>(sample)], AL_FREQUENCY, &frequency);
    if (isLoadedSample(sample)) {
      EXPECT_GT(bufferSize(SoundBuffers[static_cast<size_t>(sample)]), 0);
      EXPECT_EQ(frequency, 44100);
    } else {
      EXPECT_EQ(bufferSize(SoundBuffers[static_cast<size_t>(sample)]), 0);
    }
  }
  // The start-up music and the test's feedback sounds load with the Ogg loader as well.
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  for (const std::string& name : {std::string(StartupMusicFiles[0]), std::string(StartupMusicFiles[4]),
                                  std::string("ZorboDingDong.ogg"), std::string("ZorboWhiteNoise.ogg")}) {
    SCOPED_TRACE(name);
    try {
      EXPECT_TRUE(loadOggFile(SoundsFolder + name, buffer));
    } catch (const FatalStop& stop) {
      FAIL() << "stopped with " << stop.stopNumber;
    }
    EXPECT_GT(bufferSize(buffer), 0);
  }
  alDeleteBuffers(1, &buffer);
}

}  // namespace
