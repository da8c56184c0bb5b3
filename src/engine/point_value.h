/*
 * A polynomial and its first derivative at one complex point, with the sum
 * of |a_k| |z|^k that scales the value for a backward error.
 *
 * On a row c (coef[k] of order L + k), p(z) = z^L q(z) with q(z) = the sum
 * of coef[k] z^k, evaluated by Horner's rule together with q'(z); then
 * p'(z) = z^L q'(z) + L z^(L-1) q(z). A negative L needs z != 0.
 */
#pragma once

#include "engine/coefficient_row.h"
#include "engine/complex.h"
#include "engine/polynomial.h"
#include "engine/refusal.h"

struct PointValue {
  Complex value = {0, 0};
  Complex slope = {0, 0};        // p'(z)
  long double magnitudeSum = 0;  // the sum of |a_k| |z|^k
};

// z^n for any int n (z != 0 when n < 0), by repeated squaring.
Complex ComplexIntPower(Complex z, int n);

// The row at z; z = 0 with a negative order refuses with
// Refusal::NegativePowerAtZero and leaves at as it was.
[[nodiscard]] Refusal RowAt(const CoefficientRow& row, Complex z, PointValue& at);

// The same for a non-empty polynomial.
[[nodiscard]] Refusal PolyAt(const Polynomial& p, Complex z, PointValue& at);

// The relative backward error |p(z)| / (the sum of |a_k| |z|^k); 0 where
// both are 0.
long double BackwardError(const PointValue& at);
