// The sound really plays: OpenAL Soft's "wave" output writes what the program plays into a file,
// whose pitch is then measured. The playing happens in a fresh process of this test program, set
// up by an OpenAL configuration file of its own; the measuring happens here.

#include <chrono>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

#include "frame/globals.h"
#include "frame/sound/sound_layer.h"
#include "frame/sound/sound_samples.h"
#include "frame/sound/tone_player.h"
#include "frame/sound/voice_sequences.h"
#include "sound_test_support.h"

namespace {

struct Recording {
  int32_t rate = 0;
  std::vector<float> samples;  // mono
};

uint32_t littleEndian(const std::string& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
  return value;
}

// The 16-bit PCM recording of a RIFF/WAVE file (the first channel), read independently of the
// program's own loader.
Recording readRecording(const std::string& path) {
  const std::string bytes = soundtest::readFile(path);
  Recording recording;
  int32_t channels = 1;
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string tag = bytes.substr(at, 4);
    const uint32_t length = littleEndian(bytes, at + 4, 4);
    if (tag == "fmt ") {
      channels = static_cast<int32_t>(littleEndian(bytes, at + 10, 2));
      recording.rate = static_cast<int32_t>(littleEndian(bytes, at + 12, 4));
      EXPECT_EQ(littleEndian(bytes, at + 22, 2), 16u) << "bits per sample";
    } else if (tag == "data") {
      const size_t end = std::min(bytes.size(), at + 8 + length);
      for (size_t i = at + 8; i + 2 * static_cast<size_t>(channels) <= end; i += 2 * static_cast<size_t>(channels))
        recording.samples.push_back(static_cast<int16_t>(littleEndian(bytes, i, 2)) / 32768.0f);
      break;
    }
    at += 8 + length + (length & 1);
  }
  return recording;
}

// Stretches of sound (first and one-past-last sample) louder than a tenth of the loudest, at least
// `shortest` samples long, found in 10 ms blocks.
std::vector<std::pair<size_t, size_t>> soundingStretches(const Recording& recording, size_t shortest) {
  const size_t block = static_cast<size_t>(recording.rate / 100);
  std::vector<double> levels;
  for (size_t at = 0; at + block <= recording.samples.size(); at += block) {
    double energy = 0;
    for (size_t i = at; i < at + block; ++i) energy += recording.samples[i] * recording.samples[i];
    levels.push_back(std::sqrt(energy / static_cast<double>(block)));
  }
  const double loudest = levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
  std::vector<std::pair<size_t, size_t>> stretches;
  for (size_t b = 0; b < levels.size();) {
    if (levels[b] <= loudest / 10) {
      ++b;
      continue;
    }
    size_t end = b;
    while (end < levels.size() && levels[end] > loudest / 10) ++end;
    if ((end - b) * block >= shortest) stretches.emplace_back(b * block, end * block);
    b = end;
  }
  return stretches;
}

// The fundamental frequency of a stretch by normalised autocorrelation: the shortest lag whose
// correlation comes within 10 % of the best, refined by a parabola through its neighbours.
double measurePitch(const Recording& recording, size_t from, size_t count) {
  const float* x = recording.samples.data() + from;
  const int32_t shortestLag = recording.rate / 2000;
  const int32_t longestLag = recording.rate / 50;
  const size_t window = count - static_cast<size_t>(longestLag) - 1;
  std::vector<double> correlation(static_cast<size_t>(longestLag) + 2, 0.0);
  for (int32_t lag = shortestLag; lag <= longestLag + 1; ++lag) {
    double both = 0, first = 0, second = 0;
    for (size_t i = 0; i < window; ++i) {
      both += x[i] * x[i + static_cast<size_t>(lag)];
      first += x[i] * x[i];
      second += x[i + static_cast<size_t>(lag)] * x[i + static_cast<size_t>(lag)];
    }
    correlation[static_cast<size_t>(lag)] = both / std::sqrt(first * second + 1e-30);
  }
  const double best = *std::max_element(correlation.begin(), correlation.end());
  for (int32_t lag = shortestLag + 1; lag <= longestLag; ++lag) {
    const double a = correlation[static_cast<size_t>(lag - 1)];
    const double b = correlation[static_cast<size_t>(lag)];
    const double c = correlation[static_cast<size_t>(lag + 1)];
    if (b >= 0.9 * best && b >= a && b >= c) {
      const double shift = (a - c) / (2 * (a - 2 * b + c));
      return recording.rate / (lag + shift);
    }
  }
  return 0;
}

void sleepMs(int32_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// In the fresh process: open the output the configuration names, load the flute sample, sound the
// synthesized 440 Hz voice through sequence command 6, then the flute A4 through the tone player,
// and close the device so that the file is complete. The seconds the voice's 40 steps took are
// written to `stepsFile`: on a loaded machine the steps come later than the 15 ms asked for.
[[noreturn]] void playThroughTheWaveOutput(const std::string& configuration, const std::string& soundsFolder,
                                           const std::string& stepsFile) {
  unsetenv("ALSOFT_DRIVERS");
  setenv("ALSOFT_CONF", configuration.c_str(), 1);
  ALCdevice* device = alcOpenDevice(nullptr);
  if (!device) std::_Exit(2);
  ALCcontext* context = alcCreateContext(device, nullptr);
  alcMakeContextCurrent(context);

  SoundsFolder = soundsFolder;
  loadSoundSamples(320);
  loadSoundSamples(321);
  loadOggFile(SoundFileNames[34], SoundBuffers[34]);
  loadSoundSamples(357);

  // The reference tone of the Veskon Test: voice 1, sine, 440 Hz, 2000 ms, for 40 frames.
  setUpNoteVoice(36);
  Voice1.Instrument = InstrumentSine;
  Voice1.ToneFrequency = 440.0;
  Voice1.ToneLength = 2000;
  VoiceSnapshot1 = Voice1;
  startVoiceSequence(6, 0);
  const auto stepsStarted = std::chrono::steady_clock::now();
  for (int32_t frame = 0; frame <= 40; ++frame) {
    stepVoiceSequence();
    sleepMs(15);
  }
  const std::chrono::duration<double> steps = std::chrono::steady_clock::now() - stepsStarted;
  soundtest::writeFile(stepsFile, std::to_string(steps.count()));
  sleepMs(300);

  // The flute's A4 sample.
  setUpNoteVoice(36);
  playVoice(1, 1);
  startSnapshotVoice(1);
  sleepMs(600);
  stopAllVoices();
  sleepMs(300);

  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context);
  alcCloseDevice(device);
  std::exit(0);
}

TEST(SoundOutput, TheSynthesizedVoiceAndTheFluteSampleSoundAtTheirPitch) {
  const std::string folder = soundtest::freshFolder("output");
  const std::string output = folder + "output.wav";
  const std::string configuration = folder + "alsoft.conf";
  soundtest::writeFile(configuration,
                       "[general]\ndrivers=wave\nfrequency=44100\nchannels=mono\n"
                       "sample-type=int16\n\n[wave]\nfile=" +
                           output + "\n");
  // The flute sample: the generated data folder's, or a stand-in with two overtones.
  std::string sounds = std::string(ZELVARO_BUILD_DIR) + "/media/data/sounds/";
  if (!std::filesystem::exists(sounds + "fluteA4.ogg")) {
    sounds = folder;
    soundtest::writeOggFile(sounds + "fluteA4.ogg", 1, 44100,
                            soundtest::sineSamples(44100, 1, 44100, 440.0, 12000.0, 2));
  }

  const std::string stepsFile = folder + "steps.txt";
  EXPECT_EXIT(playThroughTheWaveOutput(configuration, sounds, stepsFile), testing::ExitedWithCode(0), "");

  const Recording recording = readRecording(output);
  ASSERT_EQ(recording.rate, 44100);
  const auto stretches = soundingStretches(recording, 44100 / 4);
  ASSERT_EQ(stretches.size(), 2u) << "the voice and the flute, with silence between";
  const char* names[] = {"synthesized voice", "flute sample"};
  for (size_t k = 0; k < 2; ++k) {
    const auto [from, to] = stretches[k];
    const size_t middle = (from + to) / 2;
    EXPECT_NEAR(measurePitch(recording, middle - 4410, 8820), 440.0, 440.0 * 0.01) << names[k];
  }
  // Command 6 sounds the voice for 40 frames (about 1.86 s) of the sequence's steps; here the
  // steps were about 15 ms apart, so the voice lasted as long as the steps took (about 0.6 s).
  std::ifstream stepsIn(stepsFile);
  double stepSeconds = 0;
  ASSERT_TRUE(stepsIn >> stepSeconds);
  EXPECT_NEAR(static_cast<double>(stretches[0].second - stretches[0].first) / 44100, stepSeconds, 0.2);
}

}  // namespace
