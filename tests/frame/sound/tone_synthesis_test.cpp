// Synthesized tones: sample counts and values, the decode buffer's bound, and the upload.

#include "frame/sound/tone_synthesis.h"

#include <gtest/gtest.h>
#include <vector>

#include "frame/sound/sound_layer.h"
#include "sound_test_support.h"
#include "support/fatal_stop_catcher.h"

namespace {

// The samples a pure writer produced, decoded from their little-endian bytes.
struct Tone {
  std::vector<uint8_t> bytes = std::vector<uint8_t>(2 * 200000);
  int32_t count = 0;
  int16_t at(int32_t i) const {
    return static_cast<int16_t>(bytes[2 * static_cast<size_t>(i)] | bytes[2 * static_cast<size_t>(i) + 1] << 8);
  }
  int32_t capacity() const { return static_cast<int32_t>(bytes.size() / 2); }
};

Tone oneTone(int32_t lengthMs, double frequency) {
  Tone tone;
  tone.count = writeSineTone(tone.bytes.data(), tone.capacity(), lengthMs, frequency);
  return tone;
}

Tone twoTones(int32_t firstMs, int32_t secondMs, double firstHz, double secondHz, int32_t silenceMs) {
  Tone tone;
  tone.count = writeTwoTones(tone.bytes.data(), tone.capacity(), firstMs, secondMs, firstHz, secondHz, silenceMs);
  return tone;
}

TEST(ToneSynthesis, ATenMillisecondTone440HzFinishesItsCycle) {
  // n = 441 lies in a positive half-wave: the tone runs through it and the negative half-wave.
  const Tone tone = oneTone(10, 440.0);
  ASSERT_EQ(tone.count, 502);
  const int16_t expectedStart[] = {0, 1754, 3501, 5235, 6948, 8634};
  for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(tone.at(i), expectedStart[i]) << i;
  EXPECT_EQ(tone.at(25), 28000);
  EXPECT_EQ(tone.at(100), -399);
  EXPECT_EQ(tone.at(501), -239);
  int16_t largest = 0;
  for (int32_t i = 0; i < tone.count; ++i) largest = std::max(largest, tone.at(i));
  EXPECT_EQ(largest, 28000);
}

TEST(ToneSynthesis, SampleCountsEndAtTheLastNegativeSampleOfACycle) {
  const struct {
    int32_t lengthMs;
    double frequency;
    int32_t count;
    int16_t last;
  } cases[] = {
      {1, 1000.0, 45, -399},  // n = 44 lies in a negative half-wave: only that half-wave is finished
      {0, 0.0, 1, 0},         // one zero sample
      {0, 440.0, 1, 0},       // the sine at 0 is not above 0 and at 1 not below: nothing to finish
      {5, 0.0, 221, 0},       // 220.5 rounds to the even 220: samples 0..220
      {-20, 440.0, 1, 0},     // a negative length counts as 0 ms
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lengthMs << " ms at " << c.frequency << " Hz");
    const Tone tone = oneTone(c.lengthMs, c.frequency);
    ASSERT_EQ(tone.count, c.count);
    EXPECT_EQ(tone.at(c.count - 1), c.last);
  }
}

TEST(ToneSynthesis, EveryToneEndsJustBeforeTheWaveRisesThroughZero) {
  for (const double frequency : {55.0, 261.63, 440.0, 997.0, 3520.0}) {
    for (const int32_t lengthMs : {3, 50, 333}) {
      const Tone tone = oneTone(lengthMs, frequency);
      ASSERT_GT(tone.count, 1);
      EXPECT_GE(tone.count, lengthMs * 44) << frequency << " Hz " << lengthMs << " ms";
      // The last sample is not positive and a whole period adds no more than one cycle.
      EXPECT_LE(tone.at(tone.count - 1), 0) << frequency << " Hz " << lengthMs << " ms";
      EXPECT_LE(tone.count, lengthMs * 44.1 + 44100.0 / frequency + 2) << frequency << " Hz " << lengthMs << " ms";
    }
  }
}

TEST(ToneSynthesis, TwoTonesFollowEachOtherWithTheSilenceBetween) {
  const Tone first = oneTone(10, 440.0);
  const Tone second = oneTone(20, 660.0);
  const struct {
    int32_t silenceMs;
    int32_t zeros;
  } cases[] = {{0, 0}, {10, 442}, {5, 221}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.silenceMs);
    const Tone pair = twoTones(10, 20, 440.0, 660.0, c.silenceMs);
    ASSERT_EQ(pair.count, first.count + c.zeros + second.count);
    for (int32_t i = 0; i < first.count; ++i) ASSERT_EQ(pair.at(i), first.at(i)) << i;
    for (int32_t i = 0; i < c.zeros; ++i) ASSERT_EQ(pair.at(first.count + i), 0) << i;
    // The second tone starts again from phase 0.
    for (int32_t i = 0; i < second.count; ++i) ASSERT_EQ(pair.at(first.count + c.zeros + i), second.at(i)) << i;
  }
}

TEST(ToneSynthesis, TwoEmptyTonesWithAFiveMillisecondSilenceAre223Samples) {
  // 1 + (220.5 rounded to even = 220, + 1) + 1; rounding half up would give 224.
  EXPECT_EQ(twoTones(0, 0, 0.0, 0.0, 5).count, 223);
  EXPECT_EQ(twoTones(0, 0, 0.0, 0.0, 0).count, 2);
}

TEST(ToneSynthesis, AToneThatDoesNotFitIsRefusedWithoutWritingPastTheBlock) {
  // A block of `capacity` samples followed by guard bytes that must stay untouched.
  auto fits = [](int32_t capacity, auto write) {
    std::vector<uint8_t> bytes(2 * static_cast<size_t>(capacity) + 64, 0xAB);
    const int32_t count = write(bytes.data(), capacity);
    for (size_t i = 2 * static_cast<size_t>(capacity); i < bytes.size(); ++i) EXPECT_EQ(bytes[i], 0xAB) << i;
    return count;
  };
  const struct {
    int32_t lengthMs;
    double frequency;
    int32_t count;
  } cases[] = {
      {10, 440.0, 502},         // fits a block of 1000
      {23, 440.0, -1},          // n = 1014 > 1000
      {22, 1.0, -1},            // n = 970 fits, but a 1 Hz sine's positive half-wave runs on to 22,050
      {2000000000, 440.0, -1},  // n overflows 32 bits
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fits(1000, [&](uint8_t* bytes,
                             int32_t capacity) { return writeSineTone(bytes, capacity, c.lengthMs, c.frequency); }),
              c.count)
        << c.lengthMs << " ms at " << c.frequency << " Hz";
  }
  // Two 10 ms tones of 502 samples fill 1004 exactly; one more millisecond of silence does not fit.
  for (const auto& [silenceMs, count] : {std::pair {0, 1004}, std::pair {1, -1}}) {
    EXPECT_EQ(
        fits(1004, [&](uint8_t* bytes,
                       int32_t capacity) { return writeTwoTones(bytes, capacity, 10, 10, 440.0, 440.0, silenceMs); }),
        count)
        << silenceMs;
  }
  EXPECT_EQ(fits(1003, [](uint8_t* bytes,
                          int32_t capacity) { return writeTwoTones(bytes, capacity, 10, 10, 440.0, 440.0, 0); }),
            -1);
}

using SynthesisUpload = soundtest::SoundObjectsTest;

TEST_F(SynthesisUpload, TheToneIsUploadedAs16BitMonoAt44100HzAndAttachedButNotStarted) {
  EXPECT_TRUE(synthesizeTone(source_, 10, buffer_, 440.0));
  EXPECT_EQ(soundtest::bufferShape(buffer_), (soundtest::BufferShape {1004, 44100, 1, 16}));
  ALint attached = 0, state = 0;
  alGetSourcei(source_, AL_BUFFER, &attached);
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  EXPECT_EQ(static_cast<ALuint>(attached), buffer_);
  EXPECT_EQ(state, AL_INITIAL);

  EXPECT_TRUE(synthesizeTwoTones(source_, 0, 0, 0.0, 0.0, 5, buffer_));
  EXPECT_EQ(soundtest::bufferShape(buffer_).size, 2 * 223);
}

TEST_F(SynthesisUpload, AToneLongerThanTheDecodeBufferIsAFatalStop) {
  // 8,000,000 samples are about 181 s; a 0.001 Hz sine's first half-wave alone is 500 s long.
  EXPECT_FATAL_STOP(synthesizeTone(source_, 200000, buffer_, 440.0), 4074);
  EXPECT_FATAL_STOP(synthesizeTone(source_, 1000, buffer_, 0.001), 4074);
  EXPECT_FATAL_STOP(synthesizeTwoTones(source_, 100000, 100000, 440.0, 440.0, 0, buffer_), 4074);
  // The longest tone that fits still plays.
  EXPECT_TRUE(synthesizeTone(source_, 181000, buffer_, 433.3));
  EXPECT_EQ(soundtest::bufferShape(buffer_).size, 2 * 7982172);
}

}  // namespace
