#include "intro/lip_sync_tables.h"

#include <algorithm>
#include <vector>

#include "intro/chapter_table.h"
#include "intro/narration_plan.h"

namespace intro {

namespace {

constexpr LipSyncClick ClicksA[] = {{2813, false}, {11759, false}, {16174, true}};
constexpr LipSyncClick ClicksB[] = {{627, true},   {3504, true},  {3917, false}, {4290, true},  {4922, false},
                                    {5573, true},  {5742, false}, {6059, true},  {7194, true},  {9800, true},
                                    {9827, true},  {9854, true},  {10652, true}, {10670, true}, {10758, true},
                                    {11747, true}, {12382, true}, {12981, true}};
// Silences that change their drawing inside: at 2807 the chapter stops the narration for its click
// demonstration; at 15567 the closing scene of the last chapter begins its last part.
constexpr int32_t SplitsA[] = {2807};
constexpr int32_t SplitsB[] = {15567};

// The figures the chapters choose for their clips where the general rule would choose another.
struct ClipFigure {
  int32_t clip;
  int32_t figure;
};
constexpr ClipFigure ChosenFigures[] = {{13, 0},  {14, 4},  {19, 1},  {28, 0},  {98, 4},
                                        {149, 0}, {168, 0}, {169, 4}, {172, 4}, {284, 0}};

// What one tick draws: a talking entry (by its number) or a silent figure with the base its run
// takes.
struct TickDrawing {
  int32_t talk;  // index into the talking entries, -1 silent
  int32_t figure;
  int32_t base;
};

struct TalkEntry {
  int32_t base;
  int32_t figure;
  int32_t segmentCount;
  std::array<NarrationSegment, 3> segments;
};

// Whether a click without the gesture sounds in first..last.
bool silentClickIn(const LipSyncLecture& lecture, int32_t first, int32_t last) {
  return std::any_of(lecture.clicks.begin(), lecture.clicks.end(),
                     [&](const LipSyncClick& c) { return !c.gesture && c.tick >= first && c.tick <= last; });
}

}  // namespace

const LipSyncLecture& lectureA() {
  static const LipSyncLecture lecture {3, 15, 20477, ClicksA, SplitsA};
  return lecture;
}

const LipSyncLecture& lectureB() {
  static const LipSyncLecture lecture {16, 23, 15666, ClicksB, SplitsB};
  return lecture;
}

int32_t clipFigure(int32_t clip) {
  for (const ClipFigure& chosen : ChosenFigures) {
    if (chosen.clip == clip) return chosen.figure;
  }
  const NarratedClip& plan = narratedClip(clip);
  int32_t speech = 0;
  for (int32_t s = 0; s < plan.segmentCount; ++s) speech = std::max(speech, plan.segments[static_cast<size_t>(s)].to);
  return speech >= LongExplanation ? 4 : 0;
}

namespace {

// What every tick of a lecture draws, while its table is being generated, and the talking entries
// the ticks refer to.
struct TickDrawings {
  const LipSyncLecture& lecture;
  int32_t firstTick;
  std::vector<TickDrawing> ticks;
  std::vector<TalkEntry> talks;

  explicit TickDrawings(const LipSyncLecture& of)
      : lecture(of),
        firstTick(chapterOfState(of.firstState).startTick),
        ticks(static_cast<size_t>(of.lastTick - firstTick + 1), TickDrawing {-1, 0, firstTick}) {}

  TickDrawing& at(int32_t tick) { return ticks[static_cast<size_t>(tick - firstTick)]; }
  const TickDrawing& at(int32_t tick) const { return ticks[static_cast<size_t>(tick - firstTick)]; }

  void silent(int32_t first, int32_t last, int32_t base, int32_t figure) {
    for (int32_t tick = first; tick <= last; ++tick) at(tick) = TickDrawing {-1, figure, base};
  }
};

// A silence, in pieces at the fixed splits: each piece based at its start, figure 4 where a click
// sounds in it without the gesture.
void placeSilence(TickDrawings& drawings, int32_t first, int32_t last) {
  const LipSyncLecture& lecture = drawings.lecture;
  while (first <= last) {
    int32_t end = last;
    for (int32_t split : lecture.fixedSplits) {
      if (split > first && split <= end) end = split - 1;
    }
    drawings.silent(first, end, first, silentClickIn(lecture, first, end) ? 4 : 0);
    first = end + 1;
  }
}

// One clip from its first tick (its start or its lip-sync base, the earlier) to the end of its slot:
// the first three segments in one entry, a fourth in an entry of its own.
void placeClip(TickDrawings& drawings, const NarratedClip& clip, int32_t first) {
  const int32_t figure = clipFigure(clip.clip);
  const int32_t fourth = clip.segmentCount > 3 ? clip.lipBase + clip.segments[3].from : clip.slotEnd;
  TalkEntry talk {clip.lipBase, figure, std::min(clip.segmentCount, 3), {}};
  std::copy_n(clip.segments.begin(), talk.segmentCount, talk.segments.begin());
  std::array<std::pair<TalkEntry, std::pair<int32_t, int32_t>>, 2> parts {};
  int32_t partCount = 0;
  parts[static_cast<size_t>(partCount++)] = {talk, {first, fourth - 1}};
  if (clip.segmentCount > 3) {
    const NarrationSegment& last = clip.segments[3];
    TalkEntry extra {fourth, figure, 1, {NarrationSegment {0, last.to - last.from, last.text}}};
    parts[static_cast<size_t>(partCount++)] = {extra, {fourth, clip.slotEnd - 1}};
  }
  for (int32_t p = 0; p < partCount; ++p) {
    const TalkEntry& entry = parts[static_cast<size_t>(p)].first;
    const int32_t from = parts[static_cast<size_t>(p)].second.first;
    int32_t to = parts[static_cast<size_t>(p)].second.second;
    int32_t speechEnd = entry.base;
    for (int32_t s = 0; s < entry.segmentCount; ++s) {
      speechEnd = std::max(speechEnd, entry.base + entry.segments[static_cast<size_t>(s)].to);
    }
    if (p == partCount - 1 && figure != 0 && to - (speechEnd + 4) > TailBeforeRest) {
      drawings.silent(speechEnd + 5, to, speechEnd + 5, 0);
      to = speechEnd + 4;
    }
    const int32_t index = static_cast<int32_t>(drawings.talks.size());
    drawings.talks.push_back(entry);
    for (int32_t tick = from; tick <= to; ++tick) drawings.at(tick) = TickDrawing {index, figure, entry.base};
  }
}

// Phase 1: the clips and the silences between them, chapter by chapter.
void placeClipsAndSilences(TickDrawings& drawings) {
  const LipSyncLecture& lecture = drawings.lecture;
  for (int32_t state = lecture.firstState; state <= lecture.lastState; ++state) {
    const ChapterEntry& chapter = chapterOfState(state);
    const int32_t chapterLast = state == lecture.lastState ? lecture.lastTick : chapter.lastTick;
    int32_t next = chapter.startTick;
    for (const NarratedClip& clip : NarrationPlan) {
      if (clip.state != state) continue;
      const int32_t first = std::min(clip.startTick, clip.lipBase);
      placeSilence(drawings, next, first - 1);
      placeClip(drawings, clip, first);
      next = clip.slotEnd;
    }
    placeSilence(drawings, next, chapterLast);
  }
}

// Phase 2: the click gestures. A gesture shares the base of the silence it begins in; a clip it cuts
// short stays silent with figure 1 for the rest of its slot, as does the silence up to the next clip.
void placeClickGestures(TickDrawings& drawings) {
  const LipSyncLecture& lecture = drawings.lecture;
  for (const LipSyncClick& click : lecture.clicks) {
    if (!click.gesture) continue;
    const int32_t start = click.tick - 6;
    const int32_t cutTalk = drawings.at(start).talk;
    const int32_t base = cutTalk < 0 ? drawings.at(start).base : start;
    static constexpr int32_t Gesture[6] = {1, 1, 2, 3, 2, 1};
    for (int32_t i = 0; i < 6; ++i) drawings.at(start + i) = TickDrawing {-1, Gesture[i], base};
    for (int32_t tick = start + 6;
         tick <= lecture.lastTick && (drawings.at(tick).talk < 0 || drawings.at(tick).talk == cutTalk); ++tick) {
      drawings.at(tick) = TickDrawing {-1, 1, base};
    }
  }
}

// The table entry of a run of ticks first..last that all draw `drawing`.
LipSyncEntry entryOfRun(const TickDrawings& drawings, const TickDrawing& drawing, int32_t first, int32_t last) {
  if (drawing.talk < 0) {
    return LipSyncEntry {first, last, LipSyncForm::OneSentence, 0, drawing.figure, drawing.base, 0, 0, 0, 0, 0};
  }
  const TalkEntry& talk = drawings.talks[static_cast<size_t>(drawing.talk)];
  const auto& s = talk.segments;
  if (talk.segmentCount == 1 && s[0].from == 0) {
    return LipSyncEntry {first, last, LipSyncForm::OneSentence, 0, talk.figure, talk.base, s[0].to, 0, 0, 0, 0};
  }
  return LipSyncEntry {first,
                       last,
                       LipSyncForm::ThreeSentences,
                       0,
                       talk.figure,
                       talk.base,
                       s[0].to,
                       talk.segmentCount > 1 ? s[1].from : s[0].to,
                       talk.segmentCount > 1 ? s[1].to : s[0].to,
                       talk.segmentCount > 2 ? s[2].from : 0,
                       talk.segmentCount > 2 ? s[2].to : 0};
}

// Phase 3: runs of ticks drawn alike become the table's entries, split at the fixed splits; returns
// the number of entries (no more than the table holds).
int32_t joinRuns(const TickDrawings& drawings, std::array<LipSyncEntry, LipSyncCapacity>& table) {
  const LipSyncLecture& lecture = drawings.lecture;
  int32_t count = 0;
  for (int32_t tick = drawings.firstTick; tick <= lecture.lastTick;) {
    const TickDrawing drawing = drawings.at(tick);
    int32_t last = tick;
    while (last < lecture.lastTick) {
      const TickDrawing following = drawings.at(last + 1);
      const bool split =
          std::find(lecture.fixedSplits.begin(), lecture.fixedSplits.end(), last + 1) != lecture.fixedSplits.end();
      const bool alike =
          drawing.talk >= 0 ? following.talk == drawing.talk : following.talk < 0 && following.figure == drawing.figure;
      if (split || !alike) break;
      ++last;
    }
    if (count == LipSyncCapacity) return count;
    table[static_cast<size_t>(count++)] = entryOfRun(drawings, drawing, tick, last);
    tick = last + 1;
  }
  return count;
}

}  // namespace

int32_t generateLipSyncTable(const LipSyncLecture& lecture, std::array<LipSyncEntry, LipSyncCapacity>& table) {
  TickDrawings drawings(lecture);
  placeClipsAndSilences(drawings);
  placeClickGestures(drawings);
  return joinRuns(drawings, table);
}

std::span<const LipSyncEntry> partALipSyncTable() {
  static std::array<LipSyncEntry, LipSyncCapacity> table {};
  static const int32_t count = generateLipSyncTable(lectureA(), table);
  return {table.data(), static_cast<size_t>(count)};
}

std::span<const LipSyncEntry> partBLipSyncTable() {
  static std::array<LipSyncEntry, LipSyncCapacity> table {};
  static const int32_t count = generateLipSyncTable(lectureB(), table);
  return {table.data(), static_cast<size_t>(count)};
}

}  // namespace intro
