#!/usr/bin/env bash
# The benchmarks of two builds side by side, in one run on one core:
# - every bench/*_bench program but the engine's, ROUNDS rounds, the two
#   builds in turn (base, this, base, this, ...), each run pinned to CPU
#   with taskset; per figure (a case's time, and each of its counters) the
#   median of each side and the median of the pair-by-pair ratios this/base,
#   with their spread;
# - the engine's instruction counts: the cases of engine_bench that one
#   thread runs in well under a second, each case's function (its setup and
#   one timed iteration) counted by valgrind's callgrind, once per build:
#   exact, repeatable whatever else the machine does.
# A figure whose ratio is beyond +-5 % is marked "<<", and noted when its
# pair ratios lie on both sides of 1 (the machine's noise, more likely).
#
#   scripts/bench_compare.sh BASE_TREE [ROUNDS]
#
# BASE_TREE is a checkout to compare with, this tree the other side, e.g.
#
#   git worktree add /tmp/base-bench main      # or the commit before the change
#   scripts/bench_compare.sh /tmp/base-bench
#   git worktree remove /tmp/base-bench
#
# Both trees are built in Release in build-bench/ inside each tree (bench
# targets only). ROUNDS defaults to 3. Settings: BENCH_CPU, the core to pin
# to (default: the least busy one over a second's look at /proc/stat);
# BENCH_ONLY, an extended regular expression of the bench programs to run
# (e.g. 'menu_keys|engine'); BENCH_JOBS, build jobs (default 4); BENCH_OUT,
# where the runs' JSON and the table go (default build-bench/compare).
# A bench or engine case the base lacks is skipped with a note. Installs
# nothing; needs python3 for the table and valgrind for the counts (skipped
# with a note without it). Exits 1 when a figure is marked.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
base=$(cd "${1:?usage: bench_compare.sh BASE_TREE [ROUNDS]}" && pwd)
rounds=${2:-3}
jobs=${BENCH_JOBS:-4}
only=${BENCH_ONLY:-.}
out=${BENCH_OUT:-$here/build-bench/compare}
rm -rf "$out/base" "$out/this"  # the rest is written anew
mkdir -p "$out/base" "$out/this"

# Engine cases counted (engine_bench names without the /process_time suffixes).
engine_cases=(
  BM_PolynomialToRoots/5 BM_PolynomialToRoots/11
  BM_PolyMul/100/1 BM_PolyMul/1000/1
  BM_PolyDivDivisor/100/1/1 BM_PolyDivDivisor/100/-1/1
  BM_PolyDivDivisor/1000/1/1 BM_PolyDivDivisor/1000/-1/1
  BM_PolyDiv/200 BM_PolyDiv/-200
  BM_PolyDivLongQuotient/1000 BM_PolyDivLongQuotient/30000
  BM_PolyDivLongDividend/5 BM_PolyDivLongDividend/-5
  BM_PolyPrune BM_RootsToPolynomial/1000
  BM_PolyEvaluatePlot/1001 BM_PolyEvaluatePlot/32766 BM_PolyEvaluate
)

benches_of() {
  find "$1/bench" -maxdepth 1 -name '*_bench.cpp' -printf '%f\n' | sed 's/\.cpp$//' | sort |
    grep -E -- "$only" || true
}

build() {
  local tree=$1
  local targets
  targets=$(benches_of "$tree")
  [ -n "$targets" ] || return 0
  cmake -S "$tree" -B "$tree/build-bench" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=ON >/dev/null
  # shellcheck disable=SC2086  # one target a word
  cmake --build "$tree/build-bench" -j "$jobs" --target $targets >/dev/null
}

# The least busy core but the first (which takes more of the system's own
# work) over one second, from the idle counts in /proc/stat: "CORE BUSY%".
quiet_core() {
  local before after
  before=$(grep -E '^cpu[0-9]' /proc/stat)
  sleep 1
  after=$(grep -E '^cpu[0-9]' /proc/stat)
  paste <(echo "$before") <(echo "$after") | awk -v cores="$(nproc)" '{
    n = (NF - 2) / 2; total = 0
    for (i = 2; i <= n + 1; i++) total += $(i + n + 1) - $i
    idle = ($(5 + n + 1) - $5) + ($(6 + n + 1) - $6)
    busy = total > 0 ? 1 - idle / total : 1
    core = substr($1, 4)
    if ((core > 0 || cores == 1) && (best == "" || busy < least)) { best = core; least = busy }
  } END { printf "%s %.0f%%\n", best, least * 100 }'
}

build "$base"
build "$here"
if [ -n "${BENCH_CPU:-}" ]; then
  cpu=$BENCH_CPU
  echo "pinned to CPU $cpu of $(nproc) (BENCH_CPU), rounds: $rounds"
else
  read -r cpu busy <<<"$(quiet_core)"
  echo "pinned to CPU $cpu of $(nproc) ($busy busy in the second before), rounds: $rounds"
fi
loads=$out/loads.txt
cut -d' ' -f1 /proc/loadavg >"$loads"

notes=()
for bench in $(benches_of "$here"); do
  [ "$bench" = engine_bench ] && continue
  if [ ! -x "$base/build-bench/bench/$bench" ]; then
    notes+=("$bench: not in the base, skipped")
    continue
  fi
  for round in $(seq "$rounds"); do
    for side in base this; do
      tree=$base
      [ "$side" = this ] && tree=$here
      (cd "$out/$side" && taskset -c "$cpu" "$tree/build-bench/bench/$bench" \
        --benchmark_out="$out/$side/$bench.$round.json" --benchmark_out_format=json \
        >"$out/$side/$bench.$round.log" 2>&1) ||
        notes+=("$bench: the $side build's round $round failed (see $out/$side/$bench.$round.log)")
    done
  done
  cut -d' ' -f1 /proc/loadavg >>"$loads"
  echo "$bench: done"
done

# count SIDE CASE: the instructions of CASE's function in SIDE's engine_bench.
count() {
  local tree=$base
  [ "$1" = this ] && tree=$here
  local name=$2
  local family=${name%%/*}
  local file=$out/$1/engine.${name//\//_}
  taskset -c "$cpu" valgrind --tool=callgrind --callgrind-out-file="$file.callgrind" \
    --toggle-collect="*$family(*" "$tree/build-bench/bench/engine_bench" \
    --benchmark_min_time=0 --benchmark_filter="^$name(/|\$)" >"$file.log" 2>&1 &&
    sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p' "$file.log"
}

engine_table=$out/engine.tsv
: >"$engine_table"
if ! benches_of "$here" | grep -qx engine_bench; then
  :
elif ! command -v valgrind >/dev/null; then
  notes+=("engine_bench: no valgrind, no instruction counts")
elif [ ! -x "$base/build-bench/bench/engine_bench" ]; then
  notes+=("engine_bench: not in the base, skipped")
else
  list_base=$("$base/build-bench/bench/engine_bench" --benchmark_list_tests)
  list_this=$("$here/build-bench/bench/engine_bench" --benchmark_list_tests)
  for name in "${engine_cases[@]}"; do
    if ! grep -qE "^$name(/|\$)" <<<"$list_base" || ! grep -qE "^$name(/|\$)" <<<"$list_this"; then
      notes+=("engine_bench $name: not in both builds, skipped")
      continue
    fi
    a=$(count base "$name") || a=
    b=$(count this "$name") || b=
    if [ -z "$a" ] || [ -z "$b" ]; then
      notes+=("engine_bench $name: not counted (see $out/*/engine.*.log)")
      continue
    fi
    printf '%s\t%s\t%s\n' "$name" "$a" "$b" >>"$engine_table"
  done
  cut -d' ' -f1 /proc/loadavg >>"$loads"
  echo "engine_bench: counted"
fi

printf '%s\n' "${notes[@]}" >"$out/notes.txt"
python3 - "$out" "$rounds" "$cpu" "$(sort -n "$loads" | sed -n '1p;$p' | paste -sd' ')" \
  "$(nproc)" <<'EOF' | tee "$out/table.txt"
import glob, json, os, statistics, sys

out, rounds, cpu, loads, cores = sys.argv[1:]
LIMIT = 0.05
SKIP = {"name", "run_name", "run_type", "repetitions", "repetition_index", "threads",
        "iterations", "real_time", "cpu_time", "time_unit", "family_index",
        "per_family_instance_index", "aggregate_name", "error_occurred", "error_message",
        "label"}
marked = 0

def figures(path):
    """name -> {figure: value} of one run's JSON."""
    try:
        with open(path) as f:
            runs = json.load(f)["benchmarks"]
    except (OSError, ValueError, KeyError):
        return {}
    result = {}
    for run in runs:
        if run.get("run_type", "iteration") != "iteration":
            continue
        name = run["name"]
        if run.get("error_occurred"):
            result[name] = {"error": run.get("error_message", "error")}
            continue
        # The time a case is measured by: wall time where it asks for it.
        wall = "/real_time" in name or "/manual_time" in name
        row = {f"{'wall' if wall else 'cpu'} {run['time_unit']}": run["real_time" if wall else "cpu_time"]}
        for key, value in run.items():
            if key not in SKIP and isinstance(value, (int, float)):
                row[key] = value
        result[name] = row
    return result

def shown(name):
    """A case's name without the suffixes its options add."""
    parts = name.split("/")
    return "/".join(p for p in parts if p not in ("process_time", "real_time", "manual_time")
                    and not p.startswith("iterations:"))

def line(label, a, b, ratio, pairs=None):
    global marked
    mark = "<<" if abs(ratio - 1) > LIMIT else ""
    marked += mark != ""
    spread = f"{min(pairs):.3f}..{max(pairs):.3f}" if pairs else ""
    if mark and pairs and min(pairs) < 1 < max(pairs):
        mark += " (pairs on both sides of 1)"
    shown_ratio = f"{ratio:.3f}" if spread else f"{ratio:.5f}"  # counts: exact
    value = lambda v: f"{v:>14d}" if isinstance(v, int) else f"{v:>14.6g}"
    print(f"  {label:<58} {value(a)} {value(b)} {shown_ratio:>7} {spread:>15} {mark}")

low, high = (loads.split() + loads.split())[:2]
print(f"CPU {cpu} of {cores}; the 1-minute load average between {low} and {high};"
      f" rounds: {rounds}, base and this in turn")
print(f"  {'figure':<58} {'base':>14} {'this':>14} {'ratio':>7} {'pair ratios':>15}")
for bench in sorted({os.path.basename(p).split(".")[0]
                     for p in glob.glob(f"{out}/this/*_bench.*.json")}):
    sides = {side: [figures(f"{out}/{side}/{bench}.{r}.json") for r in range(1, int(rounds) + 1)]
             for side in ("base", "this")}
    print(bench)
    names = list(dict.fromkeys(n for run in sides["this"] for n in run))
    for name in names:
        base_runs = [run.get(name) for run in sides["base"]]
        this_runs = [run.get(name) for run in sides["this"]]
        if any(r is None for r in base_runs):
            print(f"  {name}: not in every base run")
            continue
        errors = {r["error"] for r in base_runs + this_runs if r and "error" in r}
        if errors or any(r is None for r in this_runs):
            print(f"  {name}: {'; '.join(sorted(errors)) or 'missing in a run'}")
            continue
        for figure in this_runs[0]:
            a = [r.get(figure) for r in base_runs]
            b = [r.get(figure) for r in this_runs]
            if any(v is None for v in a + b):
                print(f"  {name} {figure}: not in every run")
                continue
            pairs = [y / x for x, y in zip(a, b) if x != 0]
            if not pairs:
                pairs = [1.0] if a == b else [float("inf")]
            label = f"{shown(name)} {figure}" if " " in figure else f"  {figure}"
            line(label, statistics.median(a), statistics.median(b), statistics.median(pairs), pairs)

engine = f"{out}/engine.tsv"
if os.path.exists(engine) and os.path.getsize(engine) > 0:
    print("engine_bench: instructions (callgrind), the case's function, one iteration")
    with open(engine) as f:
        for row in f:
            name, a, b = row.split()
            line(name, int(a), int(b), int(b) / int(a))
with open(f"{out}/notes.txt") as f:
    for note in filter(None, (n.strip() for n in f)):
        print(f"note: {note}")
print(f"{marked} figure(s) beyond +-{LIMIT:.0%}" if marked else f"all figures within +-{LIMIT:.0%}")
sys.exit(1 if marked else 0)
EOF
