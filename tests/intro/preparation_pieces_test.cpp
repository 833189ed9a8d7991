// The introduction's preparation when its steps take longer than a frame may work: the pictures and
// clips are given a cost on the recording effects' work clock, so that the long steps (the picture
// sets of steps 1, 2 and 64, the clip batches) go on over several frames. They must load exactly
// what the whole steps load, in the same order and at the same steps, keep every frame's work within
// its limit, let the progress bar grow in every frame, and leave nothing behind when the user quits
// in the middle of a step.

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <tuple>
#include <vector>

#include "intro/introduction_pictures.h"
#include "intro/introduction_preparation.h"
#include "intro/narration_clips.h"
#include "support/intro_recording_effects.h"

namespace {

using introharness::Effect;
using introharness::IntroHarness;
using introharness::Record;
using intro::IntroPictureSet;

constexpr IntroPictureSet AllSets[] {IntroPictureSet::Images1,  IntroPictureSet::Images14, IntroPictureSet::Images44,
                                     IntroPictureSet::Images50, IntroPictureSet::Images53, IntroPictureSet::Images54};

bool isLoad(Effect effect) {
  return effect == Effect::StartMusic || effect == Effect::OpenArchive || effect == Effect::ReadPicture ||
         effect == Effect::CloseArchive || effect == Effect::GenerateBuffers || effect == Effect::LoadClip ||
         effect == Effect::DeleteTexture || effect == Effect::DeleteBuffers;
}

// What was loaded, as (effect, tick, numbers, archive), in order.
using Load = std::tuple<int32_t, int32_t, int32_t, int32_t, std::string>;
std::vector<Load> loadsOf(const std::vector<Record>& records) {
  std::vector<Load> loads;
  for (const Record& r : records)
    if (isLoad(r.effect)) loads.emplace_back(static_cast<int32_t>(r.effect), r.tick, r.a, r.b, r.text);
  return loads;
}

// Every texture table of the introduction, one after the other.
std::vector<uint32_t> textureTables() {
  std::vector<uint32_t> all;
  const auto add = [&all](const auto& table) { all.insert(all.end(), table.begin(), table.end()); };
  add(intro::WelcomePictures);
  add(intro::ExtraFigurePictures);
  add(intro::LargeLecturePictures);
  add(intro::IntroImages44Textures);
  add(intro::IntroImages53Textures);
  add(intro::IntroImages54Textures);
  add(intro::TalkingFigurePictures);
  add(intro::LecturePictures);
  all.push_back(intro::WideLecturePicture);
  return all;
}

// One preparation from entry to the waiting state, with pictures and clips of the given cost.
struct Preparation {
  std::vector<Record> records;
  std::vector<uint32_t> textures;
  int32_t liveTextures = 0;
};

Preparation prepare(uint32_t pictureMs, uint32_t clipMs) {
  IntroHarness harness;
  harness.effects.pictureMs = pictureMs;
  harness.effects.clipMs = clipMs;
  harness.enter();
  EXPECT_TRUE(harness.runUntil([] { return intro::lessonprogress == 1; }, 2000));
  return {harness.effects.records, textureTables(), static_cast<int32_t>(harness.effects.liveTextures.size())};
}

TEST(IntroductionPreparationPieces, SplitStepsLoadWhatTheWholeStepsLoadInTheSameOrderAndPlaces) {
  const Preparation whole = prepare(0, 0);
  struct Case {
    uint32_t pictureMs, clipMs;
  };
  for (const Case c : {Case {50, 30}, Case {130, 5}, Case {1, 200}}) {
    SCOPED_TRACE(std::to_string(c.pictureMs) + " ms a picture, " + std::to_string(c.clipMs) + " ms a clip");
    const Preparation split = prepare(c.pictureMs, c.clipMs);
    EXPECT_EQ(loadsOf(split.records), loadsOf(whole.records));
    EXPECT_EQ(split.textures, whole.textures);
    EXPECT_EQ(split.liveTextures, whole.liveTextures);

    // Frame by frame: the ticks never go back, every tick 0..80 is drawn, the frame's work stays
    // within the limit unless one piece alone exceeds it, and the bar grows with every frame.
    int32_t frames = 0, lastTick = -1, workMs = 0, piecesInFrame = 0;
    double lastBar = -1.0, bar = 0.0;
    std::vector<bool> ticksShown(intro::LastLoadingStep + 1, false);
    for (const Record& r : split.records) {
      if (r.effect == Effect::ReadPicture || r.effect == Effect::LoadClip) {
        workMs += static_cast<int32_t>(r.effect == Effect::ReadPicture ? c.pictureMs : c.clipMs);
        ++piecesInFrame;
      }
      if (r.effect == Effect::Draw && r.call.kind == intro::DrawKind::ProgressBar)
        bar = static_cast<double>(r.call.values[0]) / r.call.values[1];
      if (r.effect != Effect::ShowFrame) continue;
      ++frames;
      EXPECT_GE(r.tick, lastTick);
      lastTick = r.tick;
      ticksShown[static_cast<size_t>(r.tick)] = true;
      if (piecesInFrame > 1) {
        EXPECT_LE(workMs, static_cast<int32_t>(intro::PreparationFrameWorkMs)) << "tick " << r.tick;
      }
      EXPECT_GT(bar, lastBar) << "tick " << r.tick;
      lastBar = bar;
      workMs = 0;
      piecesInFrame = 0;
    }
    EXPECT_GT(frames, 81);
    EXPECT_EQ(std::count(ticksShown.begin(), ticksShown.end(), true), intro::LastLoadingStep + 1);
    EXPECT_DOUBLE_EQ(bar, 1.0);
  }
}

TEST(IntroductionPreparationPieces, TheLoopAnimationTurnsWithTheFramesOfASplitStep) {
  IntroHarness harness;
  harness.effects.pictureMs = 100;
  harness.enter();
  ASSERT_TRUE(harness.runUntil([] { return intro::lessonprogress == 1; }, 2000));
  std::vector<int32_t> pictures;
  int32_t tick = -1;
  for (const Record& r : harness.effects.records) {
    if (r.effect == Effect::Draw && r.call.kind == intro::DrawKind::LoopAnimation) {
      pictures.push_back(r.call.values[0]);
      tick = r.tick;
    }
  }
  ASSERT_GT(pictures.size(), 81u);
  // One picture per five frames while pictures load, one per frame from step 66 on: the last frame
  // (step 80) shows the count of the frames before it.
  EXPECT_EQ(tick, 80);
  EXPECT_EQ(pictures.back(), static_cast<int32_t>(pictures.size()) - 1);
  for (size_t i = 1; i < pictures.size(); ++i) EXPECT_GE(pictures[i], pictures[i - 1]);
}

TEST(IntroductionPreparationPieces, AQuitInTheMiddleOfAStepFreesWhatItReadAndTheNextEntryLoadsAfresh) {
  const Preparation fresh = prepare(0, 0);
  struct Case {
    const char* what;
    int32_t tick;
    const char* archive;  // the set being read, or null for the clips
  };
  const Case cases[] {
      {"Images1 partly read", 1, "Images1"},
      {"Images44 partly read", 2, "Images44"},
      {"Images50 partly read", 64, "Images50"},
      {"a clip batch partly loaded", 75, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    IntroHarness harness;
    harness.effects.pictureMs = 60;
    harness.effects.clipMs = 60;
    harness.enter();
    // Into the middle of the step: the tick stands there with part of its work done.
    const std::string archive = c.archive != nullptr ? c.archive : "";
    ASSERT_TRUE(harness.runUntil(
        [&] {
          if (intro::NarrationTick != c.tick) return false;
          const std::vector<Record> loads = harness.effects.of(c.archive != nullptr ? Effect::ReadPicture : Effect::LoadClip);
          return !loads.empty() && loads.back().tick == c.tick &&
                 (c.archive == nullptr || (harness.effects.archiveOpen && harness.effects.openArchiveName == archive));
        },
        2000));
    harness.frame();  // one more frame of the same step
    ASSERT_EQ(intro::NarrationTick, c.tick);
    ASSERT_EQ(intro::lessonprogress, 0);
    harness.click(intro::QuitIntroductionButton);
    harness.frame();
    EXPECT_EQ(CurrentScreen, ScreenLessonChoice);
    EXPECT_FALSE(harness.effects.archiveOpen);
    EXPECT_TRUE(harness.effects.liveTextures.empty());
    EXPECT_EQ(harness.effects.liveBuffers, 0);
    EXPECT_EQ(intro::heldIntroTextureCount(), 0);
    for (const IntroPictureSet set : AllSets) EXPECT_FALSE(intro::introPicturesLoaded(set));

    // The next entry, at full speed, loads everything as a fresh preparation does.
    harness.effects.pictureMs = 0;
    harness.effects.clipMs = 0;
    harness.effects.clear();
    harness.enter();
    ASSERT_TRUE(harness.runUntil([] { return intro::lessonprogress == 1; }, 2000));
    EXPECT_EQ(loadsOf(harness.effects.records), loadsOf(fresh.records));
    EXPECT_EQ(static_cast<int32_t>(harness.effects.liveTextures.size()), fresh.liveTextures);
    for (const IntroPictureSet set : AllSets) EXPECT_TRUE(intro::introPicturesLoaded(set));
  }
}

TEST(IntroductionPreparationPieces, ASetReadPieceByPieceEqualsTheSetReadWhole) {
  for (const IntroPictureSet set : AllSets) {
    IntroHarness harness;
    intro::loadIntroPictures(set);
    const std::vector<Record> whole = harness.effects.records;
    const std::vector<uint32_t> wholeTextures = textureTables();
    intro::freeIntroPictures(set);
    harness.effects.clear();
    harness.effects.nextTexture = 1;
    const int32_t pieces = intro::introPicturesPieceCount(set);
    for (int32_t piece = 0; piece < pieces; ++piece) {
      EXPECT_EQ(intro::loadIntroPicturesPiece(set, piece), piece == pieces - 1) << piece;
    }
    EXPECT_EQ(loadsOf(harness.effects.records), loadsOf(whole));
    EXPECT_EQ(textureTables(), wholeTextures);
    EXPECT_EQ(intro::introPicturesPieceCount(set), 0);
    EXPECT_TRUE(intro::loadIntroPicturesPiece(set, 1));  // loaded: reads nothing more
    EXPECT_EQ(loadsOf(harness.effects.records), loadsOf(whole));
  }
}

}  // namespace
