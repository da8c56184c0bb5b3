/*
 * Complex arithmetic, written exactly as its formulas read: no scaling
 * against overflow, magnitudes squared after the square root in ComplexDiv,
 * and a fixed branch rule in ComplexSqrt.
 */
#include "engine/complex.h"

#include <cmath>

namespace {

constexpr long double kPi = 3.141592653589793238462643383279502884L;

// Snaps x onto the integer it lies within ZeroTolerance of; +0 for zero.
long double CleanPart(long double x) {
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

}  // namespace

Complex MakeComplex(long double re, long double im) {
  return {re, im};
}

Complex ComplexConj(Complex a) {
  return {a.re, -a.im};
}

long double ComplexAbs(Complex a) {
  return std::sqrt(a.im * a.im + a.re * a.re);
}

Complex ComplexAdd(Complex a, Complex b) {
  return {a.re + b.re, a.im + b.im};
}

Complex ComplexSub(Complex a, Complex b) {
  return {a.re - b.re, a.im - b.im};
}

Complex ComplexMul(Complex a, Complex b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

Complex ComplexDiv(Complex a, Complex b) {
  Complex t = ComplexMul(a, ComplexConj(b));
  long double m = ComplexAbs(b);
  long double d = m * m;
  return {t.re / d, t.im / d};
}

Complex ComplexSqrt(Complex a) {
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

Complex ComplexScaleReal(Complex a, long double s) {
  return {a.re * s, a.im * s};
}

Complex ComplexPower(Complex z, unsigned short n) {
  Complex result = {1.0L, 0.0L};
  for (unsigned i = 0; i < n; ++i) {
    result = ComplexMul(result, z);
  }
  return result;
}

void CleanComplex(Complex& z) {
  z.re = CleanPart(z.re);
  z.im = CleanPart(z.im);
}
