/*
 * Advances one shared 32-bit seed by a multiply-add, scaling each output into 0..n-1.
 */
#include "frame/toolkit/random_numbers.h"

uint32_t RandomSeed = 0;

void seedRandom(uint32_t seed) { RandomSeed = seed; }

int32_t randomBelow(int32_t n) {
  RandomSeed = RandomSeed * 134775813u + 1u;
  return static_cast<int32_t>((static_cast<uint64_t>(static_cast<uint32_t>(n)) * RandomSeed) >> 32);
}
