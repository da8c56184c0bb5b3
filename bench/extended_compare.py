#!/usr/bin/python3
"""The extended mode's maths beside mpmath (50 digits) and numpy (float64).

Five polynomials P1..P5, each with a divisor D, a point z and a substitution
a x + b. For each function: Olvar's result (its engine, through
build-rel/bench/extended_compare) and numpy's equivalent, each with its
error against mpmath:

  evaluate  C(z), C'(z)           numpy.polyval, polyval(polyder)
  divrem    P / D                 numpy.polydiv
  subst     P(a x + b)            numpy.poly1d composition
  partial   D / P                 numpy.roots, then polyval(D, p) / polyval(P', p)
  roots     largest backward error of the roots found (Olvar: the root
            finder, numpy.roots), both evaluated at 50 digits

Inputs are decimals (0.7, 2.35, ...), rounded on the way in by both, so the
errors include the rounding of the operands as typed. Olvar's results are
read back with 21 digits (a floor near 1e-21). Errors are relative: to |C(z)|, to the largest reference coefficient, to
the largest residue. Run:  /usr/bin/python3 bench/extended_compare.py [TOOL]
"""
import subprocess
import sys

import mpmath
import numpy as np
from mpmath import mp, mpc, mpf

mp.dps = 50
TOOL = sys.argv[1] if len(sys.argv) > 1 else "build-rel/bench/extended_compare"


def poly_mul(p, q):
    r = [mpc(0)] * (len(p) + len(q) - 1)
    for i, a in enumerate(p):
        for j, b in enumerate(q):
            r[i + j] += a * b
    return r


def from_roots(roots):
    p = [mpc(1)]
    for z in roots:
        p = poly_mul(p, [-mpc(z), mpc(1)])
    return p


def decimal_list(seed, n, complex_=False):
    """Coefficients with two decimals, as a user types them: not exact in binary."""
    import random
    rng = random.Random(seed)
    d = lambda: mpf(f"{rng.randint(-1000, 1000) / 100:.2f}")
    return [mpc(d(), d() if complex_ else 0) for _ in range(n)]


CASES = [
    ("P1 x^3+1", [mpc(1), 0, 0, mpc(1)], [mpc(mpf("-0.3")), mpc(1)], None),
    ("P2 prod(x-k),k=1..10", from_roots(range(1, 11)), [mpc(mpf("0.1")), mpc(-2), 0, mpc(1)], None),
    ("P3 complex deg 8", decimal_list(3, 9, True), decimal_list(4, 4, True), None),
    ("P4 (x-1)^3(x+2)^2(x-.5)", from_roots([1, 1, 1, -2, -2, 0.5]), [mpc(3), mpc(1)],
     [(mpc(1), 3), (mpc(-2), 2), (mpc(0.5), 1)]),  # exact in binary
    ("P5 real deg 20", decimal_list(5, 21), decimal_list(6, 6), None),
]
Z = mpc(mpf("0.7"), mpf("0.3"))
A = mpc(mpf("0.6"), mpf("0.2"))
B = mpc(mpf("-1.1"), mpf("0.4"))


def fmt_list(coefs):
    return f"{len(coefs)} " + " ".join(f"{mpmath.nstr(mpc(c).real, 30)} {mpmath.nstr(mpc(c).imag, 30)}"
                                         for c in coefs)


class Tool:
    def __init__(self):
        self.proc = subprocess.Popen([TOOL], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def ask(self, request):
        self.proc.stdin.write(request + "\n")
        self.proc.stdin.flush()
        lines = []
        while True:
            line = self.proc.stdout.readline().split()
            if line == ["done"]:
                return lines
            lines.append((line[0], int(line[1]), mpc(mpf(line[2]), mpf(line[3]))))


def horner(p, x):
    v = mpc(0)
    for c in reversed(p):
        v = v * x + c
    return v


def deriv(p):
    return [k * p[k] for k in range(1, len(p))]


def divrem(a, b):
    a = list(a)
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


def subst(c, a, b):
    result = [mpc(0)] * len(c)
    power = [mpc(1)]
    for ck in c:
        for i, p in enumerate(power):
            result[i] += ck * p
        power = poly_mul(power, [b, a])
    return result


def rel_coef_error(got, want):
    """got: {order: value}; want: ascending list."""
    scale = max((abs(w) for w in want), default=mpf(1)) or mpf(1)
    orders = set(got) | set(range(len(want)))
    err = max((abs(got.get(k, 0) - (want[k] if k < len(want) else 0)) for k in orders), default=0)
    return err / scale


def np_c(p):
    return np.array([complex(c) for c in p], dtype=complex)


def as_dict(lines, tag):
    return {o: v for t, o, v in lines if t == tag}


def e(x):
    return f"{float(x):.1e}"


def reference_poles(p, known):
    if known:
        return known
    roots = mpmath.polyroots([c for c in reversed(p)], maxsteps=400, extraprec=400)
    return [(mpc(r), 1) for r in roots]


def reference_residues(num, den, poles):
    out = []
    for p, m in poles:
        others = [(q, n) for q, n in poles if q != p]
        lead = den[-1]
        g = lambda x: horner(num, x) / (lead * mpmath.fprod([(x - q) ** n for q, n in others]))
        series = mpmath.taylor(g, p, m - 1)
        out.append((p, m, [mpc(series[m - k]) for k in range(1, m + 1)]))
    return out


def residue_error(found, reference):
    """found, reference: [(pole, m, [res...])]; the largest residue difference, relative."""
    scale = max(abs(r) for _, _, rs in reference for r in rs)
    worst = mpf(0)
    for p, m, rs in reference:
        near = min(found, key=lambda f: abs(f[0] - p)) if found else None
        if near is None or len(near[2]) != m:
            return mpf("inf")
        worst = max(worst, max(abs(a - b) for a, b in zip(near[2], rs)) / scale)
    return worst


def olvar_partial(lines):
    found = []
    for t, o, v in lines:
        if t == "pole":
            found.append((v, o, []))
        elif t == "res":
            found[-1][2].append(v)
    return found


def numpy_partial(num, den):
    # numpy has no residue(): the roots of the denominator and the simple-pole formula
    roots = np.roots(np_c(den)[::-1])
    dn = np.polyder(np_c(den)[::-1])
    return [(mpc(r), 1, [mpc(np.polyval(np_c(num)[::-1], r) / np.polyval(dn, r))]) for r in roots]


def backward_error(p, r):
    r = mpc(r)
    return abs(horner(p, r)) / sum(abs(c) * abs(r) ** k for k, c in enumerate(p))


def main():
    tool = Tool()
    rows = []
    for name, p, d, known in CASES:
        # evaluate
        got = tool.ask(f"eval {fmt_list(p)} {mpmath.nstr(Z.real, 30)} {mpmath.nstr(Z.imag, 30)}")
        ref_v, ref_s = horner(p, Z), horner(deriv(p), Z)
        np_v = np.polyval(np_c(p)[::-1], complex(Z))
        np_s = np.polyval(np.polyder(np_c(p)[::-1]), complex(Z))
        ov, os_ = got[0][2], got[1][2]
        rows.append(("C(z), C'(z)", name, mpmath.nstr(ov, 12),
                     e(max(abs(ov - ref_v) / abs(ref_v), abs(os_ - ref_s) / abs(ref_s))),
                     e(max(abs(np_v - ref_v) / abs(ref_v), abs(np_s - ref_s) / abs(ref_s)))))
        # quotient and remainder
        got = tool.ask(f"divrem {fmt_list(p)} {fmt_list(d)}")
        q, r = divrem(p, d)
        nq, nr = np.polydiv(np_c(p)[::-1], np_c(d)[::-1])
        oerr = max(rel_coef_error(as_dict(got, "q"), q), rel_coef_error(as_dict(got, "r"), r))
        nerr = max(rel_coef_error({k: mpc(c) for k, c in enumerate(nq[::-1])}, q),
                   rel_coef_error({k: mpc(c) for k, c in enumerate(nr[::-1])}, r))
        rows.append(("Q, R of P / D", name, f"deg Q {len(q) - 1}, R0 {mpmath.nstr(as_dict(got, 'r').get(0, 0), 8)}",
                     e(oerr), e(nerr)))
        # substitution
        got = tool.ask(f"subst {fmt_list(p)} {mpmath.nstr(A.real, 30)} {mpmath.nstr(A.imag, 30)} "
                       f"{mpmath.nstr(B.real, 30)} {mpmath.nstr(B.imag, 30)}")
        s = subst(p, A, B)
        ns = np.poly1d(np_c(p)[::-1])(np.poly1d([complex(A), complex(B)])).coeffs[::-1]
        rows.append(("P(a x + b)", name, f"s0 {mpmath.nstr(as_dict(got, 's').get(0, 0), 10)}",
                     e(rel_coef_error(as_dict(got, "s"), s)),
                     e(rel_coef_error({k: mpc(c) for k, c in enumerate(ns)}, s))))
        # partial fractions of D / P
        got = tool.ask(f"pf {fmt_list(d)} {fmt_list(p)}")
        ref = reference_residues(d, p, reference_poles(p, known))
        found = olvar_partial(got)
        rows.append(("partial D / P", name, f"{len(found)} poles",
                     e(residue_error(found, ref)), e(residue_error(numpy_partial(d, p), ref))))
        # roots and their backward errors
        got = tool.ask(f"roots {fmt_list(p)}")
        roots = [v for t, _, v in got if t == "root"]
        shown = [v for t, _, v in got if t == "worst"]
        worst = max(backward_error(p, r) for r in roots)
        np_worst = max(backward_error(p, r) for r in np.roots(np_c(p)[::-1]))
        rows.append(("roots: backward error", name, f"shown {e(shown[0].real)}", e(worst), e(np_worst)))
    width = [max(len(str(r[i])) for r in rows + [HEAD]) for i in range(5)]
    for r in [HEAD] + rows:
        print("| " + " | ".join(str(c).ljust(w) for c, w in zip(r, width)) + " |")


HEAD = ("function", "polynomial", "Olvar result", "Olvar error", "numpy error")

if __name__ == "__main__":
    main()
