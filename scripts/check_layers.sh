#!/usr/bin/env bash
# Keeps the layers looking down only: each module may include just the ones
# src/layers.txt names for it, and only src/host may include terminal headers.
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
  while IFS= read -r line; do
    include=${line#*:}
    include=${include#*:}
    if ! [[ $include =~ $pattern ]]; then
      echo "layering: $line"
      status=1
    fi
  done < <(grep -Hn '^#include "' "$module"/*.{h,cpp} 2>/dev/null || true)
  if grep -Hn -E '^#include <(n?curses|term|chafa|glib|termios|sys/ioctl)' "$module"/*.{h,cpp} 2>/dev/null; then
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
exit $status
