/*
 * Series division of term lists.
 *
 * Each step divides the remainder's working term (its lowest term when
 * dividing upward, n > 0, its highest when dividing downward, n < 0) by the
 * divisor's pivot term at the same end, adds that quotient term t * x^k and
 * subtracts t * x^k * b from the remainder, which cancels the working term.
 *
 * Stop rule: steps repeat while the remainder is not the zero polynomial and
 * the next quotient order k lies strictly inside the order asked for (k < n
 * upward, k > n downward), at most kMaxSteps times. One final quotient term
 * is then taken from the remainder's working term the same way, provided its
 * order does not pass n. So the quotient runs up to order n (down to n) and
 * nothing on the remainder's far end can end the division early.
 */
#include "engine/arithmetic.h"
#include "engine/result.h"
#include "tui/message.h"

namespace {

constexpr int kMaxSteps = 65536;

struct Division {
  const Polynomial& divisor;
  const Term* pivot;
  bool upward;
  int n;
  Polynomial remainder;
  Polynomial quotient;
  Term* quotientCursor = nullptr;  // the last quotient term added
};

// The divisor's end term for the direction, skipping zero coefficients.
const Term* FindPivot(const Polynomial& b, bool upward) {
  for (const Term* t = upward ? b.first : b.last; t != nullptr; t = upward ? t->next : t->prev) {
    if (ComplexAbs(t->coef) != 0) {
      return t;
    }
  }
  return nullptr;
}

const Term* WorkingTerm(const Division& d) {
  return d.upward ? d.remainder.first : d.remainder.last;
}

int NextOrder(const Division& d) {
  return WorkingTerm(d)->order - d.pivot->order;
}

bool InsideLimit(const Division& d, int k) {
  return d.upward ? k < d.n : k > d.n;
}

// Adds the next quotient term; false when its order is out of range.
bool TakeQuotientTerm(Division& d, Complex& t, int& k) {
  t = ComplexDiv(WorkingTerm(d)->coef, d.pivot->coef);
  k = NextOrder(d);
  if (!OrderInRange(k)) {
    return false;
  }
  // Orders follow one another, so each term goes in beside the last one.
  PolyAddTermNear(d.quotient, t, k, d.quotientCursor);
  return true;
}

bool Step(Division& d) {
  Complex t;
  int k;
  if (!TakeQuotientTerm(d, t, k)) {
    return false;
  }
  Polynomial scaled;
  PolyScale(scaled, d.divisor, t);
  bool fits = OrderInRange(scaled.first->order + k) && OrderInRange(scaled.last->order + k);
  if (fits) {
    Polynomial shifted;
    PolyShift(shifted, scaled, k);
    Polynomial next;
    PolySub(next, d.remainder, shifted);
    PolyFree(shifted);
    ReplaceResult(d.remainder, next);
  }
  PolyFree(scaled);
  return fits;
}

bool Divide(Division& d) {
  for (int steps = 0; steps < kMaxSteps; ++steps) {
    if (PolyIsZero(d.remainder) || !InsideLimit(d, NextOrder(d))) {
      break;
    }
    if (!Step(d)) {
      return false;
    }
  }
  int k = NextOrder(d);
  bool passesLimit = d.upward ? k > d.n : k < d.n;
  if (passesLimit) {
    return true;
  }
  Complex t;
  return TakeQuotientTerm(d, t, k);
}

}  // namespace

void PolyDiv(Polynomial& result, const Polynomial& a, const Polynomial& b, int n) {
  if (PolyIsEmpty(a) || PolyIsEmpty(b)) {
    return;
  }
  Division d{b, FindPivot(b, n > 0), n > 0, n, {}, {}};
  if (d.pivot == nullptr) {
    ShowMessage("Division by Zero Polynomial");
    return;
  }
  PolyInit(d.quotient);
  PolyCopy(d.remainder, a);
  bool divided = Divide(d);
  PolyFree(d.remainder);
  if (!divided) {
    PolyFree(d.quotient);
    ShowMessage("Order out of range");
    return;
  }
  if (n < 0) {
    PolyPrune(d.quotient);
  }
  ReplaceResult(result, d.quotient);
}
