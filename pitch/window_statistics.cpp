#include "pitch/window_statistics.h"

#include <algorithm>
#include <cstdlib>

PitchWindow SmoothedWindow {};

namespace {

constexpr int32_t SmoothingHalfWidth = 5;
constexpr int32_t SmoothingWidth = 2 * SmoothingHalfWidth + 1;

void smoothWindow(const int16_t* r, PitchWindow& smoothed) {
  // The first positions reach before the window: the first sample stands in for those.
  for (int32_t i = 0; i <= SmoothingHalfWidth; ++i) {
    int32_t sum = (SmoothingHalfWidth - i) * r[0];
    for (int32_t k = 0; k <= i + SmoothingHalfWidth; ++k) sum += r[k];
    smoothed[i] = static_cast<int16_t>(sum / SmoothingWidth);
  }
  int32_t sum = 0;
  for (int32_t k = 0; k < SmoothingWidth; ++k) sum += r[k];
  // Positions whose span ends within the window and the one sample after it.
  constexpr int32_t lastInside = PitchWindowSize - SmoothingHalfWidth;
  for (int32_t i = SmoothingHalfWidth + 1; i <= lastInside; ++i) {
    sum += r[i + SmoothingHalfWidth] - r[i - SmoothingHalfWidth - 1];
    smoothed[i] = static_cast<int16_t>(sum / SmoothingWidth);
  }
  // The last positions read the sample after the window again for everything beyond it.
  for (int32_t i = lastInside + 1; i < PitchWindowSize; ++i) {
    sum += r[PitchWindowSize] - r[i - SmoothingHalfWidth - 1];
    smoothed[i] = static_cast<int16_t>(sum / SmoothingWidth);
  }
}

}  // namespace

void analyseWindow(int32_t start, PitchWindow& smoothed, int32_t& peak, int32_t& extremePos, int16_t& offset,
                   double& magnitudeSum) {
  const int16_t* r = RecordingBuffer.data() + start;
  smoothWindow(r, smoothed);

  // Extremes and magnitudes in one pass that the compiler can vectorise; the first positions of
  // the extremes are looked up afterwards.
  int32_t maximum = r[0];
  int32_t minimum = r[0];
  int32_t magnitudes = 0;  // at most 4096 x 32768 = 2^27
  for (int32_t i = 0; i < PitchWindowSize; ++i) {
    const int32_t v = r[i];
    maximum = std::max(maximum, v);
    minimum = std::min(minimum, v);
    magnitudes += v < 0 ? -v : v;
  }
  const int32_t maximumPos = static_cast<int32_t>(std::find(r, r + PitchWindowSize, maximum) - r);
  const int32_t minimumPos = static_cast<int32_t>(std::find(r, r + PitchWindowSize, minimum) - r);
  // 4096 magnitudes of at most 32768 add up exactly, in integers or in a double alike.
  magnitudeSum = static_cast<double>(magnitudes);

  if (maximum == 32767 && minimum == -32768) {
    offset = 0;
  } else {
    // Half the negated sum, truncated, in 16 bits: a sum of -65536 gives 32768, which wraps.
    offset = static_cast<int16_t>(-(maximum + minimum) / 2);
  }
  if (offset >= 0 && maximum + offset > 32767) offset = static_cast<int16_t>(32767 - maximum);
  if (offset < 0 && minimum + offset < -32768) offset = static_cast<int16_t>(-32768 - minimum);

  if (std::abs(maximum) > std::abs(minimum)) {
    peak = std::abs(maximum) + offset;
    extremePos = maximumPos;
  } else {
    peak = -(minimum + offset);
    if (peak > 32767) peak = 32767;
    extremePos = minimumPos;
  }
}
