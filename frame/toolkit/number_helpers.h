#pragma once
// Small number helpers: a lenient decimal-text reader and a byte-order swap.

#include <cstdint>
#include <string_view>

// Reads a decimal number from a text of at most 255 characters. Digits before the first point
// build the integer part; every character after the point counts as a decimal place, digit or
// not, and a digit adds its value divided by ten to the power of its place. Every other character
// (a sign, a blank, a comma, a letter, a second point) is ignored, so "-2" gives 2, "12,5" gives
// 125 and "1.x5" gives 1.05. Places beyond the ninth add nothing. An empty text gives 0.
double parseDecimal(std::string_view text);

// The four bytes of value in reverse order.
uint32_t swapBytes32(uint32_t value);
