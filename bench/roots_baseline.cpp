/*
 * FindRoots as one translation unit: complex operations, synthetic division,
 * the Laguerre correction with its step off, deflation. Everything is static
 * so the compiler inlines freely; the order of every operation is the
 * engine's, so the roots agree bit for bit (roots_corpus checks it).
 */
#include "bench/roots_baseline.h"

#include <cmath>

namespace {

using Z = Complex;  // the layout only; none of the engine's operations

constexpr long double kZero = 1.0e-15L;
constexpr long double kPi = 3.141592653589793238462643383279502884L;

Z Add(Z a, Z b) {
  return {a.re + b.re, a.im + b.im};
}
Z Sub(Z a, Z b) {
  return {a.re - b.re, a.im - b.im};
}
Z Mul(Z a, Z b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
Z Scale(Z a, long double s) {
  return {a.re * s, a.im * s};
}
long double Abs(Z a) {
  return std::sqrt(a.im * a.im + a.re * a.re);
}

// Multiplies by the conjugate and divides by the squared modulus. That square is taken from the
// rounded root; using re * re + im * im directly could change the last bits. b must not be zero,
// which Correction checks first.
Z Div(Z a, Z b) {
  Z t = Mul(a, {b.re, -b.im});
  long double m = Abs(b);
  long double d = m * m;
  return {t.re / d, t.im / d};
}

// Halves the angle and takes the root of the modulus. For a negative real part the angle lies
// between pi/2 and 3 pi/2, so the result may be the root with negative real part; Correction tries
// both signs.
Z Sqrt(Z a) {
  long double m = Abs(a);
  long double theta;
  if (std::fabs(a.re) < kZero) {
    theta = a.im >= 0 ? kPi / 2 : -kPi / 2;
  } else if (a.re >= 0) {
    theta = std::atan(a.im / a.re);
  } else {
    theta = kPi + std::atan(a.im / a.re);
  }
  long double root = std::sqrt(m);
  return {std::cos(theta / 2) * root, std::sin(theta / 2) * root};
}

struct Values {
  Z p, dp, ddp;
};

// Three nested Horner passes give p, p' and p'' / 2 at x. For x^2 - 1 at 2 they return 3, 4 and 2.
// With m = 1 ddp is not the second derivative, but Correction multiplies it by m - 1 = 0.
Values Horner(const Z a[], int m, Z x) {
  Z b[MaxCoefficients];
  Z c[MaxCoefficients];
  b[m] = a[m];
  for (int k = m - 1; k >= 0; --k) {
    b[k] = Add(Mul(b[k + 1], x), a[k]);
  }
  c[m] = b[m];
  for (int k = m - 1; k >= 1; --k) {
    c[k] = Add(Mul(c[k + 1], x), b[k]);
  }
  Z d = c[m];
  for (int k = m - 1; k >= 2; --k) {
    d = Add(Mul(d, x), c[k]);
  }
  return {b[0], c[1], Scale(d, 2)};
}

// Laguerre's step m p / (p' +- sqrt(h)), with the sign that gives the larger denominator. For x^2
// - 1 at 2, h = 16 - 12 = 4, the denominator is 4 + 2 and the step 6 / 6 = 1, which lands on the
// root 1.
Z Correction(int m, const Values& v) {
  long double m1 = m - 1;
  Z h = Sub(Scale(Mul(v.dp, v.dp), m1 * m1), Mul(Scale(v.p, m * m1), v.ddp));
  Z s = Sqrt(h);
  Z plus = Add(v.dp, s);
  Z minus = Sub(v.dp, s);
  Z denominator = Abs(plus) > Abs(minus) ? plus : minus;
  if (Abs(denominator) < kZero) {
    return {0.0L, 0.0L};
  }
  return Div(Scale(v.p, m), denominator);
}

bool Iterate(const Z a[], int m, Z& x, long double tol, int maxIterations) {
  Values v = Horner(a, m, x);
  Z direction = {1.0L, 0.0L};
  for (int i = 0; i < maxIterations; ++i) {
    Z dx = Correction(m, v);
    // A zero step away from a root would repeat forever, so x is nudged by a thousandth of 1 +
    // |x|. The factor 0.6 + 0.8i has modulus 1 and turns each further nudge another way.
    if (dx.re == 0 && dx.im == 0 && Abs(v.p) > kZero) {
      direction = Mul(direction, {0.6L, 0.8L});
      x = Add(x, Scale(direction, (1 + Abs(x)) * 1.0e-3L));
      v = Horner(a, m, x);
      continue;
    }
    x = Sub(x, dx);
    v = Horner(a, m, x);
    long double step = Abs(dx);
    // A zero step counts as converged only if the residual is small too.
    if (Abs(v.p) <= kZero || (step > 0 && step < tol * Abs(x))) {
      return true;
    }
  }
  return false;
}

// Synthetic division by x - r; the remainder is dropped and a[m] becomes zero.
void Deflate(Z a[], int m, Z r) {
  Z q[MaxCoefficients] = {};
  q[m - 1] = a[m];
  for (int k = m - 1; k >= 1; --k) {
    q[k - 1] = Add(Mul(q[k], r), a[k]);
  }
  for (int k = 0; k <= m; ++k) {
    a[k] = q[k];
  }
}

}  // namespace

Refusal BaselineFindRoots(int n,
                          Complex coefficients[MaxCoefficients],
                          Complex start,
                          long double tol,
                          int maxIterations,
                          Complex roots[DefaultMaxDegree],
                          int& count) {
  count = 0;
  if (maxIterations < 0) {
    return Refusal::RootIterationsNegative;
  }
  if (tol <= 0) {
    return Refusal::RootToleranceNotPositive;
  }
  if (n <= 0) {
    return Refusal::RootDegreeNotPositive;
  }
  Z* a = coefficients;
  Z given[MaxCoefficients];
  // Copied before trimming and deflation change a; all MaxCoefficients entries are read, so the
  // caller must supply them all.
  for (int k = 0; k < MaxCoefficients; ++k) {
    given[k] = a[k];
  }
  const int givenDegree = n;
  while (n > 0 && Abs(a[n]) < kZero) {
    n--;
  }
  if (n == 0) {
    return Refusal::RootDegreeNotPositive;
  }
  // Each exact zero root is split off by shifting the coefficients down: x^3 - x gives root 0 and
  // leaves x^2 - 1.
  while (Abs(a[0]) == 0 && n > 0) {
    roots[count++] = {0.0L, 0.0L};
    n--;
    for (int k = 0; k <= n; ++k) {
      a[k] = a[k + 1];
    }
  }
  Z z = start;
  while (n > 0) {
    if (!Iterate(a, n, z, tol, maxIterations)) {
      return Refusal::RootIterationsExceeded;
    }
    // Polishing on the given polynomial removes error built up by deflation. z then also starts
    // the next search. If polishing fails, the root is still stored and counted before the
    // refusal.
    bool polished = Iterate(given, givenDegree, z, tol, maxIterations);
    roots[count++] = z;
    Deflate(a, n, z);
    n--;
    if (!polished) {
      return Refusal::RootIterationsExceeded;
    }
  }
  return Refusal::None;
}
