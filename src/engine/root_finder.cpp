/*
 * Laguerre iteration on fixed arrays of complex coefficients. The step is
 * written as m P / (P' +- sqrt((m-1)^2 P'^2 - m(m-1) P P'')), taking the
 * larger denominator (a tie takes the minus sign); for m = 1 it is Newton's.
 */
#include "engine/root_finder.h"

#include <cfloat>
#include <cmath>
#include <vector>

#include "engine/stop_check.h"

namespace {

struct Derivatives {
  Complex p;
  Complex dp;
  Complex ddp;
};

// P, P' and P'' at x by repeated synthetic division, the three rows run side
// by side: b the quotients of a, c those of b (from order 1), d those of c
// (from order 2). For m = 1 the second derivative is 2 a[1], as the rows
// leave it; the step does not use it then.
Derivatives Evaluate(const Complex a[], int m, Complex x) {
  Complex b = a[m];
  Complex c = b;
  Complex d = c;
  for (int k = m - 1; k >= 0; --k) {
    b = ComplexAdd(ComplexMul(b, x), a[k]);
    if (k >= 1) {
      c = ComplexAdd(ComplexMul(c, x), b);
    }
    if (k >= 2) {
      d = ComplexAdd(ComplexMul(d, x), c);
    }
  }
  return {b, c, ComplexScaleReal(d, 2)};
}

Complex LaguerreCorrection(int m, const Derivatives& v) {
  long double m1 = m - 1;
  Complex h = ComplexSub(ComplexScaleReal(ComplexMul(v.dp, v.dp), m1 * m1),
                         ComplexMul(ComplexScaleReal(v.p, m * m1), v.ddp));
  Complex s = ComplexSqrt(h);
  Complex plus = ComplexAdd(v.dp, s);
  Complex minus = ComplexSub(v.dp, s);
  Complex denominator = ComplexAbs(plus) > ComplexAbs(minus) ? plus : minus;
  if (ComplexAbs(denominator) < ZeroTolerance) {
    return {0.0L, 0.0L};
  }
  return ComplexDiv(ComplexScaleReal(v.p, m), denominator);
}

bool IsZero(Complex z) {
  return z.re == 0 && z.im == 0;
}

// The k-th step off a point where the correction vanished: (1 + |x|) 1e-3 in
// a direction turned by the angle of (3 + 4i) / 5 at each retry, which never
// comes back to a direction taken before.
Complex StepOff(Complex x, Complex& direction) {
  constexpr Complex kTurn = {0.6L, 0.8L};
  direction = ComplexMul(direction, kTurn);
  return ComplexAdd(x, ComplexScaleReal(direction, (1 + ComplexAbs(x)) * 1.0e-3L));
}

// The radius of the disc holding every root of a (degree m): the positive
// root of |a[m]| r^m = sum over k < m of |a[k]| r^k, by Newton's method from
// Cauchy's bound 1 + max |a[k] / a[m]|, which it approaches from above; a
// little is added for rounding. Infinity when the bound does not fit.
long double RootRadius(const Complex a[], int m) {
  const long double lead = ComplexAbs(a[m]);
  long double cauchy = 0;
  for (int k = 0; k < m; ++k) {
    cauchy = std::fmax(cauchy, ComplexAbs(a[k]) / lead);
  }
  long double r = 1 + cauchy;
  for (int i = 0; i < 100 && std::isfinite(r); ++i) {
    long double f = lead;  // f(r) = |a[m]| r^m - sum |a[k]| r^k, and f'(r), by Horner
    long double df = 0;
    for (int k = m - 1; k >= 0; --k) {
      df = df * r + f;
      f = f * r - ComplexAbs(a[k]);
    }
    if (!(f > 0 && df > 0)) {
      break;
    }
    long double next = r - f / df;
    if (!(next < r) || r - next < 1e-6L * r) {
      r = std::fmin(r, next);
      break;
    }
    r = next;
  }
  return std::isfinite(r) ? r * 1.01L : INFINITY;
}

// The rounding that Horner's rule may leave in P(x) for a (degree m): 2 m
// epsilon times the sum of |a[k]| |x|^k.
long double EvaluationNoise(const Complex a[], int m, Complex x) {
  const long double radius = ComplexAbs(x);
  long double sum = ComplexAbs(a[m]);
  for (int k = m - 1; k >= 0; --k) {
    sum = sum * radius + ComplexAbs(a[k]);
  }
  return 2 * m * LDBL_EPSILON * sum;
}

// What a search above the original highest degree adds (none up to it): a
// step that would leave the disc of the roots stops on its rim, toward where
// it went, and once |P| is within the rounding of its evaluation a step that
// no longer shrinks ends the search at a root.
struct HighDegreeSearch {
  bool on;
  long double radius;
};

// Iterates from x toward a root of a (degree m): None at a root,
// RootIterationsExceeded when not converged, Stopped by the stop check.
// A zero correction (vanishing denominator) where P is not negligible is no
// convergence: x steps off the point and the search goes on, each step off
// counting as an iteration.
Refusal Laguerre(const Complex a[],
                 int m,
                 Complex& x,
                 long double tol,
                 int maxIterations,
                 HighDegreeSearch high) {
  Derivatives v = Evaluate(a, m, x);
  Complex direction = {1.0L, 0.0L};
  long double lastStep = INFINITY;
  for (int i = 0; i < maxIterations; ++i) {
    if (StopRequested()) {
      return Refusal::Stopped;
    }
    Complex dx = LaguerreCorrection(m, v);
    if (IsZero(dx) && ComplexAbs(v.p) > ZeroTolerance) {
      x = StepOff(x, direction);
      v = Evaluate(a, m, x);
      continue;
    }
    x = ComplexSub(x, dx);
    if (long double reach = ComplexAbs(x); high.on && reach > high.radius) {
      x = ComplexScaleReal(x, high.radius / reach);
    }
    v = Evaluate(a, m, x);
    long double step = ComplexAbs(dx);
    if (ComplexAbs(v.p) <= ZeroTolerance || (step > 0 && step < tol * ComplexAbs(x))) {
      return Refusal::None;
    }
    if (high.on && step >= lastStep && ComplexAbs(v.p) <= EvaluationNoise(a, m, x)) {
      return Refusal::None;
    }
    lastStep = step;
  }
  return Refusal::RootIterationsExceeded;
}

// a (degree m) := a / (x - r) in place, the remainder dropped: each
// quotient coefficient q[k - 1] = q[k] r + a[k] lands on a[k - 1] once a[k - 1]
// is read; a[m] becomes 0.
void Deflate(Complex a[], int m, Complex r) {
  Complex q = a[m];
  a[m] = {0.0L, 0.0L};
  for (int k = m - 1; k >= 1; --k) {
    Complex ak = a[k];
    a[k] = q;
    q = ComplexAdd(ComplexMul(q, r), ak);
  }
  a[0] = q;
}

// The same division from the constant term up, the top remainder dropped:
// q[0] = -a[0] / r, q[k] = (q[k - 1] - a[k]) / r. Stable where r is large
// against the other roots, as the division from the top is where it is
// small.
void DeflateFromBelow(Complex a[], int m, Complex r) {
  Complex q = ComplexDiv(ComplexSub({0.0L, 0.0L}, a[0]), r);
  for (int k = 1; k < m; ++k) {
    Complex next = ComplexDiv(ComplexSub(q, a[k]), r);
    a[k - 1] = q;
    q = next;
  }
  a[m - 1] = q;
  a[m] = {0.0L, 0.0L};
}

// Whether r lies outside the geometric mean of the roots' moduli of a
// (degree m), |a[0] / a[m]|^(1 / m).
bool OutsideMeanRadius(const Complex a[], int m, Complex r) {
  return std::log(ComplexAbs(r)) * m > std::log(ComplexAbs(a[0]) / ComplexAbs(a[m]));
}

// Takes out the roots at zero: count them into roots, shift the array down.
void TakeOutZeros(Complex a[], int& n, Complex roots[], int& count) {
  while (ComplexAbs(a[0]) == 0 && n > 0) {
    roots[count++] = {0.0L, 0.0L};
    n--;
    for (int k = 0; k <= n; ++k) {
      a[k] = a[k + 1];
    }
  }
}

}  // namespace

Refusal FindRoots(int n,
                  Complex coefficients[],
                  Complex start,
                  long double tol,
                  int maxIterations,
                  Complex roots[],
                  int& count) {
  count = 0;
  Refusal refusal = Refusal::None;
  if (n <= 0) {
    refusal = Refusal::RootDegreeNotPositive;
  }
  if (tol <= 0) {
    refusal = Refusal::RootToleranceNotPositive;
  }
  if (maxIterations < 0) {
    refusal = Refusal::RootIterationsNegative;
  }
  if (refusal != Refusal::None) {
    return refusal;
  }
  const int givenDegree = n;
  const std::vector<Complex> given(coefficients, coefficients + n + 1);
  while (n > 0 && ComplexAbs(coefficients[n]) < ZeroTolerance) {
    n--;
  }
  if (n == 0) {
    return Refusal::RootDegreeNotPositive;  // only negligible terms above the constant
  }
  TakeOutZeros(coefficients, n, roots, count);
  // Above the original highest degree the search is guarded, each guard
  // for a failure measured on the corpus of degrees 12 to 64:
  // - high powers make Laguerre's step from near 0 so long (P'' / P vanishes
  //   there like x^(m - 2)) that the search jumps far out, from where a step
  //   lands near 0 again, and cycles (two circles of 15 roots each, deflated
  //   to x^15 - c): a step stays in the disc of the roots;
  // - at a root of multiplicity 2 or 3 the steps wander in the rounding of P,
  //   longer than the tolerance, until the iteration limit: a point at the
  //   rounding level of P is a root;
  // - dividing out the polished root, which may have moved to a neighbour in
  //   a cluster, leaves a quotient with roots that are none of P's, and
  //   dividing out a large root from the top spoils the small ones (wide
  //   coefficient ranges): the quotient's own root is divided out, from the
  //   constant up where it lies outside the roots' mean radius.
  // Up to degree 11 the steps are as they were.
  const bool high = givenDegree > MaxRoots;
  const HighDegreeSearch polish = {high, high ? RootRadius(given.data(), givenDegree) : 0};
  Complex z = start;
  while (n > 0) {
    const HighDegreeSearch search = {high, high ? RootRadius(coefficients, n) : 0};
    if (Refusal r = Laguerre(coefficients, n, z, tol, maxIterations, search); r != Refusal::None) {
      return r;
    }
    const Complex found = z;
    const Refusal polished = Laguerre(given.data(), givenDegree, z, tol, maxIterations, polish);
    if (polished == Refusal::Stopped) {
      return polished;
    }
    roots[count++] = z;
    if (!high) {
      Deflate(coefficients, n, z);
    } else if (OutsideMeanRadius(coefficients, n, found)) {
      DeflateFromBelow(coefficients, n, found);
    } else {
      Deflate(coefficients, n, found);
    }
    n--;
    if (polished != Refusal::None) {
      return polished;
    }
  }
  return Refusal::None;
}
