/*
 * Horner's rule for q and q' in one pass, from the highest coefficient down.
 */
#include "engine/point_value.h"

#include <cstdlib>

namespace {

// Evaluates a coefficient row at a complex point, yielding value, slope and magnitude sum from one
// downward pass. PolyAt converts a polynomial to a row and hands it to RowAt, whose result
// BackwardError reduces to one ratio.
bool IsZero(Complex z) {
  return z.re == 0 && z.im == 0;
}

}  // namespace

Complex ComplexIntPower(Complex z, int n) {
  Complex result = {1.0L, 0.0L};
  Complex square = n < 0 ? ComplexDiv({1.0L, 0.0L}, z) : z;
  // Each set bit multiplies in the current square: n = 5 (binary 101) takes z and z^4.
  for (unsigned m = static_cast<unsigned>(std::abs(n)); m != 0; m >>= 1) {
    if ((m & 1U) != 0) {
      result = ComplexMul(result, square);
    }
    square = ComplexMul(square, square);
  }
  return result;
}

Refusal RowAt(const CoefficientRow& row, Complex z, PointValue& at) {
  // Tested before the point, so a zero row yields zeros even at z = 0 with a negative lowest
  // order.
  if (RowIsZero(row)) {
    at = PointValue{};
    return Refusal::None;
  }
  if (row.lowest < 0 && IsZero(z)) {
    return Refusal::NegativePowerAtZero;
  }
  Complex q = {0, 0};
  Complex dq = {0, 0};
  long double sum = 0;
  long double r = ComplexAbs(z);
  for (size_t k = row.coef.size(); k-- > 0;) {
    // The slope must be updated first, because it needs q from before this coefficient is added.
    dq = ComplexAdd(ComplexMul(dq, z), q);
    q = ComplexAdd(ComplexMul(q, z), row.coef[k]);
    sum = sum * r + ComplexAbs(row.coef[k]);
  }
  int lowest = row.lowest;
  if (lowest == 0) {
    at = {q, dq, sum};
    return Refusal::None;
  }
  Complex power = ComplexIntPower(z, lowest);
  Complex below = ComplexIntPower(z, lowest - 1);  // 1 for L = 1, also at z = 0
  Complex lowTerm = ComplexMul(ComplexScaleReal(below, static_cast<long double>(lowest)), q);
  at.value = ComplexMul(power, q);
  at.slope = ComplexAdd(ComplexMul(power, dq), lowTerm);
  at.magnitudeSum = sum * ComplexAbs(power);
  return Refusal::None;
}

Refusal PolyAt(const Polynomial& p, Complex z, PointValue& at) {
  return RowAt(CoefficientRowOf(p), z, at);
}

long double BackwardError(const PointValue& at) {
  long double size = ComplexAbs(at.value);
  if (at.magnitudeSum == 0) {
    // Avoids dividing by zero; a nonzero size is returned unscaled.
    return size == 0 ? 0 : size;
  }
  return size / at.magnitudeSum;
}
