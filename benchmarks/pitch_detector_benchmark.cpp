// Window statistics and pitch detection per 4096-sample window (2048-sample hop) over 120 s of a
// 220 Hz harmonic tone and of a 2.8 kHz sine, beside aubiopitch (yinfft, the same window and hop)
// on the same files in the same run. Prints processor microseconds per window for both, and then
// for our detector alone over a sweep of harmonic tones from 55 to 1100 Hz (the sung range, where
// the higher pitches give the longer event lists).

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <vector>

#include "pitch/pitch_detector.h"
#include "pitch/recording_buffer.h"
#include "pitch/window_statistics.h"

// Handed to posix_spawnp so that aubiopitch runs with this process's environment.
extern char** environ;

namespace {

constexpr int32_t Rate = 44100;
constexpr int32_t Seconds = 120;
// 44100 × 120 = 5,292,000 samples for each of the two compared tones.
constexpr int32_t Samples = Rate * Seconds;
constexpr int32_t Hop = 2048;
// With an odd count of passes, the sorted middle element is a true median: index 3 of 7.
constexpr int32_t Passes = 7;
constexpr int32_t AubioRuns = 5;
constexpr int32_t SweepSeconds = 30;

// Processor time of this process in µs: steadier than the wall clock on a busy machine.
double cpuMicros() {
  timespec now {};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

// Fundamental, second and third harmonic with amplitudes 6000, 9000 and 3000. Their peaks add up
// to at most 18000, so the sum never leaves the int16 range.
std::vector<int16_t> harmonicTone(double f, int32_t samples) {
  std::vector<int16_t> out(samples);
  for (int32_t n = 0; n < samples; ++n) {
    const double w = 2 * M_PI * f * n / Rate;
    out[n] = static_cast<int16_t>(
        std::lrint(6000 * std::sin(w) + 9000 * std::sin(2 * w + 0.3) + 3000 * std::sin(3 * w + 1.1)));
  }
  return out;
}

std::vector<int16_t> sineTone(double f, int32_t samples) {
  std::vector<int16_t> out(samples);
  for (int32_t n = 0; n < samples; ++n)
    out[n] = static_cast<int16_t>(std::lrint(12000 * std::sin(2 * M_PI * f * n / Rate)));
  return out;
}

// Little-endian, as the WAVE format requires: 0x12345678 is written as 78 56 34 12.
void put32(std::ofstream& file, uint32_t v) {
  const char bytes[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
  file.write(bytes, 4);
}

void put16(std::ofstream& file, uint16_t v) {
  const char bytes[2] = {char(v), char(v >> 8)};
  file.write(bytes, 2);
}

// A 16-bit mono WAVE file.
void writeWave(const std::string& path, const std::vector<int16_t>& samples) {
  std::ofstream file(path, std::ios::binary);
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  file.write("RIFF", 4);
  // The RIFF size counts everything after its own field: the 36 header bytes that follow plus the
  // sample data.
  put32(file, 36 + dataBytes);
  file.write("WAVEfmt ", 8);
  put32(file, 16);
  put16(file, 1);
  put16(file, 1);
  put32(file, Rate);
  // Byte rate and block align (next line) for mono 16-bit: 2 bytes per sample.
  put32(file, Rate * 2);
  put16(file, 2);
  put16(file, 16);
  file.write("data", 4);
  put32(file, dataBytes);
  for (const int16_t s : samples) put16(file, static_cast<uint16_t>(s));
}

// Best and median processor µs per window over all passes. `frequencies` holds the pitch of each
// window from the last pass, because every pass overwrites it.
struct OwnRun {
  double microsPerWindowBest;
  double microsPerWindowMedian;
  int32_t windows;
  std::vector<double> frequencies;
};

OwnRun timeOwnDetector(const std::vector<int16_t>& samples) {
  // analyseWindow reads its samples from the global RecordingBuffer by start offset, so the tone
  // must be copied there first.
  std::copy(samples.begin(), samples.end(), RecordingBuffer.begin());
  // Only windows that fit whole, with one sample to spare. With 4096-sample windows, 120 s gives
  // (5,292,000 − 4097) / 2048 + 1 = 2582 windows.
  const int32_t windows = (static_cast<int32_t>(samples.size()) - PitchWindowSize - 1) / Hop + 1;
  OwnRun run {0, 0, windows, std::vector<double>(windows)};
  std::vector<double> passes;
  for (int32_t pass = 0; pass < Passes; ++pass) {
    // The period and status carry from window to window within a pass but restart at zero each
    // pass. This way every pass repeats the same work.
    double period = 0;
    int32_t status = 0;
    const double start = cpuMicros();
    for (int32_t w = 0; w < windows; ++w) {
      int32_t peak = 0;
      int32_t extremePos = 0;
      int16_t offset = 0;
      double magnitudeSum = 0;
      // Fills SmoothedWindow and the peak, extreme position, offset and magnitude sum that
      // detectPitch takes next.
      analyseWindow(w * Hop, SmoothedWindow, peak, extremePos, offset, magnitudeSum);
      detectPitch(SmoothedWindow, run.frequencies[w], magnitudeSum, peak, extremePos, offset, period, status);
    }
    // Averages this pass's processor time over its windows.
    passes.push_back((cpuMicros() - start) / windows);
  }
  // After sorting, the first element is the best pass and the middle element is the median.
  std::sort(passes.begin(), passes.end());
  run.microsPerWindowBest = passes.front();
  run.microsPerWindowMedian = passes[passes.size() / 2];
  return run;
}

// Runs aubiopitch on the file, its output into `outputPath`; returns its processor time (user and
// system) in µs, or -1 when it could not run.
double runAubiopitch(const std::string& wave, const std::string& outputPath) {
  // The same 4096-sample window and 2048-sample hop as our detector, so the two window counts
  // match.
  std::vector<std::string> words {"aubiopitch", "-p", "yinfft", "-B", "4096", "-H", "2048", "-i", wave};
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // aubiopitch's standard output, one line per window, goes into the output file, truncating it.
  // Its error output is discarded.
  posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  // Searches PATH. A nonzero result means the program could not be started at all.
  const int error = posix_spawnp(&child, "aubiopitch", &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return -1;
  int status = 0;
  rusage usage {};
  // wait4 also returns the child's resource usage, which is the only time measured here. Start-up
  // of the process is included in it.
  if (wait4(child, &status, 0, &usage) != child) return -1;
  // A run that ends by signal or with a nonzero exit code counts as not having run.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  const auto micros = [](const timeval& t) { return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_usec); };
  return micros(usage.ru_utime) + micros(usage.ru_stime);
}

// The least processor time of several runs.
double bestAubiopitch(const std::string& wave, const std::string& outputPath) {
  // Stays −1 unless at least one of the runs succeeds.
  double best = -1;
  for (int32_t k = 0; k < AubioRuns; ++k) {
    const double t = runAubiopitch(wave, outputPath);
    if (t >= 0 && (best < 0 || t < best)) best = t;
  }
  return best;
}

std::vector<double> readAubioFrequencies(const std::string& path) {
  std::vector<double> found;
  std::ifstream file(path);
  double time = 0;
  double frequency = 0;
  while (file >> time >> frequency) found.push_back(frequency);
  return found;
}

// Takes the upper middle element for an even count, and returns 0 for an empty list.
double median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Counts values no farther than `tolerance` from the target, on either side.
int32_t within(const std::vector<double>& values, double target, double tolerance) {
  return static_cast<int32_t>(
      std::count_if(values.begin(), values.end(), [&](double v) { return std::fabs(v - target) <= tolerance; }));
}

void compare(const char* name, double frequency, const std::vector<int16_t>& samples, const std::string& folder,
             double startupMicros) {
  const std::string wave = folder + "/pitch_benchmark_" + name + ".wav";
  const std::string aubioOut = wave + ".aubiopitch.txt";
  writeWave(wave, samples);

  // Our detector runs first. It does not need the file, only the samples.
  const OwnRun own = timeOwnDetector(samples);
  const double aubioBest = bestAubiopitch(wave, aubioOut);
  const std::vector<double> aubio = readAubioFrequencies(aubioOut);

  std::printf("%s (%.0f Hz, %d s):\n", name, frequency, Seconds);
  std::printf(
      "  window statistics + detectPitch: %7.2f us/window best, %7.2f median of %d passes"
      " (%d windows); median %.3f Hz, %d/%d windows within 0.1 Hz of %.0f\n",
      own.microsPerWindowBest, own.microsPerWindowMedian, Passes, own.windows, median(own.frequencies),
      within(own.frequencies, frequency, 0.1), own.windows, frequency);
  // Without a successful run or without any output lines there is nothing to divide by, so only
  // the note is printed.
  if (aubioBest < 0 || aubio.empty()) {
    std::printf("  aubiopitch: did not run\n");
    return;
  }
  const double windows = static_cast<double>(aubio.size());
  std::printf(
      "  aubiopitch -p yinfft -B 4096 -H 2048: %7.2f us/window (whole process, best of %d),"
      " %7.2f without its start-up of %.0f us (%zu windows); median %.3f Hz, %d/%zu within"
      " 0.1 Hz\n",
      aubioBest / windows, AubioRuns, std::max(aubioBest - startupMicros, 0.0) / windows, startupMicros, aubio.size(),
      median(aubio), within(aubio, frequency, 0.1), aubio.size());
  // Only aubiopitch's output is removed. The WAVE file stays in the folder.
  std::remove(aubioOut.c_str());
}

}  // namespace

int main() {
#ifdef ZELVARO_BUILD_DIR
  const std::string folder = ZELVARO_BUILD_DIR;
#else
  const std::string folder = ".";
#endif
  // aubiopitch's fixed cost: a run on a file of two windows.
  const std::string tiny = folder + "/pitch_benchmark_startup.wav";
  // A file of only two windows, so almost all of aubiopitch's time on it is its fixed cost.
  writeWave(tiny, harmonicTone(220.0, 2 * PitchWindowSize));
  // −1 when aubiopitch could not run. The calls below clamp this to 0, so that nothing is
  // subtracted.
  const double startup = bestAubiopitch(tiny, tiny + ".txt");
  std::remove((tiny + ".txt").c_str());
  std::remove(tiny.c_str());

  compare("harmonic_220Hz", 220.0, harmonicTone(220.0, Samples), folder, std::max(startup, 0.0));
  compare("sine_2800Hz", 2800.0, sineTone(2800.0, Samples), folder, std::max(startup, 0.0));

  std::printf("sweep of harmonic tones, %d s each, window statistics + detectPitch:\n", SweepSeconds);
  // The sweep times only our detector. No files are written for it and aubiopitch is not run.
  for (const double frequency : {55.0, 110.0, 220.0, 330.0, 440.0, 660.0, 880.0, 1100.0}) {
    const OwnRun own = timeOwnDetector(harmonicTone(frequency, Rate * SweepSeconds));
    std::printf("  %6.0f Hz: %7.2f us/window best, %7.2f median of %d passes; %d/%d windows within 0.1 Hz\n", frequency,
                own.microsPerWindowBest, own.microsPerWindowMedian, Passes, within(own.frequencies, frequency, 0.1),
                own.windows);
  }
  return 0;
}
