#!/usr/bin/env bash
# Installs what is missing, builds olvar and runs it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DOLVAR_TESTS=OFF -DOLVAR_BENCH=OFF >/dev/null
cmake --build build --target olvar
exec build/olvar "$@"
