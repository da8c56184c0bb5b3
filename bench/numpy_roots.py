#!/usr/bin/python3
"""numpy.roots on a roots_corpus corpus, for the table roots_corpus prints.

Usage: numpy_roots.py REFERENCE < corpus
Per degree band as roots_corpus --reference: the median and worst relative
error of the roots found (each reference root matched to the nearest root
not yet matched), and the median time of one numpy.roots call in
microseconds (the median of five rounds of at least 300 us each).
Run it with OPENBLAS_CORETYPE and OPENBLAS_L2_SIZE unset (bench/roots_high.sh).
"""
import statistics
import sys
import time

import numpy

BANDS = [(1, 11), (12, 16), (17, 24), (25, 32), (33, 48), (49, 64), (65, 1000)]


def band_of(degree):
    return next(b for b in BANDS if b[0] <= degree <= b[1])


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
    bands = {}
    for line in sys.stdin:
        parts = line.split()
        if not parts or parts[0] not in reference:
            continue
        degree = int(parts[1])
        values = [float(x) for x in parts[2:]]
        ascending = [complex(values[i], values[i + 1]) for i in range(0, len(values), 2)]
        coefficients = numpy.array(ascending[::-1])
        found = numpy.roots(coefficients)
        band = bands.setdefault(band_of(degree), {"errors": [], "times": [], "polys": 0})
        band["polys"] += 1
        band["errors"] += matched_errors(reference[parts[0]], list(found))
        band["times"].append(median_microseconds(coefficients))
    print("band    polys  median_err  worst_err   median_us  (numpy.roots)", file=sys.stderr)
    for (low, high), band in sorted(bands.items()):
        print(f"{low:2d}-{high:<4d} {band['polys']:5d}  {statistics.median(band['errors']):10.3e}"
              f"  {max(band['errors']):10.3e}  {statistics.median(band['times']):9.1f}",
              file=sys.stderr)


if __name__ == "__main__":
    main()
