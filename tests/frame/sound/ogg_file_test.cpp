// Ogg Vorbis files: decoding whole files, their formats, the decode buffer's bound and the stops.

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "frame/sound/sound_layer.h"
#include "sound_test_support.h"
#include "support/fatal_stop_catcher.h"

namespace {

// How closely the decoded samples follow the original (1 = the same shape): the normalised
// correlation of one channel.
double similarity(const soundtest::Samples& original, const int16_t* decoded, int32_t channels, int32_t channel,
                  int32_t frames) {
  // Accumulates the dot product of the two channels and each one's energy, so the result is the
  // cosine between them and ignores loudness: a decoded copy at half volume gives 0.5E over the
  // square root of E times 0.25E, which is 1.
  double both = 0, originalEnergy = 0, decodedEnergy = 0;
  for (int32_t i = 0; i < frames; ++i) {
    // Samples are interleaved, so frame i of a channel sits at i × channels + channel; in stereo,
    // frame 3's right sample is index 7.
    const double a = original[static_cast<size_t>(i * channels + channel)];
    const double b = decoded[i * channels + channel];
    both += a * b;
    originalEnergy += a * a;
    decodedEnergy += b * b;
  }
  return both / std::sqrt(originalEnergy * decodedEnergy);
}

class OggFileTest : public testing::Test {
 protected:
  void SetUp() override { folder_ = soundtest::freshFolder("ogg"); }
  std::string folder_;
};

TEST_F(OggFileTest, MonoAndStereoStreamsDecodeWholeAtTheirOwnRate) {
  const struct {
    int32_t channels;
    int32_t rate;
    ALenum format;
  } cases[] = {{1, 22050, AL_FORMAT_MONO16}, {2, 44100, AL_FORMAT_STEREO16}, {1, 48000, AL_FORMAT_MONO16}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.channels << " channels at " << c.rate);
    // In stereo, sineSamples fills both channels with the 440 Hz tone, and the loop below then
    // overwrites each odd (right) index with the 660 Hz tone.
    constexpr int32_t Frames = 12345;
    // Left a 440 Hz sine, right (in stereo) a 660 Hz sine of another loudness.
    soundtest::Samples samples = soundtest::sineSamples(Frames, c.channels, c.rate, 440.0, 12000.0);
    if (c.channels == 2) {
      const soundtest::Samples right = soundtest::sineSamples(Frames, 1, c.rate, 660.0, 5000.0);
      for (int32_t i = 0; i < Frames; ++i) samples[static_cast<size_t>(2 * i + 1)] = right[static_cast<size_t>(i)];
    }
    const std::string path = folder_ + "tone.ogg";
    soundtest::writeOggFile(path, c.channels, c.rate, samples);

    ALenum format = 0;
    ALsizei rate = 0;
    int32_t bytes = 0;
    openOggStream(path.c_str(), format, rate, bytes);
    EXPECT_EQ(format, c.format);
    EXPECT_EQ(rate, c.rate);
    // Expected length is frames × channels × 2 bytes per 16-bit sample, e.g. 12345 × 2 × 2 = 49380
    // in stereo; ASSERT stops here so the check below never reads past what was decoded.
    ASSERT_EQ(bytes, Frames * c.channels * 2);
    // openOggStream leaves the decoded samples in DecodeBuffer, which is read here as 16-bit
    // samples.
    const auto* decoded = reinterpret_cast<const int16_t*>(DecodeBuffer.data());
    for (int32_t channel = 0; channel < c.channels; ++channel)
      EXPECT_GT(similarity(samples, decoded, c.channels, channel, Frames), 0.98) << "channel " << channel;
  }
}

TEST_F(OggFileTest, AFileThatDecodesToMoreThanTheDestinationHoldsIsAFatalStop) {
  const std::string path = folder_ + "long.ogg";
  soundtest::writeOggFile(path, 1, 44100, soundtest::sineSamples(10000, 1, 44100, 440.0, 8000.0));
  // The 64 bytes beyond the largest limit, all filled with 0xCD, show any write past the limit
  // given to the decoder.
  std::vector<uint8_t> block(20000 + 64, 0xCD);
  ALenum format = 0;
  ALsizei rate = 0;
  int32_t bytes = 0;
  // 20,000 bytes exactly fit; 19,999 do not.
  decodeOggFile(path.c_str(), block.data(), 20000, format, rate, bytes);
  // 10000 mono frames at 2 bytes each make exactly 20000.
  EXPECT_EQ(bytes, 20000);
  std::fill(block.begin(), block.end(), 0xCD);
  // catchFatalStop turns the stop into a value, so the process and the block survive for the
  // checks below.
  const FatalStop stop = catchFatalStop([&] { decodeOggFile(path.c_str(), block.data(), 19999, format, rate, bytes); });
  EXPECT_EQ(stop.stopNumber, 4073);
  EXPECT_EQ(stop.text, path);
  // From byte 19999 on nothing changed: the decoder stopped at its limit instead of overrunning
  // it.
  for (size_t i = 19999; i < block.size(); ++i) ASSERT_EQ(block[i], 0xCD) << i;
}

TEST_F(OggFileTest, ASoundDecodedToItsOwnSizeIsAllocatedOnceAndKeepsTheSameBound) {
  const std::string path = folder_ + "sized.ogg";
  soundtest::writeOggFile(path, 2, 22050, soundtest::sineSamples(10000, 2, 22050, 440.0, 8000.0, 3));
  ALenum format = 0;
  ALsizei rate = 0;
  int32_t bytes = 0;
  openOggStream(path.c_str(), format, rate, bytes);
  // 10000 frames × 2 channels × 2 bytes = 40000, the size passed as the sound's limit below.
  ASSERT_EQ(bytes, 40000);

  std::vector<uint8_t> sound {1, 2, 3};  // whatever it held before is replaced
  ALenum sizedFormat = 0;
  ALsizei sizedRate = 0;
  // Here the stop comes back as a return value, 0 on success, instead of ending the run.
  ASSERT_EQ(decodeOggSound(path.c_str(), sound, 40000, sizedFormat, sizedRate), 0);
  EXPECT_EQ(sizedFormat, format);
  EXPECT_EQ(sizedRate, rate);
  ASSERT_EQ(sound.size(), 40000u);
  // Allocated at the stream's declared length: no growth on the way, no spare room.
  EXPECT_EQ(sound.capacity(), 40000u);
  EXPECT_TRUE(std::equal(sound.begin(), sound.end(), DecodeBuffer.begin()));
  // One byte less than the sound is the same stop as for a fixed block.
  EXPECT_EQ(decodeOggSound(path.c_str(), sound, 39999, sizedFormat, sizedRate), 4073);
  // On failure the sound is not left longer than the limit it was given.
  EXPECT_LE(sound.size(), 39999u);
}

TEST_F(OggFileTest, MissingDamagedAndForeignFilesStopWithThePathInTheLogLine) {
  const std::string good = folder_ + "good.ogg";
  // Ten seconds with overtones make a dozen pages.
  soundtest::writeOggFile(good, 1, 44100, soundtest::sineSamples(441000, 1, 44100, 440.0, 8000.0, 6));
  const std::string whole = soundtest::readFile(good);
  std::vector<size_t> pages;
  // Every Ogg page starts with the "OggS" pattern; searching from at + 4 moves past the page just
  // found.
  for (size_t at = whole.find("OggS"); at != std::string::npos; at = whole.find("OggS", at + 4)) pages.push_back(at);
  ASSERT_GE(pages.size(), 8u);
  // Without one page in the middle the stream has a hole, which the decoder reports as an error.
  soundtest::writeFile(folder_ + "damaged.ogg", whole.substr(0, pages[5]) + whole.substr(pages[6]));
  // A WAVE file under an .ogg name: readable bytes, but not an Ogg stream.
  soundtest::writeFile(folder_ + "foreign.ogg", soundtest::waveBytes({.data = "abcd"}));
  soundtest::writeFile(folder_ + "empty.ogg", "");

  const struct {
    std::string path;
    int32_t stopNumber;
  } cases[] = {
      {folder_ + "maleC4.ogg", 4023},
      {folder_ + std::string(2100, 'x') + ".ogg", 4023},  // longer than a file name the decoder takes
      {folder_ + "foreign.ogg", 4024},
      {folder_ + "empty.ogg", 4024},
      {folder_ + "damaged.ogg", 4025},
  };
  for (const auto& c : cases) {
    // No buffer is given, so the file's own stops come before any upload.
    const FatalStop stop = catchFatalStop([&] { loadOggFile(c.path, 0); });
    EXPECT_EQ(stop.stopNumber, c.stopNumber) << c.path.substr(0, 80);
    EXPECT_EQ(stop.errorHint, 0);
    EXPECT_EQ(stop.text, c.path);
  }
}

using OggUpload = soundtest::SoundObjectsTest;

TEST_F(OggUpload, TheBufferHoldsTheDecodedSoundInItsFormat) {
  const std::string mono = folder_ + "mono.ogg";
  const std::string stereo = folder_ + "stereo.ogg";
  soundtest::writeOggFile(mono, 1, 22050, soundtest::sineSamples(1000, 1, 22050, 440.0, 8000.0));
  soundtest::writeOggFile(stereo, 2, 44100, soundtest::sineSamples(3000, 2, 44100, 440.0, 8000.0));
  EXPECT_TRUE(loadOggFile(mono, buffer_));
  // 1000 mono frames × 2 bytes = 2000; below, 3000 stereo frames × 2 × 2 = 12000.
  EXPECT_EQ(soundtest::bufferShape(buffer_), (soundtest::BufferShape {2000, 22050, 1, 16}));
  EXPECT_TRUE(loadOggFile(stereo, buffer_));
  EXPECT_EQ(soundtest::bufferShape(buffer_), (soundtest::BufferShape {12000, 44100, 2, 16}));
}

TEST_F(OggUpload, AnErrorPendingAfterDecodingOrARefusedUploadIsAFatalStop) {
  const std::string path = folder_ + "short.ogg";
  soundtest::writeOggFile(path, 1, 44100, soundtest::sineSamples(500, 1, 44100, 440.0, 8000.0));
  alSourcePlay(0xFFFFFF);  // leaves AL_INVALID_NAME pending
  const FatalStop pending = catchFatalStop([&] { loadOggFile(path, buffer_); });
  // An OpenAL error left pending from earlier code is blamed on this load, with the file's path as
  // the text.
  EXPECT_EQ(pending.stopNumber, 4029);
  EXPECT_EQ(pending.text, path);
  // 0xFFFFFF is not a buffer, so the upload is refused, which gives stop 4030.
  EXPECT_FATAL_STOP(loadOggFile(path, 0xFFFFFF), 4030);
  // After both stops no OpenAL error is left pending, so the next check starts clear.
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
}

}  // namespace
