/*
 * Gets speech and tempo changes from external programs. runAndCollect spawns a program found on
 * PATH, feeds bytes to its standard input from a second thread and gathers its standard output.
 * speak and speakUntrimmed have espeak-ng write WAV to standard output and decode it. speak also
 * upsamples to 44,100 Hz when the rate divides it evenly, and trims the quiet ends. changeTempo
 * pipes raw 32-bit float samples through sox's tempo effect.
 */
#include "media/speech.h"

#include <algorithm>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr double Pi = 3.14159265358979323846;

// Runs the program with `input` on its standard input and returns its standard output (empty when
// it cannot be run or fails).
std::vector<uint8_t> runAndCollect(std::vector<std::string> arguments, const std::vector<uint8_t>& input = {}) {
  int pipeEnds[2];
  // pipeEnds brings the child's standard output back; inputEnds carries the input to it.
  if (pipe(pipeEnds) != 0) return {};
  int inputEnds[2];
  if (pipe(inputEnds) != 0) {
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return {};
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_adddup2(&actions, inputEnds[0], STDIN_FILENO);
  posix_spawn_file_actions_addclose(&actions, inputEnds[1]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = 0;
  // posix_spawnp searches PATH for argv[0]. The argv pointers point into `arguments`, which is
  // held by value and lives through the call.
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must close its copies of the child's ends. Otherwise the read below would never see
  // end of file, and the child would never see the end of its input.
  close(pipeEnds[1]);
  close(inputEnds[0]);
  // The input goes in from a thread of its own, so that neither pipe can fill up and stall.
  std::thread feeder([&] {
    size_t written = 0;
    // If the spawn failed, the thread writes nothing and only closes its end.
    while (spawned == 0 && written < input.size()) {
      const ssize_t count = write(inputEnds[1], input.data() + written, input.size() - written);
      if (count <= 0) break;
      written += static_cast<size_t>(count);
    }
    close(inputEnds[1]);
  });
  std::vector<uint8_t> output;
  if (spawned == 0) {
    uint8_t buffer[65536];
    ssize_t count;
    while ((count = read(pipeEnds[0], buffer, sizeof buffer)) > 0) output.insert(output.end(), buffer, buffer + count);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that exits nonzero or is killed by a signal yields an empty result, even if it wrote
    // output.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) output.clear();
  }
  // Joined before returning, because the thread uses input and inputEnds by reference.
  feeder.join();
  close(pipeEnds[0]);
  return output;
}

uint32_t le32(const uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24); }

// The 16-bit mono samples of espeak-ng's WAV output and its rate.
Sound decodeWave(const std::vector<uint8_t>& bytes, int32_t& rate) {
  rate = 0;
  // Chunks are walked from offset 12, past "RIFF", the size and "WAVE".
  if (bytes.size() < 44 || std::memcmp(bytes.data(), "RIFF", 4) != 0) return {};
  size_t position = 12;
  Sound sound;
  while (position + 8 <= bytes.size()) {
    const uint32_t size = le32(&bytes[position + 4]);
    if (std::memcmp(&bytes[position], "fmt ", 4) == 0 && position + 16 <= bytes.size()) {
      rate = static_cast<int32_t>(le32(&bytes[position + 12]));
    } else if (std::memcmp(&bytes[position], "data", 4) == 0) {
      // The data chunk is read to the end of the buffer rather than by its size field. A sample of
      // -32768 maps to exactly -1.
      for (size_t i = position + 8; i + 1 < bytes.size(); i += 2)
        sound.push_back(static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8)) / 32768.0f);
      break;
    }
    // Chunks are padded to even length, so a 17-byte chunk advances 8 + 17 + 1 = 26 bytes.
    position += 8 + size + (size & 1);
  }
  return sound;
}

// Resamples by an integer factor with a windowed-sinc low-pass.
Sound upsample(const Sound& sound, int32_t factor) {
  const int32_t taps = 16;  // zero crossings on each side
  Sound out(sound.size() * factor, 0.0f);
  for (size_t n = 0; n < out.size(); ++n) {
    // Output n lies at input position n / factor; with factor 2, output 5 sits at 2.5. Up to 32
    // input samples around that position are summed, each weighted by a sinc times a raised-cosine
    // window.
    const double position = static_cast<double>(n) / factor;
    const int64_t centre = static_cast<int64_t>(std::floor(position));
    double sum = 0;
    for (int64_t k = centre - taps + 1; k <= centre + taps; ++k) {
      if (k < 0 || k >= static_cast<int64_t>(sound.size())) continue;
      const double x = position - static_cast<double>(k);
      const double sinc = x == 0 ? 1 : std::sin(Pi * x) / (Pi * x);
      const double window = 0.5 + 0.5 * std::cos(Pi * x / taps);
      sum += sound[static_cast<size_t>(k)] * sinc * window;
    }
    out[n] = static_cast<float>(sum);
  }
  return out;
}

Sound trimSilence(const Sound& sound) {
  // Cuts the samples below 0.004 at both ends, then keeps up to 200 samples before the first loud
  // one and 400 after the last. An all-quiet sound keeps only its final 200 samples.
  const float threshold = 0.004f;
  size_t first = 0, last = sound.size();
  while (first < last && std::abs(sound[first]) < threshold) ++first;
  while (last > first && std::abs(sound[last - 1]) < threshold) --last;
  first = first > 200 ? first - 200 : 0;
  last = std::min(sound.size(), last + 400);
  return Sound(sound.begin() + static_cast<std::ptrdiff_t>(first), sound.begin() + static_cast<std::ptrdiff_t>(last));
}

}  // namespace

SpeechVoice countingVoice() { return {"en-us", 230, 45}; }

SpeechVoice mascotVoice() { return {"en-us", 165, 72}; }

Sound speak(const std::string& text, const SpeechVoice& voice) {
  const std::vector<uint8_t> wave =
      runAndCollect({"espeak-ng", "-v", voice.voice, "-s", std::to_string(voice.wordsPerMinute), "-p",
                     std::to_string(voice.pitch), "-a", "120", "--stdout", text});
  int32_t rate = 0;
  Sound sound = decodeWave(wave, rate);
  if (sound.empty() || rate <= 0) return {};
  // A rate of 22,050 Hz is upsampled by 2. A rate that does not divide 44,100 is kept as is, so
  // the result then runs at that rate.
  if (rate != MediaSampleRate && MediaSampleRate % rate == 0) sound = upsample(sound, MediaSampleRate / rate);
  return trimSilence(sound);
}

// Unlike speak, returns espeak-ng's samples untrimmed and at their own rate, through `rate`. With
// ssml, -m has the text read as markup.
Sound speakUntrimmed(const std::string& text, const SpeechVoice& voice, bool ssml, int32_t& rate) {
  std::vector<std::string> arguments {
      "espeak-ng", "-v", voice.voice, "-s", std::to_string(voice.wordsPerMinute), "-p", std::to_string(voice.pitch),
      "-a",        "120"};
  if (ssml) arguments.push_back("-m");
  arguments.push_back("--stdout");
  arguments.push_back(text);
  return decodeWave(runAndCollect(arguments), rate);
}

Sound changeTempo(const Sound& sound, int32_t rate, double factor) {
  // A program that ends before it has read all its input must not end the generator.
  static const bool pipeSignalIgnored = (std::signal(SIGPIPE, SIG_IGN), true);
  (void)pipeSignalIgnored;
  std::vector<uint8_t> input(sound.size() * sizeof(float));
  std::memcpy(input.data(), sound.data(), input.size());
  const std::string format = std::to_string(rate);
  char factorText[32];
  std::snprintf(factorText, sizeof factorText, "%.6f", factor);
  // Input and output are headerless mono 32-bit float at `rate`; -D turns dither off and tempo -s
  // selects sox's speech setting. A factor of 1.25 shortens 1 s to 0.8 s at the same pitch.
  const std::vector<uint8_t> output =
      runAndCollect({"sox", "-q",   "-D", "-t",    "raw", "-e",      "floating-point", "-b", "32", "-c", "1",
                     "-r",  format, "-",  "-t",    "raw", "-e",      "floating-point", "-b", "32", "-c", "1",
                     "-r",  format, "-",  "tempo", "-s",  factorText},
                    input);
  // A failed run gives empty output and so an empty sound; a trailing partial float is dropped.
  Sound result(output.size() / sizeof(float));
  std::memcpy(result.data(), output.data(), result.size() * sizeof(float));
  return result;
}
