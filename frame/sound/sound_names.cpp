// The tables the program's sources and buffers are generated into, kept so that the way out can
// delete whatever still exists.

#include <AL/al.h>
#include <AL/alc.h>
#include <algorithm>
#include <array>

#include "frame/fatal_stop.h"
#include "frame/sound/sound_layer.h"

namespace {

struct NameTable {
  ALuint* names;
  ALsizei count;
};

// Room for far more tables than the program has (the sample set's three, the start-up music's two,
// the replay's, the introduction's ...).
struct KeptTables {
  std::array<NameTable, 16> tables;
  size_t used;
};

KeptTables SourceTables {};
KeptTables BufferTables {};

void keepTable(KeptTables& kept, ALuint* names, ALsizei count) {
  for (size_t i = 0; i < kept.used; ++i) {
    if (kept.tables[i].names == names) {
      kept.tables[i].count = std::max(kept.tables[i].count, count);
      return;
    }
  }
  if (kept.used == kept.tables.size()) stopProgram(0, 4075);
  kept.tables[kept.used++] = {names, count};
}

// One name at a time: a call for a whole table deletes nothing when one of its names is gone.
void deleteExisting(KeptTables& kept, ALboolean (*exists)(ALuint), void (*remove)(ALsizei, const ALuint*)) {
  for (size_t i = 0; i < kept.used; ++i) {
    const NameTable& table = kept.tables[i];
    for (ALsizei n = 0; n < table.count; ++n) {
      const ALuint name = table.names[n];
      if (name != 0 && exists(name)) remove(1, &name);
    }
  }
  kept.used = 0;
}

}  // namespace

void generateSoundSources(ALsizei count, ALuint* names) {
  keepTable(SourceTables, names, count);
  alGenSources(count, names);
}

void generateSoundBuffers(ALsizei count, ALuint* names) {
  keepTable(BufferTables, names, count);
  alGenBuffers(count, names);
}

void deleteSoundNames() {
  if (!alcGetCurrentContext()) {
    SourceTables.used = 0;
    BufferTables.used = 0;
    return;
  }
  deleteExisting(SourceTables, alIsSource, alDeleteSources);
  deleteExisting(BufferTables, alIsBuffer, alDeleteBuffers);
  alGetError();
}
