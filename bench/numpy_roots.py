#!/usr/bin/python3
"""numpy.roots on a roots_corpus corpus, for the table roots_corpus prints.

Usage: numpy_roots.py REFERENCE < corpus
On standard output, per polynomial, "id re im ... t_us=T" as roots_corpus
writes it. On standard error, per degree band, then per kind (the id's letter), as roots_corpus --reference: the median and worst relative
error of the roots found (each reference root matched to the nearest root
not yet matched), and the median time of one numpy.roots call in
microseconds (the median of five rounds of at least 300 us each).
Run it with OPENBLAS_CORETYPE and OPENBLAS_L2_SIZE unset (bench/roots_high.sh).
"""
import statistics
import sys
import time

import numpy

BANDS = [(1, 11), (12, 16), (17, 24), (25, 32), (33, 48), (49, 64), (65, 128), (129, 256),
         (257, 1000)]


def read_reference(path):
    reference = {}
    with open(path) as f:
        for line in f:
            parts = line.split()
            if parts:
                values = [float(x) for x in parts[1:]]
                reference[parts[0]] = [complex(values[i], values[i + 1])
                                       for i in range(0, len(values), 2)]
    return reference


def matched_errors(expected, found):
    taken = [False] * len(found)
    errors = []
    for r in expected:
        best, index = float("inf"), -1
        for i, z in enumerate(found):
            if not taken[i] and abs(z - r) < best:
                best, index = abs(z - r), i
        if index >= 0:
            taken[index] = True
            errors.append(best / max(abs(r), 1e-300))
    return errors


def median_microseconds(coefficients):
    rounds = []
    for _ in range(5):
        solves = 0
        start = time.perf_counter()
        while True:
            numpy.roots(coefficients)
            solves += 1
            elapsed = (time.perf_counter() - start) * 1e6
            if elapsed >= 300:
                break
        rounds.append(elapsed / solves)
    return statistics.median(rounds)


def main():
    reference = read_reference(sys.argv[1])
    outcomes = []  # (degree, kind, errors, microseconds)
    for line in sys.stdin:
        parts = line.split()
        if not parts or parts[0] not in reference:
            continue
        degree = int(parts[1])
        values = [float(x) for x in parts[2:]]
        ascending = [complex(values[i], values[i + 1]) for i in range(0, len(values), 2)]
        coefficients = numpy.array(ascending[::-1])
        found = numpy.roots(coefficients)
        microseconds = median_microseconds(coefficients)
        outcomes.append((degree, parts[0][0], matched_errors(reference[parts[0]], list(found)),
                         microseconds))
        roots = " ".join(f"{r.real!r} {r.imag!r}" for r in found)
        print(f"{parts[0]} {roots} t_us={microseconds:.3f}", flush=True)
    print("band     polys  median_err  worst_err   median_us  (numpy.roots)", file=sys.stderr)
    rows = [(f"{low}-{high}", lambda o, low=low, high=high: low <= o[0] <= high)
            for low, high in BANDS]
    rows += [(f"kind {kind}", lambda o, kind=kind: o[1] == kind)
             for kind in sorted({o[1] for o in outcomes})]
    for label, takes in rows:
        chosen = [o for o in outcomes if takes(o)]
        if not chosen:
            continue
        errors = [e for o in chosen for e in o[2]]
        print(f"{label:<8s} {len(chosen):5d}  {statistics.median(errors):10.3e}"
              f"  {max(errors):10.3e}  {statistics.median(o[3] for o in chosen):9.1f}",
              file=sys.stderr)


if __name__ == "__main__":
    main()
