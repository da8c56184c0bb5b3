/*
 * Differentiation and integration of a term list in place. Every surviving
 * order moves by the same n, so the list stays sorted without relinking.
 */
#include "engine/arithmetic.h"
#include "tui/message.h"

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

void PolyDifferentiate(Polynomial& p, int n) {
  if (PolyIsEmpty(p)) {
    return;
  }
  if (p.first->order < 0 && !OrderInRange(p.first->order - n)) {
    ShowMessage("Order out of range");
    return;
  }
  Term* t = p.first;
  while (t != nullptr) {
    Term* next = t->next;
    if (t->order >= 0 && t->order <= n - 1) {
      PolyUnlinkTerm(p, t);
    } else {
      DifferentiateTerm(*t, n);
    }
    t = next;
  }
}

void PolyIntegrate(Polynomial& p, int n) {
  if (PolyIsEmpty(p)) {
    return;
  }
  if (ReachesMinusOne(p, n)) {
    ShowMessage("Can not Integrate Polynomial with -1 power in it.");
    return;
  }
  if (!OrderInRange(p.last->order + n)) {
    ShowMessage("Order out of range");
    return;
  }
  for (Term* t = p.first; t != nullptr; t = t->next) {
    IntegrateTerm(*t, n);
  }
  PolyPrune(p);
}
