/*
 * Holds the Welcome chapter's hand-written lip-sync table and the routines that turn a table entry
 * into a mascot draw list. A tick is looked up by binary search over the tick-sorted entries; the
 * entry's form then selects a plain Welcome picture or a talking figure drawn at position tick -
 * base, with the rest mouth D supplied for every sentence. The three public lipSync routines do
 * not draw themselves; each passes the mascot's place and the tick to the list-scene drawer under
 * its own draw kind.
 */
#include "intro/mascot_lip_sync.h"

#include <algorithm>
#include <array>

#include "intro/introduction_pictures.h"
#include "intro/mascot_figures.h"
#include "intro/scene_lists.h"

namespace intro {

namespace {

// A picture entry takes its first tick as base; pictures do not use the position.
constexpr LipSyncEntry picture(int32_t first, int32_t last, int32_t number) {
  return {first, last, LipSyncForm::Picture, number, 0, first, 0, 0, 0, 0, 0};
}

constexpr LipSyncEntry talking(int32_t first, int32_t last, int32_t figure, int32_t base, int32_t length) {
  return {first, last, LipSyncForm::OneSentence, 0, figure, base, length, 0, 0, 0, 0};
}

// A silent entry is a one-sentence entry of talk length 0, so every tick shows the rest mouth.
constexpr LipSyncEntry silent(int32_t first, int32_t last, int32_t figure, int32_t base) {
  return talking(first, last, figure, base, 0);
}

// The defaults start3 = end3 = 0 give the two-sentence form: past end2 the figure falls to rest 3.
constexpr LipSyncEntry sentences(int32_t first, int32_t last, int32_t figure, int32_t base, int32_t end1,
                                 int32_t start2, int32_t end2, int32_t start3 = 0, int32_t end3 = 0) {
  return {first, last, LipSyncForm::ThreeSentences, 0, figure, base, end1, start2, end2, start3, end3};
}

// The Welcome chapter: the walk-in pictures, one per tick, then the talking figure 0 on the
// chapter's clips and the click gesture before the click at 1025.
constexpr std::array<LipSyncEntry, 65> WelcomeTable = [] {
  std::array<LipSyncEntry, 65> table {};
  // Ticks 4..48 each show Welcome picture tick - 3, pictures 1..45, in table slots 0..44.
  for (int32_t tick = 4; tick <= 48; ++tick) table[static_cast<size_t>(tick - 4)] = picture(tick, tick, tick - 3);
  // These 20 entries continue without gaps from tick 49 to 1070. The gesture run 1019..1024 shares
  // base 1019 and shows figures 1, 1, 2, 3, 2, 1 before the click at 1025; figure 1 then stays to
  // 1030.
  const LipSyncEntry rest[] = {
      picture(49, 53, 46),
      silent(54, 63, 0, 54),
      silent(64, 65, 0, 64),
      sentences(66, 173, 0, 66, 70, 75, 98),
      sentences(174, 315, 0, 174, 16, 21, 135),
      talking(316, 376, 0, 316, 56),
      silent(377, 416, 0, 377),
      sentences(417, 586, 0, 417, 88, 93, 161),
      talking(587, 650, 0, 587, 52),
      talking(651, 710, 0, 651, 55),
      talking(711, 771, 0, 711, 56),
      talking(772, 848, 0, 772, 72),
      sentences(849, 993, 0, 849, 68, 73, 140),
      silent(994, 1018, 0, 994),
      silent(1019, 1020, 1, 1019),
      silent(1021, 1021, 2, 1019),
      silent(1022, 1022, 3, 1019),
      silent(1023, 1023, 2, 1019),
      silent(1024, 1030, 1, 1019),
      silent(1031, 1070, 0, 1031),
  };
  // Slot 45 follows the 45 walk-in pictures; 45 + 20 fills all 65 slots.
  for (size_t i = 0; i < std::size(rest); ++i) table[45 + i] = rest[i];
  return table;
}();

}  // namespace

std::span<const LipSyncEntry> welcomeLipSyncTable() { return WelcomeTable; }

const LipSyncEntry* lipSyncEntryAt(std::span<const LipSyncEntry> table, int32_t tick) {
  // partition_point relies on sorted, non-overlapping entries and returns the first entry whose
  // last tick is at or past the tick.
  const auto entry =
      std::partition_point(table.begin(), table.end(), [tick](const LipSyncEntry& e) { return e.last < tick; });
  // That entry holds the tick only if it also begins at or before it; a tick before the table,
  // after it or in a gap yields null. Tick 3 in the Welcome table finds entry 4..4 and is
  // rejected.
  if (entry == table.end() || entry->first > tick) return nullptr;
  return &*entry;
}

void lipSyncEntryList(const LipSyncEntry& entry, int32_t x, int32_t y, int32_t tick, GridDrawList& list) {
  const float left = static_cast<float>(x);
  const float bottom = static_cast<float>(y);
  // The position counts from the entry's base, which may lie before first: tick 1022 under base
  // 1019 is position 3.
  const int32_t position = tick - entry.base;
  switch (entry.form) {
    case LipSyncForm::Picture: {
      // Picture numbers outside 1 .. WelcomePictures.size() - 1 draw with texture 0.
      const bool known = entry.picture >= 1 && entry.picture < static_cast<int32_t>(WelcomePictures.size());
      mascotPictureList(known ? WelcomePictures[static_cast<size_t>(entry.picture)] : 0u, left, bottom, list);
      break;
    }
    case LipSyncForm::OneSentence:
      // Both sentence forms use LipSyncRestMouth for every rest, so each rest shows mouth D.
      zorboFigureList(entry.figure, position, oneSentence(entry.end1, LipSyncRestMouth), false, left, bottom, list);
      break;
    case LipSyncForm::ThreeSentences:
      zorboFigureList(entry.figure, position,
                      TalkSegments {entry.end1, LipSyncRestMouth, entry.start2, entry.end2, LipSyncRestMouth,
                                    entry.start3, entry.end3, LipSyncRestMouth},
                      true, left, bottom, list);
      break;
  }
  // A stopped list receives no further states after its stop.
  if (list.stopped()) return;
  // The figure routines leave texturing and the alpha test on; nothing after the mascot wants them.
  list.state(GlSwitch::TexturingOff);
  list.state(GlSwitch::AlphaTestOff);
}

void lipSyncList(std::span<const LipSyncEntry> table, int32_t stopNumber, int32_t x, int32_t y, int32_t tick,
                 GridDrawList& list) {
  const LipSyncEntry* entry = lipSyncEntryAt(table, tick);
  // No entry for the tick: the list is reset to just the caller's stop number.
  if (entry == nullptr) {
    list = GridDrawList {};
    list.stop(stopNumber);
    return;
  }
  lipSyncEntryList(*entry, x, y, tick, list);
}

// Each routine forwards the mascot's place and the tick to the list-scene drawer under its own
// draw kind.
void lipSyncWelcome(int32_t x, int32_t y, int32_t tick) { drawListScene(DrawKind::MascotWelcome, {x, y, tick}); }

void lipSyncPartA(int32_t x, int32_t y, int32_t tick) { drawListScene(DrawKind::MascotA, {x, y, tick}); }

void lipSyncPartB(int32_t x, int32_t y, int32_t tick) { drawListScene(DrawKind::MascotB, {x, y, tick}); }

}  // namespace intro
