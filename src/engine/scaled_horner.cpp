/*
 * Horner's rule with its derivative row and Higham's running error bound,
 * forward or on the reversed coefficients.
 */
#include "engine/scaled_horner.h"

namespace {

// One Horner row over the coefficients from the top (from a[0] up where
// reversed): b the value at x, db its derivative, running the sum of
// |b| |x|^k that bounds the rounding (Higham, Accuracy and Stability of
// Numerical Algorithms, algorithm 5.1), each |b| taken as |re| + |im|, which
// is no smaller and needs no square root.
struct HornerRow {
  Complex b;
  Complex db;
  long double running;
};

long double OneNorm(Complex z) {
  return std::fabs(z.re) + std::fabs(z.im);
}

HornerRow Horner(const Complex a[], int m, Complex x, bool reversed) {
  const long double radius = ComplexAbs(x);
  Complex b = reversed ? a[0] : a[m];
  Complex db = {0.0L, 0.0L};
  long double running = 0.5L * OneNorm(b);
  for (int i = 1; i <= m; ++i) {
    db = ComplexAdd(ComplexMul(db, x), b);
    b = ComplexAdd(ComplexMul(b, x), reversed ? a[i] : a[m - i]);
    running = running * radius + OneNorm(b);
  }
  return {b, db, running};
}

// Complex products and sums round by at most about 2 sqrt(2) + 1 units
// each; 4 covers the step.
constexpr long double kStepRounding = 4;

}  // namespace

ScaledValue EvaluateScaled(const Complex a[], int m, Complex z) {
  const bool reversed = ComplexAbs(z) > 1;
  if (!reversed) {
    HornerRow row = Horner(a, m, z, false);
    long double noise = kStepRounding * UnitRoundoff * (2 * row.running - ComplexAbs(row.b));
    return {row.b, row.db, noise};
  }
  // P(z) = z^m q(w) with q the reversed polynomial and w = 1 / z, so
  // P'(z) = z^(m - 1) (m q(w) - w q'(w)): both scaled by z^-m, the derivative
  // is (m q - w q') w.
  const Complex w = ComplexDiv({1.0L, 0.0L}, z);
  HornerRow row = Horner(a, m, w, true);
  Complex derivative = ComplexMul(
      ComplexSub(ComplexScaleReal(row.b, static_cast<long double>(m)), ComplexMul(w, row.db)), w);
  long double noise = kStepRounding * UnitRoundoff * (2 * row.running - ComplexAbs(row.b));
  return {row.b, derivative, noise};
}

long double ScaledModulus(const long double moduli[], int m, Complex z) {
  const long double radius = ComplexAbs(z);
  const bool reversed = radius > 1;
  const long double x = reversed ? 1 / radius : radius;
  long double sum = reversed ? moduli[0] : moduli[m];
  for (int i = 1; i <= m; ++i) {
    sum = sum * x + (reversed ? moduli[i] : moduli[m - i]);
  }
  return sum;
}
