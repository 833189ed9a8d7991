#pragma once
// The chapter table of the introduction: for every chapter state (lessonprogress 2..23) its
// progress name, its start tick (where changeIntroChapter puts NarrationTick), its last tick (where
// the chapter changes by itself) and its script. States 2..15 share the time line of lecture part
// A (Welcome counts its own ticks 1..1031, the others 1071..20477), states 16..23 that of lecture
// part B (1..15604).

#include <cstdint>
#include <span>
#include <string_view>

#include "intro/script_steps.h"

namespace intro {

inline constexpr int32_t PreparationState = 0;
inline constexpr int32_t WaitInitialisationState = 1;
inline constexpr int32_t FirstChapterState = 2;
inline constexpr int32_t LastChapterState = 23;
inline constexpr int32_t FinishState = 24;
inline constexpr int32_t ChapterCount = LastChapterState - FirstChapterState + 1;  // 22

struct ChapterEntry {
  int32_t state;
  const char* progressName;
  int32_t startTick;
  int32_t lastTick;
  std::span<const ScriptStep> (*steps)();
};

// The chapter of a state 2..23 (others give the first chapter; callers check the state).
const ChapterEntry& chapterOfState(int32_t state);

// The state name copied into ProgressName: "preparation", "waitInitialisation", the chapter names,
// "finish"; empty outside 0..24.
std::string_view stateName(int32_t state);

}  // namespace intro
