#!/usr/bin/env bash
# Installs what is missing, builds olvar in the checkout and runs it in the
# directory it was called from, which becomes drive C:.
# OLVAR_BUILD_DIR chooses the build directory (default: build in the checkout).
# What installing and building print goes to standard error, so standard
# output is the program's alone (scripts/run.sh --version | head -1).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OLVAR_BUILD_DIR:-$root/build}
"$root/scripts/deps.sh" run >&2
# A build directory configured before keeps its generator.
generator=(-G Ninja)
[ ! -f "$build/CMakeCache.txt" ] || generator=()
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target olvar >&2
exec "$build/olvar" "$@"
