/*
 * The term list operations. An insertion walks the links to its place from
 * whichever of the first term, the last term and the place of the previous
 * insertion is nearest in order; the list has no index beside its links.
 * A removal unlinks the term where it stands.
 */
#include "engine/polynomial.h"

#include <cstdlib>

namespace {

Term* NewTerm(Complex c, int16_t k, Term* prev, Term* next) {
  CleanComplex(c);
  return new Term{prev, c, k, next};
}

int Distance(int a, int b) {
  return a > b ? a - b : b - a;
}

// Of cursor (when given), p.first and p.last, the term nearest to order k.
Term* NearestStart(const Polynomial& p, int k, Term* cursor) {
  Term* best = p.first;
  if (Distance(p.last->order, k) < Distance(best->order, k)) {
    best = p.last;
  }
  if (cursor != nullptr && Distance(cursor->order, k) < Distance(best->order, k)) {
    best = cursor;
  }
  return best;
}

}  // namespace

void PolyInit(Polynomial& p) {
  PolyFree(p);
  Term* zero = new Term{nullptr, {0.0L, 0.0L}, 0, nullptr};
  p.first = zero;
  p.last = zero;
  p.letter = DefaultLetter;
}

void PolyFree(Polynomial& p) {
  Term* t = p.first;
  while (t != nullptr) {
    Term* next = t->next;
    delete t;
    t = next;
  }
  p.first = nullptr;
  p.last = nullptr;
}

void PolyAddTerm(Polynomial& p, Complex c, int16_t k) {
  Term* cursor = nullptr;  // from the nearer end
  PolyAddTermNear(p, c, k, cursor);
}

// The term list is sorted, so the place of order k is the same whether it is
// sought from the first term or from any other term.
void PolyAddTermNear(Polynomial& p, Complex c, int16_t k, Term*& cursor) {
  if (k == p.first->order) {
    p.first->coef = ComplexAdd(p.first->coef, c);  // the first term's merge is not cleaned
    cursor = p.first;
    return;
  }
  if (k < p.first->order) {
    Term* n = NewTerm(c, k, nullptr, p.first);
    p.first->prev = n;
    p.first = n;
    cursor = n;
    return;
  }
  Term* t = PolySeek(p, k, cursor);
  if (t->order == k) {
    t->coef = ComplexAdd(t->coef, c);
    CleanComplex(t->coef);
  } else {
    Term* n = NewTerm(c, k, t, t->next);
    if (t->next != nullptr) {
      t->next->prev = n;
    } else {
      p.last = n;
    }
    t->next = n;
    t = n;
  }
  cursor = t;
}

Term* PolySeek(const Polynomial& p, int k, Term* cursor) {
  if (k < p.first->order) {
    return nullptr;
  }
  Term* t = NearestStart(p, k, cursor);
  while (t->order > k) {
    t = t->prev;
  }
  while (t->next != nullptr && t->next->order <= k) {
    t = t->next;
  }
  return t;
}

void PolyRemoveTerm(Polynomial& p, Term* t) {
  if (t != p.first && t != p.last) {
    const Term* found = p.first;
    while (found != nullptr && found != t) {
      found = found->next;
    }
    if (found == nullptr) {
      return;
    }
  }
  PolyUnlinkTerm(p, t);
}

void PolyUnlinkTerm(Polynomial& p, Term* t) {
  if (t == p.first && t == p.last) {
    t->coef = {0.0L, 0.0L};
    t->order = 0;
    return;
  }
  if (t == p.first) {
    p.first = t->next;
  } else {
    t->prev->next = t->next;
  }
  if (t == p.last) {
    p.last = t->prev;
  } else {
    t->next->prev = t->prev;
  }
  if (p.first != nullptr) {
    p.first->prev = nullptr;
    p.last->next = nullptr;
  }
  delete t;
}

void PolyAppendTerm(Polynomial& p, Complex c, int16_t k) {
  Term* t = new Term{p.last, c, k, nullptr};
  if (p.last == nullptr) {
    p.first = t;
  } else {
    p.last->next = t;
  }
  p.last = t;
}

Polynomial PolyTakeFirstTerms(Polynomial& p, int count) {
  Polynomial head;
  head.first = p.first;
  Term* t = p.first;
  for (int i = 1; i < count && t->next != nullptr; ++i) {
    t = t->next;
  }
  head.last = t;
  p.first = t->next;
  if (p.first == nullptr) {
    p.last = nullptr;
  } else {
    p.first->prev = nullptr;
  }
  t->next = nullptr;
  return head;
}

namespace {

// Takes the first term off p, which may be left empty.
Term* DetachFirst(Polynomial& p) {
  Term* t = p.first;
  p.first = t->next;
  if (p.first == nullptr) {
    p.last = nullptr;
  } else {
    p.first->prev = nullptr;
  }
  return t;
}

// Puts the term s into p after `place` (before the first term for none).
void LinkAfter(Polynomial& p, Term* place, Term* s) {
  s->prev = place;
  s->next = place == nullptr ? p.first : place->next;
  if (s->next == nullptr) {
    p.last = s;
  } else {
    s->next->prev = s;
  }
  if (place == nullptr) {
    p.first = s;
  } else {
    place->next = s;
  }
}

}  // namespace

void PolyDropFirstTerm(Polynomial& from) {
  delete DetachFirst(from);
}

void PolyMoveFirstTerm(Polynomial& from, Polynomial& to, Term* place) {
  LinkAfter(to, place, DetachFirst(from));
}

void PolyPrune(Polynomial& p) {
  Term* t = p.first;
  while (t != nullptr) {
    Term* next = t->next;
    if (ComplexAbs(t->coef) < ZeroTolerance) {
      PolyUnlinkTerm(p, t);
    }
    t = next;
  }
}

void PolyCopy(Polynomial& dst, const Polynomial& src) {
  if (&dst == &src) {
    return;
  }
  PolyInit(dst);
  dst.letter = src.letter;
  Term* cursor = dst.first;
  for (const Term* t = src.first; t != nullptr; t = t->next) {
    PolyAddTermNear(dst, t->coef, t->order, cursor);
  }
}

int PolyMaxAbsOrder(const Polynomial& p) {
  if (PolyIsEmpty(p)) {
    return 0;
  }
  int low = std::abs(int{p.first->order});
  int high = std::abs(int{p.last->order});
  return low > high ? low : high;
}

bool PolyIsEmpty(const Polynomial& p) {
  return p.first == nullptr;
}

bool PolyIsZero(const Polynomial& p) {
  return p.first != nullptr && p.first == p.last && p.first->coef.re == 0 && p.first->coef.im == 0;
}

bool OrderInRange(int order) {
  return order >= MinOrder && order <= MaxOrder;
}

Polynomial::Polynomial(Polynomial&& other) noexcept
    : first(other.first), last(other.last), letter(other.letter) {
  other.first = nullptr;
  other.last = nullptr;
}

Polynomial& Polynomial::operator=(Polynomial&& other) noexcept {
  if (this != &other) {
    PolyFree(*this);
    first = other.first;
    last = other.last;
    letter = other.letter;
    other.first = nullptr;
    other.last = nullptr;
  }
  return *this;
}

Polynomial::~Polynomial() {
  PolyFree(*this);
}
