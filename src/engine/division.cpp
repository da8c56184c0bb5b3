/*
 * Series division of term lists.
 *
 * Each step divides the remainder's working term (its lowest term when
 * dividing upward, n > 0, its highest when dividing downward, n < 0) by the
 * divisor's pivot term at the same end, adds that quotient term t * x^k and
 * subtracts PolyShift(PolyScale(b, t), k) from the remainder with PolySub,
 * which cancels the working term.
 *
 * Stop rule: steps repeat while the remainder is not the zero polynomial and
 * the next quotient order k lies strictly inside the order asked for (k < n
 * upward, k > n downward). One final quotient term is then taken from the
 * remainder's working term the same way, provided its order does not pass
 * n. So the quotient runs up to order n (down to n) and nothing on the
 * remainder's far end can end the division early. A step that cannot cancel
 * its working term (a non-finite coefficient) would repeat without end: after
 * kStallSteps steps in a row that bring k no nearer to n the repetitions end
 * as at n, and the division says so.
 *
 * The remainder lives in an array by order (series_remainder.h); the
 * multiple t * x^k * b is built as PolyScale and PolyShift build it, in a
 * small array of its own, so a step costs the divisor's length.
 */
#include "engine/division.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "engine/series_remainder.h"
#include "engine/work_threads.h"

namespace {

// A step's orders are shared among threads with at least this many each.
constexpr int kTermsPerThread = 128;

struct Division {
  const Polynomial& divisor;
  const Term* pivot;
  int divisorTerms;  // the work of one step, for the stop check
  bool upward;
  int n;
  SeriesRemainder remainder;
  Polynomial quotient;
  Term* quotientCursor = nullptr;  // the last quotient term added
  std::vector<MultipleTerm> scaled{};
  std::vector<MultipleTerm> multiple{};
  // A divisor with a term at every order of its span, order 0 among them:
  // its coefficients and the team that computes its steps.
  std::vector<Complex> divisorCoefs{};
  std::unique_ptr<StepTeam> team{};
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

int WorkingOrder(const Division& d) {
  return d.upward ? d.remainder.first : d.remainder.last;
}

int NextOrder(const Division& d) {
  return WorkingOrder(d) - d.pivot->order;
}

bool InsideLimit(const Division& d, int k) {
  return d.upward ? k < d.n : k > d.n;
}

// Adds the next quotient term; false when its order is out of range.
bool TakeQuotientTerm(Division& d, Complex& t, int& k) {
  t = ComplexDiv(RemainderCoef(d.remainder, WorkingOrder(d)), d.pivot->coef);
  k = NextOrder(d);
  if (!OrderInRange(k)) {
    return false;
  }
  // Orders follow one another, so each term goes in beside the last one.
  PolyAddTermNear(d.quotient, t, static_cast<int16_t>(k), d.quotientCursor);
  return true;
}

// PolyAddTerm on a short sorted list whose terms mostly arrive in ascending
// order: the place is sought from the end.
void AddTerm(std::vector<MultipleTerm>& list, Complex c, int k) {
  if (k == list.front().order) {
    list.front().coef = ComplexAdd(list.front().coef, c);  // the first term's merge is not cleaned
    return;
  }
  auto place = list.end();
  while (place != list.begin() && (place - 1)->order > k) {
    --place;
  }
  if (place != list.begin() && (place - 1)->order == k) {
    Complex& merged = (place - 1)->coef;
    merged = ComplexAdd(merged, c);
    CleanComplex(merged);
    return;
  }
  CleanComplex(c);
  list.insert(place, {k, c});
}

// PolyScale(b, t) into s, order by order: t * b's terms cleaned, the
// placeholder at order 0 where b has none; at order 0 a merge with the
// placeholder, uncleaned when it is b's first term. Answers whether s's
// first term is clean.
bool Scale(const Polynomial& b, Complex t, std::vector<MultipleTerm>& s) {
  s.clear();
  bool placed = false;  // the placeholder's order is in s
  bool firstClean = true;
  for (const Term* term = b.first; term != nullptr; term = term->next) {
    Complex c = ComplexMul(t, term->coef);
    if (!placed && term->order >= 0) {
      placed = true;
      if (term->order == 0) {
        c = ComplexAdd({0.0L, 0.0L}, c);
        if (term == b.first) {
          firstClean = false;
        } else {
          CleanComplex(c);
        }
        s.push_back({0, c});
        continue;
      }
      s.push_back({0, {0.0L, 0.0L}});
    }
    CleanComplex(c);
    s.push_back({term->order, c});
  }
  if (!placed) {
    s.push_back({0, {0.0L, 0.0L}});
  }
  return firstClean;
}

// PolyShift of s by k, step by step as it adds its terms.
void ShiftByTerms(const std::vector<MultipleTerm>& s, int k, std::vector<MultipleTerm>& m) {
  m.assign(1, {0, {0.0L, 0.0L}});
  AddTerm(m, s.front().coef, s.front().order + k);
  // Drop the placeholder unless the shifted term merged into it at order 0.
  if (m.size() == 2) {
    m.erase(ComplexAbs(m.front().coef) == 0 ? m.begin() : m.begin() + 1);
  }
  for (size_t i = 1; i < s.size(); ++i) {
    AddTerm(m, s[i].coef, s[i].order + k);
  }
}

// d.multiple := PolyShift(PolyScale(b, t), k), false when PolyShift refuses.
// The shift's first term lands on the placeholder's order 0 (and merges),
// or on another order and the placeholder goes; every later term then comes
// after it, a new term, already clean. Only a first term below order 0 that
// cleans to zero takes the placeholder's place, and the shift is then done
// term by term.
bool BuildMultiple(Division& d, Complex t, int k) {
  std::vector<MultipleTerm>& m = d.multiple;
  bool firstClean = Scale(d.divisor, t, m);
  if (!OrderInRange(m.front().order + k) || !OrderInRange(m.back().order + k)) {
    return false;
  }
  MultipleTerm& first = m.front();
  if (first.order + k == 0) {
    first.coef = ComplexAdd({0.0L, 0.0L}, first.coef);
  } else if (!firstClean) {
    CleanComplex(first.coef);
  }
  if (first.order + k < 0 && ComplexAbs(first.coef) == 0) {
    d.scaled = m;
    ShiftByTerms(d.scaled, k, m);
    return true;
  }
  for (MultipleTerm& term : m) {
    term.order += k;
  }
  return true;
}

// The multiple of a team's divisor as BuildMultiple makes it: order 0 is
// one of the divisor's, so the scaled terms are the divisor's; the first
// shifted term and the one at order 0 are given, the others are t * b
// cleaned. False where BuildMultiple goes term by term.
bool ScaleOnTeam(const Division& d, Complex t, int k, ScaledDivisor& m) {
  int low = d.divisor.first->order;
  int zero = -low;  // the position of order 0
  Complex atZero = ComplexAdd({0.0L, 0.0L}, ComplexMul(t, d.divisorCoefs[zero]));
  if (zero != 0) {
    CleanComplex(atZero);
  }
  Complex first = zero == 0 ? atZero : ComplexMul(t, d.divisorCoefs[0]);
  if (low + k == 0) {
    first = ComplexAdd({0.0L, 0.0L}, first);
  } else {
    CleanComplex(first);
  }
  if (low + k < 0 && ComplexAbs(first) == 0) {
    return false;
  }
  m = {low + k,
       static_cast<int>(d.divisorCoefs.size()),
       d.divisorCoefs.data(),
       t,
       {0, zero == 0 ? -1 : zero},
       {first, atZero}};
  return true;
}

bool Step(Division& d) {
  Complex t;
  int k;
  if (!TakeQuotientTerm(d, t, k)) {
    return false;
  }
  if (d.team != nullptr && d.remainder.pruned) {
    if (!OrderInRange(d.divisor.first->order + k) || !OrderInRange(d.divisor.last->order + k)) {
      return false;
    }
    ScaledDivisor m;
    if (ScaleOnTeam(d, t, k, m)) {
      RemainderSubtractOnTeam(d.remainder, m, *d.team);
      return true;
    }
  }
  if (!BuildMultiple(d, t, k)) {
    return false;
  }
  RemainderSubtract(d.remainder, d.multiple);
  return true;
}

// The team for a divisor with a term at every order from its first to its
// last, order 0 among them: one thread per kTermsPerThread terms, at most
// `threads`; none otherwise.
void PrepareTeam(Division& d, int threads) {
  const Polynomial& b = d.divisor;
  bool gapless = b.last->order - b.first->order + 1 == d.divisorTerms;
  if (!gapless || b.first->order > 0 || b.last->order < 0) {
    return;
  }
  for (const Term* t = b.first; t != nullptr; t = t->next) {
    d.divisorCoefs.push_back(t->coef);
  }
  int most = threads <= 0 ? MachineThreads() : threads;
  d.team =
      std::make_unique<StepTeam>(std::max(1, std::min(most, d.divisorTerms / kTermsPerThread)));
}

bool Nearer(const Division& d, int k, int furthest) {
  return d.upward ? k > furthest : k < furthest;
}

// The steps to the limit: None, OrderOutOfRange when a quotient order or a
// multiple would leave the range, Stopped by the stop check,
// DivisionStalled after kStallSteps steps that come no nearer to n.
Refusal Divide(Division& d, StopCheck& stop, int& stalledAt) {
  int furthest = NextOrder(d);
  int stalled = 0;
  Refusal ending = Refusal::None;
  while (!RemainderIsZero(d.remainder) && InsideLimit(d, NextOrder(d))) {
    int k = NextOrder(d);
    if (Nearer(d, k, furthest)) {
      furthest = k;
      stalled = 0;
    } else if (++stalled > kStallSteps) {
      stalledAt = k;
      ending = Refusal::DivisionStalled;
      break;
    }
    if (stop.Requested(d.divisorTerms)) {
      return Refusal::Stopped;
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

int TermCount(const Polynomial& p) {
  int count = 0;
  for (const Term* t = p.first; t != nullptr; t = t->next) {
    ++count;
  }
  return count;
}

}  // namespace

Refusal PolyDiv(Polynomial& result,
                const Polynomial& a,
                const Polynomial& b,
                int n,
                StopCheck& stop,
                int* stalledAt,
                int threads) {
  if (PolyIsEmpty(a) || PolyIsEmpty(b)) {
    return Refusal::None;
  }
  Division d{b, FindPivot(b, n > 0), TermCount(b), n > 0, n, {}, {}};
  if (d.pivot == nullptr) {
    return Refusal::DivisionByZero;
  }
  PrepareTeam(d, threads);
  PolyInit(d.quotient);
  Polynomial copy;
  PolyCopy(copy, a);
  RemainderFromList(d.remainder, copy);
  PolyFree(copy);
  int stalledOrder = 0;
  Refusal refusal = Divide(d, stop, stalledOrder);
  if (refusal != Refusal::None && refusal != Refusal::DivisionStalled) {
    PolyFree(d.quotient);
    return refusal;
  }
  if (n < 0) {
    PolyPrune(d.quotient);
  }
  if (stalledAt != nullptr && refusal == Refusal::DivisionStalled) {
    *stalledAt = stalledOrder;
  }
  result = std::move(d.quotient);
  return refusal;
}
