#!/usr/bin/env bash
# Installs what is missing, builds olvar in the checkout and runs it in the
# directory it was called from, which becomes drive C:.
# OLVAR_BUILD_DIR chooses the build directory (default: build in the checkout).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${OLVAR_BUILD_DIR:-$root/build}
"$root/scripts/deps.sh" run
# A build directory configured before keeps its generator.
generator=(-G Ninja)
[ ! -f "$build/CMakeCache.txt" ] || generator=()
cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" --target olvar
exec "$build/olvar" "$@"
