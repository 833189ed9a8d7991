#!/usr/bin/env bash
# The same set-up as run.sh, then every test: the unit tests and the end-to-end tests of the test
# build (warnings are errors, trace on), and the unit tests again under AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -euo pipefail
ZELVARO_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$ZELVARO_ROOT/scripts/setup.sh"

zelvaro_install_packages "${ZELVARO_TEST_PACKAGES[@]}"
jobs=$(nproc)
# The read-back tests share one Xvfb display; now and then a test process cannot connect to it
# ("failed to open display") although the display serves every other test. Such a test runs once
# more; a test that fails twice fails the run.
unit_repeat="--repeat until-pass:2"

echo "== Test build"
zelvaro_build build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVARO_TRACE=ON -DZELVARO_WERROR=ON
(cd "$ZELVARO_ROOT/build-test" &&
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$jobs" -L unit $unit_repeat &&
  ctest --output-on-failure -j 2 -L e2e)

echo "== Sanitizer build"
# The crash-consistency tests of the data files (SIGKILL at random moments, every disk call failing
# in turn) test process deaths and disk errors, not memory: they run in the test build above and
# are left out here, where they would take most of the time.
crash_tests='^(KillTest\.|SafeSaves\.EveryDiskCallOfASaveCanFailOrBeKilled$)'
zelvaro_build build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVARO_SANITIZE=ON -DZELVARO_WERROR=ON
(cd "$ZELVARO_ROOT/build-asan" &&
  ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure -j "$jobs" -L unit -E "$crash_tests" $unit_repeat)

echo "All tests passed."
