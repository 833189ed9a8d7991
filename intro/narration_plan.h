#pragma once
// The narration plan: when each narrated clip starts, how long it may last, and on which ticks its
// speech falls. It is the one source of the clips' timing: the media generator speaks every clip
// onto its segments, the chapter scripts start the clips at their start ticks, and the mascot's
// lip sync talks on the same segments. The table is plain data (no window, no sound) so that the
// program and the generator compile the same file.
//
// Ticks are the introduction's script clock, one per frame of 2048 samples at 44,100 Hz. Three
// time lines: the Welcome chapter (state 2, ticks 1..1031), lecture part A (states 3..15, ticks
// 1071..20477) and lecture part B (states 16..23, ticks 1..15604).
//
// Clip numbers 1..288 are also the indices of the narration buffers: 1 the bell, 2 the mouse
// click, 3 white noise (loaded, never started), 4..287 the narrated sentences in script order and
// 288 a questioning hum (the one RIFF/WAVE clip, loaded, never started).

#include <array>
#include <cstdint>
#include <string_view>

namespace intro {

inline constexpr int32_t NarrationClipCount = 288;  // clips 1..288
inline constexpr int32_t BellClip = 1;
inline constexpr int32_t MouseClickClip = 2;
inline constexpr int32_t WhiteNoiseClip = 3;
inline constexpr int32_t FirstNarratedClip = 4;
inline constexpr int32_t LastNarratedClip = 287;
inline constexpr int32_t HumClip = 288;
inline constexpr int32_t NarratedClipCount = LastNarratedClip - FirstNarratedClip + 1;  // 284

// One tick in seconds (2048 / 44,100), and the rate of the generated clips (22,050 Hz: one tick is
// 1024 of their samples).
inline constexpr double TickSeconds = 2048.0 / 44100.0;
inline constexpr int32_t NarrationSampleRate = 22050;
inline constexpr int32_t NarrationSamplesPerTick = 1024;

// Ticks between two spoken segments of one clip.
inline constexpr int32_t SegmentPause = 5;

// One stretch of speech: the mouth talks while from <= tick - lipBase < to. Where two segments
// overlap (end of the first beyond the start of the second) the mouth talks without a pause over
// both, and the text of the first covers them.
struct NarrationSegment {
  int32_t from;
  int32_t to;
  const char* text;  // what is spoken in it
};

struct NarratedClip {
  int32_t clip;            // 4..287
  int32_t state;           // lessonprogress of the chapter that starts it (2..23)
  int32_t startTick;       // the tick at which the chapter starts it
  int32_t slotEnd;         // the first tick of the next row (or the chapter's last tick): the clip is over by then
  int32_t lipBase;         // the tick the segments count from (the start tick in all clips but one)
  int32_t wordsPerMinute;  // the speaking rate that fits the speech to its segments
  std::array<const char*, 3> lines;  // the speech bubble's lines as shown (an empty line is "")
  int32_t segmentCount;              // 1..4
  std::array<NarrationSegment, 4> segments;
};

// Clips 4..287 in order.
extern const std::array<NarratedClip, NarratedClipCount> NarrationPlan;

// The plan entry of a narrated clip 4..287.
const NarratedClip& narratedClip(int32_t clip);

// The file name (in the sounds folder) of clip 1..288; empty for other numbers.
std::string_view narrationFileName(int32_t clip);

// The ticks a clip may sound: slotEnd - startTick.
inline int32_t slotTicks(const NarratedClip& clip) { return clip.slotEnd - clip.startTick; }

// The ticks from the clip's start to the end of its speech (the last segment's end, or the end of
// overlapping segments), cut at two ticks before the slot ends.
int32_t spokenTicks(const NarratedClip& clip);

}  // namespace intro
