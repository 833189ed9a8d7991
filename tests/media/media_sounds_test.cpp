// The generated sound files in an installed data folder: every sample of the sample table is
// there and loads as its loader would take it, is long enough for its longest use, and the tones
// sound their notes.

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <string>

#include "frame/sound/sound_sample_names.h"
#include "media/sample_sounds.h"
#include "media/sound_files.h"
#include "media_test_support.h"

namespace {

using mediatest::DecodedSound;
using mediatest::decodeOgg;
using mediatest::installedDataFolder;
using mediatest::readFile;

constexpr double FrameSeconds = 2048.0 / 44100.0;
constexpr size_t DecodeBufferBytes = 16000000;

std::string soundPath(const std::string& name) { return installedDataFolder() + "/sounds/" + name; }

uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }
uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }

// The WAV header as the sound layer reads it: "RIFF", "WAVE", the format chunk first with at most
// 80 bytes, 1 or 2 channels of 8 or 16 bits, chunks of even length up to a data chunk of at most
// 26,460,000 bytes that the file holds whole. Returns the sample count of the first channel.
size_t checkWave(const std::vector<uint8_t>& bytes, int32_t& rate) {
  EXPECT_GE(bytes.size(), 44u);
  if (bytes.size() < 44) return 0;
  EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 12), "WAVE");
  EXPECT_EQ(std::string(bytes.begin() + 12, bytes.begin() + 16), "fmt ");
  const uint32_t formatLength = le32(&bytes[16]);
  EXPECT_EQ(formatLength, 16u) << "a plain 16-byte format chunk";
  EXPECT_EQ(le16(&bytes[20]), 1) << "PCM";
  const uint16_t channels = le16(&bytes[22]);
  rate = static_cast<int32_t>(le32(&bytes[24]));
  const uint16_t bits = le16(&bytes[34]);
  EXPECT_TRUE(channels == 1 || channels == 2);
  EXPECT_TRUE(bits == 8 || bits == 16);
  size_t position = 20 + formatLength;
  while (position + 8 <= bytes.size()) {
    const uint32_t length = le32(&bytes[position + 4]);
    EXPECT_EQ(length % 2, 0u) << "chunk lengths are even";
    if (std::string(bytes.begin() + static_cast<std::ptrdiff_t>(position),
                    bytes.begin() + static_cast<std::ptrdiff_t>(position) + 4) == "data") {
      EXPECT_LE(length, 26460000u);
      EXPECT_LE(position + 8 + length, bytes.size()) << "the data chunk is whole";
      return length / (bits / 8) / channels;
    }
    position += 8 + length;
  }
  ADD_FAILURE() << "no data chunk";
  return 0;
}

// The longest use of a sample in frames: voices sound for 40 frames, chords for 80.
double longestUseSeconds(SampleKind kind) {
  switch (kind) {
    case SampleKind::Flute:
    case SampleKind::MaleVoice:
    case SampleKind::MaleVoiceFlat:
    case SampleKind::Sine: return 40 * FrameSeconds;
    case SampleKind::Chord: return 80 * FrameSeconds;
    default: return 0.01;
  }
}

TEST(MediaSounds, EverySampleOfTheTableIsInstalledAndLoadsAsItsLoaderTakesIt) {
  int32_t checked = 0;
  for (int32_t sample = 1; sample < SampleCount; ++sample) {
    if (!isLoadedSample(sample)) continue;
    const std::string name = SampleFileNameTable[static_cast<size_t>(sample)];
    SCOPED_TRACE(std::to_string(sample) + " " + name);
    double seconds = 0;
    if (isWaveSample(sample)) {
      int32_t rate = 0;
      const size_t count = checkWave(readFile(soundPath(name)), rate);
      ASSERT_GT(rate, 0);
      seconds = static_cast<double>(count) / rate;
    } else {
      const DecodedSound sound = decodeOgg(soundPath(name));
      ASSERT_TRUE(sound.ok);
      EXPECT_EQ(sound.channels, 1);
      EXPECT_EQ(sound.rate, 44100);
      EXPECT_LE(sound.bytes, DecodeBufferBytes);
      seconds = static_cast<double>(sound.samples.size()) / sound.rate;
    }
    EXPECT_GE(seconds, longestUseSeconds(sampleKind(sample)));
    ++checked;
  }
  EXPECT_EQ(checked, 253 + 22);
}

TEST(MediaSounds, OtherSoundFilesDecodeWithinTheDecodeBuffer) {
  const std::string names[] = {"MyBonnieTrumpet.ogg", "MyBonnieGuitar.ogg", "MyBonniePiano.ogg",  "MyBonnieOrgan.ogg",
                               "MyBonnieViolin.ogg",  "ZorboDingDong.ogg",  "ZorboWhiteNoise.ogg"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const DecodedSound sound = decodeOgg(soundPath(name));
    ASSERT_TRUE(sound.ok);
    EXPECT_LE(sound.bytes, DecodeBufferBytes);
    EXPECT_GT(sound.samples.size(), 44100u / 2);
  }
  for (const char* lesson : {"Introduction", "Lesson1", "Lesson2", "lesson1"}) {
    SCOPED_TRACE(lesson);
    EXPECT_TRUE(decodeOgg(installedDataFolder() + "/" + std::string(lesson) + "/SampleSound.ogg").ok);
  }
}

// The start-up music plays while the start-up screen loads (a few seconds or more): it should
// last the loading and be audible.
TEST(MediaSounds, StartupMusicIsLongAndAudible) {
  for (int32_t i = 0; i < 5; ++i) {
    const DecodedSound sound = decodeOgg(soundPath(StartupMusicFiles[i]));
    ASSERT_TRUE(sound.ok);
    float peak = 0;
    for (float s : sound.samples) peak = std::max(peak, std::abs(s));
    EXPECT_GT(sound.samples.size(), 15u * 44100u);
    EXPECT_GT(peak, 0.3f);
  }
}

struct PitchFamily {
  const char* name;
  int32_t first, last;
};

TEST(MediaSounds, FluteSineAndMaleVoiceSamplesSoundTheirNotesWithinOneCent) {
  const PitchFamily families[] = {
      {"flute", 1, 61}, {"male voice", 62, 110}, {"sine", 111, 159}, {"male voice, flat names", 258, 277}};
  for (const PitchFamily& family : families) {
    for (int32_t sample = family.first; sample <= family.last; ++sample) {
      const std::string name = SampleFileNameTable[static_cast<size_t>(sample)];
      SCOPED_TRACE(std::string(family.name) + " " + name);
      const DecodedSound sound = decodeOgg(soundPath(name));
      ASSERT_TRUE(sound.ok);
      const double expected = mediatest::equalTempered(sampleNoteIndex(sample));
      const double measured = mediatest::estimatePitch(sound.samples, sound.rate, 22050, 22050);
      EXPECT_NEAR(mediatest::centsBetween(measured, expected), 0.0, 1.0) << measured << " Hz for " << expected << " Hz";
    }
  }
}

// The chord samples hold the tones of their chord: the strongest pitch classes of the spectrum
// are the chord's (root 160 + 5 r + kind: major, minor, seventh, suspended fourth, minor seventh).
TEST(MediaSounds, ChordSamplesHoldTheirChordTones) {
  const std::array<std::array<int32_t, 4>, 5> kinds = {
      {{0, 4, 7, -1}, {0, 3, 7, -1}, {0, 4, 7, 10}, {0, 5, 7, -1}, {0, 3, 7, 10}}};
  for (int32_t sample = 160; sample <= 219; ++sample) {
    const std::string name = SampleFileNameTable[static_cast<size_t>(sample)];
    SCOPED_TRACE(name);
    const DecodedSound sound = decodeOgg(soundPath(name));
    ASSERT_TRUE(sound.ok);
    // Energy per pitch class (0 = C) at the equal-tempered frequencies from C2 to B5.
    std::array<double, 12> energy {};
    for (int32_t note = 3; note < 51; ++note) {
      const double f = mediatest::equalTempered(note);
      // Correlation with a rotating phasor over half a second after the strum.
      const double step = 2 * M_PI * f / sound.rate;
      const double cs = std::cos(step), sn = std::sin(step);
      double re = 0, im = 0, pr = 1, pi = 0;
      for (size_t n = 4410; n < 4410 + 22050 && n < sound.samples.size(); ++n) {
        re += sound.samples[n] * pr;
        im += sound.samples[n] * pi;
        const double r = pr * cs - pi * sn;
        pi = pr * sn + pi * cs;
        pr = r;
      }
      energy[static_cast<size_t>((note - 3) % 12)] += re * re + im * im;
    }
    const int32_t root = (sample - 160) / 5;
    const std::array<int32_t, 4>& tones = kinds[static_cast<size_t>((sample - 160) % 5)];
    const int32_t toneCount = tones[3] < 0 ? 3 : 4;
    std::array<int32_t, 12> order {};
    for (int32_t i = 0; i < 12; ++i) order[static_cast<size_t>(i)] = i;
    std::sort(order.begin(), order.end(),
              [&](int32_t a, int32_t b) { return energy[static_cast<size_t>(a)] > energy[static_cast<size_t>(b)]; });
    for (int32_t i = 0; i < toneCount; ++i) {
      const int32_t pitchClass = order[static_cast<size_t>(i)];
      bool inChord = false;
      for (int32_t t = 0; t < toneCount; ++t)
        inChord = inChord || (root + tones[static_cast<size_t>(t)]) % 12 == pitchClass;
      EXPECT_TRUE(inChord) << "pitch class " << pitchClass << " is among the " << toneCount << " strongest";
    }
  }
}

// The generator makes the same bytes every time, speech included: a fresh rendering equals the
// file the build installed.
TEST(MediaSounds, GenerationIsDeterministic) {
  for (int32_t sample : {1, 95, 144, 209, 220, 230, 244, 250, 279}) {
    const std::string name = SampleFileNameTable[static_cast<size_t>(sample)];
    SCOPED_TRACE(name);
    const Sound sound = makeSampleSound(sample);
    const std::vector<uint8_t> bytes = isWaveSample(sample) ? encodeWave(sound) : encodeOggVorbis(sound, name);
    EXPECT_EQ(bytes, readFile(soundPath(name)));
  }
}

}  // namespace
