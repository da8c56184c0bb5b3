/*
 * Long division on rows: each step takes the leading coefficient of what is
 * left over the divisor's leading coefficient and subtracts that multiple.
 */
#include "engine/remainder_division.h"

#include <algorithm>

// For x^2 + 1 over x - 1, left is {1, 0, 1} and d is {-1, 1}. The step k = 1 takes factor 1 and
// makes left[1] 1; k = 0 takes factor 1 and makes left[0] 2, so Q is x + 1 and R is 2.
bool RowDivRem(const CoefficientRow& dividend,
               const CoefficientRow& divisor,
               CoefficientRow& quotient,
               CoefficientRow& remainder,
               StopCheck& stop) {
  // Dense from order 0: dividend n(x), divisor d(x) of degree m.
  std::vector<Complex> left(static_cast<size_t>(std::max(RowHighest(dividend) + 1, 0)), {0, 0});
  for (size_t k = 0; k < dividend.coef.size(); ++k) {
    left[static_cast<size_t>(dividend.lowest) + k] = dividend.coef[k];
  }
  std::vector<Complex> d(static_cast<size_t>(RowHighest(divisor) + 1), {0, 0});
  for (size_t k = 0; k < divisor.coef.size(); ++k) {
    d[static_cast<size_t>(divisor.lowest) + k] = divisor.coef[k];
  }
  size_t m = d.size() - 1;
  Complex lead = d[m];
  // Both operands are already copied into left and d, so clearing the outputs cannot disturb them.
  quotient = CoefficientRow{};
  remainder = CoefficientRow{};
  if (left.size() > m) {
    quotient.coef.assign(left.size() - m, {0, 0});
    for (size_t k = left.size() - m; k-- > 0;) {
      Complex factor = ComplexDiv(left[k + m], lead);
      quotient.coef[k] = factor;
      // Set to exact zero instead of subtracted, so rounding leaves no residue at the cancelled
      // order.
      left[k + m] = {0, 0};
      for (size_t j = 0; j < m; ++j) {
        left[k + j] = ComplexSub(left[k + j], ComplexMul(factor, d[j]));
      }
      if (stop.Requested(static_cast<int>(m) + 1)) {
        quotient = CoefficientRow{};
        return false;
      }
    }
  }
  // A dividend shorter than the divisor skips the loop and is kept whole as the remainder.
  left.resize(std::min(left.size(), m));
  remainder.coef = left;
  return true;
}

// The minimum starts at 0, so the power is never negative: lowest orders -3 and 2 give 3.
int ClearingPower(const CoefficientRow& a, const CoefficientRow& b) {
  int lowest = 0;
  if (!RowIsZero(a)) {
    lowest = std::min(lowest, a.lowest);
  }
  if (!RowIsZero(b)) {
    lowest = std::min(lowest, b.lowest);
  }
  return -lowest;
}

CoefficientRow RowShifted(const CoefficientRow& row, int s) {
  CoefficientRow shifted = row;
  if (!RowIsZero(shifted)) {
    shifted.lowest += s;
  }
  return shifted;
}

Refusal PolyDivRem(Polynomial& quotient,
                   Polynomial& remainder,
                   const Polynomial& a,
                   const Polynomial& b,
                   StopCheck& stop) {
  CoefficientRow rowA = CoefficientRowOf(a);
  CoefficientRow rowB = CoefficientRowOf(b);
  if (RowIsZero(rowB)) {
    return Refusal::ZeroDivisorB;
  }
  int s = ClearingPower(rowA, rowB);
  CoefficientRow q;
  CoefficientRow r;
  if (!RowDivRem(RowShifted(rowA, s), RowShifted(rowB, s), q, r, stop)) {
    return Refusal::Stopped;
  }
  // Q needs no shift because x^s cancels. For x^-1 over x, s is 1, the remainder of 1 over x^2 is
  // 1, and shifting back gives x^-1.
  r.lowest -= s;
  // Both rows are tested before either result is written, so a refusal changes neither.
  if (!RowOrdersInRange(q) || !RowOrdersInRange(r)) {
    return Refusal::OrderOutOfRange;
  }
  PolyFromRow(quotient, q, a.letter);
  PolyFromRow(remainder, r, a.letter);
  return Refusal::None;
}
