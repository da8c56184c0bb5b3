/*
 * Complex numbers in 80-bit extended reals.
 *
 * A Complex is its real part `re` followed by its imaginary part `im`. The
 * operations take their operands by value and return the result, so a result
 * may be assigned back to either operand (z = ComplexMul(z, w)). Negation is
 * written by the caller as {-a.re, -a.im}.
 *
 * ZeroTolerance is the engine's single threshold for "zero" and "an integer";
 * CleanComplex snaps each part that lies within it of an integer onto that
 * integer.
 */
#pragma once

struct Complex {
  long double re;
  long double im;
};

inline constexpr long double ZeroTolerance = 1.0e-15L;

Complex MakeComplex(long double re, long double im);
Complex ComplexConj(Complex a);
long double ComplexAbs(Complex a);
Complex ComplexAdd(Complex a, Complex b);
Complex ComplexSub(Complex a, Complex b);
Complex ComplexMul(Complex a, Complex b);
// a / b through a * conj(b) / |b|^2; a zero divisor gives non-finite parts.
Complex ComplexDiv(Complex a, Complex b);
// For a.re >= 0 the principal root; for a.re < 0 the root with im > 0.
Complex ComplexSqrt(Complex a);
// Both parts multiplied by the real factor s.
Complex ComplexScaleReal(Complex a, long double s);
// z^n by n repeated multiplications; z^0 is 1 for every z.
Complex ComplexPower(Complex z, unsigned short n);
void CleanComplex(Complex& z);
