/*
 * Reads lenient decimal text by accumulating digits and swaps the byte order of 32-bit values.
 */
#include "frame/toolkit/number_helpers.h"

namespace {

constexpr size_t TextCapacity = 255;
constexpr int32_t LastDecimalPlace = 9;

}  // namespace

double parseDecimal(std::string_view text) {
  double result = 0.0;
  bool afterPoint = false;
  int32_t place = 0;
  int64_t divisor = 1;
  for (char c : text.substr(0, TextCapacity)) {
    // The place advances on every character after the point, digit or not, and stops at 10, so the
    // divisor never exceeds 10^10. In "1.x5", x takes place 1 and 5 adds 5/100.
    if (afterPoint && place < LastDecimalPlace + 1) {
      ++place;
      divisor *= 10;
    }
    if (c == '.') {
      afterPoint = true;
      continue;
    }
    if (c < '0' || c > '9') continue;
    const int32_t digit = c - '0';
    if (!afterPoint) {
      result = result * 10.0 + digit;
    } else if (place <= LastDecimalPlace) {
      result += static_cast<double>(digit) / static_cast<double>(divisor);
    }
  }
  return result;
}

// For example, 0x11223344 becomes 0x44332211.
uint32_t swapBytes32(uint32_t value) {
  return ((value & 0x000000FFu) << 24) | ((value & 0x0000FF00u) << 8) | ((value & 0x00FF0000u) >> 8) |
         ((value & 0xFF000000u) >> 24);
}
