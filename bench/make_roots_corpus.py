#!/usr/bin/env python3
"""Writes a fixed corpus for roots_corpus on standard output.

Without arguments, per degree 1..11: 40 polynomials with coefficients uniform
in [-10, 10] on both parts, and 10 built from chosen roots (some repeated),
all from one seed, so that every run solves the same 550 polynomials.

With --high REFERENCE, the second corpus, for roots_corpus --max-degree 1000,
from its own seed, at degrees 12..64 and 80, 100, 128, 200, 256, 500, 1000:
polynomials with real coefficients from a standard normal distribution (n),
with complex coefficients uniform in the unit disc (u), with random roots in
the disc of radius 2 (r), roots on the unit circle (o), x^n - 1 and x^n + 1
(x), Chebyshev-like roots clustered near -1 and +1 (t), roots of
multiplicity 2 and 3 (m), and coefficients spread over 16 decades (w); two
of n and u per degree, one of the others, and above degree 256 one of each
kind. REFERENCE gets, per polynomial, "id re im ..." the roots of the
coefficients as written (doubles, written as their exact decimal
expansions), found by mpmath by Aberth's iteration from numpy.roots (from
the known roots where the polynomial was built from roots), at 30 digits
more than the worst condition number needs and at least 50; each
reference is checked (backward error at the working precision, roots
pairwise apart). REFERENCE.kappa gets "id log10(kappa) ..." per root, the
relative condition number sum |a[k]| |r|^k / (|r| |P'(r)|).
With --jobs J the references are computed J at a time.
"""
import cmath
import decimal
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


def exact(x):
    """The exact decimal expansion of the double x, which strtold reads back
    as that double and not as a neighbouring long double."""
    return str(decimal.Decimal(x)) if x != 0 else "0"


def write(name, coefficients, out=sys.stdout):
    parts = " ".join(f"{exact(c.real)} {exact(c.imag)}" for c in coefficients)
    print(f"{name} {len(coefficients) - 1} {parts}", file=out)


def default_limit_corpus():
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


HIGH_DEGREES = list(range(12, 65)) + [80, 100, 128, 200, 256, 500, 1000]


def high_polynomials():
    """(id, coefficients, known roots or None) for the high degrees."""
    random.seed(64064)
    for n in HIGH_DEGREES:
        pairs = 2 if n <= 256 else 1
        for i in range(pairs):
            yield f"n{n}_{i}", [complex(random.gauss(0, 1), 0) for _ in range(n + 1)], None
        for i in range(pairs):
            yield f"u{n}_{i}", [in_disc() for _ in range(n + 1)], None
        roots = [in_disc(2.0) for _ in range(n)]
        yield f"r{n}", from_roots(roots), roots
        roots = [cmath.rect(1, random.uniform(0, 2 * math.pi)) for _ in range(n)]
        yield f"o{n}", from_roots(roots), roots
        for sign in (-1, 1):
            roots = [cmath.rect(1, (2 * k + (sign > 0)) * math.pi / n) for k in range(n)]
            yield (f"x{n}_{'m' if sign < 0 else 'p'}",
                   [complex(sign, 0)] + [complex(0, 0)] * (n - 1) + [complex(1, 0)], roots)
        roots = [complex(math.cos(math.pi * (k + 0.5) / n), random.uniform(-1e-3, 1e-3))
                 for k in range(n)]
        yield f"t{n}", from_roots(roots), roots
        roots = []
        while len(roots) < n:
            r = in_disc(1.5)
            roots += [r] * min(n - len(roots), random.choice([2, 3]))
        yield f"m{n}", from_roots(roots), roots
        yield f"w{n}", [in_disc() * 10 ** random.uniform(-8, 8) for _ in range(n + 1)], None


def aberth(a, z, tolerance, sweeps):
    """Aberth's simultaneous iteration (Gauss-Seidel) on ascending a from z,
    until every step is below tolerance relative to 1 + |z|, times the
    root's condition number where that is above 1 (the noise of its steps)."""
    import mpmath
    n = len(a) - 1
    descending = a[::-1]
    moduli = [abs(c) for c in descending]
    derivative = [c * (n - k) for k, c in enumerate(descending[:-1])]
    for _ in range(sweeps):
        converged = True
        for i in range(n):
            p = mpmath.polyval(descending, z[i])
            if p == 0:
                continue
            d = mpmath.polyval(derivative, z[i])
            zi = z[i]
            s = mpmath.fsum(1 / (zi - z[j]) for j in range(n) if j != i)
            step = 1 / (d / p - s)
            z[i] -= step
            relative = abs(step) / (1 + abs(z[i]))
            if relative >= tolerance and d != 0:
                kappa = mpmath.polyval(moduli, abs(z[i])) / (max(abs(z[i]), tolerance) * abs(d))
                converged = converged and relative < tolerance * max(1, kappa)
        if converged:
            return z
    raise RuntimeError("no convergence")


def starts(coefficients, known):
    """numpy.roots, or the known roots with the copies of a repeated root set
    apart by 1e-3."""
    import numpy
    if known is None:
        return [complex(r) for r in numpy.roots(numpy.array(coefficients[::-1]))]
    return [r * (1 + 1e-3 * known[:k].count(r) * cmath.exp(1j * k)) for k, r in enumerate(known)]


def condition_numbers(a, z):
    """log10 of sum |a[k]| |r|^k / (|r| |P'(r)|) per root."""
    import mpmath
    n = len(a) - 1
    moduli = [abs(c) for c in a[::-1]]
    derivative = [c * (n - k) for k, c in enumerate(a[::-1][:-1])]
    return [float(mpmath.log10(mpmath.polyval(moduli, abs(r)) /
                               (max(abs(r), mpmath.mpf(10) ** -300) * abs(mpmath.polyval(derivative, r)))))
            for r in z]


def checked(a, z, digits):
    """z, after checking each backward error against 10^-digits and that the
    roots lie pairwise apart (closer pairs than 1e-12 of their size in
    doubles measured again at the working precision)."""
    import mpmath
    import numpy
    moduli = [abs(c) for c in a[::-1]]
    descending = a[::-1]
    for r in z:
        if abs(mpmath.polyval(descending, r)) > mpmath.mpf(10) ** (10 - digits) * mpmath.polyval(moduli, abs(r)):
            raise RuntimeError("reference residual above the working precision")
    near = numpy.array([complex(r) for r in z])
    apart = numpy.abs(near[:, None] - near[None, :]) + numpy.eye(len(z))
    for i, j in zip(*numpy.nonzero(apart < 1e-12 * (1 + numpy.abs(near))[:, None])):
        if i < j and abs(z[i] - z[j]) < mpmath.mpf(10) ** (-digits // 3) * (1 + abs(z[i])):
            raise RuntimeError("reference roots not pairwise distinct")
    return z


def reference_roots(item):
    """The roots of coefficients (ascending) and their condition numbers:
    Aberth's iteration at 50 digits, then again at 30 digits more than the
    worst condition number asks for where that is more."""
    import mpmath
    name, coefficients, known = item
    digits = 50
    a = None
    z = [mpmath.mpc(r.real, r.imag) for r in starts(coefficients, known)]
    while True:
        mpmath.mp.dps = digits
        a = [mpmath.mpc(c.real, c.imag) for c in coefficients]
        z = aberth(a, z, mpmath.mpf(10) ** (10 - digits), 500)
        kappa = condition_numbers(a, z)
        needed = int(max(kappa)) + 30
        if needed <= digits:
            break
        digits = needed
    z = checked(a, z, digits)
    roots = " ".join(f"{mpmath_text(r.real)} {mpmath_text(r.imag)}" for r in z)
    return name, roots, " ".join(f"{k:.2f}" for k in kappa)


def high_corpus(reference_path, jobs):
    import multiprocessing
    items = list(high_polynomials())
    for name, coefficients, _ in items:
        write(name, coefficients)
    sys.stdout.flush()
    with multiprocessing.Pool(jobs) as pool, open(reference_path, "w") as reference, \
            open(reference_path + ".kappa", "w") as kappa:
        for name, roots, kappas in pool.imap_unordered(reference_roots, items):
            print(f"{name} {roots}", file=reference, flush=True)
            print(f"{name} {kappas}", file=kappa, flush=True)


def mpmath_text(x):
    import mpmath
    return mpmath.nstr(x, 40, min_fixed=1, max_fixed=0)


if __name__ == "__main__":
    if len(sys.argv) in (3, 5) and sys.argv[1] == "--high":
        high_corpus(sys.argv[2], int(sys.argv[4]) if len(sys.argv) == 5 and sys.argv[3] == "--jobs" else 1)
    elif len(sys.argv) == 1:
        default_limit_corpus()
    else:
        sys.exit("usage: make_roots_corpus.py [--high REFERENCE [--jobs J]]")
