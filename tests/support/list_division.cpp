/*
 * The series division on term lists, as the engine did it before its
 * remainder became an array: the reference for long lists, where the plain
 * steps take too long. It ends where steps stall as PolyDiv does, and in
 * any case after maxSteps.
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
 *
 * The subtraction is PolySub's: terms paired by position, then pruned. After
 * the first step it works in place, on what the multiple of the divisor
 * touches: the remainder's first |multiple| terms (its partners by position)
 * are taken out and summed with the multiple as PolySub would, and that sum
 * goes back into the remainder, merging where an order meets one of the
 * remainder's other terms. Those other terms arrive alone in PolySub, which
 * only cleans them; they are all clean already but for the few a merge into
 * a first term left uncleaned, which the division keeps a list of.
 */
#include "support/list_division.h"

#include "engine/division.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/arithmetic.h"
#include "engine/paired_terms.h"

namespace {

struct Division {
  const Polynomial& divisor;
  const Term* pivot;
  int divisorTerms;  // the work of one step, for the stop check
  bool upward;
  int n;
  Polynomial remainder;
  Polynomial quotient;
  Term* quotientCursor = nullptr;  // the last quotient term added
  bool inPlace = false;            // the first step is PolySub itself
  std::vector<Term*> unclean{};    // remainder terms a merge left uncleaned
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

bool SameBits(long double a, long double b) {
  return (a == b && std::signbit(a) == std::signbit(b)) || (std::isnan(a) && std::isnan(b));
}

bool IsClean(Complex c) {
  Complex cleaned = c;
  CleanComplex(cleaned);
  return SameBits(cleaned.re, c.re) && SameBits(cleaned.im, c.im);
}

bool IsZero(Complex c) {
  return c.re == 0 && c.im == 0;
}

void FindUnclean(Division& d) {
  d.unclean.clear();
  for (Term* t = d.remainder.first; t != nullptr; t = t->next) {
    if (!IsClean(t->coef)) {
      d.unclean.push_back(t);
    }
  }
}

bool Holds(const Polynomial& p, const Term* term) {
  for (const Term* t = p.first; t != nullptr; t = t->next) {
    if (t == term) {
      return true;
    }
  }
  return false;
}

int TermCount(const Polynomial& p) {
  int count = 0;
  for (const Term* t = p.first; t != nullptr; t = t->next) {
    ++count;
  }
  return count;
}

// The sum's terms into the rest of the remainder, in ascending order: a
// meeting order merges as the rest's own arrival would (cleaned), a new one
// goes in as it stands unless it is negligible. The merged terms are listed
// in touched, for the pruning.
void MergeSum(Division& d, Polynomial& sum, std::vector<Term*>& touched) {
  Polynomial& r = d.remainder;
  Term* cursor = nullptr;
  while (!PolyIsEmpty(sum)) {
    Term* s = sum.first;
    if (IsZero(s->coef)) {
      PolyDropFirstTerm(sum);  // a zero changes no clean term it meets, and alone it is pruned
      continue;
    }
    Term* place = PolyIsEmpty(r) ? nullptr : PolySeek(r, s->order, cursor);
    if (place != nullptr && place->order == s->order) {
      place->coef = ComplexAdd(s->coef, place->coef);
      CleanComplex(place->coef);
      touched.push_back(place);
      cursor = place;
      PolyDropFirstTerm(sum);
    } else if (ComplexAbs(s->coef) < ZeroTolerance) {
      PolyDropFirstTerm(sum);  // alone, so pruned
    } else {
      PolyMoveFirstTerm(sum, r, place);
      if (!IsClean(s->coef)) {
        d.unclean.push_back(s);
      }
      cursor = s;
    }
  }
}

// remainder := PolySub(remainder, multiple), touching only what the multiple
// reaches.
void SubtractInPlace(Division& d, const Polynomial& multiple) {
  Polynomial& r = d.remainder;
  Polynomial head = PolyTakeFirstTerms(r, TermCount(multiple));
  Polynomial sum;
  PolyInit(sum);
  AddPairedTerms(sum, head.first, multiple.first, true);
  std::vector<Term*> rest;  // the unclean terms that now arrive alone
  for (Term* t : d.unclean) {
    if (!Holds(head, t)) {
      rest.push_back(t);
    }
  }
  PolyFree(head);
  d.unclean.clear();
  std::vector<Term*> touched;
  MergeSum(d, sum, touched);
  for (Term* t : rest) {
    CleanComplex(t->coef);
    touched.push_back(t);
  }
  std::sort(touched.begin(), touched.end());
  touched.erase(std::unique(touched.begin(), touched.end()), touched.end());
  for (Term* t : touched) {
    if (ComplexAbs(t->coef) < ZeroTolerance) {
      PolyUnlinkTerm(r, t);
    }
  }
  if (PolyIsEmpty(r)) {
    PolyInit(r);
  }
}

bool Step(Division& d) {
  Complex t;
  int k;
  if (!TakeQuotientTerm(d, t, k)) {
    return false;
  }
  Polynomial scaled;
  PolyScale(scaled, d.divisor, t);
  Polynomial shifted;
  bool fits = PolyShift(shifted, scaled, k) == Refusal::None;
  if (fits) {
    if (d.inPlace) {
      SubtractInPlace(d, shifted);
    } else {
      Polynomial next;
      PolySub(next, d.remainder, shifted);
      d.remainder = std::move(next);
      FindUnclean(d);
      d.inPlace = true;
    }
    PolyFree(shifted);
  }
  PolyFree(scaled);
  return fits;
}

// The steps to the limit: None, OrderOutOfRange when a quotient order or a
// multiple would leave the range (the reference asks no stop check).
Refusal Divide(Division& d, int maxSteps) {
  int furthest = NextOrder(d);
  int still = 0;
  Refusal ending = Refusal::None;
  for (int steps = 0; steps < maxSteps; ++steps) {
    if (PolyIsZero(d.remainder) || !InsideLimit(d, NextOrder(d))) {
      break;
    }
    int k = NextOrder(d);
    if (d.upward ? k > furthest : k < furthest) {
      furthest = k;
      still = 0;
    } else if (++still > kStallSteps) {
      ending = Refusal::DivisionStalled;
      break;
    }
    if (!Step(d)) {
      return Refusal::OrderOutOfRange;
    }
  }
  int k = NextOrder(d);
  bool passesLimit = d.upward ? k > d.n : k < d.n;
  Complex t;
  if (passesLimit || TakeQuotientTerm(d, t, k)) {
    return ending;
  }
  return Refusal::OrderOutOfRange;
}

}  // namespace

Refusal ListDiv(Polynomial& result, const Polynomial& a, const Polynomial& b, int n, int maxSteps) {
  if (PolyIsEmpty(a) || PolyIsEmpty(b)) {
    return Refusal::None;
  }
  Division d{b, FindPivot(b, n > 0), TermCount(b), n > 0, n, {}, {}, nullptr, false, {}};
  if (d.pivot == nullptr) {
    return Refusal::DivisionByZero;
  }
  PolyInit(d.quotient);
  PolyCopy(d.remainder, a);
  Refusal refusal = Divide(d, maxSteps);
  PolyFree(d.remainder);
  if (refusal != Refusal::None && refusal != Refusal::DivisionStalled) {
    PolyFree(d.quotient);
    return refusal;
  }
  if (n < 0) {
    PolyPrune(d.quotient);
  }
  result = std::move(d.quotient);
  return refusal;
}
