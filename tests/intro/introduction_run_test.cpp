// The introduction played headless through its recording effects: the preparation, the chapter
// changes of "<<", ">>", Return and Quit, a full run through all 22 chapters, and the resources it
// holds and frees.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <unistd.h>

#include "frame/fatal_stop.h"
#include "frame/toolkit/status_bar.h"
#include "frame/toolkit/text_field.h"
#include "intro/chapter_table.h"
#include "intro/demo_state.h"
#include "intro/introduction_pictures.h"
#include "intro/narration_clips.h"
#include "intro/narration_plan.h"
#include "support/intro_recording_effects.h"
#include "support/screen_pointer.h"
#include "support/test_process.h"

namespace {

using introharness::Effect;
using introharness::IntroHarness;
using introharness::Record;

// Counts the records of one effect; the default state of -1 counts that effect in every state, and
// any state of 0 or above also requires the record's state to match. For example, countOf(records,
// Effect::StartMusic) counts starts anywhere.
int32_t countOf(const std::vector<Record>& records, Effect effect, int32_t state = -1) {
  return static_cast<int32_t>(std::count_if(records.begin(), records.end(), [&](const Record& record) {
    return record.effect == effect && (state < 0 || record.state == state);
  }));
}

// The frames shown, as (state, tick, progress name).
struct Shown {
  int32_t state;
  int32_t tick;
  std::string name;
};

// Keeps the ShowFrame records in the order they were recorded, so the tests can index frames by
// position and compare them with step numbers.
std::vector<Shown> shownFrames(const IntroHarness& harness) {
  std::vector<Shown> frames;
  for (const Record& record : harness.effects.records)
    if (record.effect == Effect::ShowFrame) frames.push_back({record.state, record.tick, record.text});
  return frames;
}

// Goes to a chapter state by ">>" from Welcome, as a user would.
void skipTo(IntroHarness& harness, int32_t state) {
  // Sets the pending action before each frame because the loop runs one frame per chapter change
  // until lessonprogress reaches the target.
  while (intro::lessonprogress < state) {
    intro::IntroductionPendingAction = intro::ActionNextChapter;
    harness.frame();
  }
  // Runs one more frame with no action set, after the frame that reached the target state.
  harness.frame();
}

// Uses the same harness sequence as a user entering the screen; the 200-frame limit is well above
// the 81 preparation frames asserted below.
TEST(IntroductionPreparation, RunsEightyOneFramesBackToBackAndLoadsInItsSteps) {
  IntroHarness harness;
  harness.enter();
  harness.runUntil([] { return intro::lessonprogress == 1; }, 200);
  const std::vector<Record>& records = harness.effects.records;
  const std::vector<Shown> frames = shownFrames(harness);
  // There are 81 frames, so steps 0..80 each show exactly one frame and carry the step as their
  // tick.
  ASSERT_EQ(frames.size(), 81u);
  for (int32_t step = 0; step <= 80; ++step) {
    EXPECT_EQ(frames[static_cast<size_t>(step)].tick, step);
    EXPECT_EQ(frames[static_cast<size_t>(step)].name, "preparation");
  }
  // Every frame but the last holds the frame clock, so the next one follows at once.
  EXPECT_EQ(countOf(records, Effect::HoldClock), 80);
  // Images0 is opened at step 3 and closed at step 64, with its 48 pictures read in between.
  for (const Record& record : records) {
    // Only checks the ticks of the opens and closes that do happen; the picture count below shows
    // that the archive was actually read.
    if (record.effect == Effect::OpenArchive && record.text == "Images0") {
      EXPECT_EQ(record.tick, 3);
    }
    if (record.effect == Effect::CloseArchive && record.text == "Images0") {
      EXPECT_EQ(record.tick, 64);
    }
  }
  int32_t images0Pictures = 0;
  for (const Record& record : records)
    images0Pictures += record.effect == Effect::ReadPicture && record.text == "Images0";
  EXPECT_EQ(images0Pictures, 48);
  // Step 75 loads clips 188..235; all clips load once, 1..288 in order.
  std::vector<int32_t> step75, all;
  for (const Record& record : records) {
    if (record.effect != Effect::LoadClip) continue;
    // Gathers every clip load in order, and separately those of tick 75, so one pass checks both
    // the block for step 75 and the global order.
    all.push_back(record.a);
    if (record.tick == 75) step75.push_back(record.a);
  }
  ASSERT_EQ(step75.size(), 48u);
  EXPECT_EQ(step75.front(), 188);
  EXPECT_EQ(step75.back(), 235);
  ASSERT_EQ(all.size(), 288u);
  // Because all[i] must equal i + 1, each clip 1..288 loads exactly once with none skipped or
  // repeated.
  for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i], static_cast<int32_t>(i) + 1);
  // The progress bar: 615..740 at step 40 and 615..865 at step 80; the sound line from step 65.
  for (const Record& record : records) {
    if (record.effect != Effect::Draw) continue;
    if (record.call.kind == intro::DrawKind::ProgressBar) {
      // Widens the bar's right edge from x 615 by the fraction values[0]/values[1] of 250 pixels.
      // The cast keeps the division from truncating: at step 40 the fraction is one half, giving
      // 615 + 125 = 740, and at step 80 it is one, giving 865.
      const double right = 615 + static_cast<double>(record.call.values[0]) / record.call.values[1] * 250;
      if (record.tick == 0) {
        EXPECT_EQ(right, 615);
      }
      if (record.tick == 40) {
        EXPECT_EQ(right, 740);
      }
      if (record.tick == 80) {
        EXPECT_EQ(right, 865);
      }
    }
    // No sound line may appear before step 65.
    if (record.call.kind == intro::DrawKind::Text && record.call.texts[0] == "loading animation sounds ...") {
      EXPECT_GE(record.tick, 65);
    }
  }
  int32_t soundLines = 0;
  for (const Record& record : records)
    soundLines += record.effect == Effect::Draw && record.call.texts[0] == "loading animation sounds ...";
  // There are 16 lines, all at tick 65 or later, which matches the 16 steps from 65 through 80.
  EXPECT_EQ(soundLines, 16);
  // After the preparation, focus rests on ">>", and the Return test further down relies on this.
  EXPECT_EQ(FocusedWidget, &intro::NextChapterButton);
}

// Quit is clicked before any frame has run.
TEST(IntroductionPreparation, AnActionBeforeTheFirstStepWaitsForItAndNeverStallsThePreparation) {
  IntroHarness harness;
  harness.enter();
  harness.click(intro::QuitIntroductionButton);  // before step 0 has run
  harness.frame();                               // step 0 runs
  // Step 0 still runs in the next frame and starts the music once; the pending Quit only takes
  // effect in the frame after that.
  EXPECT_EQ(countOf(harness.effects.records, Effect::StartMusic), 1);
  harness.frame();  // the Quit
  EXPECT_EQ(CurrentScreen, ScreenLessonChoice);
  EXPECT_EQ(intro::lessonprogress, 0);
  // Quitting this early still leaves no textures alive.
  EXPECT_TRUE(harness.effects.liveTextures.empty());
}

TEST(IntroductionWaiting, StartsWelcomeOnlyOnceTheTimerSettles) {
  IntroHarness harness;
  harness.enter();
  harness.runUntil([] { return intro::lessonprogress == 1; }, 200);
  harness.effects.clear();
  // With a delay still pending, a direct call to drawIntroductionScreen stays in state 1 and
  // records no effect at all.
  NextDelay = 5;
  drawIntroductionScreen();
  EXPECT_EQ(intro::lessonprogress, 1);
  EXPECT_TRUE(harness.effects.records.empty());
  // A harness frame then starts Welcome (state 2) at tick 0, with the demonstration grid on level
  // 3.
  harness.frame();
  EXPECT_EQ(intro::lessonprogress, 2);
  EXPECT_EQ(intro::NarrationTick, 0);
  EXPECT_EQ(intro::DemoGridLevel, 3);
}

TEST(IntroductionChapters, NextChapterDrawsTheStartTickTwiceAfterAnEmptyActionFrame) {
  IntroHarness harness;
  harness.enter();
  harness.prepare();
  // After skipTo and one more frame, state 9 is running normally before the change under test.
  skipTo(harness, 9);
  harness.frame();
  harness.effects.clear();
  intro::IntroductionPendingAction = intro::ActionNextChapter;
  // A chapter change takes three frames to be seen: an empty action frame, then the start tick
  // drawn twice, then the next tick.
  harness.frame();  // the action frame draws nothing
  EXPECT_EQ(countOf(harness.effects.records, Effect::ShowFrame), 0);
  EXPECT_EQ(countOf(harness.effects.records, Effect::Draw), 0);
  harness.frame();
  harness.frame();
  harness.frame();
  const std::vector<Shown> frames = shownFrames(harness);
  ASSERT_EQ(frames.size(), 3u);
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(frames[i].state, 10);
    EXPECT_EQ(frames[i].name, "FirstSteps");
    EXPECT_EQ(frames[i].tick, 11291);
  }
  EXPECT_EQ(frames[2].tick, 11292);
  // Its first clip starts on both frames of the start tick, each start after a stop.
  std::vector<int32_t> starts;
  for (const Record& record : harness.effects.records)
    if (record.effect == Effect::PlayClip) starts.push_back(record.a * 1000 + record.b);
  EXPECT_EQ(starts, (std::vector<int32_t> {1098, 1098}));
}

TEST(IntroductionChapters, PreviousChapterInWelcomeStartsItAgainAtTickOne) {
  IntroHarness harness;
  harness.enter();
  harness.prepare();
  for (int32_t i = 0; i < 10; ++i) harness.frame();
  // Welcome plays ticks 0..3 and then jumps to 54, as part A's table shows, so ten frames cover
  // 0..3 and 54..59 and leave the tick at 60.
  ASSERT_EQ(intro::NarrationTick, 60);
  harness.click(intro::PreviousChapterButton);
  harness.frame();
  EXPECT_EQ(intro::lessonprogress, 2);
  // "<<" in the first chapter stays in Welcome (chapter 1, state 2) and restarts it.
  EXPECT_EQ(intro::IntroChapter, 1);
  harness.effects.clear();
  harness.frame();
  // The restart shows tick 1, not tick 0.
  EXPECT_EQ(shownFrames(harness).front().tick, 1);
}

TEST(IntroductionChapters, NextChapterInTheLastChapterEndsTheIntroductionAndFreesEverything) {
  IntroHarness harness;
  harness.enter();
  harness.prepare();
  // State 23 is the last chapter, the one whose progress name is checked on the next line.
  skipTo(harness, 23);
  ASSERT_EQ(ProgressName, "ZelvaroGridLayout");
  // Textures are held at this point, so the emptiness checks below show that the final ">>" freed
  // them.
  ASSERT_GT(harness.effects.liveTextures.size(), 0u);
  harness.effects.clear();
  harness.click(intro::NextChapterButton);
  harness.frame();
  EXPECT_EQ(CurrentScreen, ScreenLessonChoice);
  EXPECT_EQ(intro::lessonprogress, 0);
  EXPECT_EQ(intro::NarrationTick, 0);
  // The buffers are deleted exactly once when the introduction ends.
  EXPECT_EQ(countOf(harness.effects.records, Effect::DeleteBuffers), 1);
  EXPECT_EQ(harness.effects.liveBuffers, 0);
  EXPECT_FALSE(intro::introPicturesLoaded(intro::IntroPictureSet::Images1));
  EXPECT_FALSE(intro::introPicturesLoaded(intro::IntroPictureSet::Images14));
  EXPECT_FALSE(intro::introPicturesLoaded(intro::IntroPictureSet::Images50));
  EXPECT_TRUE(harness.effects.liveTextures.empty());
  EXPECT_EQ(intro::heldIntroTextureCount(), 0);
  // Leaving the introduction clears the keyboard focus.
  EXPECT_EQ(FocusedWidget, nullptr);
}

TEST(IntroductionChapters, ReturnOnTheFocusedNextButtonChangesTheChapterInChaptersOnly) {
  IntroHarness harness;
  harness.enter();
  harness.runUntil([] { return intro::lessonprogress == 1; }, 200);
  ASSERT_EQ(FocusedWidget, &intro::NextChapterButton);
  // Key 13 is Return; while the preparation waits in state 1 it queues no action.
  handleIntroductionKey(13, 0, 0);  // state 1: nothing
  EXPECT_EQ(intro::IntroductionPendingAction, 0);
  harness.frame();
  skipTo(harness, 5);
  // Focus is set explicitly, so the check does not depend on where focus was left after the
  // skipping.
  setFocus(&intro::NextChapterButton);
  handleIntroductionKey(13, 0, 0);
  // The key only queues the change; the state moves to 6 in the next frame, at that chapter's
  // start tick 6211.
  EXPECT_EQ(intro::lessonprogress, 5);
  harness.frame();
  EXPECT_EQ(intro::lessonprogress, 6);
  EXPECT_EQ(intro::NarrationTick, 6211);
}

TEST(IntroductionChapters, TheNavigationButtonsShowTheirToolTips) {
  IntroHarness harness;
  harness.enter();
  harness.prepare();
  harness.frame();
  struct Case {
    const Widget* button;
    const char* click;
    const char* release;
  };
  const Case cases[] {
      {&intro::PreviousChapterButton, "Click to repeat previous practice session",
       "Release Button to repeat previous practice session"},
      {&intro::NextChapterButton, "Click to leave current practice session and continue",
       "Release Button to leave current practice session and continue"},
      {&intro::QuitIntroductionButton, "Click to return to the lessons choice menu",
       "Release Button to return to the lessons choice menu"},
  };
  for (const Case& c : cases) {
    // Takes the button's centre; subtracting from WindowHeight converts the widget's vertical
    // centre to the flipped axis that the motion handlers receive.
    const int x = (c.button->Left + c.button->Right) / 2, y = WindowHeight - (c.button->Bottom + c.button->Top) / 2;
    tablePassiveMotion<ScreenIntroduction>(x, y);
    EXPECT_EQ(ToolTipLine, c.click);
    // A held button over the same point switches the tip to the "Release" text; it is cleared
    // afterwards so the next case starts from a plain hover.
    MouseButtonHeld = 1;
    tableMotion<ScreenIntroduction>(x, y);
    EXPECT_EQ(ToolTipLine, c.release);
    MouseButtonHeld = 0;
  }
  // A point away from all three buttons empties the tip line.
  tablePassiveMotion<ScreenIntroduction>(500, 300);
  EXPECT_EQ(ToolTipLine, "");
  // Clears the shared pending action so that nothing queued here reaches later code running in the
  // same process.
  intro::IntroductionPendingAction = 0;
}

TEST(IntroductionQuit, StopsAndDetachesTheSourcesInOrderAndTheNextEntryStartsAtStepZero) {
  IntroHarness harness;
  harness.enter();
  // Thirty frames land between step 3 and step 64, the span in which Images0 is open.
  for (int32_t i = 0; i < 30; ++i) harness.frame();  // Images0 is open
  ASSERT_TRUE(harness.effects.archiveOpen);
  harness.effects.clear();
  harness.click(intro::QuitIntroductionButton);
  harness.frame();
  std::vector<int32_t> detached;
  for (const Record& record : harness.effects.of(Effect::StopAndDetach)) detached.push_back(record.a);
  EXPECT_EQ(detached, (std::vector<int32_t> {4, 4, 6, 2, 5, 1}));  // Quit's own stop of 4, then the release
  // The first source stopped is source 1.
  EXPECT_EQ(harness.effects.of(Effect::StopSource).front().a, 1);
  EXPECT_FALSE(harness.effects.archiveOpen);
  EXPECT_TRUE(harness.effects.liveTextures.empty());  // the wide lecture picture included
  EXPECT_EQ(CurrentScreen, ScreenLessonChoice);
  // Re-entering replays the preparation from step 0 and starts the music exactly once again.
  harness.enter();
  harness.effects.clear();
  harness.frame();
  EXPECT_EQ(shownFrames(harness).front().tick, 0);
  EXPECT_EQ(countOf(harness.effects.records, Effect::StartMusic), 1);
}

TEST(IntroductionResources, TenEntriesAndQuitsHoldNoMoreThanOne) {
  IntroHarness harness;
  size_t peakFirst = 0, peakLast = 0;
  for (int32_t entry = 0; entry < 10; ++entry) {
    harness.enter();
    size_t peak = 0;
    // Ninety frames cover the 81 preparation frames and a few frames of Welcome.
    for (int32_t i = 0; i < 90; ++i) {
      harness.frame();
      peak = std::max(peak, harness.effects.liveTextures.size());
    }
    if (entry == 0) peakFirst = peak;
    peakLast = peak;
    harness.click(intro::QuitIntroductionButton);
    harness.frame();
    EXPECT_TRUE(harness.effects.liveTextures.empty()) << entry;
    EXPECT_EQ(harness.effects.liveBuffers, 0) << entry;
  }
  // Equal peaks on the first and the tenth entry show that nothing piles up from one entry to the
  // next.
  EXPECT_EQ(peakFirst, peakLast);
  EXPECT_GT(peakFirst, 0u);
}

TEST(IntroductionResources, AQuitInASecondPreparationDeletesOnlyWhatThatRunRead) {
  IntroHarness harness;
  harness.enter();
  harness.prepare();
  harness.click(intro::QuitIntroductionButton);
  harness.frame();
  ASSERT_TRUE(harness.effects.liveTextures.empty());
  // Every texture name at or above this value belongs to the second run; the check below relies on
  // names counting up from nextTexture.
  const uint32_t firstOfSecondRun = harness.effects.nextTexture;
  harness.enter();
  for (int32_t i = 0; i < 10; ++i) harness.frame();
  harness.effects.clear();
  harness.click(intro::QuitIntroductionButton);
  harness.frame();
  for (const Record& record : harness.effects.of(Effect::DeleteTexture))
    EXPECT_GE(static_cast<uint32_t>(record.a), firstOfSecondRun);
  EXPECT_TRUE(harness.effects.liveTextures.empty());
}

TEST(IntroductionResources, HurryingOnFromWelcomeSkipsNoPictureSet) {
  IntroHarness harness;
  harness.enter();
  harness.prepare();
  // The action is queued at Welcome tick 0, before any of Welcome's later ticks have run.
  intro::IntroductionPendingAction = intro::ActionNextChapter;  // at Welcome tick 0
  harness.frame();
  for (const intro::IntroPictureSet set : {intro::IntroPictureSet::Images44, intro::IntroPictureSet::Images50,
                                           intro::IntroPictureSet::Images53, intro::IntroPictureSet::Images54})
    EXPECT_TRUE(intro::introPicturesLoaded(set));
  EXPECT_NE(intro::IntroImages54Textures[1], 0u);
}

TEST(IntroductionResources, APictureSetReadInsideAChapterRestartsTheFrameGrid) {
  IntroHarness harness;
  harness.enter();
  harness.prepare();
  skipTo(harness, 3);
  // Freeing Images44 forces the chapter to read it again inside its own ticks.
  intro::freeIntroPictures(intro::IntroPictureSet::Images44);
  harness.effects.clear();
  harness.frame();  // tick 1071
  harness.frame();  // tick 1072 reads Images44
  const std::vector<Record>& records = harness.effects.records;
  // The Images44 close marks the end of the read; a grid restart must follow it in the same
  // records.
  const auto read = std::find_if(records.begin(), records.end(), [](const Record& r) {
    return r.effect == Effect::CloseArchive && r.text == "Images44";
  });
  ASSERT_NE(read, records.end());
  EXPECT_EQ(read->tick, 1072);
  EXPECT_TRUE(std::any_of(read, records.end(), [](const Record& r) { return r.effect == Effect::RestartGrid; }));
}

// The whole introduction from Welcome tick 0 to the lesson choice.
TEST(IntroductionDryRun, PlaysEveryChapterFrameAndEveryClipOnceInOrder) {
  IntroHarness harness;
  harness.enter();
  harness.prepare();
  harness.effects.clear();
  // The limit of 40000 frames leaves room above the 35956 frames that are expected.
  ASSERT_TRUE(harness.runUntil([] { return CurrentScreen != ScreenIntroduction; }, 40000));
  const std::vector<Record>& records = harness.effects.records;
  EXPECT_EQ(countOf(records, Effect::ShowFrame), 35956);
  std::vector<Record> clips;
  for (const Record& record : records)
    if (record.effect == Effect::PlayClip && record.b >= intro::FirstNarratedClip) clips.push_back(record);
  ASSERT_EQ(clips.size(), static_cast<size_t>(intro::NarratedClipCount));
  for (size_t i = 0; i < clips.size(); ++i) {
    // The i-th narrated start must match the i-th entry of NarrationPlan in clip, state and tick.
    const intro::NarratedClip& planned = intro::NarrationPlan[i];
    EXPECT_EQ(clips[i].b, planned.clip);
    EXPECT_EQ(clips[i].state, planned.state) << planned.clip;
    EXPECT_EQ(clips[i].tick, planned.startTick) << planned.clip;
  }
  // Every start but the click at 2813 follows a stop of the narration source in its frame.
  for (size_t i = 0; i < records.size(); ++i) {
    // Skips every start at tick 2813, the click, whatever its state.
    if (records[i].effect != Effect::PlayClip || records[i].tick == 2813) continue;
    // A start can never be the first record, so i - 1 is a valid index.
    ASSERT_GT(i, 0u);
    EXPECT_EQ(records[i - 1].effect, Effect::StopSource);
    EXPECT_EQ(records[i - 1].a, 1);
  }
  // Besides the narration: the mouse click 22 times, the bell once (TestDescription tick 2819); the
  // white noise and the hum are loaded but never played.
  std::vector<Record> bells;
  int32_t clicks = 0, others = 0;
  for (const Record& record : records) {
    if (record.effect != Effect::PlayClip || record.b >= intro::FirstNarratedClip) continue;
    if (record.b == intro::BellClip) bells.push_back(record);
    clicks += record.b == intro::MouseClickClip;
    others += record.b != intro::BellClip && record.b != intro::MouseClickClip;
  }
  EXPECT_EQ(clicks, 22);
  ASSERT_EQ(bells.size(), 1u);
  EXPECT_EQ(bells[0].state, 4);
  EXPECT_EQ(bells[0].tick, 2819);
  EXPECT_EQ(others, 0);
  EXPECT_EQ(std::count_if(records.begin(), records.end(),
                          [](const Record& r) { return r.effect == Effect::PlayClip && r.b == intro::HumClip; }),
            0);
  // Lecture part B: ticks 1..15604 each drawn once, its 120 sentences and 18 clicks.
  int32_t partBFrames = 0, partBSentences = 0, partBClicks = 0;
  for (const Record& record : records) {
    // States 16 and up are lecture part B.
    if (record.state < 16) continue;
    partBFrames += record.effect == Effect::ShowFrame;
    partBSentences += record.effect == Effect::PlayClip && record.b >= intro::FirstNarratedClip;
    partBClicks += record.effect == Effect::PlayClip && record.b == intro::MouseClickClip;
  }
  EXPECT_EQ(partBFrames, 15604);
  EXPECT_EQ(partBSentences, 120);
  EXPECT_EQ(partBClicks, 18);
  // Every chapter shows its progress name in its frames.
  for (const Record& record : records)
    if (record.effect == Effect::ShowFrame) {
      // Each shown frame's text must equal stateName of its state.
      ASSERT_EQ(record.text, intro::stateName(record.state));
    }
  EXPECT_EQ(CurrentScreen, ScreenLessonChoice);
  EXPECT_EQ(intro::lessonprogress, 0);
  EXPECT_EQ(countOf(records, Effect::DeleteBuffers), 1);
  EXPECT_EQ(harness.effects.liveBuffers, 0);
  EXPECT_TRUE(harness.effects.liveTextures.empty());
}

// Reads in binary mode so the "\r\n" of the log survives; a missing file yields an empty string.
std::string readFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(IntroductionChapters, AChangePastTheLastChapterIsFatalStop7005) {
  // The process id in the name keeps parallel test processes from sharing one log.
  const std::string logPath = ::testing::TempDir() + "intro_7005_" + std::to_string(testProcessId()) + "_debug.txt";
  // Removes any stale log, so the comparison below sees only this run's output.
  std::remove(logPath.c_str());
  // The block runs in a child process; exit code 99 marks a log that could not be opened, which
  // fails the exit-code match.
  EXPECT_EXIT(
      {
        if (openLog(logPath) != 0) std::_Exit(99);
        IntroHarness harness;
        intro::IntroChapter = 24;
        intro::changeIntroChapter();
      },
      ::testing::ExitedWithCode(7005 % 250), "");
  // The log must hold exactly one line with the stop number and hint, ended by "\r\n".
  EXPECT_EQ(readFile(logPath), "Calvenor: strange situation detected stopNumber=7005 errorHint=0\r\n");
  std::remove(logPath.c_str());
}

}  // namespace
