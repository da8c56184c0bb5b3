/*
 * Laguerre iteration on fixed arrays of complex coefficients. The step is
 * written as m P / (P' +- sqrt((m-1)^2 P'^2 - m(m-1) P P'')), taking the
 * larger denominator (a tie takes the minus sign); for m = 1 it is Newton's.
 */
#include "engine/root_finder.h"

#include <cassert>

#include "engine/stop_check.h"

namespace {

struct Derivatives {
  Complex p;
  Complex dp;
  Complex ddp;
};

// P, P' and P'' at x by repeated synthetic division.
Derivatives Evaluate(const Complex a[], int m, Complex x) {
  Complex b[MaxCoefficients];
  Complex c[MaxCoefficients];
  b[m] = a[m];
  for (int k = m - 1; k >= 0; --k) {
    b[k] = ComplexAdd(ComplexMul(b[k + 1], x), a[k]);
  }
  c[m] = b[m];
  for (int k = m - 1; k >= 1; --k) {
    c[k] = ComplexAdd(ComplexMul(c[k + 1], x), b[k]);
  }
  Complex d = c[m];
  for (int k = m - 1; k >= 2; --k) {
    d = ComplexAdd(ComplexMul(d, x), c[k]);
  }
  return {b[0], c[1], ComplexScaleReal(d, 2)};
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

// Iterates from x toward a root of a (degree m); false when not converged.
// A zero correction (vanishing denominator) where P is not negligible is no
// convergence: x steps off the point and the search goes on, each step off
// counting as an iteration.
bool Laguerre(const Complex a[], int m, Complex& x, long double tol, int maxIterations) {
  Derivatives v = Evaluate(a, m, x);
  Complex direction = {1.0L, 0.0L};
  for (int i = 0; i < maxIterations; ++i) {
    if (StopRequested()) {
      return false;
    }
    Complex dx = LaguerreCorrection(m, v);
    if (IsZero(dx) && ComplexAbs(v.p) > ZeroTolerance) {
      x = StepOff(x, direction);
      v = Evaluate(a, m, x);
      continue;
    }
    x = ComplexSub(x, dx);
    v = Evaluate(a, m, x);
    long double step = ComplexAbs(dx);
    if (ComplexAbs(v.p) <= ZeroTolerance || (step > 0 && step < tol * ComplexAbs(x))) {
      return true;
    }
  }
  return false;
}

// a (degree m) := a / (x - r), the remainder dropped.
void Deflate(Complex a[], int m, Complex r) {
  Complex q[MaxCoefficients] = {};
  q[m - 1] = a[m];
  for (int k = m - 1; k >= 1; --k) {
    q[k - 1] = ComplexAdd(ComplexMul(q[k], r), a[k]);
  }
  for (int k = 0; k <= m; ++k) {
    a[k] = q[k];
  }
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

RootFinderError FindRoots(int n,
                          Complex coefficients[MaxCoefficients],
                          Complex start,
                          long double tol,
                          int maxIterations,
                          Complex roots[MaxRoots],
                          int& count) {
  assert(n < MaxCoefficients);
  count = 0;
  RootFinderError code = RootsFound;
  if (n <= 0) {
    code = RootDegreeNotPositive;
  }
  if (tol <= 0) {
    code = RootToleranceNotPositive;
  }
  if (maxIterations < 0) {
    code = RootIterationsNegative;
  }
  if (code != RootsFound) {
    return code;
  }
  const int givenDegree = n;
  Complex given[MaxCoefficients];
  for (int k = 0; k < MaxCoefficients; ++k) {
    given[k] = coefficients[k];
  }
  while (n > 0 && ComplexAbs(coefficients[n]) < ZeroTolerance) {
    n--;
  }
  if (n == 0) {
    return RootDegreeNotPositive;  // only negligible terms above the constant
  }
  TakeOutZeros(coefficients, n, roots, count);
  Complex z = start;
  while (n > 0) {
    if (!Laguerre(coefficients, n, z, tol, maxIterations)) {
      return OperationStopped() ? RootSearchStopped : RootIterationsExceeded;
    }
    bool polished = Laguerre(given, givenDegree, z, tol, maxIterations);
    if (OperationStopped()) {
      return RootSearchStopped;
    }
    roots[count++] = z;
    Deflate(coefficients, n, z);
    n--;
    if (!polished) {
      return RootIterationsExceeded;
    }
  }
  return RootsFound;
}

Refusal RootFinderRefusal(RootFinderError code) {
  switch (code) {
    case RootsFound:
      return Refusal::None;
    case RootIterationsExceeded:
      return Refusal::RootIterationsExceeded;
    case RootDegreeNotPositive:
      return Refusal::RootDegreeNotPositive;
    case RootToleranceNotPositive:
      return Refusal::RootToleranceNotPositive;
    case RootIterationsNegative:
      return Refusal::RootIterationsNegative;
    case RootSearchStopped:
      return Refusal::Stopped;
  }
  return Refusal::None;
}
