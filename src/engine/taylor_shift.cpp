/*
 * The shift: for i = 0 .. n - 1 and k = n - 1 down to i, coef[k] += b
 * coef[k + 1]; after pass i, coef[i] is the i-th Taylor coefficient of C at b.
 */
#include "engine/taylor_shift.h"

#include "engine/coefficient_row.h"

// Runs repeated synthetic division in place. For x^2, held as {0, 0, 1}, and b = 1, pass 0 gives
// {1, 1, 1} and pass 1 gives {1, 2, 1}, which is (x + 1)^2.
bool TaylorShift(std::vector<Complex>& coef, Complex b, StopCheck& stop) {
  size_t n = coef.size();
  if (n < 2 || (b.re == 0 && b.im == 0)) {
    return true;
  }
  for (size_t i = 0; i + 1 < n; ++i) {
    // The test reads k before the decrement, so the body runs from n - 2 down to i. Descending
    // order matters: coef[k + 1] must already hold this pass's value.
    for (size_t k = n - 1; k-- > i;) {
      coef[k] = ComplexAdd(coef[k], ComplexMul(b, coef[k + 1]));
    }
    // Asked once per pass, with about as many units as the pass made multiply-adds.
    if (stop.Requested(static_cast<int>(n - i))) {
      return false;
    }
  }
  return true;
}

Refusal PolySubstitute(Polynomial& result,
                       const Polynomial& c,
                       Complex a,
                       Complex b,
                       StopCheck& stop) {
  CoefficientRow row = CoefficientRowOf(c);
  // A zero row is tested first, so its lowest order is never consulted.
  if (!RowIsZero(row) && row.lowest < 0) {
    return Refusal::SubstituteNegativePower;
  }
  if (a.re == 0 && a.im == 0) {
    return Refusal::SubstituteZeroScale;
  }
  // Orders below the lowest stay zero, because the shift needs a dense row from order 0: lowest 2
  // and highest 3 give four entries. A zero row gives none.
  std::vector<Complex> coef(static_cast<size_t>(RowIsZero(row) ? 0 : RowHighest(row) + 1), {0, 0});
  for (size_t k = 0; k < row.coef.size(); ++k) {
    coef[static_cast<size_t>(row.lowest) + k] = row.coef[k];
  }
  if (!TaylorShift(coef, b, stop)) {
    return Refusal::Stopped;
  }
  // Holds a^k for the coefficient being scaled: with a = 2 it runs 1, 2, 4. Scaling follows the
  // shift because b is added to a x, not to x.
  Complex power = {1, 0};
  for (Complex& k : coef) {
    k = ComplexMul(k, power);
    power = ComplexMul(power, a);
  }
  CoefficientRow shifted{0, coef};
  // The first write to result, so every earlier return leaves it untouched.
  PolyFromRow(result, shifted, c.letter);
  return Refusal::None;
}
