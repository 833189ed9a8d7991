#!/usr/bin/env bash
# Installs what is missing, builds the program and its media (nothing else: no tests, no
# benchmarks), creates the data folder with the generated media and starts Zelvaro.
set -euo pipefail
ZELVARO_ROOT=$(cd "$(dirname "$0")" && pwd)
source "$ZELVARO_ROOT/scripts/setup.sh"

zelvaro_install_packages
zelvaro_build build -DCMAKE_BUILD_TYPE=Release -DZELVARO_TESTS=OFF -DZELVARO_BENCHMARKS=OFF -- zelvaro media_data
"$ZELVARO_ROOT/media/install_data_folder.sh" "$ZELVARO_ROOT/build" "$(zelvaro_data_folder)"

if [ -z "${DISPLAY:-}" ]; then
  echo "No display: set DISPLAY (or run under xvfb-run) to see Zelvaro's window." >&2
  exit 1
fi
exec "$ZELVARO_ROOT/build/zelvaro" "$@"
