/*
 * Horner's rule with its derivative row and Higham's running error bound,
 * forward or on the reversed coefficients.
 */
#include "engine/scaled_horner.h"

namespace {

// One Horner row over c[0], c[step], c[2 step], ... (count + 1 entries,
// taken from the last): b the value at x, db its derivative, running the
// sum of |b| |x|^k that bounds the rounding (Higham, Accuracy and
// Stability, 5.1), modulus the sum of |c| |x|^k.
struct HornerRow {
  Complex b;
  Complex db;
  long double running;
  long double modulus;
};

HornerRow Horner(const Complex a[], int m, Complex x, bool reversed) {
  const long double radius = ComplexAbs(x);
  Complex b = reversed ? a[0] : a[m];
  Complex db = {0.0L, 0.0L};
  long double running = 0.5L * ComplexAbs(b);
  long double modulus = ComplexAbs(b);
  for (int i = 1; i <= m; ++i) {
    const Complex c = reversed ? a[i] : a[m - i];
    db = ComplexAdd(ComplexMul(db, x), b);
    b = ComplexAdd(ComplexMul(b, x), c);
    running = running * radius + ComplexAbs(b);
    modulus = modulus * radius + ComplexAbs(c);
  }
  return {b, db, running, modulus};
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
    return {row.b, row.db, noise, row.modulus, 0.0L};
  }
  // P(z) = z^m q(w) with q the reversed polynomial and w = 1 / z, so
  // P'(z) = z^(m - 1) (m q(w) - w q'(w)): both scaled by z^-m, the derivative
  // is (m q - w q') w.
  const Complex w = ComplexDiv({1.0L, 0.0L}, z);
  HornerRow row = Horner(a, m, w, true);
  Complex derivative = ComplexMul(
      ComplexSub(ComplexScaleReal(row.b, static_cast<long double>(m)), ComplexMul(w, row.db)), w);
  long double noise = kStepRounding * UnitRoundoff * (2 * row.running - ComplexAbs(row.b));
  return {row.b, derivative, noise, row.modulus, m * std::atan2(z.im, z.re)};
}
