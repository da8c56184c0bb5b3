#!/usr/bin/env bash
# The inner loop: the layer check, the format and clang-tidy of the whole
# tree, and the unit tests, on the sanitized build in build-test (configured
# and brought up to date here). Installs nothing; the full run with the
# end-to-end tests, the package and the fuzzers is scripts/test.sh.
# Usage: scripts/check.sh [BUILD_DIR]   (jobs: $OLVAR_JOBS, default 6)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
jobs=${OLVAR_JOBS:-6}

scripts/check_layers.sh
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DOLVAR_SANITIZE=ON -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
fi
cmake --build "$build" -j "$jobs"
OLVAR_LINT_ALL=1 scripts/lint.sh "$build"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir "$build" -L unit -j "$jobs" --output-on-failure
