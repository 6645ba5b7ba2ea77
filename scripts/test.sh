#!/usr/bin/env bash
# Installs what is missing, checks the C++ layout, builds what ships and
# checks its install, then builds Tavelin and runs every test: the plain
# build, the same tests under AddressSanitizer + UndefinedBehaviorSanitizer,
# and the fuzzers for a bounded time.
source "$(dirname "$0")/common.sh"

install_missing "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

echo "== Format"
bash "$TOP/scripts/check_format.sh"

# The shipping tree (no tests), as scripts/run.sh builds it: its install lays
# out the program, its desktop entry and its icons, and nothing else.
echo "== What ships: build and install check"
configure_and_build build-release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake -DBUILD_DIR="$TOP/build-release" -DPREFIX="$TOP/build-release/prefix" \
      -DVALIDATE="$(command -v desktop-file-validate)" -P "$TOP/tests/install/check_install.cmake"
echo "install check passed"

echo "== Build and test"
configure_and_build build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTAVELIN_WERROR=ON
ctest --test-dir "$TOP/build" --output-on-failure -j "$JOBS" | tee "$TOP/build/ctest.log"

echo "== Sanitizers (address, undefined)"
configure_and_build build-asan -DCMAKE_BUILD_TYPE=Debug -DTAVELIN_SANITIZE=ON -DTAVELIN_BENCH=OFF -DTAVELIN_WERROR=ON
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
LSAN_OPTIONS=suppressions=$TOP/tests/lsan.supp:print_suppressions=0 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$TOP/build-asan" --output-on-failure -j "$JOBS" | tee "$TOP/build-asan/ctest.log"

if [ -x "$TOP/fuzz/run.sh" ]; then
    echo "== Fuzzing"
    "$TOP/fuzz/run.sh"
fi

# One closing line for the install check and both test runs (set -o pipefail
# has already stopped on a failure).
total=1 # the install check
for log in "$TOP/build/ctest.log" "$TOP/build-asan/ctest.log"; do
    n=$(sed -n 's/.*tests passed, 0 tests failed out of \([0-9]*\).*/\1/p' "$log")
    total=$((total + ${n:-0}))
done
echo "tests: $total passed, 0 failed"
