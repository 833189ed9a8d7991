#include "frame/sound/sound_device.h"

#include <AL/alc.h>

namespace {

ALCdevice* OutputDevice = nullptr;
ALCcontext* OutputContext = nullptr;

}  // namespace

void openSoundOutput() {
  OutputDevice = alcOpenDevice(nullptr);
  if (!OutputDevice) return;
  OutputContext = alcCreateContext(OutputDevice, nullptr);
  if (OutputContext) alcMakeContextCurrent(OutputContext);
}

void closeSoundOutput() {
  if (OutputContext) {
    if (alcGetCurrentContext() == OutputContext) alcMakeContextCurrent(nullptr);
    alcDestroyContext(OutputContext);
    OutputContext = nullptr;
  }
  if (OutputDevice) {
    alcCloseDevice(OutputDevice);
    OutputDevice = nullptr;
  }
  alcGetError(nullptr);
}
