/*
 * Differentiation and integration of a term list in place. Every surviving
 * order moves by the same n, so the list stays sorted without relinking.
 * The new coefficients and orders are worked out beside the list first, so
 * that a stop (n passes per term) leaves it as it was.
 */
#include "engine/calculus.h"

#include <vector>

namespace {

void DifferentiateTerm(Term& t, int n) {
  for (int pass = 0; pass < n; ++pass) {
    t.coef = ComplexScaleReal(t.coef, t.order);
    t.order = static_cast<int16_t>(t.order - 1);
  }
}

void IntegrateTerm(Term& t, int n) {
  for (int pass = 0; pass < n; ++pass) {
    long double divisor = t.order + 1;
    t.coef = {t.coef.re / divisor, t.coef.im / divisor};
    t.order = static_cast<int16_t>(t.order + 1);
  }
}

struct Moved {
  Complex coef;
  int16_t order;
};

// Each term of p after pass(term, n), in list order; false when stopped.
template <typename Pass>
bool MoveTerms(const Polynomial& p, int n, Pass pass, StopCheck& stop, std::vector<Moved>& moved) {
  for (const Term* t = p.first; t != nullptr; t = t->next) {
    if (stop.Requested(n)) {
      return false;
    }
    Term copy = *t;
    pass(copy, n);
    moved.push_back({copy.coef, copy.order});
  }
  return true;
}

// A pass would reach order -1 and divide by zero.
bool ReachesMinusOne(const Polynomial& p, int n) {
  for (const Term* t = p.first; t != nullptr; t = t->next) {
    if (t->order >= -n && t->order <= -1) {
      return true;
    }
  }
  return false;
}

}  // namespace

Refusal PolyDifferentiate(Polynomial& p, int n, StopCheck& stop) {
  if (PolyIsEmpty(p)) {
    return Refusal::None;
  }
  if (p.first->order < 0 && !OrderInRange(p.first->order - n)) {
    return Refusal::OrderOutOfRange;
  }
  std::vector<Moved> moved;
  if (!MoveTerms(p, n, DifferentiateTerm, stop, moved)) {
    return Refusal::Stopped;
  }
  Term* t = p.first;
  for (const Moved& m : moved) {
    Term* next = t->next;
    if (t->order >= 0 && t->order <= n - 1) {
      PolyUnlinkTerm(p, t);
    } else {
      t->coef = m.coef;
      t->order = m.order;
    }
    t = next;
  }
  return Refusal::None;
}

Refusal PolyIntegrate(Polynomial& p, int n, StopCheck& stop) {
  if (PolyIsEmpty(p)) {
    return Refusal::None;
  }
  if (ReachesMinusOne(p, n)) {
    return Refusal::MinusOnePower;
  }
  if (!OrderInRange(p.last->order + n)) {
    return Refusal::OrderOutOfRange;
  }
  std::vector<Moved> moved;
  if (!MoveTerms(p, n, IntegrateTerm, stop, moved)) {
    return Refusal::Stopped;
  }
  Term* t = p.first;
  for (const Moved& m : moved) {
    t->coef = m.coef;
    t->order = m.order;
    t = t->next;
  }
  PolyPrune(p);
  return Refusal::None;
}
