#pragma once
// The mascot's lip sync: from the narration tick alone, which figure stands at the mascot's place
// and whether its mouth runs the talking cycle or rests. Each routine owns one constant table of
// entries that tile its valid ticks; the chapter scripts call one routine every frame with the
// mascot's position and the tick.
//
//   lipSyncWelcome  the Welcome chapter, ticks 4..1070 (outside: stop 7017)
//   lipSyncPartA    lecture part A, ticks 1071..20477 (outside: stop 7026)
//   lipSyncPartB    lecture part B, ticks 1..15666 (outside: stop 7026)
//
// Each routine draws at (x, y) in white at alpha 0.4 with texturing and back-face culling on, the
// one entry whose tick range holds the tick, then turns texturing off; culling stays on.

#include <cstdint>
#include <span>

#include "grid/grid_draw_list.h"

namespace intro {

enum class LipSyncForm : int32_t { Picture, OneSentence, ThreeSentences };

// One run of ticks drawn alike. The position handed to the figure is tick - base. One sentence:
// talking while position < end1 (0: silent). Three sentences: segments 0..end1, start2..end2,
// start3..end3 (start3 = end3 = 0 with two sentences). The rest mouth is D (3) in every entry.
struct LipSyncEntry {
  int32_t first;
  int32_t last;
  LipSyncForm form;
  int32_t picture;  // Picture: the WelcomePictures number
  int32_t figure;
  int32_t base;
  int32_t end1;
  int32_t start2;
  int32_t end2;
  int32_t start3;
  int32_t end3;
};

inline constexpr int32_t LipSyncRestMouth = 3;

// The tables, sorted by tick.
std::span<const LipSyncEntry> welcomeLipSyncTable();
// The lecture tables, generated once from the narration plan (intro/lip_sync_tables.h).
std::span<const LipSyncEntry> partALipSyncTable();
std::span<const LipSyncEntry> partBLipSyncTable();

// The entry of a table whose ticks hold the tick, or null.
const LipSyncEntry* lipSyncEntryAt(std::span<const LipSyncEntry> table, int32_t tick);

// What the lip sync draws for an entry at a tick with the mascot's lower left corner at (x, y).
void lipSyncEntryList(const LipSyncEntry& entry, int32_t x, int32_t y, int32_t tick, GridDrawList& list);
// The same for a tick of a table: the fatal stop when no entry holds it.
void lipSyncList(std::span<const LipSyncEntry> table, int32_t stopNumber, int32_t x, int32_t y, int32_t tick,
                 GridDrawList& list);

void lipSyncWelcome(int32_t x, int32_t y, int32_t tick);
void lipSyncPartA(int32_t x, int32_t y, int32_t tick);
void lipSyncPartB(int32_t x, int32_t y, int32_t tick);

}  // namespace intro
