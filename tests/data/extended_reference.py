#!/usr/bin/env python3
"""The reference tables of the extended mode's maths, at 50 digits (mpmath).

Writes extended_divrem.txt, extended_substitute.txt and
extended_partial_fractions.txt next to this script. Every input is a dyadic
rational, exact in the 80-bit extended real the tests read it into, so the
references are those of the very operands the program sees.

A case is "case NAME", then lines "TAG ORDER RE IM" (one term or number
each), then "end". Tags: divrem a b q r; substitute c s (the result) and
"scale 0 RE IM", "shift 0 RE IM"; partial fractions a b k, "pole M RE IM"
(a pole of multiplicity M) followed by its "res K RE IM" lines (over
(x - pole)^K).

    python3 tests/data/extended_reference.py
"""
import os
import random

import mpmath
from mpmath import mp, mpc, mpf

mp.dps = 50
HERE = os.path.dirname(os.path.abspath(__file__))


def dyadic(rng, scale=256):
    return mpf(rng.randint(-1000, 1000)) / scale


def cdyadic(rng):
    return mpc(dyadic(rng), dyadic(rng))


def fmt(x):
    return mpmath.nstr(x, 50, min_fixed=-mp.inf, max_fixed=mp.inf) if x != 0 else "0"


def term_lines(tag, coefs, lowest=0):
    """coefs[k] of order lowest + k; zero terms left out."""
    lines = []
    for k, c in enumerate(coefs):
        c = mpc(c)
        if c != 0:
            lines.append(f"{tag} {lowest + k} {fmt(c.real)} {fmt(c.imag)}")
    return lines


def poly_mul(p, q):
    r = [mpc(0)] * (len(p) + len(q) - 1)
    for i, a in enumerate(p):
        for j, b in enumerate(q):
            r[i + j] += a * b
    return r


def from_roots(roots, lead=1):
    p = [mpc(lead)]
    for z in roots:
        p = poly_mul(p, [-mpc(z), mpc(1)])
    return p


def divrem(a, b):
    """Polynomial long division, ascending coefficient lists."""
    a = [mpc(c) for c in a]
    m = len(b) - 1
    if len(a) <= m:
        return [], a
    q = [mpc(0)] * (len(a) - m)
    for k in range(len(a) - m - 1, -1, -1):
        f = a[k + m] / b[m]
        q[k] = f
        for j in range(m + 1):
            a[k + j] -= f * b[j]
    return q, a[:m]


def horner(p, x):
    v = mpc(0)
    for c in reversed(p):
        v = v * x + c
    return v


def divrem_cases():
    rng = random.Random(29)
    out = []
    cases = [
        ("cubic_over_linear", [1, 0, 0, 1], [-2, 1], 0, 0),
        ("complex_8_over_3", [cdyadic(rng) for _ in range(9)], [cdyadic(rng) for _ in range(4)], 0, 0),
        ("lower_degree", [1, 2, 3], [5, 0, 0, 0, 1], 0, 0),
        ("real_20_over_5", [dyadic(rng) for _ in range(21)], [dyadic(rng) for _ in range(5)] + [1], 0, 0),
        # x^-2 + 3 x^4 over x^2 + 1: both times x^2.
        ("negative_powers", [1, 0, 0, 0, 0, 0, 3], [1, 0, 1], -2, 0),
    ]
    for name, a, b, low_a, low_b in cases:
        s = -min(low_a, low_b, 0)
        a_shift = [mpc(0)] * (low_a + s) + [mpc(c) for c in a]
        b_shift = [mpc(0)] * (low_b + s) + [mpc(c) for c in b]
        q, r = divrem(a_shift, b_shift)
        out += [f"case {name}"] + term_lines("a", a, low_a) + term_lines("b", b, low_b)
        out += term_lines("q", q) + term_lines("r", r, -s) + ["end"]
    return out


def substitute_cases():
    rng = random.Random(2929)
    out = []
    cases = [
        ("cubic_2x_plus_1", [1, 0, 0, 1], mpc(2), mpc(1)),
        ("complex_10", [cdyadic(rng) for _ in range(11)], mpc(0.5, 0.25), mpc(-1.5, 2)),
        ("real_20_shift_minus_1", [dyadic(rng) for _ in range(21)], mpc(1), mpc(-1)),
        ("reflect_6", [dyadic(rng) for _ in range(7)], mpc(-1), mpc(0)),
    ]
    for name, c, a, b in cases:
        # C(a x + b) by expanding each power: exact at 50 digits for these sizes.
        result = [mpc(0)]
        power = [mpc(1)]
        for k, ck in enumerate(c):
            term = [ck * p for p in power]
            result = [(result[i] if i < len(result) else 0) + (term[i] if i < len(term) else 0)
                      for i in range(max(len(result), len(term)))]
            power = poly_mul(power, [b, a])
        out += [f"case {name}"] + term_lines("c", c)
        out += [f"scale 0 {fmt(a.real)} {fmt(a.imag)}", f"shift 0 {fmt(b.real)} {fmt(b.imag)}"]
        out += term_lines("s", result) + ["end"]
    return out


def partial_fraction_cases():
    out = []
    i = mpc(0, 1)
    cases = [
        ("simple", [1, 0, 1], [(1, 1), (-2, 1), (0.5, 1)], 1),
        ("double", [1, 3], [(1, 2), (-3, 1)], 1),
        ("triple", [2, -1, 1], [(-1, 3), (2, 1)], 1),
        ("complex_poles", [2, 1], [(-1 + 2 * i, 1), (-1 - 2 * i, 1), (i, 1)], 1),
        ("complex_double", [1, 0, 1], [(1 + i, 2), (-2, 1)], 2),
        ("deg_a_above_deg_b", [7, -1, 0, 2, 0, 1], [(1, 1), (-1, 1), (2, 1)], 1),
    ]
    for name, a, poles, lead in cases:
        roots = [mpc(p) for p, m in poles for _ in range(m)]
        b = from_roots(roots, lead)
        a = [mpc(c) for c in a]
        k, _ = divrem(a, b)
        out += [f"case {name}"] + term_lines("a", a) + term_lines("b", b) + term_lines("k", k)
        for p, m in poles:
            p = mpc(p)
            others = [mpc(q) for q, n in poles if mpc(q) != p for _ in range(n)]
            # g(x) = (x - p)^m A / B = A / (lead * prod (x - q))
            def g(x, others=others):
                return horner(a, x) / (lead * mpmath.fprod([x - q for q in others]))
            series = mpmath.taylor(g, p, m - 1)
            out.append(f"pole {m} {fmt(p.real)} {fmt(p.imag)}")
            for kk in range(1, m + 1):
                r = mpc(series[m - kk])
                out.append(f"res {kk} {fmt(r.real)} {fmt(r.imag)}")
        out.append("end")
    return out


def write(name, lines):
    with open(os.path.join(HERE, name), "w") as f:
        f.write("# Written by extended_reference.py (mpmath, 50 digits); do not edit.\n")
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    write("extended_divrem.txt", divrem_cases())
    write("extended_substitute.txt", substitute_cases())
    write("extended_partial_fractions.txt", partial_fraction_cases())
