/*
 * The search for the roots: Laguerre's iteration with deflation up to the
 * default limit (DefaultMaxDegree, degree 11), the simultaneous iteration
 * (aberth.h) above it.
 * Laguerre iteration on fixed arrays of complex coefficients. The step is
 * written as m P / (P' +- sqrt((m-1)^2 P'^2 - m(m-1) P P'')), taking the
 * larger denominator (a tie takes the minus sign); for m = 1 it is Newton's.
 */
#include "engine/root_finder.h"

#include <cmath>
#include <vector>

#include "engine/aberth.h"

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
                 StopCheck& stop) {
  Derivatives v = Evaluate(a, m, x);
  Complex direction = {1.0L, 0.0L};
  for (int i = 0; i < maxIterations; ++i) {
    if (stop.Requested()) {
      return Refusal::Stopped;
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
      return Refusal::None;
    }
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

// Each root of a (degree n) in turn: searched on the deflated array from
// where the previous one was found, polished against the given array (as
// given, of givenDegree), divided out.
Refusal LaguerreSearch(Complex a[],
                       int n,
                       const std::vector<Complex>& given,
                       int givenDegree,
                       Complex start,
                       long double tol,
                       int maxIterations,
                       Complex roots[],
                       int& count,
                       StopCheck& stop) {
  Complex z = start;
  while (n > 0) {
    if (Refusal r = Laguerre(a, n, z, tol, maxIterations, stop); r != Refusal::None) {
      return r;
    }
    const Refusal polished = Laguerre(given.data(), givenDegree, z, tol, maxIterations, stop);
    if (polished == Refusal::Stopped) {
      return polished;
    }
    roots[count++] = z;
    Deflate(a, n, z);
    n--;
    if (polished != Refusal::None) {
      return polished;
    }
  }
  return Refusal::None;
}

// Every root at once (aberth.h); after a refusal only the zeros count.
Refusal SimultaneousSearch(const Complex a[], int n, Complex roots[], int& count, StopCheck& stop) {
  if (n == 0) {
    return Refusal::None;
  }
  const Refusal refusal = AberthRoots(a, n, roots + count, stop);
  if (refusal == Refusal::None) {
    count += n;
  }
  return refusal;
}

}  // namespace

Refusal FindRoots(int n,
                  Complex coefficients[],
                  Complex start,
                  long double tol,
                  int maxIterations,
                  Complex roots[],
                  int& count,
                  StopCheck& stop) {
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
  if (givenDegree > DefaultMaxDegree) {
    return SimultaneousSearch(coefficients, n, roots, count, stop);
  }
  return LaguerreSearch(coefficients, n, given, givenDegree, start, tol, maxIterations, roots,
                        count, stop);
}
