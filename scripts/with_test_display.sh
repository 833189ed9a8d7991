#!/usr/bin/env bash
# Runs a command with DISPLAY set to a private Xvfb display of its own, as ./test.sh runs the unit
# tests, and ends that display afterwards. Example, in build-test/:
#   ../scripts/with_test_display.sh ctest -j 4 -L unit -R Grid
set -euo pipefail
ZELVARO_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ZELVARO_ROOT/scripts/setup.sh"
[ $# -gt 0 ] || { echo "usage: $0 COMMAND [ARGUMENTS...]" >&2; exit 2; }
trap zelvaro_stop_test_display EXIT
trap 'exit 130' INT
trap 'exit 143' TERM
zelvaro_start_test_display
status=0
"$@" || status=$?
exit "$status"
