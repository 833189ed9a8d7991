#!/usr/bin/env bash
# The same set-up as run.sh, then every test: in the test build (warnings are errors, trace on)
# each unit test in a process of its own and the end-to-end tests; in the sanitizer build
# (AddressSanitizer and UndefinedBehaviorSanitizer) every unit-test program once as a whole, so
# that a test which depends on what an earlier test of its program left behind fails too.
set -euo pipefail
ZELVARO_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$ZELVARO_ROOT/scripts/setup.sh"

jobs=$(nproc)

# Each stage's time, for the summary at the end.
stage_name=
stage_started=$SECONDS
stage_times=()
stage() {
  [ -n "$stage_name" ] && stage_times+=("$(printf '%6d s  %s' $((SECONDS - stage_started)) "$stage_name")")
  stage_name=$1
  stage_started=$SECONDS
  [ -z "$stage_name" ] || echo "== $stage_name"
}

# The read-back tests of both builds share one display, and the files that tests put in the
# temporary folder stay apart from those of other test runs on the machine.
TEST_TMPDIR=$(mktemp -d "${TMPDIR:-/tmp}/zelvaro-tests-XXXXXX")
export TEST_TMPDIR
finish() {
  zelvaro_stop_test_display
  rm -rf "$TEST_TMPDIR"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

stage "Packages"
zelvaro_install_packages "${ZELVARO_TEST_PACKAGES[@]}"

# Both builds carry line tables only (-g1): enough for backtraces and the sanitizers' reports, and
# a third less compile time than full debug information. The test build also builds the benchmark
# programs (without running them), so that they keep compiling with the warnings as errors.
stage "Test build"
zelvaro_build build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVARO_TRACE=ON -DZELVARO_WERROR=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -- all benchmark_programs
zelvaro_start_test_display

stage "Unit tests, each in a process of its own"
(cd "$ZELVARO_ROOT/build-test" && ctest --output-on-failure -j "$jobs" -L unit)

stage "End-to-end tests"
# Each starts its own display and sound server.
(cd "$ZELVARO_ROOT/build-test" && ctest --output-on-failure -j 2 -L e2e)

# Optimized at -O1, as the sanitizers advise: it builds in two thirds of the time of -O2.
stage "Sanitizer build"
zelvaro_build build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVARO_SANITIZE=ON -DZELVARO_WERROR=ON \
  -DZELVARO_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"

stage "Unit tests under the sanitizers, each program as a whole"
# The crash-consistency tests of the data files (SIGKILL at random moments, simulated power losses,
# every disk call failing in turn) test process deaths and disk errors, not memory: they run in the
# test build above and are left out here, where they would take most of the time.
(cd "$ZELVARO_ROOT/build-asan" &&
  GTEST_FILTER='-KillTest.*:PowerLossTest.*:SafeSaves.EveryDiskCallOfASaveCanFailOrBeKilled:SafeSaves.ANewInstallationThatFailsLeavesWholeFilesAndNoTemporaries' \
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --output-on-failure -j "$jobs" -C whole -L whole)

stage ""
echo "All tests passed ($jobs cores):"
printf '%s\n' "${stage_times[@]}"
echo "$(printf '%6d s' "$SECONDS")  in all"
