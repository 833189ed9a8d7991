// Window statistics: the smoothing at both ends of the window, the centring offset and the peak
// with clipped and asymmetric input, the 16-bit clamp and the magnitude sum.

#include "pitch/window_statistics.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

// Every field starts at -1, so a test that expects 0 fails if analyseWindow leaves that output
// unwritten.
struct Statistics {
  int32_t peak = -1;
  int32_t extremePos = -1;
  int16_t offset = -1;
  double magnitudeSum = -1;
};

// Analyses the window at `start`; the smoothed values land in SmoothedWindow.
Statistics analyse(int32_t start) {
  Statistics s;
  analyseWindow(start, SmoothedWindow, s.peak, s.extremePos, s.offset, s.magnitudeSum);
  return s;
}

// Every test uses the window at Start = 20480, which is its 4096 samples plus the sample after it.
// Clearing from 100 before to 4200 after, in both SetUp and TearDown, also covers the neighbours
// that the start-smoothing and noise tests write, so no test sees another's samples.
class WindowStatisticsTest : public ::testing::Test {
 protected:
  static constexpr int32_t Start = 20480;
  void SetUp() override { clearAround(); }
  void TearDown() override { clearAround(); }
  static void clearAround() {
    std::fill(RecordingBuffer.begin() + Start - 100, RecordingBuffer.begin() + Start + 4200, int16_t {0});
  }
  static int16_t& r(int32_t k) { return RecordingBuffer[Start + k]; }
  // Writes 4097 samples, the window and the sample after it, because smoothing near the end reads
  // that extra sample.
  static void fill(int16_t value) {
    std::fill(RecordingBuffer.begin() + Start, RecordingBuffer.begin() + Start + 4097, value);
  }
};

// The smoothing as defined: the sum of the 11 samples centred on i, where positions before the
// window read its first sample and positions after it read the sample after it, truncated.
int32_t referenceSmoothed(int32_t start, int32_t i) {
  // Clamping k repeats the edge sample: at i = 0, k runs from -5 to 5 and sample 0 counts six
  // times. The division truncates toward zero, as C++ integer division does.
  int32_t sum = 0;
  for (int32_t k = i - 5; k <= i + 5; ++k) sum += RecordingBuffer[start + std::clamp(k, 0, 4096)];
  return sum / 11;
}

TEST_F(WindowStatisticsTest, WindowOfZeros) {
  const Statistics s = analyse(Start);
  EXPECT_EQ(s.peak, 0);
  EXPECT_EQ(s.extremePos, 0);
  EXPECT_EQ(s.offset, 0);
  EXPECT_EQ(s.magnitudeSum, 0.0);
  EXPECT_TRUE(std::all_of(SmoothedWindow.begin(), SmoothedWindow.end(), [](int16_t v) { return v == 0; }));
}

// The offset cancels the constant, so every centred sample is 0, giving peak 0 at the first
// position. The magnitude sum and SmoothedWindow use the uncentred samples, hence 4096 × 1234 for
// both signs.
TEST_F(WindowStatisticsTest, ConstantWindowIsCentredToZeroPeak) {
  for (const int16_t c : {int16_t {1234}, int16_t {-1234}}) {
    fill(c);
    const Statistics s = analyse(Start);
    EXPECT_EQ(s.offset, -c);
    EXPECT_EQ(s.peak, 0);
    EXPECT_EQ(s.extremePos, 0);
    EXPECT_EQ(s.magnitudeSum, 4096.0 * 1234);
    EXPECT_EQ(SmoothedWindow[0], c);
    EXPECT_EQ(SmoothedWindow[4095], c);
  }
}

struct ExtremesCase {
  const char* what;
  int16_t maximum;
  int32_t maximumPos;
  int16_t minimum;
  int32_t minimumPos;
  int16_t background;
  int16_t offset;
  int32_t peak;
  int32_t extremePos;
};

// Going by the rows, the offset is minus half of maximum plus minimum, truncated toward zero. The
// peak is the larger centred magnitude, clamped to 32767, and extremePos follows the larger raw
// magnitude, taking the minimum on a tie. Worked row: 20001 and -10000 sum to 10001, which halves
// to 5000, so the offset is -5000; centred they become 15001 and -15000, so the peak is 15001 at
// position 5.
TEST_F(WindowStatisticsTest, OffsetPeakAndExtremeOfClippedAndAsymmetricWindows) {
  const ExtremesCase cases[] = {
      {"larger maximum", 30000, 100, -10000, 200, 0, -10000, 20000, 100},
      {"larger minimum", 10000, 100, -30000, 200, 0, 10000, 20000, 200},
      {"both clipped", 32767, 300, -32768, 400, 0, 0, 32767, 400},
      {"half truncated toward zero", 20001, 5, -10000, 6, 0, -5000, 15001, 5},
      {"negative half truncated toward zero", 10000, 5, -20001, 6, 0, 5000, 15001, 6},
      {"equal magnitudes take the minimum", 1000, 10, -1000, 20, 0, 0, 1000, 20},
      {"all positive", 5000, 4095, 1000, 0, 3000, -3000, 2000, 4095},
      {"all negative", -1000, 17, -5000, 4000, -3000, 3000, 2000, 4000},
      {"clipped maximum, small minimum", 32767, 1, -100, 2, 0, -16333, 16434, 1},
      {"clipped minimum, small maximum", 100, 1, -32768, 2, 0, 16334, 16434, 2},
  };
  for (const ExtremesCase& c : cases) {
    SCOPED_TRACE(c.what);
    fill(c.background);
    r(c.maximumPos) = c.maximum;
    r(c.minimumPos) = c.minimum;
    const Statistics s = analyse(Start);
    EXPECT_EQ(s.offset, c.offset);
    EXPECT_EQ(s.peak, c.peak);
    EXPECT_EQ(s.extremePos, c.extremePos);
  }
}

// A repeated extreme keeps its first position. In the second window the maximum 4 loses to the
// minimum's magnitude of 9.
TEST_F(WindowStatisticsTest, FirstOccurrenceOfAnExtremeWins) {
  r(1) = 5;
  r(2) = 9;
  r(3) = 9;
  EXPECT_EQ(analyse(Start).extremePos, 2);
  fill(0);
  r(10) = -9;
  r(11) = -9;
  r(12) = 4;
  EXPECT_EQ(analyse(Start).extremePos, 10);
}

TEST_F(WindowStatisticsTest, AllMostNegativeSamplesWrapTheOffsetAndAreClampedBack) {
  fill(-32768);
  const Statistics s = analyse(Start);
  // The halved sum 32768 becomes -32768 in 16 bits; the clamp brings the offset back to 0.
  EXPECT_EQ(s.offset, 0);
  // With the offset at 0, each centred sample has magnitude 32768, which the peak clamps to 32767.
  // 11 × -32768 divided by 11 is exact, so the smoothed value stays -32768.
  EXPECT_EQ(s.peak, 32767);
  EXPECT_EQ(s.extremePos, 0);
  EXPECT_EQ(s.magnitudeSum, 4096.0 * 32768);
  EXPECT_EQ(SmoothedWindow[100], -32768);
}

TEST_F(WindowStatisticsTest, MagnitudesAreOfSixteenBitSamples) {
  // -32768 counts as 32768, so magnitudes are summed without 16-bit wraparound.
  r(0) = -32768;
  r(1) = 32767;
  r(2) = -5;
  r(4096) = 30000;  // after the window: not counted
  EXPECT_EQ(analyse(Start).magnitudeSum, 32768.0 + 32767.0 + 5.0);
}

TEST_F(WindowStatisticsTest, SmoothingAtTheStartNeverReadsBeforeTheWindow) {
  // Samples before the window hold 30000, so any read before Start would pull the first smoothed
  // values far up.
  for (int32_t k = 1; k <= 50; ++k) RecordingBuffer[Start - k] = 30000;
  const int16_t head[] = {-1100, 220, 330, -440, 550, 660, 770, -880, 990, 1100, 1210, -1320};
  for (int32_t k = 0; k < 12; ++k) r(k) = head[k];
  analyse(Start);
  EXPECT_EQ(SmoothedWindow[0], (6 * -1100 + 220 + 330 - 440 + 550 + 660) / 11);
  for (int32_t i = 0; i <= 7; ++i) EXPECT_EQ(SmoothedWindow[i], referenceSmoothed(Start, i)) << i;
}

TEST_F(WindowStatisticsTest, SmoothingTruncatesTowardZero) {
  fill(-5);
  r(2000) = -6;  // a sum of -56: -5.09 becomes -5, not -6
  r(3000) = 6;   // a sum of -49: -4.45 becomes -4
  analyse(Start);
  EXPECT_EQ(SmoothedWindow[2000], -5);
  EXPECT_EQ(SmoothedWindow[3000], -4);
}

TEST_F(WindowStatisticsTest, SmoothingAtTheEndReadsTheSampleAfterTheWindow) {
  for (int32_t k = 4080; k < 4096; ++k) r(k) = static_cast<int16_t>(100 * (k - 4080));
  r(4096) = 0;
  analyse(Start);
  const PitchWindow before = SmoothedWindow;
  // 11000 is a multiple of 11 and every sum here is non-negative, so each read of the sample after
  // the window raises a smoothed value by exactly 1000.
  r(4096) = 11000;
  analyse(Start);
  for (int32_t i = 0; i < 4091; ++i) ASSERT_EQ(SmoothedWindow[i], before[i]) << i;
  // Position 4091 covers the sample after the window once, position 4095 five times.
  for (int32_t i = 4091; i < 4096; ++i) EXPECT_EQ(SmoothedWindow[i] - before[i], (i - 4090) * 1000) << i;
  // Position 4095 reads samples 4090 to 4095 once each and, clamped, the sample after five times:
  // 7500 + 55000 = 62500, and dividing by 11 gives 5681.
  EXPECT_EQ(SmoothedWindow[4095], (1000 + 1100 + 1200 + 1300 + 1400 + 1500 + 5 * 11000) / 11);
}

TEST_F(WindowStatisticsTest, SmoothingOfFullScaleNoiseMatchesTheDefinitionEverywhere) {
  std::mt19937 random(4096);
  std::uniform_int_distribution<int32_t> sample(-32768, 32767);
  for (int32_t k = -100; k < 4200; ++k) RecordingBuffer[Start + k] = static_cast<int16_t>(sample(random));
  // Two adjacent -32768 samples put the most negative value into several smoothing sums and into
  // the magnitude sum.
  r(50) = -32768;
  r(51) = -32768;
  const Statistics s = analyse(Start);
  for (int32_t i = 0; i < 4096; ++i) ASSERT_EQ(SmoothedWindow[i], referenceSmoothed(Start, i)) << i;
  double magnitudes = 0;
  for (int32_t k = 0; k < 4096; ++k) magnitudes += std::abs(static_cast<int32_t>(r(k)));
  EXPECT_EQ(s.magnitudeSum, magnitudes);
}

}  // namespace
