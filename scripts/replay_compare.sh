#!/usr/bin/env bash
# Proof of no behaviour change between two builds, in four parts:
# - replay: the session-fuzz seeds and random key sessions, compared session
#   by session by the hashes of what the screen, the BIOS state, the graphics
#   screen, the clock and the speaker showed before every key and what drive
#   C: held at the end;
# - replay --max-degree 40 and 1000: the same sessions with the root limit
#   raised;
# - replay --extended: the same sessions in the extended mode (-x), their
#   random keys also opening More Functions (F2) and choosing its items;
# - batch: the man page's example scripts (docs/examples/*.keys) and the
#   tests' (tests/data/*.keys, tests/data/*/*.keys) played with --batch,
#   alone and one after the other in one directory (walk.keys first:
#   roots.keys reads what it saved), each with and without --screen, with no
#   --max-degree, 40 and 1000, and those recorded in the extended mode with
#   -x; standard output, standard error, the exit code and every file
#   written compared byte for byte (against a base without exit code 4, the
#   branch's boxes on standard error left out and its 4 taken as 0).
#
#   scripts/replay_compare.sh BASE_TREE [RANDOM_COUNT]
#
# BASE_TREE is a checkout of the build to compare with; this tree is the
# other side. At the end of a change, compare with the main it started from:
#
#   git worktree add /tmp/base main      # or the commit before the change
#   scripts/replay_compare.sh /tmp/base
#   git worktree remove /tmp/base
#
# Both trees are built without tests in build-replay/ inside each tree, and
# each gets its own copy of the replay tool (tests/replay/replay_sessions.cpp),
# or this tree's when it has none, so that the tool can follow a change of
# the interfaces it uses. For --max-degree and --extended a tree whose program
# offers the option (olvar --help) but whose own tool cannot play it gets
# this tree's tool, built against that tree's interfaces. A base that lacks a
# part (the option not in its program, or no tool that builds for it, no
# --batch) has that part skipped with a note. The scripts played are this
# tree's. Exits non-zero when anything differs.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
base=$(cd "${1:?usage: replay_compare.sh BASE_TREE [RANDOM_COUNT]}" && pwd)
random_count=${2:-300}
jobs=${REPLAY_JOBS:-8}
out=${REPLAY_OUT:-$here/build-replay/compare}
high_degrees=(40 1000)
mkdir -p "$out"
failed=0

# tool TREE SOURCE OUTPUT: the replay tool from SOURCE, against TREE's libraries.
tool() {
  local libs=$1/build-replay/src
  g++ -std=c++20 -O2 -ffp-contract=off -fno-fast-math -I "$1/src" -I "$1/fuzz" \
    "$2" -o "$3" \
    "$libs/libolvar_host_script_impl.a" "$libs/libolvar_shell.a" "$libs/libolvar_plot.a" \
    "$libs/libolvar_present.a" "$libs/libolvar_engine.a" "$libs/libolvar_tui.a" \
    "$libs/libolvar_pc.a" -lpng -lz
}

build() {
  local tree=$1 name=$2
  cmake -S "$tree" -B "$tree/build-replay" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF >/dev/null
  cmake --build "$tree/build-replay" -j "$jobs" --target olvar_host_script_impl olvar_shell olvar \
    >/dev/null
  local source=$tree/tests/replay/replay_sessions.cpp
  [ -f "$source" ] || source=$here/tests/replay/replay_sessions.cpp
  tool "$tree" "$source" "$out/replay_$name"
  option_tool "$tree" "$name" "$source" high --max-degree
  option_tool "$tree" "$name" "$source" extended --extended
}

# option_tool TREE NAME SOURCE KIND OPTION: the tool replay_KIND_NAME that
# plays OPTION, where TREE's program offers it: its own tool where that
# knows the option, else this tree's, where it builds against TREE.
option_tool() {
  local tree=$1 name=$2 source=$3 kind=$4 option=$5 help
  rm -f "$out/replay_${kind}_$name"
  help=$("$tree/build-replay/olvar" --help 2>/dev/null || true)
  if ! grep -q -- "$option" <<<"$help"; then
    return 0
  elif grep -q -- "\"$option\"" "$source"; then
    cp "$out/replay_$name" "$out/replay_${kind}_$name"
  else
    tool "$tree" "$here/tests/replay/replay_sessions.cpp" "$out/replay_${kind}_$name" 2>/dev/null ||
      rm -f "$out/replay_${kind}_$name"
  fi
}

build "$base" base
build "$here" branch

seeds=("$here"/fuzz/corpus/session/*)

# replay LABEL TOOL_PREFIX [OPTION...]: both sides, compared.
replay() {
  local label=$1 prefix=$2
  shift 2
  for side in base branch; do
    "$out/${prefix}_$side" "$@" "${seeds[@]}" --random "$random_count" >"$out/$label-$side.txt" &
  done
  wait
  local sessions keys
  sessions=$(wc -l <"$out/$label-branch.txt")
  keys=$(sed -n 's/.* keys=\([0-9]*\).*/\1/p' "$out/$label-branch.txt" | paste -sd+ | bc)
  if diff "$out/$label-base.txt" "$out/$label-branch.txt" >"$out/$label-diff.txt"; then
    echo "$label: $sessions sessions (${#seeds[@]} seeds, $random_count random), $keys keys: all identical"
  else
    echo "$label: sessions differ (see $out/$label-diff.txt):"
    head -20 "$out/$label-diff.txt"
    failed=1
  fi
}

replay replay replay
for degree in "${high_degrees[@]}"; do
  if [ -x "$out/replay_high_base" ]; then
    replay "replay-max-degree-$degree" replay_high --max-degree "$degree"
  else
    echo "replay --max-degree $degree: skipped, the base has no root limit to raise"
  fi
done
if [ -x "$out/replay_extended_base" ]; then
  replay replay-extended replay_extended --extended
else
  echo "replay --extended: skipped, the base has no extended mode its tool can play"
fi

# --- batch runs of the example scripts ---
# A script recorded in the extended mode plays with -x, and only where both
# programs have it (their first line names --extended).
extended_script() { head -n 1 "$1" | grep -q -- '^# olvar .*--extended'; }
base_has_extended=0
"$base/build-replay/olvar" --help 2>/dev/null | grep -q -- --extended && base_has_extended=1
scripts=("$here"/docs/examples/walk.keys)
for script in "$here"/docs/examples/*.keys "$here"/tests/data/*.keys "$here"/tests/data/*/*.keys; do
  [ -f "$script" ] && [ "$script" != "${scripts[0]}" ] || continue
  if extended_script "$script" && [ "$base_has_extended" = 0 ]; then
    echo "batch: $(basename "$script") skipped, the base has no extended mode"
    continue
  fi
  scripts+=("$script")
done

# play PROGRAM RUN SCRIPT OPTION...: one batch run in directory RUN as C:, its
# outputs beside it as RUN.out, RUN.err, RUN.code.
play() {
  local program=$1 run=$2 script=$3
  shift 3
  mkdir -p "$run"
  local code=0
  extended_script "$script" && set -- -x "$@"
  (cd "$run" && "$program" --batch "$@" -s "$script" >"$run.out" 2>"$run.err" </dev/null) ||
    code=$?
  echo "$code" >"$run.code"
}

# batch SIDE: every run of one side, in the same place for both (a text that
# names its directory is then the same), moved to batch-SIDE.
batch() {
  local program=$1/build-replay/olvar side=$2 runs=0
  local place=$out/batch-run
  rm -rf "$place" "$out/batch-$side"
  local degrees=("")
  "$program" --help 2>/dev/null | grep -q -- --max-degree && degrees+=("${high_degrees[@]}")
  for degree in "${degrees[@]}"; do
    for screen in "" --screen; do
      # shellcheck disable=SC2206
      local options=($screen ${degree:+--max-degree $degree})
      local tag=batch${screen:+-screen}${degree:+-max-degree-$degree}
      for script in "${scripts[@]}"; do
        play "$program" "$place/$tag/alone-$(basename "$script" .keys)" "$script" "${options[@]}"
        play "$program" "$place/$tag/chain" "$script" "${options[@]}"
        mv "$place/$tag/chain.out" "$place/$tag/chain-$(basename "$script" .keys).out"
        mv "$place/$tag/chain.err" "$place/$tag/chain-$(basename "$script" .keys).err"
        mv "$place/$tag/chain.code" "$place/$tag/chain-$(basename "$script" .keys).code"
        runs=$((runs + 2))
      done
    done
  done
  mv "$place" "$out/batch-$side"
  echo "$runs ${#degrees[@]}"
}

if "$base/build-replay/olvar" --help 2>/dev/null | grep -q -- --batch; then
  read -r base_runs base_degrees < <(batch "$base" base)
  read -r branch_runs _ < <(batch "$here" branch)
  # A base without exit code 4 writes no boxes on standard error either: the
  # branch's runs are then compared without those lines, a 4 as the 0 it was.
  if ! "$base/build-replay/olvar" --help | grep -q "4 there when"; then
    boxed=0
    while IFS= read -r code; do
      if [ "$(cat "$code")" = 4 ]; then
        echo 0 >"$code"
        boxed=$((boxed + 1))
      fi
    done < <(find "$out/batch-branch" -name '*.code')
    find "$out/batch-branch" -name '*.err' -exec sed -i -E '/^olvar: [^:]+:[0-9]+: /d' {} +
    echo "batch: the base has no exit code 4: $boxed runs that ended with 4 compared as 0, box lines left out"
  fi
  if [ "$base_degrees" = 1 ]; then
    echo "batch --max-degree ${high_degrees[*]}: skipped, the base has no --max-degree"
    rm -rf "$out/batch-branch/"*max-degree*
    branch_runs=$base_runs
  fi
  files=$(find "$out/batch-branch" -type f | wc -l)
  if diff -r "$out/batch-base" "$out/batch-branch" >"$out/batch-diff.txt"; then
    echo "batch: $branch_runs runs of ${#scripts[@]} scripts, $files outputs and files: all identical"
  else
    echo "batch: runs differ (see $out/batch-diff.txt):"
    head -20 "$out/batch-diff.txt"
    failed=1
  fi
else
  echo "batch: skipped, the base has no --batch"
fi
exit "$failed"
