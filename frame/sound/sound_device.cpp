#include "frame/sound/sound_device.h"

#include <AL/alc.h>

#include "frame/sound/sound_layer.h"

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
    // The library complains of every source left in a context it destroys and of every buffer
    // left on a device it closes.
    alcMakeContextCurrent(OutputContext);
    deleteSoundNames();
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(OutputContext);
    OutputContext = nullptr;
  }
  if (OutputDevice) {
    alcCloseDevice(OutputDevice);
    OutputDevice = nullptr;
  }
  alcGetError(nullptr);
}
