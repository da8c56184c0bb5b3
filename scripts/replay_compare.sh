#!/usr/bin/env bash
# Proof of no behaviour change: replays the session-fuzz seeds and random key
# sessions on two builds and compares, session by session, the hashes of
# what the screen, the BIOS state, the graphics screen, the clock and the
# speaker showed before every key and what drive C: held at the end.
#
#   scripts/replay_compare.sh BASE_TREE [RANDOM_COUNT]
#
# BASE_TREE is a checkout of the build to compare with (e.g. made by
# `git worktree add ../base main`); this tree is the other side. Both are
# built without tests in build-replay/ inside each tree, and each gets its
# own copy of the replay tool (tests/replay/replay_sessions.cpp), or this
# tree's when it has none, so that the tool can follow a change of the
# interfaces it uses. Exits non-zero when any session differs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
base=$(cd "${1:?usage: replay_compare.sh BASE_TREE [RANDOM_COUNT]}" && pwd)
random_count=${2:-300}
jobs=${REPLAY_JOBS:-8}
out=${REPLAY_OUT:-$here/build-replay/compare}
mkdir -p "$out"

build() {
  local tree=$1 name=$2
  cmake -S "$tree" -B "$tree/build-replay" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$tree/build-replay" -j "$jobs" --target olvar_host_script_impl olvar_shell >/dev/null
  local libs=$tree/build-replay/src
  local tool=$tree/tests/replay/replay_sessions.cpp
  [ -f "$tool" ] || tool=$here/tests/replay/replay_sessions.cpp
  g++ -std=c++20 -O2 -ffp-contract=off -fno-fast-math -I "$tree/src" \
    "$tool" -o "$out/replay_$name" \
    "$libs/libolvar_host_script_impl.a" "$libs/libolvar_shell.a" "$libs/libolvar_plot.a" \
    "$libs/libolvar_present.a" "$libs/libolvar_engine.a" "$libs/libolvar_tui.a" \
    "$libs/libolvar_pc.a" -lpng -lz
}

build "$base" base
build "$here" branch

seeds=("$here"/fuzz/corpus/session/*)
for side in base branch; do
  "$out/replay_$side" "${seeds[@]}" --random "$random_count" >"$out/$side.txt" &
done
wait

sessions=$(wc -l <"$out/branch.txt")
keys=$(sed -n 's/.* keys=\([0-9]*\).*/\1/p' "$out/branch.txt" | paste -sd+ | bc)
if diff "$out/base.txt" "$out/branch.txt" >"$out/diff.txt"; then
  echo "replay: $sessions sessions (${#seeds[@]} seeds, $random_count random), $keys keys: all identical"
else
  echo "replay: sessions differ (see $out/diff.txt):"
  head -20 "$out/diff.txt"
  exit 1
fi
