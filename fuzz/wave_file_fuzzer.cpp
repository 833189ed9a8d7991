// The RIFF/WAVE reader on arbitrary bytes: it must load or stop, never read or write out of bounds.

#include <cstdint>
#include <cstdio>

#include "frame/sound/wave_file.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  std::FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
  if (!file) return 0;
  FuzzStopGuard guard;
  try {
    readWaveStream(file, "fuzz.wav");
  } catch (const FuzzStop&) {
  }
  std::fclose(file);
  return 0;
}
