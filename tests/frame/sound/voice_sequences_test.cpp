// Voice sequences stepped frame by frame: which voices sound in which frames, and when the
// sequence ends.

#include "frame/sound/voice_sequences.h"

#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

#include "frame/sound/sound_layer.h"
#include "frame/sound/sound_samples.h"
#include "frame/sound/tone_player.h"
#include "sound_test_support.h"
#include "support/fatal_stop_catcher.h"

namespace {

// A run of frames in which the same voices were started ("1-3-": voices 1 and 3).
struct FrameRun {
  // Four characters, one per voice: position v - 1 holds the digit v when voice v's sample was
  // nonzero after the frame, and '-' otherwise.
  std::string voices;
  // How many consecutive frames showed the same voices, counted from 1.
  int32_t frames;
  // The defaulted comparison is what lets EXPECT_EQ compare whole vectors of runs.
  bool operator==(const FrameRun&) const = default;
};

// gtest calls this overload to print runs in failure messages, so a mismatch reads as "1-3- x40"
// rather than raw bytes.
void PrintTo(const FrameRun& run, std::ostream* out) { *out << run.voices << " x" << run.frames; }

class VoiceSequenceTest : public testing::Test {
 protected:
  // Each test starts with no sequence running, voices 1..4 holding 220, 440, 660 and 880 Hz
  // two-second sine tones, and their snapshots as copies of them.
  void SetUp() override {
    soundtest::useNullSoundOutput();
    loadSoundSamples(320);
    loadSoundSamples(357);
    // Stopping first also clears SequenceCommand, so nothing left over from an earlier test is
    // stepped here.
    stopAllVoices();
    VoiceSample = {};
    // Every voice sounds a two-second tone of its own; the snapshots name voices 1..4, hidden.
    for (int32_t v = 1; v <= 4; ++v) {
      // voiceRecord returns a reference, so the assignment rewrites the voice itself.
      VoiceRecord& voice = voiceRecord(v);
      voice = VoiceRecord {.VoiceNumber = v,
                           .X = VoiceCentreX,
                           .Volume = 100,
                           .SourcePosition = {0, 1.5f, 1.0f},
                           .Instrument = InstrumentSine,
                           .ToneFrequency = 220.0 * v,
                           .ToneLength = 2000};
      voiceSnapshot(v) = voice;
    }
    // Nothing counts as shown until a test calls show or findLastShownVoice after marking
    // snapshots.
    LastShownVoice = 0;
  }
  void TearDown() override {
    // alGetError returns and resets OpenAL's error flag, so an error left by this test cannot fail
    // the next one.
    stopAllVoices();
    alGetError();
  }

  // Marking Shown alone is not enough: findLastShownVoice must run afterwards so LastShownVoice
  // matches the marks.
  static void show(std::initializer_list<int32_t> snapshots) {
    for (const int32_t k : snapshots) voiceSnapshot(k).Shown = true;
    findLastShownVoice();
  }

  // Steps the sequence `frames` times and returns which voices were started in each frame.
  static std::vector<FrameRun> step(int32_t frames) {
    std::vector<FrameRun> runs;
    for (int32_t frame = 0; frame < frames; ++frame) {
      stepVoiceSequence();
      std::string voices = "----";
      for (int32_t v = 1; v <= 4; ++v)
        if (VoicePlayingSample[static_cast<size_t>(v)] != 0)
          voices[static_cast<size_t>(v - 1)] = static_cast<char>('0' + v);
      // Equal frames are merged, so 40 frames of voice 1 alone become the single run {"1---", 40}.
      if (!runs.empty() && runs.back().voices == voices)
        ++runs.back().frames;
      else
        runs.push_back({voices, 1});
    }
    return runs;
  }

  // Voice v uses SoundSources[7 + v], so voice 1 is source 8.
  static ALint sourceState(int32_t v) {
    ALint state = 0;
    alGetSourcei(SoundSources[static_cast<size_t>(7 + v)], AL_SOURCE_STATE, &state);
    return state;
  }
  // Only z is returned; it is the depth the tests compare: 1.0 for one voice, 1.5 for a pair, 2.5
  // for a chord of four.
  static float sourceDepth(int32_t v) {
    float x = 0, y = 0, z = 0;
    alGetSource3f(SoundSources[static_cast<size_t>(7 + v)], AL_POSITION, &x, &y, &z);
    return z;
  }
};

TEST_F(VoiceSequenceTest, Command6SoundsVoice1For40FramesThenStops) {
  // The Veskon Test's reference tone: voice 1 at 440 Hz for 2000 ms, copied to its snapshot.
  Voice1.ToneFrequency = 440.0;
  VoiceSnapshot1 = Voice1;
  VoiceSnapshot1.VoiceNumber = 3;  // command 6 plays voice 1 itself, whatever snapshot 1 holds
  startVoiceSequence(6, 0);
  // The first frame, then 38 more and one more, makes 40 frames of voice 1 in all.
  EXPECT_EQ(step(1), (std::vector<FrameRun> {{"1---", 1}}));
  EXPECT_EQ(sourceState(1), AL_PLAYING);
  EXPECT_EQ(Voice1.Shaking, 1);
  EXPECT_EQ(sourceDepth(1), 1.0f);
  EXPECT_EQ(step(38), (std::vector<FrameRun> {{"1---", 38}}));
  EXPECT_EQ(step(1), (std::vector<FrameRun> {{"1---", 1}}));
  EXPECT_EQ(sourceState(1), AL_PLAYING) << "the 2000 ms tone is still sounding after 40 frames";
  // Frame 40: command 1 stops it, well before its 2000 ms have run out.
  EXPECT_EQ(step(1), (std::vector<FrameRun> {{"----", 1}}));
  EXPECT_EQ(sourceState(1), AL_STOPPED);
  EXPECT_EQ(Voice1.Shaking, 0);
  EXPECT_EQ(SequenceCommand, 0);
}

TEST_F(VoiceSequenceTest, TimetablesOfTheCommands) {
  const struct {
    const char* name;
    int32_t command;
    int32_t parameter;
    // Up to nine delays; only as many as the command and count need are read, and omitted ones are
    // zero.
    std::array<int32_t, 9> delays;
    int32_t count;
    std::vector<int32_t> shown;
    std::vector<FrameRun> runs;  // over 200 frames
  } cases[] = {
      {"2: wait, then voice 1", 2, 0, {}, 0, {}, {{"----", 20}, {"1---", 40}, {"----", 140}}},
      {"3: wait, then snapshot 2 regardless", 3, 0, {}, 0, {}, {{"----", 20}, {"-2--", 40}, {"----", 140}}},
      {"10: snapshot 4 regardless", 10, 0, {}, 0, {}, {{"---4", 40}, {"----", 160}}},
      {"11: a chord of the shown snapshots", 11, 0, {}, 0, {1, 2, 3}, {{"123-", 80}, {"----", 120}}},
      {"11: no shown snapshot", 11, 0, {}, 0, {}, {{"----", 200}}},
      {"13: wait, then the chord", 13, 0, {}, 0, {1, 2}, {{"----", 20}, {"12--", 80}, {"----", 100}}},
      {"12: the shown snapshots in turn", 12, 0, {}, 0, {1, 2}, {{"1---", 40}, {"-2--", 40}, {"----", 120}}},
      {"12: a hidden snapshot gives silence",
       12,
       0,
       {},
       0,
       {1, 3},
       {{"1---", 40}, {"----", 40}, {"--3-", 40}, {"----", 80}}},
      {"14: wait, then all four in turn",
       14,
       0,
       {},
       0,
       {1, 2, 3, 4},
       {{"----", 20}, {"1---", 40}, {"-2--", 40}, {"--3-", 40}, {"---4", 40}, {"----", 20}}},
      {"19: wait the parameter", 19, 7, {}, 0, {1}, {{"----", 200}}},
      {"20: count 0 only waits", 20, 0, {5}, 0, {1}, {{"----", 200}}},
      {"20: lead-in, one voice, stop", 20, 0, {2, 32}, 1, {1}, {{"----", 2}, {"1---", 32}, {"----", 166}}},
      {"20: four voices with silences",
       20,
       0,
       {1, 3, 2, 4, 1, 2, 5, 6, 0},
       4,
       {1, 2, 3, 4},
       {{"----", 1},
        {"1---", 3},
        {"----", 2},
        {"-2--", 4},
        {"----", 1},
        {"--3-", 2},
        {"----", 5},
        {"---4", 6},
        {"----", 176}}},
      {"20: a hidden snapshot is a silence", 20, 0, {0, 3, 1, 3, 1}, 2, {2}, {{"----", 5}, {"-2--", 3}, {"----", 192}}},
      {"29: one chord after a lead-in", 29, 0, {3, 5}, 1, {1, 2}, {{"----", 3}, {"12--", 5}, {"----", 192}}},
      {"29: count 0", 29, 0, {3, 5}, 0, {1, 2}, {{"----", 200}}},
      {"31: two pairs", 31, 0, {0, 3, 2, 4, 1}, 2, {1, 2}, {{"12--", 3}, {"----", 2}, {"--34", 4}, {"----", 191}}},
      {"31: one pair", 31, 0, {0, 3, 2, 4, 1}, 1, {1, 2}, {{"12--", 3}, {"----", 197}}},
      {"0: idle", 0, 0, {}, 0, {1}, {{"----", 200}}},
      {"99: an unknown command", 99, 0, {}, 0, {1}, {{"----", 200}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // SetUp runs once for the whole table, so each case must set every snapshot's Shown flag
    // itself.
    for (int32_t k = 1; k <= 4; ++k) voiceSnapshot(k).Shown = false;
    for (const int32_t k : c.shown) voiceSnapshot(k).Shown = true;
    findLastShownVoice();
    startVoiceSequenceWithDelays(c.command, c.delays, c.count);
    // The parameter is written after the start call, and command 19 waits that many frames: 7
    // here.
    SequenceParameter = c.parameter;
    EXPECT_EQ(step(200), c.runs);
    if (c.command == 99) {
      EXPECT_EQ(SequenceCommand, 99) << "an unknown command holds the sequence";
    } else {
      EXPECT_EQ(SequenceCommand, 0) << "the sequence has ended";
    }
    // Stopping between cases clears the running sequence and silences the voices before the next
    // case starts.
    stopAllVoices();
  }
}

// D1 = 2 silent frames plus D2 = 32 sounding frames gives the 34 frames after which command 22 is
// still current.
TEST_F(VoiceSequenceTest, TheSequenceEndsInTheFrameTheTableSays) {
  // Command 20 with D1 = 2, D2 = 32, count 1: command 22 stops at frame 34 and hands over to
  // command 1, which runs at frame 35.
  show({1});
  startVoiceSequenceWithDelays(20, {2, 32}, 1);
  step(34);
  EXPECT_EQ(SequenceCommand, 22);
  step(1);
  EXPECT_EQ(SequenceCommand, 1);
  EXPECT_EQ(SequenceDelay, 0);
  step(1);
  EXPECT_EQ(SequenceCommand, 0);

  // Command 19 with parameter 7 has handed over to command 1 after 7 frames; one frame later the
  // sequence is over.
  startVoiceSequence(19, 7);
  step(7);
  EXPECT_EQ(SequenceCommand, 1);
  step(1);
  EXPECT_EQ(SequenceCommand, 0);
}

// The depths fit one unit plus half a unit per extra voice: 2.5 for four voices, 1.5 for two.
TEST_F(VoiceSequenceTest, AChordSitsFartherAwayTheMoreVoicesItHas) {
  show({1, 2, 3, 4});
  startVoiceSequence(11, 0);
  step(1);
  for (int32_t v = 1; v <= 4; ++v) {
    EXPECT_EQ(sourceDepth(v), 2.5f) << v;
    EXPECT_EQ(voiceRecord(v).Shaking, 1) << v;
  }
  // With D1 = 0, command 31 sounds the pair 1 and 2 in the very first frame.
  startVoiceSequenceWithDelays(31, {0, 3}, 1);
  step(1);
  EXPECT_EQ(sourceDepth(1), 1.5f);
  EXPECT_EQ(sourceDepth(2), 1.5f);
}

// The count-down never reaches zero from -3, so command 1 is never reached and SequenceDelay stays
// at -3.
TEST_F(VoiceSequenceTest, ANegativeDelayHoldsTheSequence) {
  show({1});
  startVoiceSequence(19, -3);
  step(100);
  EXPECT_EQ(SequenceCommand, 1);
  EXPECT_EQ(SequenceDelay, -3);
  // stopAllVoices ends even a held sequence.
  stopAllVoices();
  EXPECT_EQ(SequenceCommand, 0);
}

TEST_F(VoiceSequenceTest, StopAllVoicesEndsARunningSequenceAtOnce) {
  startVoiceSequence(6, 0);
  step(5);
  stopAllVoices();
  // The 2000 ms tone started by command 6 would otherwise still be sounding here.
  EXPECT_EQ(step(100), (std::vector<FrameRun> {{"----", 100}}));
  EXPECT_EQ(sourceState(1), AL_STOPPED);
}

TEST_F(VoiceSequenceTest, FatalStepsStopTheProgram) {
  startVoiceSequence(35, 0);
  EXPECT_FATAL_STOP(stepVoiceSequence(), 18004);
  // A snapshot whose voice plays a sample its instrument does not have.
  show({1});
  Voice1.ToneFrequency = 0;
  Voice1.Instrument = InstrumentMaleVoice;
  Voice1.StaffPosition = 20;  // A1
  startVoiceSequence(12, 0);
  // The stop comes in the first step, while the sequence plays snapshot 1.
  EXPECT_FATAL_STOP(stepVoiceSequence(), 18003);
}

}  // namespace
