#!/usr/bin/env python3
"""Writes a fixed corpus for roots_corpus on standard output.

Without arguments, per degree 1..11: 40 polynomials with coefficients uniform
in [-10, 10] on both parts, and 10 built from chosen roots (some repeated),
all from one seed, so that every run solves the same 550 polynomials.

With --high REFERENCE, the second corpus, for roots_corpus --max-degree 64,
from its own seed: per degree 12..64 two polynomials with coefficients
uniform in the unit disc (u), and one each with random roots in the disc of
radius 2 (r), roots on the unit circle (o), Chebyshev-like roots clustered
near -1 and +1 (t), roots of multiplicity 2 and 3 (m), and coefficients
spread over 16 decades (w). REFERENCE gets, per polynomial, "id re im ..."
the roots of the coefficients as written (doubles), found by mpmath at 60
digits by Aberth's iteration (from the known roots where the polynomial was
built from roots).
"""
import cmath
import math
import random
import sys


def from_roots(roots):
    coefficients = [complex(1, 0)]
    for r in roots:
        shifted = [complex(0, 0)] + coefficients
        for k in range(len(coefficients)):
            shifted[k] -= r * coefficients[k]
        coefficients = shifted
    return coefficients


def write(name, coefficients, out=sys.stdout):
    parts = " ".join(f"{c.real!r} {c.imag!r}" for c in coefficients)
    print(f"{name} {len(coefficients) - 1} {parts}", file=out)


def original_corpus():
    random.seed(1234)
    for degree in range(1, 12):
        for i in range(40):
            write(f"r{degree}_{i}",
                  [complex(random.uniform(-10, 10), random.uniform(-10, 10))
                   for _ in range(degree + 1)])
        for i in range(10):
            roots = []
            while len(roots) < degree:
                r = complex(random.randint(-4, 4) / 2, random.randint(-4, 4) / 2)
                roots += [r] * min(degree - len(roots), random.choice([1, 1, 1, 2]))
            write(f"c{degree}_{i}", from_roots(roots))


def in_disc(radius=1.0):
    return cmath.rect(radius * math.sqrt(random.random()), random.uniform(0, 2 * math.pi))


def high_polynomials():
    """(id, coefficients, known roots or None) for degrees 12..64."""
    random.seed(64064)
    for n in range(12, 65):
        for i in range(2):
            yield f"u{n}_{i}", [in_disc() for _ in range(n + 1)], None
        roots = [in_disc(2.0) for _ in range(n)]
        yield f"r{n}", from_roots(roots), roots
        roots = [cmath.rect(1, random.uniform(0, 2 * math.pi)) for _ in range(n)]
        yield f"o{n}", from_roots(roots), roots
        roots = [complex(math.cos(math.pi * (k + 0.5) / n), random.uniform(-1e-3, 1e-3))
                 for k in range(n)]
        yield f"t{n}", from_roots(roots), roots
        roots = []
        while len(roots) < n:
            r = in_disc(1.5)
            roots += [r] * min(n - len(roots), random.choice([2, 3]))
        yield f"m{n}", from_roots(roots), roots
        yield f"w{n}", [in_disc() * 10 ** random.uniform(-8, 8) for _ in range(n + 1)], None


def reference_roots(coefficients, known):
    """The roots of coefficients (ascending) at 60 digits: Aberth's
    simultaneous iteration from the known roots (the copies of a repeated
    root set apart by 1e-3), or from a circle holding every root."""
    import mpmath
    mpmath.mp.dps = 60
    n = len(coefficients) - 1
    a = [mpmath.mpc(c.real, c.imag) for c in coefficients]
    descending = a[::-1]
    derivative = [c * (n - k) for k, c in enumerate(descending[:-1])]
    if known is None:
        radius = 2 * max(abs(a[k] / a[n]) ** (mpmath.mpf(1) / (n - k)) for k in range(n))
        z = [radius * mpmath.expj(2 * mpmath.pi * (k + 0.25) / n + 0.4) for k in range(n)]
    else:
        z = [mpmath.mpc(r.real, r.imag) * (1 + mpmath.mpf(1e-3) * known[:k].count(r) * mpmath.expj(k))
             for k, r in enumerate(known)]
    for _ in range(2000):
        largest = 0
        for i in range(n):
            d = mpmath.polyval(derivative, z[i])
            p = mpmath.polyval(descending, z[i])
            if p == 0:
                continue
            w = p / d if d != 0 else mpmath.mpf(1)
            s = mpmath.fsum(1 / (z[i] - z[j]) for j in range(n) if j != i)
            step = w / (1 - w * s)
            z[i] -= step
            largest = max(largest, abs(step) / (1 + abs(z[i])))
        if largest < mpmath.mpf(10) ** -40:  # far below long double, above the noise of clusters
            return z
    raise RuntimeError("no convergence")


def high_corpus(reference_path):
    with open(reference_path, "w") as reference:
        for name, coefficients, known in high_polynomials():
            write(name, coefficients)
            roots = reference_roots(coefficients, known)
            parts = " ".join(f"{mpmath_text(r.real)} {mpmath_text(r.imag)}" for r in roots)
            print(f"{name} {parts}", file=reference)
            sys.stdout.flush()


def mpmath_text(x):
    import mpmath
    return mpmath.nstr(x, 25, min_fixed=1, max_fixed=0)


if __name__ == "__main__":
    if len(sys.argv) == 3 and sys.argv[1] == "--high":
        high_corpus(sys.argv[2])
    elif len(sys.argv) == 1:
        original_corpus()
    else:
        sys.exit("usage: make_roots_corpus.py [--high REFERENCE]")
