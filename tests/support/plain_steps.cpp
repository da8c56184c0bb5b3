/*
 * The plain steps: no cursor, no in-place subtraction. Refusals come back
 * as the engine's do.
 */
#include "support/plain_steps.h"

#include "engine/division.h"

namespace {

// The node points at its neighbours, but they do not yet point back; the caller must set their
// links and p.first or p.last. c is a copy, so cleaning it leaves the caller's value alone.
Term* NewTerm(Complex c, int16_t k, Term* prev, Term* next) {
  CleanComplex(c);
  return new Term{prev, c, k, next};
}

// A list never becomes empty here: its sole term is reset to zero at order 0 instead of deleted.
// Other code counts on this, since PlainAddTerm reads p.first without a null test.
void PlainRemoveTerm(Polynomial& p, Term* t) {
  if (t == p.first) {
    if (t == p.last) {
      t->coef = {0.0L, 0.0L};
      t->order = 0;
      return;
    }
    p.first = t->next;
    p.first->prev = nullptr;
  } else if (t == p.last) {
    p.last = t->prev;
    p.last->next = nullptr;
  } else {
    // A middle term is looked up from the front first; one that is not in this list is neither
    // unlinked nor deleted.
    Term* found = p.first;
    while (found != nullptr && found != t) {
      found = found->next;
    }
    if (found == nullptr) {
      return;
    }
    t->prev->next = t->next;
    t->next->prev = t->prev;
  }
  delete t;
}

// Callers build into a separate polynomial and move it in last, so result may be one of the
// operands, as in PlainDiv's PlainSub(remainder, remainder, shifted).
void Replace(Polynomial& result, Polynomial& fresh) {
  result = std::move(fresh);
}

// Nothing is pruned, so the starting term PolyInit provides can stay in the result beside the
// scaled terms.
void PlainScale(Polynomial& result, const Polynomial& source, Complex c) {
  Polynomial scaled;
  PolyInit(scaled);
  for (const Term* t = source.first; t != nullptr; t = t->next) {
    PlainAddTerm(scaled, ComplexMul(c, t->coef), t->order);
  }
  Replace(result, scaled);
}

void PlainShift(Polynomial& result, const Polynomial& source, int k) {
  Polynomial shifted;
  PolyInit(shifted);
  PlainAddTerm(shifted, source.first->coef, source.first->order + k);
  // Two terms here mean the starting term did not merge with the first shifted one. The zero one
  // of the pair is dropped, whichever side of the other it landed on.
  if (shifted.first != shifted.last) {
    PlainRemoveTerm(shifted, ComplexAbs(shifted.first->coef) == 0 ? shifted.first : shifted.last);
  }
  for (const Term* t = source.first->next; t != nullptr; t = t->next) {
    PlainAddTerm(shifted, t->coef, t->order + k);
  }
  Replace(result, shifted);
}

// Dividing upward pivots on the lowest order with a nonzero coefficient, downward on the highest.
// A null return means that b has no nonzero term.
const Term* Pivot(const Polynomial& b, bool upward) {
  for (const Term* t = upward ? b.first : b.last; t != nullptr; t = upward ? t->next : t->prev) {
    if (ComplexAbs(t->coef) != 0) {
      return t;
    }
  }
  return nullptr;
}

}  // namespace

void PlainAddTerm(Polynomial& p, Complex c, int16_t k) {
  // A match on the first term stores the plain sum, while a match further along also goes through
  // CleanComplex. Results are compared bit for bit, so the two paths are not interchangeable.
  if (k == p.first->order) {
    p.first->coef = ComplexAdd(p.first->coef, c);
    return;
  }
  if (k < p.first->order) {
    Term* n = NewTerm(c, k, nullptr, p.first);
    p.first->prev = n;
    p.first = n;
    return;
  }
  Term* t = p.first;
  // The first order is below k by now, so t is a valid predecessor. With orders 0, 2, 5, k = 3
  // stops at 2 and inserts after it, while k = 5 stops at 5 and merges.
  while (t->next != nullptr && t->next->order <= k) {
    t = t->next;
  }
  if (t->order == k) {
    t->coef = ComplexAdd(t->coef, c);
    CleanComplex(t->coef);
    return;
  }
  Term* n = NewTerm(c, k, t, t->next);
  if (t->next != nullptr) {
    t->next->prev = n;
  } else {
    p.last = n;
  }
  t->next = n;
}

void PlainPrune(Polynomial& p) {
  Term* t = p.first;
  while (t != nullptr) {
    // The successor is read first because PlainRemoveTerm may delete t.
    Term* next = t->next;
    if (ComplexAbs(t->coef) < ZeroTolerance) {
      PlainRemoveTerm(p, t);
    }
    t = next;
  }
}

void PlainSub(Polynomial& result, const Polynomial& a, const Polynomial& b) {
  Polynomial sum;
  PolyInit(sum);
  const Term* p = a.first;
  const Term* q = b.first;
  // Both lists advance together even when their orders differ; PlainAddTerm sorts and merges. For
  // orders {0, 2} minus {2}, the first pass adds order 0 and the negated order 2, and the leftover
  // loop then adds a's order 2 to it.
  for (; p != nullptr && q != nullptr; p = p->next, q = q->next) {
    if (p->order == q->order) {
      PlainAddTerm(sum, ComplexSub(p->coef, q->coef), p->order);
    } else {
      PlainAddTerm(sum, p->coef, p->order);
      PlainAddTerm(sum, {-q->coef.re, -q->coef.im}, q->order);
    }
  }
  for (; p != nullptr; p = p->next) {
    PlainAddTerm(sum, p->coef, p->order);
  }
  for (; q != nullptr; q = q->next) {
    PlainAddTerm(sum, {-q->coef.re, -q->coef.im}, q->order);
  }
  PlainPrune(sum);
  Replace(result, sum);
}

void PlainMul(Polynomial& result, const Polynomial& a, const Polynomial& b) {
  Polynomial product;
  PolyInit(product);
  for (const Term* p = a.first; p != nullptr; p = p->next) {
    for (const Term* q = b.first; q != nullptr; q = q->next) {
      PlainAddTerm(product, ComplexMul(p->coef, q->coef), p->order + q->order);
    }
  }
  PlainPrune(product);
  Replace(result, product);
}

// Orders stay in range in the callers' cases; the stall limit is the engine's.
Refusal PlainDiv(Polynomial& result, const Polynomial& a, const Polynomial& b, int n) {
  const bool upward = n > 0;
  const Term* pivot = Pivot(b, upward);
  if (pivot == nullptr) {
    return Refusal::DivisionByZero;
  }
  Polynomial quotient;
  PolyInit(quotient);
  Polynomial remainder;
  PolyInit(remainder);
  remainder.letter = a.letter;
  for (const Term* t = a.first; t != nullptr; t = t->next) {
    PlainAddTerm(remainder, t->coef, t->order);
  }
  auto working = [&]() { return upward ? remainder.first : remainder.last; };
  // Computed as int, so k can leave the int16_t range and must pass OrderInRange before each cast.
  // The remainder's end is read afresh on each call.
  auto next = [&]() { return working()->order - pivot->order; };
  bool failed = false;
  bool stalled = false;
  int furthest = next();
  int still = 0;
  for (;;) {
    bool zero = remainder.first == remainder.last && remainder.first->coef.re == 0 &&
                remainder.first->coef.im == 0;
    int k = next();
    if (zero || !(upward ? k < n : k > n)) {
      break;
    }
    // Progress means passing the furthest order so far; anything else counts towards the stall
    // limit. The first pass already counts as one, because furthest starts at its own order.
    if (upward ? k > furthest : k < furthest) {
      furthest = k;
      still = 0;
    } else if (++still > kStallSteps) {
      stalled = true;
      break;
    }
    Complex t = ComplexDiv(working()->coef, pivot->coef);
    if (!OrderInRange(k)) {
      failed = true;
      break;
    }
    PlainAddTerm(quotient, t, static_cast<int16_t>(k));
    Polynomial scaled;
    PolyInit(scaled);
    PlainScale(scaled, b, t);
    // Orders ascend, so testing both ends covers every term that PlainShift will narrow to
    // int16_t.
    if (!OrderInRange(scaled.first->order + k) || !OrderInRange(scaled.last->order + k)) {
      PolyFree(scaled);
      failed = true;
      break;
    }
    Polynomial shifted;
    PolyInit(shifted);
    PlainShift(shifted, scaled, k);
    PlainSub(remainder, remainder, shifted);
    PolyFree(shifted);
    PolyFree(scaled);
  }
  int k = next();
  // The loop stops short of order n, and this adds the closing term. For 1 / (1 - x) with n = 2,
  // the loop yields orders 0 and 1, and this step yields order 2.
  if (!failed && !(upward ? k > n : k < n)) {
    if (OrderInRange(k)) {
      PlainAddTerm(quotient, ComplexDiv(working()->coef, pivot->coef), static_cast<int16_t>(k));
    } else {
      failed = true;
    }
  }
  PolyFree(remainder);
  if (failed) {
    PolyFree(quotient);
    return Refusal::OrderOutOfRange;
  }
  if (n < 0) {
    PlainPrune(quotient);
  }
  // The result is first written here, so a refusal for a zero divisor or an order out of range
  // leaves it as it was, while a stalled division still delivers the quotient so far.
  Replace(result, quotient);
  return stalled ? Refusal::DivisionStalled : Refusal::None;
}
