#!/usr/bin/env python3
"""Writes a fixed corpus for roots_corpus on standard output.

Per degree 1..11: 40 polynomials with coefficients uniform in [-10, 10] on
both parts, and 10 built from chosen roots (some repeated), all from one
seed, so that every run solves the same 550 polynomials.
"""
import random

random.seed(1234)


def from_roots(roots):
    coefficients = [complex(1, 0)]
    for r in roots:
        shifted = [complex(0, 0)] + coefficients
        for k in range(len(coefficients)):
            shifted[k] -= r * coefficients[k]
        coefficients = shifted
    return coefficients


def write(name, coefficients):
    parts = " ".join(f"{c.real!r} {c.imag!r}" for c in coefficients)
    print(f"{name} {len(coefficients) - 1} {parts}")


for degree in range(1, 12):
    for i in range(40):
        write(f"r{degree}_{i}",
              [complex(random.uniform(-10, 10), random.uniform(-10, 10)) for _ in range(degree + 1)])
    for i in range(10):
        roots = []
        while len(roots) < degree:
            r = complex(random.randint(-4, 4) / 2, random.randint(-4, 4) / 2)
            roots += [r] * min(degree - len(roots), random.choice([1, 1, 1, 2]))
        write(f"c{degree}_{i}", from_roots(roots))
