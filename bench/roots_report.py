#!/usr/bin/python3
"""The table of bench/roots_high.sh: Olvar's roots and numpy.roots' against
the references, per polynomial and per kind and degree.

Usage: roots_report.py REFERENCE OLVAR NUMPY
REFERENCE and REFERENCE.kappa as make_roots_corpus.py --high writes them;
OLVAR and NUMPY lines "id re im ... t_us=T" (roots_corpus, numpy_roots.py).
Roots are read as long doubles (numpy.longdouble, 80 bits here), so that
errors near 1e-20 show. Each reference root is matched one to one with a root found (the closest
pairs first); a reference root r is missed when its match lies further than
1e-6 max(1, |r|), or it has none. A root is resolvable in 80 bits when
kappa 2^-64 < 1e-7. Per polynomial on standard output: missed (of them
resolvable), log10 of the worst kappa, median and worst relative error,
time in us, for both; then the table per kind and degree band (missed,
median and worst error for both, the median of the time ratios olvar /
numpy, refusals), the same over all kinds, and the growth
exponent of the time from degree 100 to 1000.
"""
import math
import statistics
import sys

import numpy

RESOLVABLE_LOG10_KAPPA = math.log10(1e-7 * 2.0 ** 64)
# The table's degree bands: the old corpus's two, then each high degree.
BANDS = [(12, 24), (25, 64)] + [(d, d) for d in (80, 100, 128, 200, 256, 500, 1000)]


def read_roots(path):
    """id -> (roots, microseconds or None, refusal or None)."""
    found = {}
    with open(path) as f:
        for line in f:
            parts = line.split()
            if len(parts) < 2 or parts[1] == "MISMATCH":
                continue
            if parts[1] == "ERROR":
                found[parts[0]] = ([], None, parts[2] if len(parts) > 2 else "error")
                continue
            time = [float(p[5:]) for p in parts if p.startswith("t_us=")]
            values = [numpy.longdouble(p) for p in parts[1:] if "=" not in p]
            roots = [numpy.clongdouble(values[i]) + 1j * numpy.clongdouble(values[i + 1])
                     for i in range(0, len(values) - 1, 2)]
            found[parts[0]] = (roots, time[0] if time else None, None)
    return found


def read_kappa(path):
    with open(path) as f:
        return {p[0]: [float(x) for x in p[1:]] for p in (line.split() for line in f) if p}


def match(expected, found):
    """Distances of a one-to-one match, closest pairs first; inf unmatched."""
    e = numpy.array(expected, dtype=numpy.clongdouble)
    distance = numpy.full(len(expected), numpy.inf, dtype=numpy.longdouble)
    if not found:
        return distance
    f = numpy.array(found, dtype=numpy.clongdouble)
    pairs = numpy.abs(e[:, None] - f[None, :])
    order = numpy.argsort(pairs, axis=None)
    free_e = numpy.ones(len(e), bool)
    free_f = numpy.ones(len(f), bool)
    left = min(len(e), len(f))
    for flat in order:
        i, j = divmod(int(flat), len(f))
        if free_e[i] and free_f[j]:
            free_e[i] = free_f[j] = False
            distance[i] = pairs[i, j]
            left -= 1
            if left == 0:
                break
    return distance


def outcome(expected, kappa, solved):
    roots, microseconds, refusal = solved
    if refusal is not None:
        return {"refused": True, "missed": len(expected), "resolvable_missed": None,
                "errors": [], "us": microseconds}
    distance = match(expected, roots)
    size = numpy.abs(numpy.array(expected, dtype=numpy.clongdouble))
    missed = distance > 1e-6 * numpy.maximum(1, size)
    resolvable = numpy.array(kappa) < RESOLVABLE_LOG10_KAPPA
    errors = [float(x) for x in distance / numpy.maximum(size, numpy.longdouble(1e-300))]
    return {"refused": False, "missed": int(missed.sum()),
            "resolvable_missed": int((missed & resolvable).sum()),
            "errors": list(errors), "us": microseconds}


def text(o):
    if o["refused"]:
        return "     refused"
    e = o["errors"]
    return (f"{o['missed']:4d} ({o['resolvable_missed']:3d}) {statistics.median(e):9.2e}"
            f" {max(e):9.2e} {o['us']:11.1f}")


def main():
    reference = read_roots(sys.argv[1])
    kappa = read_kappa(sys.argv[1] + ".kappa")
    ours = read_roots(sys.argv[2])
    theirs = read_roots(sys.argv[3])
    rows = []
    print("id          kappa | olvar: missed (resolvable) median worst us"
          " | numpy: missed (resolvable) median worst us")
    for name, (expected, _, _) in reference.items():
        if name not in ours or name not in theirs:
            continue
        o = outcome(expected, kappa[name], ours[name])
        t = outcome(expected, kappa[name], theirs[name])
        rows.append((name[0], len(expected), o, t))
        print(f"{name:<10s} {max(kappa[name]):6.1f} | {text(o)} | {text(t)}")
    print()
    print("kind   degree polys | missed olvar numpy (resolvable olvar numpy) | median olvar numpy"
          " | worst olvar numpy | time ratio | refused")
    for kind in sorted({r[0] for r in rows}):
        for low, high in BANDS:
            chosen = [r for r in rows if r[0] == kind and low <= r[1] <= high]
            band = str(low) if low == high else f"{low}-{high}"
            summary_row(f"{kind:<4s} {band:>8s}", chosen)
    print()
    for label, low, high in [("12-24", 12, 24), ("25-64", 25, 64), ("80-256", 80, 256),
                             ("500-1000", 500, 1000)]:
        for degree in [d for d in sorted({r[1] for r in rows}) if low <= d <= high] + [None]:
            if degree is None:
                chosen = [r for r in rows if low <= r[1] <= high]
                summary_row(f"all  {label:>8s}", chosen)
            elif degree in (12, 24, 25, 64, 100, 128, 200, 256, 500, 1000):
                summary_row(f"all  {degree:8d}", [r for r in rows if r[1] == degree])
    times = {d: statistics.median(r[2]["us"] for r in rows if r[1] == d and not r[2]["refused"])
             for d in (100, 1000) if any(r[1] == d for r in rows)}
    numpy_times = {d: statistics.median(r[3]["us"] for r in rows if r[1] == d)
                   for d in (100, 1000) if any(r[1] == d for r in rows)}
    if len(times) == 2:
        print(f"growth exponent 100 -> 1000: olvar {math.log10(times[1000] / times[100]):.2f}"
              f"  numpy {math.log10(numpy_times[1000] / numpy_times[100]):.2f}")


def summary_row(label, chosen):
    if not chosen:
        return
    def errors(side):
        return [e for r in chosen for e in r[side]["errors"]]

    def missed(side, key):
        return sum(r[side][key] or 0 for r in chosen)

    ratios = [r[2]["us"] / r[3]["us"] for r in chosen if not r[2]["refused"] and r[3]["us"]]
    ours, theirs = errors(2) or [float("nan")], errors(3) or [float("nan")]
    print(f"{label} {len(chosen):5d} | {missed(2, 'missed'):5d} {missed(3, 'missed'):5d}"
          f" ({missed(2, 'resolvable_missed'):3d} {missed(3, 'resolvable_missed'):3d})"
          f" | {statistics.median(ours):9.2e} {statistics.median(theirs):9.2e}"
          f" | {max(ours):9.2e} {max(theirs):9.2e}"
          f" | {statistics.median(ratios) if ratios else float('nan'):6.3f}"
          f" | {sum(r[2]['refused'] for r in chosen)}")


if __name__ == "__main__":
    main()
