#pragma once
// The program's one pseudo-random generator: a 32-bit linear congruential generator, seeded once
// at start-up from the millisecond tick count.

#include <cstdint>

extern uint32_t RandomSeed;

void seedRandom(uint32_t seed);

// For n > 0 a uniformly distributed integer 0..n-1: the high 32 bits of n times the generator's
// next 32-bit output. n = 0 yields 0 and still advances the generator.
int32_t randomBelow(int32_t n);
