#pragma once
// The lip-sync tables of the two lectures, generated from the narration plan (intro/narration_plan.h)
// when first used:
//  1. every narrated clip begins an entry at its start tick (at its lip-sync base where that lies
//     earlier) whose base is the clip's lip-sync base and whose talking segments are the clip's
//     spoken segments; a fourth segment gets an entry of its own, based at its start; the entry
//     runs to the clip's slot end;
//  2. the ticks between clips, and those of a chapter before its first clip or after its last, are
//     silent (figure 0; figure 4 where a click sounds without the click gesture), in pieces at the
//     lecture's fixed splits;
//  3. a long explanation (speech of LongExplanation ticks or more, about 7 s) is told by the
//     explaining figure 4, other clips by figure 0 (the chapters' own choices in
//     lip_sync_tables.cpp override this); after its speech a figure other
//     than 0 keeps the rest mouth for the 5-tick pause and, when the clip's slot lasts more than
//     TailBeforeRest further ticks, the resting figure 0 stands silent for the rest;
//  4. before a mouse click with the gesture, the six ticks that end one tick before the click show
//     figures 1, 1, 2, 3, 2, 1, silent, with one base; figure 1 then stays, silent, until the next
//     clip;
//  5. consecutive ticks drawn alike form one entry, except across the table's fixed splits.

#include <array>
#include <cstdint>
#include <span>

#include "intro/mascot_lip_sync.h"

namespace intro {

// A mouse click (clip 2) of a lecture and whether the mascot shows the click gesture before it.
struct LipSyncClick {
  int32_t tick;
  bool gesture;
};

struct LipSyncLecture {
  int32_t firstState;  // the chapters (lessonprogress) of the lecture
  int32_t lastState;
  int32_t lastTick;  // the last valid tick (the first is the first chapter's start)
  std::span<const LipSyncClick> clicks;
  std::span<const int32_t> fixedSplits;  // ticks that always begin an entry
};

inline constexpr int32_t TailBeforeRest = 14;
inline constexpr int32_t LongExplanation = 155;
inline constexpr int32_t LipSyncCapacity = 256;

const LipSyncLecture& lectureA();
const LipSyncLecture& lectureB();

// The figure that tells a narrated clip.
int32_t clipFigure(int32_t clip);

// Generates a lecture's table into `table`; returns the number of entries.
int32_t generateLipSyncTable(const LipSyncLecture& lecture, std::array<LipSyncEntry, LipSyncCapacity>& table);

}  // namespace intro
