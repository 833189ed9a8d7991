#pragma once
// Helpers of the media tests: the installed data folder, decoding sound files as the program's
// loaders do, and an estimate of a tone's pitch made independently of the synthesis.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>
#include <vorbis/vorbisfile.h>

namespace mediatest {

// The generated media installed with the project's installer into a fresh data folder of this
// test process, removed when the process ends.
inline const std::string& installedDataFolder() {
  // Never destroyed: the exit handler that removes the folder runs after static destructors would.
  static const std::string* folder = [] {
    auto* target = new std::string(::testing::TempDir() + "zelvaro_media_test_data_" + std::to_string(getpid()));
    const std::string command =
        "rm -rf '" + *target +
        "' && '" ZELVARO_TEST_SOURCE_DIR "/../media/install_data_folder.sh' '" ZELVARO_BUILD_DIR "' '" + *target + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::atexit([] { std::system(("rm -rf '" + installedDataFolder() + "'").c_str()); });
    return target;
  }();
  return *folder;
}

inline std::vector<uint8_t> readFile(const std::string& path) {
  std::vector<uint8_t> bytes;
  if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
    uint8_t buffer[65536];
    size_t count;
    while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.insert(bytes.end(), buffer, buffer + count);
    std::fclose(file);
  }
  return bytes;
}

struct DecodedSound {
  bool ok = false;
  int32_t channels = 0;
  int32_t rate = 0;
  std::vector<float> samples;  // the first channel
  size_t bytes = 0;            // 16-bit bytes the decoder delivered (all channels)
};

// Decodes an Ogg Vorbis file as the sound layer does: ov_open_callbacks, ov_info, ov_read of
// 16-bit little-endian samples.
inline DecodedSound decodeOgg(const std::string& path) {
  DecodedSound sound;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return sound;
  OggVorbis_File vorbis;
  if (ov_open_callbacks(file, &vorbis, nullptr, 0, OV_CALLBACKS_DEFAULT) != 0) {
    std::fclose(file);
    return sound;
  }
  const vorbis_info* info = ov_info(&vorbis, -1);
  sound.channels = info->channels;
  sound.rate = static_cast<int32_t>(info->rate);
  char buffer[8192];
  int section = 0;
  long count;
  while ((count = ov_read(&vorbis, buffer, sizeof buffer, 0, 2, 1, &section)) > 0) {
    sound.bytes += static_cast<size_t>(count);
    for (long i = 0; i + 1 < count; i += 2 * sound.channels) {
      int16_t value;
      std::memcpy(&value, buffer + i, 2);
      sound.samples.push_back(value / 32768.0f);
    }
  }
  sound.ok = count == 0;
  ov_clear(&vorbis);
  return sound;
}

// The pitch of a steady tone in Hz: the period is found with the cumulative-mean-normalised
// difference function, then refined over as many whole periods as fit into about 2,000 samples.
inline double estimatePitch(const std::vector<float>& samples, int32_t rate, size_t from, size_t length) {
  if (samples.size() < from + length + 4000) return 0;
  const float* x = samples.data() + from;
  auto difference = [&](size_t lag, size_t window) {
    double sum = 0;
    for (size_t n = 0; n < window; ++n) {
      const double d = x[n] - x[n + lag];
      sum += d * d;
    }
    return sum;
  };
  const size_t minLag = static_cast<size_t>(rate / 2400), maxLag = static_cast<size_t>(rate / 50);
  const size_t window = 3000;
  std::vector<double> d(maxLag + 2, 0.0);
  double running = 0;
  size_t period = 0;
  for (size_t lag = 1; lag <= maxLag + 1; ++lag) {
    d[lag] = difference(lag, window);
    running += d[lag];
    d[lag] = d[lag] * static_cast<double>(lag) / std::max(running, 1e-12);
  }
  for (size_t lag = minLag; lag <= maxLag; ++lag) {
    if (d[lag] < 0.2 && d[lag] <= d[lag - 1] && d[lag] <= d[lag + 1]) {
      period = lag;
      break;
    }
  }
  if (period == 0) return 0;
  // A first fractional period from the neighbours of the minimum, then the exact minimum near as
  // many whole periods as fit into 2,000 samples, interpolated.
  const double da = d[period - 1], db = d[period], dc = d[period + 1];
  const double firstPeriod =
      static_cast<double>(period) + (da - 2 * db + dc > 0 ? 0.5 * (da - dc) / (da - 2 * db + dc) : 0);
  const size_t periods = std::max<size_t>(1, static_cast<size_t>(2000 / firstPeriod));
  const size_t centre = static_cast<size_t>(std::lround(firstPeriod * static_cast<double>(periods)));
  const size_t reach = std::max<size_t>(1, period / 3);
  size_t best = centre;
  double bestValue = 1e300;
  for (size_t lag = centre - reach; lag <= centre + reach; ++lag) {
    const double value = difference(lag, length);
    if (value < bestValue) {
      bestValue = value;
      best = lag;
    }
  }
  const double a = difference(best - 1, length), b = bestValue, c = difference(best + 1, length);
  const double denominator = a - 2 * b + c;
  const double offset = denominator > 0 ? 0.5 * (a - c) / denominator : 0;
  return rate * static_cast<double>(periods) / (static_cast<double>(best) + offset);
}

inline double centsBetween(double frequency, double reference) { return 1200.0 * std::log2(frequency / reference); }

inline double equalTempered(int32_t noteIndex) { return 440.0 * std::pow(2.0, (noteIndex - 36) / 12.0); }

}  // namespace mediatest
