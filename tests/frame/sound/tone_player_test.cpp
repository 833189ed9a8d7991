// The four-voice tone player: sample choice, preparing and starting voices, the shake cycle.

#include "frame/sound/tone_player.h"

#include <gtest/gtest.h>

#include "frame/sound/sound_layer.h"
#include "frame/sound/sound_samples.h"
#include "frame/sound/voice_sequences.h"
#include "music/staff_positions.h"
#include "sound_test_support.h"
#include "support/fatal_stop_catcher.h"

namespace {

// The cases fit fixed offsets from the note: flute note − 2, sine note + 108 and male note + 59,
// so C4 (27) gives 25, 135 and 86. With the flat flag, black keys switch to separate recordings
// from 258 up, while white keys keep the plain male sample.
TEST(VoiceSampleChoice, InstrumentSamplesCoverC2ToC6) {
  const struct {
    int32_t note;
    int32_t flute, sine, male, maleFlat;
  } cases[] = {
      {3, 1, 111, 62, 62},      // C2
      {4, 2, 112, 63, 258},     // C#2: "maleDes2.ogg"
      {5, 3, 113, 64, 64},      // D2: the flat flag changes only black keys
      {13, 11, 121, 72, 262},   // A#2: "maleBes2.ogg"
      {27, 25, 135, 86, 86},    // C4
      {28, 26, 136, 87, 268},   // C#4: "maleDes4.ogg"
      {35, 33, 143, 94, 271},   // G#4: "maleAs4.ogg"
      {36, 34, 144, 95, 95},    // A4
      {49, 47, 157, 108, 277},  // A#5: "maleBes5.ogg"
      {51, 49, 159, 110, 110},  // C6
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    EXPECT_EQ(fluteSampleOfNote(c.note), c.flute);
    EXPECT_EQ(sineSampleOfNote(c.note), c.sine);
    EXPECT_EQ(maleSampleOfNote(false, c.note), c.male);
    EXPECT_EQ(maleSampleOfNote(true, c.note), c.maleFlat);
  }
}

// Black keys lie 1, 3, 6, 8 and 10 semitones above C, so octave 4's As is note 3 + 24 + 8 = 35,
// G#4. The octaves stop at 5 because the range ends at C6.
TEST(VoiceSampleChoice, EveryBlackKeyOfTheMaleVoiceHasItsFlatNamedRecording) {
  const char* flatNames[] = {"Des", "Es", "Ges", "As", "Bes"};
  const int32_t semitonesAboveC[] = {1, 3, 6, 8, 10};
  for (int32_t octave = 2; octave <= 5; ++octave) {
    for (int32_t k = 0; k < 5; ++k) {
      const int32_t note = 3 + 12 * (octave - 2) + semitonesAboveC[k];
      const int32_t sample = maleSampleOfNote(true, note);
      EXPECT_EQ(SampleFileNameTable[static_cast<size_t>(sample)],
                std::string("male") + flatNames[k] + std::to_string(octave) + ".ogg");
    }
  }
}

// 2 is B1, just below C2, and 52 is C#6, just above C6; -1 and 74 lie further out. Only the flute
// stop carries the note as its hint.
TEST(VoiceSampleChoice, ANoteWithoutASampleIsAFatalStop) {
  for (const int32_t note : {2, 52, -1, 74}) {
    SCOPED_TRACE(note);
    const FatalStop flute = catchFatalStop([&] { fluteSampleOfNote(note); });
    EXPECT_EQ(flute.stopNumber, 18001);
    EXPECT_EQ(flute.errorHint, note);
    const FatalStop sine = catchFatalStop([&] { sineSampleOfNote(note); });
    EXPECT_EQ(sine.stopNumber, 18002);
    EXPECT_EQ(sine.errorHint, 0);
    for (const bool flat : {false, true}) {
      const FatalStop male = catchFatalStop([&] { maleSampleOfNote(flat, note); });
      EXPECT_EQ(male.stopNumber, 18003);
      EXPECT_EQ(male.errorHint, 0);
    }
  }
}

// The cases fit (x − 332) × 100 / 96 rounded half to even: 344 gives 12.5 → 12, 368 gives 37.5 →
// 38, and 428 gives 100.
TEST(VoiceSampleChoice, SourcesSitByTheVoicesXInRoundedHundredths) {
  const struct {
    int32_t x;
    int32_t hundredths;
  } cases[] = {{332, 0},  {380, 50},  {284, -50}, {333, 1},
               {336, 4},  {428, 100}, {344, 12},  // 12.5: halves go to the even neighbour
               {368, 38},                         // 37.5
               {320, -12}};
  for (const auto& c : cases) EXPECT_EQ(sourceXOfVoice(c.x), c.hundredths) << c.x;
}

// Step s sets the offsets of row s and returns s + 1, wrapping 9 to 0; steps 1 and 9 both give (1,
// 0).
TEST(ShakeCycle, MovesTheNoteAroundATenStepCircle) {
  const int32_t offsets[10][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}, {1, 0}};
  for (int32_t step = 0; step <= 9; ++step) {
    int32_t s = step;
    nextShakeOffset(s);
    EXPECT_EQ(ShakeOffsetX, offsets[step][0]) << step;
    EXPECT_EQ(ShakeOffsetY, offsets[step][1]) << step;
    EXPECT_EQ(s, step == 9 ? 0 : step + 1);
  }
  // A step outside the cycle keeps the offsets and still advances.
  ShakeOffsetX = -1;
  ShakeOffsetY = 1;
  int32_t outside = 12;
  nextShakeOffset(outside);
  EXPECT_EQ(outside, 13);
  EXPECT_EQ(ShakeOffsetX, -1);
  EXPECT_EQ(ShakeOffsetY, 1);
}

// Voice numbers outside 1..4 are ignored, so of the first three calls only shakeVoice(3) marks a
// voice.
TEST(ShakeCycle, ShakeMarksOnlyExistingVoices) {
  stopShakingVoices();
  shakeVoice(3);
  shakeVoice(0);
  shakeVoice(5);
  EXPECT_EQ(Voice1.Shaking + Voice2.Shaking + Voice4.Shaking, 0);
  EXPECT_EQ(Voice3.Shaking, 1);
  shakeAllVoices();
  EXPECT_EQ(Voice1.Shaking + Voice2.Shaking + Voice3.Shaking + Voice4.Shaking, 4);
  stopShakingVoices();
  EXPECT_EQ(Voice1.Shaking + Voice2.Shaking + Voice3.Shaking + Voice4.Shaking, 0);
}

// The tone player on OpenAL's null output, with the buffers and sources of the sample set (whose
// sample buffers stay empty here).
class TonePlayerTest : public testing::Test {
 protected:
  // Voice records, snapshots, the sample arrays and the shake step are globals that outlive a
  // test, so each is reset here; each voice keeps only its own number.
  void SetUp() override {
    soundtest::useNullSoundOutput();
    loadSoundSamples(320);
    loadSoundSamples(357);
    for (int32_t v = 1; v <= 4; ++v) {
      voiceRecord(v) = VoiceRecord {.VoiceNumber = v};
      voiceSnapshot(v) = VoiceRecord {};
    }
    VoiceSample = {};
    VoicePlayingSample = {};
    ShakeStep = 0;
  }
  void TearDown() override {
    // Stops every voice so no source keeps playing into the next test, then drops any pending
    // error.
    stopAllVoices();
    alGetError();
  }

  // Voice v plays on SoundSources[7 + v], so voice 1 uses source 8.
  static ALuint source(int32_t v) { return SoundSources[static_cast<size_t>(7 + v)]; }
  static ALint attached(int32_t v) {
    // -1 marks a failed query, apart from 0, which means no buffer is attached.
    ALint buffer = -1;
    alGetSourcei(source(v), AL_BUFFER, &buffer);
    return buffer;
  }
  static ALint state(int32_t v) {
    ALint value = 0;
    alGetSourcei(source(v), AL_SOURCE_STATE, &value);
    return value;
  }
  static float gain(int32_t v) {
    float value = 0;
    alGetSourcef(source(v), AL_GAIN, &value);
    return value;
  }
  static std::array<float, 3> position(int32_t v) {
    std::array<float, 3> value {};
    alGetSource3f(source(v), AL_POSITION, &value[0], &value[1], &value[2]);
    return value;
  }
  // A voice that sounds for a while: a synthesized tone.
  static void setUpToneVoice(int32_t v, double frequency) {
    VoiceRecord& voice = voiceRecord(v);
    voice.Instrument = InstrumentSine;
    voice.ToneFrequency = frequency;
    voice.ToneLength = 2000;
    voice.Volume = 100;
    voice.X = VoiceCentreX;
    voice.SourcePosition = {0, 1.5f, 1.0f};
  }
};

TEST_F(TonePlayerTest, AFluteNoteIsPreparedCentredAtFullGainAndStartedOnSource8) {
  // setUpNoteVoice fills Voice1 and its snapshot. playVoice then prepares sample 25 (flute C4) on
  // the source, but VoicePlayingSample stays 0 until startSnapshotVoice starts it.
  setUpNoteVoice(27);
  EXPECT_EQ(VoiceSnapshot1.Note, 27);
  EXPECT_TRUE(VoiceSnapshot1.Shown);
  playVoice(1, 1);
  EXPECT_TRUE(Voice1.Armed);
  EXPECT_EQ(VoiceSample[1], 25);
  EXPECT_EQ(VoicePlayingSample[1], 0) << "prepared, not started";
  EXPECT_EQ(attached(1), static_cast<ALint>(SoundBuffers[25]));
  EXPECT_EQ(gain(1), 1.0f);
  EXPECT_EQ(position(1), (std::array<float, 3> {0.0f, 1.5f, 1.0f}));
  startSnapshotVoice(1);
  EXPECT_EQ(VoicePlayingSample[1], 25);
}

TEST_F(TonePlayerTest, ASineVoiceWithAFrequencyPlaysASynthesizedToneFromItsToneBuffer) {
  setUpNoteVoice(36);
  setUpToneVoice(1, 440.0);
  playVoice(1, 1);
  // Tone voices use sample 376 + v − 1 and ToneBuffers[v − 1], so voice 3 below gets 378 and
  // ToneBuffers[2].
  EXPECT_EQ(VoiceSample[1], 376);
  EXPECT_EQ(attached(1), static_cast<ALint>(ToneBuffers[0]));
  const soundtest::BufferShape shape = soundtest::bufferShape(ToneBuffers[0]);
  // Mono 16-bit: 88200 frames take 2 bytes each. A 440 Hz cycle is 44100 / 440 ≈ 100.2 frames, so
  // finishing the last cycle adds at most 101 frames.
  EXPECT_EQ(shape.frequency, 44100);
  EXPECT_GE(shape.size, 2 * 88200);
  EXPECT_LE(shape.size, 2 * (88200 + 101));  // at most one more cycle
  startSnapshotVoice(1);
  EXPECT_EQ(state(1), AL_PLAYING);
  EXPECT_EQ(VoicePlayingSample[1], 376);

  // Voice 3 fills its own buffer and plays on its own source.
  voiceRecord(3) = Voice1;
  voiceRecord(3).VoiceNumber = 3;
  voiceRecord(3).X = 380;
  voiceRecord(3).Volume = 40;
  playVoice(3, 4);
  EXPECT_EQ(VoiceSample[3], 378);
  EXPECT_EQ(attached(3), static_cast<ALint>(ToneBuffers[2]));
  // X 380 is 48 right of centre, which is 50 hundredths, giving x 0.5.
  EXPECT_EQ(position(3), (std::array<float, 3> {0.5f, 1.5f, 2.5f}));
  // Gain is volume / 100, so 40 gives 0.4.
  EXPECT_FLOAT_EQ(gain(3), 0.4f);
}

// setUpChordVoices(32) stacks 32, 36, 39 and 42, so voice 2 is A4 (36), whose flute, sine and male
// samples are 34, 144 and 95. The silent instrument uses 279 whatever its frequency.
TEST_F(TonePlayerTest, WhatEachInstrumentAndFrequencyPrepares) {
  const struct {
    const char* name;
    int32_t instrument;
    double frequency;
    int32_t sample;
    ALuint buffer;
    ALint toneBytes;  // -1: the tone buffer is not refilled, -2: refilled with a 100 ms tone
  } cases[] = {
      {"silent sample", InstrumentSilent, 0.0, 279, SoundBuffers[279], -1},
      {"silent tone", InstrumentSilent, 440.0, 279, SoundBuffers[279], -1},
      {"silent two tones", InstrumentSilent, -8.0, 279, SoundBuffers[279], -1},
      {"flute sample", InstrumentFlute, 0.0, 34, SoundBuffers[34], -1},
      {"sine sample", InstrumentSine, 0.0, 144, SoundBuffers[144], -1},
      {"male sample", InstrumentMaleVoice, 0.0, 95, SoundBuffers[95], -1},
      {"flute tone", InstrumentFlute, 261.0, 377, ToneBuffers[1], -2},
      {"male tone", InstrumentMaleVoice, 100.0, 377, ToneBuffers[1], -2},
      // The two-tone settings are 0: two zero samples.
      {"two tones", InstrumentSine, -8.0, 377, ToneBuffers[1], 4},
      {"alternate two tones", InstrumentFlute, -0.5, 377, ToneBuffers[1], 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    setUpChordVoices(32);  // voice 2 on A4
    Voice2.Instrument = c.instrument;
    Voice2.ToneFrequency = c.frequency;
    Voice2.ToneLength = 100;
    // OpenAL refuses new data for a buffer attached to a source, so the tone buffer is detached
    // before it is refilled.
    alSourcei(source(2), AL_BUFFER, 0);
    // Six known bytes let each case tell whether playVoice rewrote the buffer: a buffer left
    // untouched still reports size 6.
    alBufferData(ToneBuffers[1], AL_FORMAT_MONO16, "\0\0\0\0\0\0", 6, 44100);
    ASSERT_EQ(alGetError(), AL_NO_ERROR);
    playVoice(2, 1);
    EXPECT_EQ(VoiceSample[2], c.sample);
    EXPECT_EQ(attached(2), static_cast<ALint>(c.buffer));
    const ALint toneBytes = soundtest::bufferShape(ToneBuffers[1]).size;
    if (c.toneBytes == -2) {
      // ToneLength 100 is 4410 frames, 8820 bytes; the refilled tone is checked to be longer than
      // that.
      EXPECT_GT(toneBytes, 2 * 4410);
    } else {
      EXPECT_EQ(toneBytes, c.toneBytes == -1 ? 6 : c.toneBytes);
    }
  }
}

TEST_F(TonePlayerTest, AnUnknownInstrumentLeavesTheSourceAsItWasButArmsTheVoice) {
  setUpNoteVoice(36);
  playVoice(1, 1);
  // Instrument 3 is none of the known instruments. The second playVoice arms the voice but
  // attaches nothing new and leaves VoiceSample alone, so both still show A4's flute sample 34.
  Voice1.Instrument = 3;
  Voice1.Note = 40;
  Voice1.StaffPosition = staffPositionOf(40);
  stopAllVoices();
  playVoice(1, 1);
  EXPECT_TRUE(Voice1.Armed);
  EXPECT_EQ(VoiceSample[1], 34);
  EXPECT_EQ(attached(1), static_cast<ALint>(SoundBuffers[34]));
}

TEST_F(TonePlayerTest, TheSampleFollowsTheStaffPositionAndTheWrittenSpelling) {
  setUpNoteVoice(28);  // C#4
  Voice1.Instrument = InstrumentMaleVoice;
  playVoice(1, 1);
  // C#4 sits at 185; with the written position moved to 190, the male voice takes the flat-named
  // recording 268 instead of 87.
  EXPECT_EQ(VoiceSample[1], 87);
  Voice1.WrittenPosition = Voice1.StaffPosition + 5;  // written as D flat
  playVoice(1, 1);
  EXPECT_EQ(VoiceSample[1], 268);
  Voice1.Note = 0;  // only the staff position counts
  Voice1.WrittenPosition = 0;
  Voice1.StaffPosition = staffPositionOf(36);
  playVoice(1, 1);
  EXPECT_EQ(VoiceSample[1], 95);
}

TEST_F(TonePlayerTest, ANoteOutsideTheSampleRangeStopsThePreparation) {
  setUpNoteVoice(2);
  // For the flute, note 2 stops with the note as its hint.
  EXPECT_EQ(catchFatalStop([] { playVoice(1, 1); }).errorHint, 2);
  setUpNoteVoice(52);
  Voice1.Instrument = InstrumentSine;
  EXPECT_FATAL_STOP(playVoice(1, 1), 18002);
  // A synthesized tone and the silent instrument take any note.
  setUpToneVoice(1, 440.0);
  playVoice(1, 1);
  Voice1.Instrument = InstrumentSilent;
  Voice1.ToneFrequency = 0;
  playVoice(1, 1);
  EXPECT_EQ(VoiceSample[1], 279);
}

// startSnapshotVoice(n) looks at snapshots 1..n and starts the armed voice each one names, each
// voice at most once; AL_INITIAL shows that voice 2's source never played.
TEST_F(TonePlayerTest, StartSnapshotVoiceStartsArmedVoicesNamedByTheSnapshotsOnce) {
  setUpToneVoice(1, 440.0);
  setUpToneVoice(2, 550.0);
  playVoice(1, 1);
  playVoice(2, 1);
  VoiceSnapshot1.VoiceNumber = 1;
  VoiceSnapshot2.VoiceNumber = 1;  // both name voice 1: voice 2 is not started
  startSnapshotVoice(2);
  EXPECT_EQ(VoicePlayingSample[1], 376);
  EXPECT_EQ(VoicePlayingSample[2], 0);
  EXPECT_EQ(state(1), AL_PLAYING);
  EXPECT_EQ(state(2), AL_INITIAL);

  // Counts outside 1..4 and snapshots naming no voice start nothing.
  VoiceSnapshot1.VoiceNumber = 2;
  startSnapshotVoice(0);
  startSnapshotVoice(5);
  VoiceSnapshot1.VoiceNumber = 7;
  startSnapshotVoice(1);
  EXPECT_EQ(VoicePlayingSample[2], 0);

  // After stopAllVoices no voice is armed, so nothing starts.
  stopAllVoices();
  VoiceSnapshot1.VoiceNumber = 1;
  startSnapshotVoice(1);
  EXPECT_EQ(VoicePlayingSample, (std::array<int32_t, 5> {}));
  EXPECT_NE(state(1), AL_PLAYING);
}

TEST_F(TonePlayerTest, StopAllVoicesSilencesAndDisarmsEveryVoiceAndEndsTheSequence) {
  for (int32_t v = 1; v <= 4; ++v) {
    setUpToneVoice(v, 200.0 * v);
    playVoice(v, 1);
  }
  // The flags are per voice 1..4. VoicePlayingSample is indexed by voice number, so index 0 stays
  // 0 and voices 1, 3 and 4 show 376, 378 and 379.
  startVoiceSources({true, false, true, true});
  EXPECT_EQ(VoicePlayingSample, (std::array<int32_t, 5> {0, 376, 0, 378, 379}));
  // Shaking, a shake step and a running sequence are all set up so the test can see stopAllVoices
  // clear each of them.
  shakeAllVoices();
  ShakeStep = 6;
  startVoiceSequence(19, 30);
  stepVoiceSequence();
  stopAllVoices();
  EXPECT_EQ(VoicePlayingSample, (std::array<int32_t, 5> {}));
  for (int32_t v = 1; v <= 4; ++v) {
    EXPECT_NE(state(v), AL_PLAYING) << v;
    EXPECT_FALSE(voiceRecord(v).Armed) << v;
    EXPECT_EQ(voiceRecord(v).Shaking, 0) << v;
  }
  EXPECT_EQ(ShakeStep, 0);
  EXPECT_EQ(SequenceCommand, 0);
  EXPECT_EQ(SequenceDelay, 0);
}

TEST_F(TonePlayerTest, PreparingAPlayingVoiceStopsItFirst) {
  setUpToneVoice(1, 440.0);
  playVoice(1, 1);
  startVoiceSources({true, false, false, false});
  ASSERT_EQ(state(1), AL_PLAYING);
  setUpToneVoice(1, 660.0);
  // Preparing a voice that is playing stops its source and resets its playing sample to 0.
  playVoice(1, 1);
  EXPECT_EQ(VoicePlayingSample[1], 0);
  EXPECT_NE(state(1), AL_PLAYING);
  playVoice(0, 1);  // no such voice: nothing happens
  playVoice(5, 1);
}

TEST(VoiceSetUp, ChordVoicesStackAMinorSeventhChordAndStayHidden) {
  // The voices are first given other settings so the test shows which fields setUpChordVoices
  // overwrites and which it leaves.
  for (int32_t v = 1; v <= 4; ++v) {
    voiceRecord(v).Instrument = InstrumentMaleVoice;
    voiceRecord(v).Shown = true;
    voiceRecord(v).ToneFrequency = 300.0;
  }
  VoiceSnapshot3.Note = 99;
  setUpChordVoices(3);
  // The chord adds 0, 4, 7 and 10 semitones to the given note: from C2 (3) that gives 3, 7, 10 and
  // 13.
  const int32_t notes[] = {3, 7, 10, 13};  // C2, E2, G2, A#2
  for (int32_t v = 1; v <= 4; ++v) {
    const VoiceRecord& voice = voiceRecord(v);
    EXPECT_EQ(voice.VoiceNumber, v);
    EXPECT_EQ(voice.Note, notes[v - 1]);
    EXPECT_EQ(voice.StaffPosition, staffPositionOf(notes[v - 1]));
    // 332 is the X at which sourceXOfVoice gives 0.
    EXPECT_EQ(voice.X, 332);
    EXPECT_EQ(voice.Volume, 100);
    EXPECT_EQ(voice.SourcePosition, (std::array<float, 3> {0.0f, 1.5f, 1.0f}));
    EXPECT_FALSE(voice.Shown);
    EXPECT_EQ(voice.ToneFrequency, 0.0);
    EXPECT_EQ(voice.Instrument, InstrumentMaleVoice) << "instruments are left as they are";
  }
  EXPECT_EQ(VoiceSnapshot3.Note, 99) << "snapshots are left as they are";
}

TEST(VoiceSetUp, LastShownVoiceIsTheHighestShownSnapshot) {
  const struct {
    bool shown[4];
    int32_t last;
  } cases[] = {{{false, false, false, false}, 0},
               {{true, false, false, false}, 1},
               {{true, true, false, false}, 2},
               {{false, true, false, true}, 4},
               {{true, false, true, false}, 3}};
  for (const auto& c : cases) {
    for (int32_t k = 1; k <= 4; ++k) voiceSnapshot(k).Shown = c.shown[k - 1];
    // Set to -1 first so each case shows the function writes its result, including 0 when no
    // snapshot is shown.
    LastShownVoice = -1;
    findLastShownVoice();
    EXPECT_EQ(LastShownVoice, c.last);
  }
}

}  // namespace
