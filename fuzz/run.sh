#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for about a minute on a
# copy of its seed corpus. Any finding fails the run; its input is kept in
# the build directory's fuzz/findings/ to reproduce it.
set -euo pipefail

TOP=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
BUILD=${TAVELIN_FUZZ_BUILD:-$TOP/build-fuzz}
SECONDS_PER_TARGET=${TAVELIN_FUZZ_SECONDS:-60}

CC=clang CXX=clang++ cmake -S "$TOP" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DTAVELIN_FUZZ=ON -DTAVELIN_BENCH=OFF >/dev/null
cmake --build "$BUILD" --target fuzz_numbers

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
findings="$BUILD/fuzz/findings"
mkdir -p "$findings"

cp -r "$TOP/fuzz/corpus/numbers" "$work/numbers"
# -max_len: room for digit strings past the 800 digits kept for rounding.
"$BUILD/fuzz/fuzz_numbers" -max_total_time="$SECONDS_PER_TARGET" -max_len=4096 -timeout=10 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$work/numbers"
