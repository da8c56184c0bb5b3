#!/usr/bin/env bash
# The second roots corpus (degrees 12 to 64, 60-digit references) through
# roots_corpus --max-degree 64 and, on the same polynomials, numpy.roots;
# each prints its table per degree band on standard error.
# Usage: bench/roots_high.sh BUILD_DIR [WORK_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: bench/roots_high.sh BUILD_DIR [WORK_DIR]}
work=${2:-$(mktemp -d)}
"$here/../scripts/deps.sh" bench
if [ ! -s "$work/high.txt" ] || [ ! -s "$work/reference.txt" ]; then
  /usr/bin/python3 "$here/make_roots_corpus.py" --high "$work/reference.txt" >"$work/high.txt"
fi
"$build/bench/roots_corpus" --max-degree 64 --reference "$work/reference.txt" \
  <"$work/high.txt" >"$work/olvar.txt"
# numpy with the BLAS kernel this processor would pick (see the note on
# OPENBLAS_CORETYPE for the machine); Debian's numpy may also sit on the
# reference BLAS, which update-alternatives shows.
env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE /usr/bin/python3 "$here/numpy_roots.py" \
  "$work/reference.txt" <"$work/high.txt"
echo "roots and times per polynomial: $work/olvar.txt" >&2
