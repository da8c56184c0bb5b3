#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build-fuzz, then runs each for a bounded
# time (FUZZ_SECONDS, default 20); any crash or sanitizer report fails.
# fuzz_session plays its inputs as keys of whole sessions, seeded from
# fuzz/corpus/session; fuzz_key_script from the example scripts in
# docs/examples; the file readers are seeded from fuzz/corpus.
# The program is built here too, so that clang's warnings, errors in this
# build, cover every source of the product.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-20}
targets=(fuzz_read_polynomial fuzz_read_roots fuzz_text_to_real fuzz_polynomial_text fuzz_session fuzz_key_script)
generator=()
if command -v ninja >/dev/null; then
  generator=(-G Ninja)
fi

CC=clang CXX=clang++ cmake -S . -B build-fuzz "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DOLVAR_FUZZ=ON -DBUILD_TESTING=OFF -DOLVAR_SANITIZE=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer" \
  >/dev/null
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}" olvar

# The targets make their scratch drives C: under TMPDIR and must remove them.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export TMPDIR=$scratch
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for target in "${targets[@]}"; do
  corpus="build-fuzz/corpus/$target"
  mkdir -p "$corpus"
  seeds=fuzz/corpus
  timeout=10
  if [ "$target" = fuzz_session ]; then
    # A whole session may hold a long division and its listing: only a
    # real hang should fail here.
    seeds=fuzz/corpus/session
    timeout=30
  elif [ "$target" = fuzz_key_script ]; then
    seeds=docs/examples
  fi
  echo "fuzzing $target for ${seconds}s"
  "build-fuzz/fuzz/$target" -max_total_time="$seconds" -max_len=4096 -timeout="$timeout" \
    -artifact_prefix="build-fuzz/$target-" "$corpus" "$seeds" 2>"build-fuzz/$target.log" || {
    tail -n 60 "build-fuzz/$target.log"
    echo "fuzz target $target failed" >&2
    exit 1
  }
  tail -n 2 "build-fuzz/$target.log"
  if [ -n "$(ls -A "$scratch")" ]; then
    echo "fuzz target $target left its scratch files behind: $(ls -A "$scratch")" >&2
    exit 1
  fi
done
