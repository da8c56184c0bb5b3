#!/usr/bin/env bash
# Keeps the layers looking down only: each subsystem may include just the
# ones below it, and only src/host may include terminal headers.
set -euo pipefail
cd "$(dirname "$0")/../src"

allowed_engine="engine"
allowed_pc="pc"
allowed_tui="tui|pc"
allowed_present="present|engine|tui|pc"
allowed_plot="plot|present|engine|tui|pc"
allowed_shell="shell|plot|present|engine|tui|pc"

status=0
for module in engine pc tui present plot shell; do
  var="allowed_$module"
  pattern="^#include \"(${!var})/"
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
done
exit $status
