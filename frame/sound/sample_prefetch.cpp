#include "frame/sound/sample_prefetch.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <malloc.h>
#include <mutex>
#include <thread>

#include "frame/globals.h"
#include "frame/sound/sound_layer.h"
#include "frame/sound/sound_sample_names.h"

namespace {

constexpr int32_t MostWorkers = 4;
// How far the workers may decode beyond the furthest sample the loading has asked for. Decoded
// sounds wait here until loaded, so the lead bounds the memory they hold.
constexpr int32_t Lead = 8;

enum class EntryState { Queued, Decoded, Taken };

struct PrefetchEntry {
  std::string path;
  EntryState state = EntryState::Queued;
  PrefetchedSound sound;
};

// The paths are written before the workers start and only read while they run; the state and the
// sound of an entry, and the furthest entry asked for, change under EntryLock.
std::array<PrefetchEntry, SampleCount> Entries;
int32_t EntryCount = 0;
std::atomic<int32_t> NextEntry {0};
std::atomic<bool> WorkersAsked {false};
std::mutex EntryLock;
std::condition_variable EntryDecoded;
int32_t FurthestAsked = -1;
std::condition_variable LeadMoved;
std::array<std::thread, MostWorkers> Workers;
int32_t WorkerCount = 0;
bool PrefetchRunning = false;

// Waits until the entry lies within the lead of the loading; false when asked to stop meanwhile.
bool waitForLead(int32_t entry) {
  std::unique_lock<std::mutex> hold(EntryLock);
  LeadMoved.wait(hold, [entry] { return WorkersAsked.load() || entry <= FurthestAsked + Lead; });
  return !WorkersAsked.load();
}

// One worker: decodes the next queued entry until none is left or it is asked to stop. Each sound
// is decoded straight into storage of its own length, at most DecodeBufferBytes, the decode
// buffer's limit.
void decodeQueuedSamples() {
  while (!WorkersAsked.load()) {
    const int32_t entry = NextEntry.fetch_add(1);
    if (entry >= EntryCount || !waitForLead(entry)) return;
    PrefetchedSound sound;
    sound.stopNumber = decodeOggSound(Entries[static_cast<size_t>(entry)].path.c_str(), sound.bytes,
                                      DecodeBufferBytes, sound.format, sound.rate);
    if (sound.stopNumber != 0) sound.bytes = {};
    sound.byteCount = static_cast<int32_t>(sound.bytes.size());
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
  {
    const std::lock_guard<std::mutex> hold(EntryLock);
    WorkersAsked.store(true);
  }
  LeadMoved.notify_all();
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
  FurthestAsked = -1;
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
    if (entry > FurthestAsked) {
      FurthestAsked = entry;
      LeadMoved.notify_all();
    }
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

int32_t prefetchedSoundsWaiting() {
  const std::lock_guard<std::mutex> hold(EntryLock);
  return static_cast<int32_t>(std::count_if(Entries.begin(), Entries.begin() + EntryCount,
                                            [](const PrefetchEntry& e) { return e.state == EntryState::Decoded; }));
}

void endSamplePrefetch() {
  if (!PrefetchRunning) return;
  joinWorkers();
  for (int32_t entry = 0; entry < EntryCount; ++entry) Entries[static_cast<size_t>(entry)] = PrefetchEntry {};
  EntryCount = 0;
  PrefetchRunning = false;
  // The workers' sounds were freed into their threads' own malloc arenas, which keep the pages;
  // give them back.
  malloc_trim(0);
}
