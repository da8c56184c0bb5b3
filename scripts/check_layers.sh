#!/usr/bin/env bash
# Keeps the layers looking down only: each module may include just the ones
# src/layers.txt names for it, and only src/host may include terminal headers;
# docs/ARCHITECTURE.md lists the same layers.
# Also finds include circles: a file pair (x.h with x.cpp) that includes
# another that includes it back, directly or through others.
set -euo pipefail
cd "$(dirname "$0")/../src"

status=0
while read -r module below; do
  module=${module%:}
  allowed=$module
  for other in $below; do
    allowed+="|$other"
  done
  pattern="^#include \"(${allowed})/"
  files=$(find "$module" -name '*.h' -o -name '*.cpp' | sort)
  while IFS= read -r line; do
    include=${line#*:}
    include=${include#*:}
    if ! [[ $include =~ $pattern ]]; then
      echo "layering: $line"
      status=1
    fi
  done < <(grep -Hn '^#include "' $files /dev/null || true)
  if grep -Hn -E '^#include <(n?curses|term|chafa|glib|termios|sys/ioctl)' $files /dev/null; then
    echo "layering: terminal headers belong in src/host only"
    status=1
  fi
done < <(grep -E '^[a-z]+:' layers.txt)
# The scripted host and what both hosts share know no terminal host.
if grep -Hn -E '^#include (<(n?curses|term|chafa|glib)|"host/tty/)' host/*.{h,cpp} host/script/*.{h,cpp} \
  2>/dev/null; then
  echo "layering: src/host and src/host/script include no terminal host"
  status=1
fi

# A module's tests (tests/<module>_*) include, directly or through the
# headers of tests/support, only the modules layers.txt names for it and the
# hosts' parts that sit on the PC (host, host/script); tests/CMakeLists.txt
# holds their links to the same.
test_includes() {
  local pending=("$@") seen=" " file include
  while [ ${#pending[@]} -gt 0 ]; do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    [[ $seen == *" $file "* ]] && continue
    seen+="$file "
    while read -r include; do
      echo "${file#../}: $include"
      if [[ $include == support/* ]]; then
        pending+=("../tests/$include")
      fi
    done < <(sed -n 's/^#include "\(.*\)".*/\1/p' "$file")
  done
}
modules=$(grep -E '^[a-z]+:' layers.txt | sed 's/:.*//')
while read -r module below; do
  module=${module%:}
  [ "$module" = shell ] && continue
  for test in ../tests/"$module"_*_test.cpp; do
    [ -e "$test" ] || continue
    while IFS= read -r line; do
      include=${line#*: }
      top=${include%%/*}
      if [[ $include == host/tty/* || $include == host/program/* ]] ||
        { [[ $include == */* ]] && grep -qx "$top" <<<"$modules" && ! [[ " $module $below " == *" $top "* ]]; }; then
        [[ $line == "${test#../}: "* ]] || line="${test#../}: $line"
        echo "layering: $line"
        status=1
      fi
    done < <(test_includes "$test")
  done
done < <(grep -E '^[a-z]+:' layers.txt)

# The architecture map's layer list is the one of layers.txt.
if ! diff <(grep -E '^[a-z]+:' layers.txt) \
  <(sed -n '/^```layers$/,/^```$/p' ../docs/ARCHITECTURE.md | grep -E '^[a-z]+:') >/dev/null; then
  echo "layering: the layer list of docs/ARCHITECTURE.md differs from src/layers.txt"
  status=1
fi

# The include graph between file pairs: "from to" for each include of
# another pair's header. A pair that includes one that includes it back is a
# circle. The ones below are known and still to be untied; any other fails,
# and a known one that has gone is named, to be taken off the list.
known_circles="shell/command_table shell/view_commands"
edges=$(find . -name '*.h' -o -name '*.cpp' | sort | while read -r file; do
  from=${file#./}
  from=${from%.*}
  sed -n 's/^#include "\(.*\)\.h".*/\1/p' "$file" | while read -r to; do
    [ "$to" = "$from" ] || echo "$from $to"
  done
done | sort -u)
circles=$(while read -r from to; do
  if [[ $from < $to ]] && grep -qx "$to $from" <<<"$edges"; then
    echo "$from $to"
  fi
done <<<"$edges")
while read -r from to; do
  if [ -n "$from" ] && ! grep -qx "$from $to" <<<"$known_circles"; then
    echo "include circle: $from <-> $to"
    status=1
  fi
done <<<"$circles"
while read -r from to; do
  if ! grep -qx "$from $to" <<<"$circles"; then
    echo "include circle gone, take it off the known list: $from <-> $to"
  fi
done <<<"$known_circles"
exit $status
