/* Loaded into the program with LD_PRELOAD by frame_gaps_benchmark.py: after every buffer swap it
   writes "SWAP <seconds of CLOCK_MONOTONIC>" to standard error, where the test build's trace lines
   go too, so that the benchmark sees when each frame reached the screen. It changes nothing else. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <time.h>
#include <unistd.h>

void glutSwapBuffers(void) {
  static void (*real)(void);
  if (!real) real = (void (*)(void))dlsym(RTLD_NEXT, "glutSwapBuffers");
  if (real) real();
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[64];
  const int n = snprintf(line, sizeof line, "SWAP %lld.%06ld\n", (long long)now.tv_sec, now.tv_nsec / 1000);
  if (n > 0 && write(2, line, (size_t)n) < 0) return;
}
