#!/usr/bin/env bash
# Builds the fuzz targets with clang (AddressSanitizer and UndefinedBehaviorSanitizer) in
# build-fuzz/ and runs one of them.
# Usage: fuzz/run_fuzzer.sh NAME SECONDS [SEED-FOLDER...]   (NAME e.g. picture_archive_fuzzer)
set -euo pipefail
ZELVARO_ROOT=$(cd "$(dirname "$0")/.." && pwd)
source "$ZELVARO_ROOT/scripts/setup.sh"
zelvaro_install_packages clang libclang-rt-14-dev
name=${1:?fuzz target name}
seconds=${2:?seconds}
shift 2
CC=clang CXX=clang++ zelvaro_build build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZELVARO_FUZZ=ON \
  -DZELVARO_SANITIZE=ON -DZELVARO_TESTS=OFF
corpus="$ZELVARO_ROOT/build-fuzz/corpus/$name"
mkdir -p "$corpus"
"$ZELVARO_ROOT/build-fuzz/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 "$corpus" "$@"
