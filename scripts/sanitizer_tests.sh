#!/usr/bin/env bash
# The sanitizer half of test.sh, which runs it beside the other tests at idle priority (those
# mostly wait for the program they drive, this mostly computes): builds build-asan with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs every unit-test program once as a whole there.
# sanitizer_tests.sh TIMES_FILE: appends "seconds<TAB>stage" lines for its two stages to TIMES_FILE.
set -euo pipefail
ZELVARO_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ZELVARO_ROOT/scripts/setup.sh"
times_file=$1
jobs=$(nproc)

# Optimized at -O1, as the sanitizers advise: it builds in two thirds of the time of -O2.
echo "== Sanitizer build"
started=$SECONDS
zelvaro_build build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVARO_SANITIZE=ON -DZELVARO_WERROR=ON \
  -DZELVARO_BENCHMARKS=OFF -DZELVARO_TEST_CODE_OPTIMIZATION=-O0 \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
printf '%d\t%s\n' $((SECONDS - started)) "Sanitizer build" >>"$times_file"

echo "== Unit tests under the sanitizers, each program as a whole"
started=$SECONDS
# The crash-consistency tests of the data files (SIGKILL at random moments, simulated power losses,
# every disk call failing in turn) test process deaths and disk errors, not memory: they run in the
# test build and are left out here, where they would take most of the time.
(cd "$ZELVARO_ROOT/build-asan" &&
  GTEST_FILTER='-KillTest.*:PowerLossTest.*:SafeSaves.EveryDiskCallOfASaveCanFailOrBeKilled:SafeSaves.ANewInstallationThatFailsLeavesWholeFilesAndNoTemporaries' \
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs" -C whole -L whole)
printf '%d\t%s\n' $((SECONDS - started)) "Unit tests under the sanitizers, each program as a whole" >>"$times_file"
