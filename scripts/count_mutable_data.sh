#!/usr/bin/env bash
# Counts the data symbols (nm's b, d, B, D) in the built objects of the
# system's own code and its hosts, that is all of src/ but the emulated PC in
# src/pc, per layer. Each is also sorted by the section that holds it:
# writable (.data, .data.rel, .bss) or read-only once relocated
# (.data.rel.ro: tables of pointers, typeinfo, vtables), which nm counts as
# data too.
#
#   scripts/count_mutable_data.sh [BUILD_DIR] [-v]
#
# BUILD_DIR (default build-replay) is a build of this tree; a build without
# sanitizers gives the figures that count. -v lists the symbols.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$here/build-replay}
verbose=${2:-}
[ -d "$build" ] || { echo "no build in $build" >&2; exit 2; }
layers=(host engine tui present plot shell)

# source OBJECT: the object's source path under src/, e.g. host/tty/tty_keys.cpp
source_of() {
  local path=${1#*.dir/}
  path=${path%.o}
  echo "${path#src/}"
}

declare -A seen count writable
listed=()
total=0
total_writable=0
while IFS= read -r object; do
  source=$(source_of "$object")
  layer=${source%%/*}
  [[ " ${layers[*]} " == *" $layer "* ]] || continue
  [ -z "${seen[$source]:-}" ] || continue  # a source built into two targets
  seen[$source]=1
  # mangled name -> section, from the symbol table
  declare -A section=()
  while read -r name where; do
    section[$name]=$where
  done < <(objdump -t "$object" | awk -F '\t' 'NF == 2 {
    n = split($1, head, " "); split($2, tail, " "); print tail[2], head[n] }')
  while read -r name; do
    where=${section[$name]:-?}
    count[$layer]=$((${count[$layer]:-0} + 1))
    total=$((total + 1))
    kind=read-only
    if [[ $where != .data.rel.ro* ]]; then
      kind=writable
      writable[$layer]=$((${writable[$layer]:-0} + 1))
      total_writable=$((total_writable + 1))
    fi
    if [ "$verbose" = -v ]; then
      listed+=("$(printf '%-8s %-9s %-22s %-36s %s' "$layer" "$kind" "$where" "$source" \
        "$(echo "$name" | c++filt)")")
    fi
  done < <(nm "$object" | awk '$2 ~ /^[bdBD]$/ {print $3}')
  unset section
done < <(find "$build" -name '*.o' | sort)

if [ ${#listed[@]} -gt 0 ]; then
  printf '%s\n' "${listed[@]}" | sort
fi
printf '%-8s %6s %9s\n' layer nm writable
for layer in "${layers[@]}"; do
  printf '%-8s %6d %9d\n' "$layer" "${count[$layer]:-0}" "${writable[$layer]:-0}"
done
printf '%-8s %6d %9d\n' all "$total" "$total_writable"
