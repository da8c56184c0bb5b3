/*
 * A polynomial and its derivative at a point, evaluated so that neither
 * overflows at any degree: by Horner's rule on a itself where |z| <= 1, and
 * on the reversed polynomial at 1/z where |z| > 1. The root searches above
 * the default limit (aberth.h) and their check (root_check.h)
 * share it.
 *
 * a holds m + 1 coefficients, a[k] the coefficient of x^k. value and
 * derivative carry the same factor, 1 where |z| <= 1 and z^-m where
 * |z| > 1, and noise (and ScaledModulus) its modulus, so that the ratios between
 * them (P' / P, the backward error, the inclusion radius) are those of P,
 * and arg P(z) is arg value + m arg z where |z| > 1.
 */
#pragma once

#include "engine/complex.h"

struct ScaledValue {
  Complex value;       // P(z) times the factor
  Complex derivative;  // P'(z) times the factor
  long double noise;   // Horner's running bound on the rounding in value
};

// The unit roundoff of long double, 2^-64.
inline constexpr long double UnitRoundoff = 0.5L * 1.08420217248550443401e-19L;

ScaledValue EvaluateScaled(const Complex a[], int m, Complex z);

// The sum of moduli[k] |z|^k, by the modulus of the same factor; moduli[k]
// is |a[k]|.
long double ScaledModulus(const long double moduli[], int m, Complex z);
