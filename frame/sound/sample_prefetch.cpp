#include "frame/sound/sample_prefetch.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <thread>

#include "frame/globals.h"
#include "frame/sound/sound_layer.h"
#include "frame/sound/sound_sample_names.h"

namespace {

constexpr int32_t MostWorkers = 4;

enum class EntryState { Queued, Decoded, Taken };

struct PrefetchEntry {
  std::string path;
  EntryState state = EntryState::Queued;
  PrefetchedSound sound;
};

// The paths are written before the workers start and only read while they run; the state and the
// sound of an entry change under EntryLock.
std::array<PrefetchEntry, SampleCount> Entries;
int32_t EntryCount = 0;
std::atomic<int32_t> NextEntry {0};
std::atomic<bool> WorkersAsked {false};
std::mutex EntryLock;
std::condition_variable EntryDecoded;
std::array<std::thread, MostWorkers> Workers;
int32_t WorkerCount = 0;
bool PrefetchRunning = false;

// One worker: decodes the next queued entry until none is left or it is asked to stop. Each worker
// decodes through its own block of DecodeBufferBytes, so the decode buffer's limit holds as on the
// main thread; the sound is then kept at its own length.
void decodeQueuedSamples() {
  const std::unique_ptr<uint8_t[]> block = std::make_unique_for_overwrite<uint8_t[]>(DecodeBufferBytes);
  while (!WorkersAsked.load()) {
    const int32_t entry = NextEntry.fetch_add(1);
    if (entry >= EntryCount) return;
    PrefetchedSound sound;
    sound.stopNumber = decodeOggSound(Entries[static_cast<size_t>(entry)].path.c_str(), block.get(), DecodeBufferBytes,
                                      sound.format, sound.rate, sound.byteCount);
    if (sound.stopNumber == 0) sound.bytes.assign(block.get(), block.get() + sound.byteCount);
    {
      const std::lock_guard<std::mutex> hold(EntryLock);
      Entries[static_cast<size_t>(entry)].sound = std::move(sound);
      Entries[static_cast<size_t>(entry)].state = EntryState::Decoded;
    }
    EntryDecoded.notify_all();
  }
}

// Asks the workers to stop after the file each is decoding, and joins them. Also run at the
// program's end: registered after this module's state was built, it runs before that state is
// destroyed.
void joinWorkers() {
  WorkersAsked.store(true);
  for (int32_t worker = 0; worker < WorkerCount; ++worker) Workers[static_cast<size_t>(worker)].join();
  WorkerCount = 0;
}

}  // namespace

void startSamplePrefetch() {
  endSamplePrefetch();
  static const bool joinedAtExit = std::atexit(joinWorkers) == 0;
  static_cast<void>(joinedAtExit);
  EntryCount = 0;
  for (int32_t sample = 1; sample < SampleCount; ++sample) {
    if (!isLoadedSample(sample) || isWaveSample(sample)) continue;
    std::string path = SoundsFolder + SampleFileNameTable[static_cast<size_t>(sample)];
    // A name with a zero byte is refused by loadOggFile before any decoding.
    if (path.find('\0') != std::string::npos) continue;
    Entries[static_cast<size_t>(EntryCount)] = PrefetchEntry {std::move(path), EntryState::Queued, {}};
    ++EntryCount;
  }
  NextEntry.store(0);
  WorkersAsked.store(false);
  const int32_t hardwareThreads = static_cast<int32_t>(std::thread::hardware_concurrency());
  WorkerCount = std::clamp(hardwareThreads - 1, 1, MostWorkers);
  for (int32_t worker = 0; worker < WorkerCount; ++worker)
    Workers[static_cast<size_t>(worker)] = std::thread(decodeQueuedSamples);
  PrefetchRunning = true;
}

bool takePrefetchedSound(const std::string& path, PrefetchedSound& sound) {
  if (!PrefetchRunning) return false;
  for (int32_t entry = 0; entry < EntryCount; ++entry) {
    PrefetchEntry& held = Entries[static_cast<size_t>(entry)];
    if (held.path != path) continue;
    std::unique_lock<std::mutex> hold(EntryLock);
    // The workers take the entries in order and leave only when asked, which only this thread does.
    EntryDecoded.wait(hold, [&] { return held.state != EntryState::Queued; });
    if (held.state == EntryState::Taken) return false;
    sound = std::move(held.sound);
    held.sound = PrefetchedSound {};
    held.state = EntryState::Taken;
    return true;
  }
  return false;
}

void endSamplePrefetch() {
  if (!PrefetchRunning) return;
  joinWorkers();
  for (int32_t entry = 0; entry < EntryCount; ++entry) Entries[static_cast<size_t>(entry)] = PrefetchEntry {};
  EntryCount = 0;
  PrefetchRunning = false;
}
