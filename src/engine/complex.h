/*
 * Complex numbers in 80-bit extended reals.
 *
 * A Complex is its real part `re` followed by its imaginary part `im`. The
 * operations take their operands by value and return the result, so a result
 * may be assigned back to either operand (z = ComplexMul(z, w)). Negation is
 * written by the caller as {-a.re, -a.im}.
 *
 * The operations are written exactly as their formulas read: no scaling
 * against overflow, magnitudes squared after the square root in ComplexDiv,
 * and a fixed branch rule in ComplexSqrt. They are defined here, inline, so
 * that the root finder's inner loops compile to plain arithmetic; the build
 * keeps every operation in its written order (no contraction, no fast-math).
 *
 * ZeroTolerance is the engine's single threshold for "zero" and "an integer";
 * CleanComplex snaps each part that lies within it of an integer onto that
 * integer.
 */
#pragma once

#include <cmath>

struct Complex {
  long double re;
  long double im;
};

inline constexpr long double ZeroTolerance = 1.0e-15L;

inline Complex MakeComplex(long double re, long double im) {
  return {re, im};
}

inline Complex ComplexConj(Complex a) {
  return {a.re, -a.im};
}

inline long double ComplexAbs(Complex a) {
  return std::sqrt(a.im * a.im + a.re * a.re);
}

inline Complex ComplexAdd(Complex a, Complex b) {
  return {a.re + b.re, a.im + b.im};
}

inline Complex ComplexSub(Complex a, Complex b) {
  return {a.re - b.re, a.im - b.im};
}

inline Complex ComplexMul(Complex a, Complex b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

// a / b through a * conj(b) / |b|^2; a zero divisor gives non-finite parts.
inline Complex ComplexDiv(Complex a, Complex b) {
  Complex t = ComplexMul(a, ComplexConj(b));
  long double m = ComplexAbs(b);
  long double d = m * m;
  return {t.re / d, t.im / d};
}

// For a.re >= 0 the principal root; for a.re < 0 the root with im > 0.
inline Complex ComplexSqrt(Complex a) {
  constexpr long double kPi = 3.141592653589793238462643383279502884L;
  long double m = ComplexAbs(a);
  long double theta;
  if (std::fabs(a.re) < ZeroTolerance) {
    theta = a.im >= 0 ? kPi / 2 : -kPi / 2;
  } else if (a.re >= 0) {
    theta = std::atan(a.im / a.re);
  } else {
    theta = kPi + std::atan(a.im / a.re);
  }
  long double root = std::sqrt(m);
  return {std::cos(theta / 2) * root, std::sin(theta / 2) * root};
}

// Both parts multiplied by the real factor s.
inline Complex ComplexScaleReal(Complex a, long double s) {
  return {a.re * s, a.im * s};
}

// z^n by n repeated multiplications; z^0 is 1 for every z.
inline Complex ComplexPower(Complex z, unsigned short n) {
  Complex result = {1.0L, 0.0L};
  for (unsigned i = 0; i < n; ++i) {
    result = ComplexMul(result, z);
  }
  return result;
}

// Snaps x onto the integer it lies within ZeroTolerance of; +0 for zero.
// Below 1/2 the whole part is zero and above 2^63 it is x itself, so those
// need no truncation (slow on the x87); the answer is the same.
inline long double CleanPart(long double x) {
  constexpr long double kAllWhole = 9223372036854775808.0L;  // 2^63
  long double size = std::fabs(x);
  if (size < 0.5L) {
    return size < ZeroTolerance ? 0.0L : x;
  }
  if (!(size < kAllWhole)) {
    return x;  // whole, infinite or NaN
  }
  long double whole = std::trunc(x);
  long double fraction = std::fabs(x - whole);
  if (fraction < ZeroTolerance) {
    return whole + 0.0L;  // turns a -0 into +0
  }
  if (std::fabs(1.0L - fraction) < ZeroTolerance) {
    return x >= 0 ? whole + 1.0L : whole - 1.0L;
  }
  return x;
}

inline void CleanComplex(Complex& z) {
  z.re = CleanPart(z.re);
  z.im = CleanPart(z.im);
}
