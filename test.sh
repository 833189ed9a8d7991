#!/usr/bin/env bash
# The same set-up as run.sh, then every test: in the test build (warnings are errors, trace on)
# each unit test in a process of its own and the end-to-end tests; in the sanitizer build
# (AddressSanitizer and UndefinedBehaviorSanitizer, scripts/sanitizer_tests.sh, beside the other
# tests) every unit-test program once as a whole, so that a test which depends on what an
# earlier test of its program left behind fails too.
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
SANITIZER_PID=
finish() {
  if [ -n "$SANITIZER_PID" ]; then
    kill -- "-$SANITIZER_PID" 2>/dev/null || true
    wait "$SANITIZER_PID" 2>/dev/null || true
  fi
  zelvaro_stop_test_display
  rm -rf "$TEST_TMPDIR"
}
trap finish EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

stage "Packages"
zelvaro_install_packages "${ZELVARO_TEST_PACKAGES[@]}"

# Both builds carry line tables only (-g1): enough for backtraces and the sanitizers' reports, and
# a third less compile time than full debug information. The test files themselves are compiled
# unoptimized (-O0), in less than half the time; the code they test keeps its optimization. The
# test build also builds the benchmark programs (without running them), so that they keep
# compiling with the warnings as errors.
stage "Test build"
zelvaro_build build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVARO_TRACE=ON -DZELVARO_WERROR=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
  -DZELVARO_TEST_CODE_OPTIMIZATION=-O0 -- all benchmark_programs
zelvaro_start_test_display

# From here on the sanitizer build and its unit tests run beside the other tests at idle priority
# (SCHED_IDLE, or nice 19 where that cannot be set): they take only what the tests leave of the
# cores, most of it while the end-to-end tests wait for the program they drive, and any test's
# process that becomes ready takes its core from them at once. They run in a process group of
# their own (ended with test.sh), their output kept for the end.
sanitizer_times="$TEST_TMPDIR/sanitizer_times"
sanitizer_log="$TEST_TMPDIR/sanitizer.log"
: >"$sanitizer_times"
background=(nice -n 19)
chrt --idle 0 true 2>/dev/null && background=(chrt --idle 0)
set -m   # the background job gets a process group of its own, which finish() ends
"${background[@]}" "$ZELVARO_ROOT/scripts/sanitizer_tests.sh" "$sanitizer_times" </dev/null >"$sanitizer_log" 2>&1 &
SANITIZER_PID=$!
set +m

# The end-to-end tests that check the narration's timing run first, with no other test beside them.
stage "End-to-end tests in real time (the sanitizer build beside them)"
(cd "$ZELVARO_ROOT/build-test" && ctest --output-on-failure -j "$jobs" -L e2e -R real_time)

stage "Unit tests, each in a process of its own (the sanitizer build beside them)"
(cd "$ZELVARO_ROOT/build-test" && ctest --output-on-failure -j "$jobs" -L unit)

stage "End-to-end tests (the sanitizer build and its unit tests beside them)"
# Each end-to-end test starts its own display, sound server and program: half as many at once as
# there are cores, at least two. The longest tests start first (their COST).
e2e_jobs=$((jobs / 2))
[ "$e2e_jobs" -ge 2 ] || e2e_jobs=2
e2e_status=0
(cd "$ZELVARO_ROOT/build-test" && ctest --output-on-failure -j "$e2e_jobs" -L e2e -E real_time) || e2e_status=$?
[ "$e2e_status" -eq 0 ] || exit "$e2e_status"
stage "Waiting for the sanitizer build and its unit tests"
sanitizer_status=0
wait "$SANITIZER_PID" || sanitizer_status=$?
SANITIZER_PID=
cat "$sanitizer_log"
while IFS=$'\t' read -r seconds name; do
  stage_times+=("$(printf '%6d s  %s (beside the unit and end-to-end tests)' "$seconds" "$name")")
done <"$sanitizer_times"
[ "$sanitizer_status" -eq 0 ] || exit "$sanitizer_status"

stage ""
echo "All tests passed ($jobs cores):"
printf '%s\n' "${stage_times[@]}"
echo "$(printf '%6d s' "$SECONDS")  in all"
