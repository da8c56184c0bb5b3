#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, checks the changed files' format and static
# checks, runs every test, then the fuzz targets.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test

scripts/check_layers.sh

jobs=$(nproc)
# Warnings are errors here (GCC); the fuzz build does the same with clang.
cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON -DOLVAR_SANITIZE=ON \
  -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-test -j "$jobs"
scripts/lint.sh build-test
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
rm -f build-test/package_check.log
ctest --test-dir build-test --output-on-failure -j "$jobs"
# The package check's report: lintian's tags, the hardening, the builds' checksum.
cat build-test/package_check.log

if [ -x scripts/fuzz.sh ]; then
  scripts/fuzz.sh
fi
