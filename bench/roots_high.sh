#!/usr/bin/env bash
# The second roots corpus (degrees 12 to 64 and 80 to 1000, mpmath
# references at 50 digits or more) through roots_corpus --max-degree 1000
# and, on the same polynomials in the same run, numpy.roots; each prints its
# table per degree band on standard error, and roots_report.py the table per
# polynomial and per kind and degree on standard output. The references take
# long and are kept in WORK_DIR: all but one in about 20 minutes on 6 cores
# (JOBS), and the clusters at degree 1000 (t1000, started from its chosen
# roots, which the rounding of its coefficients moves far) more than half an
# hour.
# Usage: bench/roots_high.sh BUILD_DIR [WORK_DIR]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:?usage: bench/roots_high.sh BUILD_DIR [WORK_DIR]}
work=${2:-$(mktemp -d)}
"$here/../scripts/deps.sh" bench
if [ ! -s "$work/high.txt" ] || [ ! -s "$work/reference.txt" ]; then
  /usr/bin/python3 "$here/make_roots_corpus.py" --high "$work/reference.txt" --jobs "${JOBS:-6}" \
    >"$work/high.txt"
fi
"$build/bench/roots_corpus" --max-degree 1000 --reference "$work/reference.txt" \
  <"$work/high.txt" >"$work/olvar.txt"
# numpy with the BLAS kernel this processor would pick (see the note on
# OPENBLAS_CORETYPE for the machine); Debian's numpy may also sit on the
# reference BLAS, which update-alternatives shows.
env -u OPENBLAS_CORETYPE -u OPENBLAS_L2_SIZE /usr/bin/python3 "$here/numpy_roots.py" \
  "$work/reference.txt" <"$work/high.txt" >"$work/numpy.txt"
/usr/bin/python3 "$here/roots_report.py" "$work/reference.txt" "$work/olvar.txt" "$work/numpy.txt"
echo "roots and times per polynomial: $work/olvar.txt, $work/numpy.txt" >&2
