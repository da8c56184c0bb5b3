/*
 * The remainder as an array over all orders with a bit per order, and the
 * step's subtraction on the orders it reaches.
 */
#include "engine/series_remainder.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/work_threads.h"

namespace {

constexpr int kOrders = MaxOrder - MinOrder + 1;

int Bit(int order) {
  return order - MinOrder;
}

bool Has(const SeriesRemainder& r, int order) {
  int bit = Bit(order);
  return ((r.present[bit >> 6] >> (bit & 63)) & 1U) != 0;
}

void Mark(SeriesRemainder& r, int order) {
  int bit = Bit(order);
  r.present[bit >> 6] |= uint64_t{1} << (bit & 63);
}

void Unmark(SeriesRemainder& r, int order) {
  int bit = Bit(order);
  r.present[bit >> 6] &= ~(uint64_t{1} << (bit & 63));
}

// The terms at orders from .. to - 1, counted as far as `enough`.
int CountBetween(const SeriesRemainder& r, int from, int to, int enough = kOrders) {
  int count = 0;
  for (int bit = Bit(from); bit < Bit(to) && count < enough;) {
    int word = bit >> 6;
    int end = std::min(Bit(to), (word + 1) << 6);
    uint64_t bits = r.present[word] >> (bit & 63);
    if (end - bit < 64) {
      bits &= (uint64_t{1} << (end - bit)) - 1;
    }
    count += std::popcount(bits);
    bit = end;
  }
  return count;
}

// The lowest order from `from` up with a term (r non-empty).
int FirstFrom(const SeriesRemainder& r, int from) {
  int bit = Bit(from);
  uint64_t bits = r.present[bit >> 6] & (~uint64_t{0} << (bit & 63));
  int word = bit >> 6;
  while (bits == 0) {
    bits = r.present[++word];
  }
  return (word << 6) + std::countr_zero(bits) + MinOrder;
}

// The highest order from `from` down with a term (r non-empty).
int LastFrom(const SeriesRemainder& r, int from) {
  int bit = Bit(from);
  uint64_t bits = r.present[bit >> 6] & (~uint64_t{0} >> (63 - (bit & 63)));
  int word = bit >> 6;
  while (bits == 0) {
    bits = r.present[--word];
  }
  return (word << 6) + 63 - std::countl_zero(bits) + MinOrder;
}

// PolyPrune's test, answered without the square root where a part alone
// decides it.
bool Negligible(Complex c) {
  if (std::fabs(c.re) >= 2 * ZeroTolerance || std::fabs(c.im) >= 2 * ZeroTolerance) {
    return false;
  }
  return ComplexAbs(c) < ZeroTolerance;
}

Complex Negated(Complex c) {
  return {-c.re, -c.im};
}

// One order of the list PolySub builds.
struct Slot {
  Complex value;
  bool present;
};

Slot Fresh(int order) {
  return {{0.0L, 0.0L}, order == 0};  // order 0 holds the placeholder
}

// c arrives at `order` while the list's first term has order firstOrder.
void Arrive(Slot& s, Complex c, int order, int firstOrder) {
  if (order == firstOrder) {
    s.value = ComplexAdd(s.value, c);  // the first term's merge is not cleaned
    return;
  }
  s.value = s.present ? ComplexAdd(s.value, c) : c;
  s.present = true;
  CleanComplex(s.value);
}

struct Update {
  int order;
  Complex value;
};

// The first term's order while position `position` arrives: 0 for the first
// arrival, then the lower of 0 and the remainder's first order, and from the
// next position on the lowest of those and the multiple's first order.
struct FirstTerms {
  int settled;
  int afterFirst;
};

// The remainder's terms by position, counted from its first term as far as
// the multiple's length.
class Ranks {
 public:
  Ranks(const SeriesRemainder& r, int limit) : r_(r), order_(r.first), limit_(limit) {}
  // The position of r's term at `order` (orders asked ascending), or the
  // limit when it lies at or beyond.
  int At(int order) {
    if (rank_ < limit_) {
      rank_ += CountBetween(r_, order_, order, limit_ - rank_);
      order_ = order;
    }
    return std::min(rank_, limit_);
  }

 private:
  const SeriesRemainder& r_;
  int order_;
  int rank_ = 0;
  int limit_;
};

// The multiple's term j at its order, meeting the remainder's term `own`
// at position i there (i < 0: none).
Slot Meet(const MultipleTerm& m, int j, Complex own, int i, const FirstTerms& firsts) {
  auto firstForMultiple = [&](int position) {
    return position == 0 ? firsts.afterFirst : firsts.settled;
  };
  auto firstForRemainder = [&](int position) { return position == 0 ? 0 : firsts.settled; };
  Slot s = Fresh(m.order);
  if (i < 0) {
    Arrive(s, Negated(m.coef), m.order, firstForMultiple(j));
  } else if (i == j) {
    Arrive(s, ComplexSub(own, m.coef), m.order, j == 0 ? 0 : firsts.settled);
  } else if (i < j) {
    Arrive(s, own, m.order, firstForRemainder(i));
    Arrive(s, Negated(m.coef), m.order, firstForMultiple(j));
  } else {
    Arrive(s, Negated(m.coef), m.order, firstForMultiple(j));
    Arrive(s, own, m.order, firstForRemainder(i));
  }
  return s;
}

Slot Combine(const SeriesRemainder& r,
             const MultipleTerm& m,
             int j,
             Ranks& ranks,
             const FirstTerms& firsts) {
  if (!Has(r, m.order)) {
    return Meet(m, j, {}, -1, firsts);
  }
  return Meet(m, j, r.coef[Bit(m.order)], ranks.At(m.order), firsts);
}

// A remainder term that meets no term of the multiple, at position 0 or
// later.
Update Alone(const SeriesRemainder& r, int order, bool firstPosition, int settled) {
  Slot s = Fresh(order);
  Arrive(s, r.coef[Bit(order)], order, firstPosition ? 0 : settled);
  return {order, s.value};
}

void Store(SeriesRemainder& r, const Update& u) {
  bool had = Has(r, u.order);
  if (Negligible(u.value)) {
    if (had) {
      Unmark(r, u.order);
      --r.count;
    }
    return;
  }
  r.coef[Bit(u.order)] = u.value;
  if (!had) {
    Mark(r, u.order);
    ++r.count;
  }
}

// first and last after the terms in low .. high changed; the zero
// polynomial when nothing is left.
void Settle(SeriesRemainder& r, int low, int high) {
  if (r.count == 0) {
    r.coef[Bit(0)] = {0.0L, 0.0L};
    Mark(r, 0);
    r.count = 1;
    r.first = 0;
    r.last = 0;
    return;
  }
  r.first = FirstFrom(r, std::min(low, r.first));
  r.last = LastFrom(r, std::max(high, r.last));
}

}  // namespace

void RemainderFromList(SeriesRemainder& r, const Polynomial& p) {
  if (r.coef == nullptr) {
    r.coef.reset(new Complex[kOrders]);
  }
  r.present.assign(kOrders / 64, 0);
  r.count = 0;
  for (const Term* t = p.first; t != nullptr; t = t->next) {
    r.coef[Bit(t->order)] = t->coef;
    Mark(r, t->order);
    ++r.count;
  }
  r.first = p.first->order;
  r.last = p.last->order;
  r.pruned = false;
}

bool RemainderIsZero(const SeriesRemainder& r) {
  Complex c = r.coef[Bit(r.first)];
  return r.count == 1 && c.re == 0 && c.im == 0;
}

Complex RemainderCoef(const SeriesRemainder& r, int order) {
  return r.coef[Bit(order)];
}

namespace {

FirstTerms FirstTermsOf(const SeriesRemainder& r, const std::vector<MultipleTerm>& multiple) {
  int first = r.first;
  int low = multiple.front().order;
  return {std::min({0, first, low}), first == low ? 0 : std::min(0, first)};
}

// A pruned remainder and a multiple with a term at every order of its span:
// a remainder term's position there is the count below the span and the
// remainder's terms met before it, so each order is done where it stands.
void SubtractContiguous(SeriesRemainder& r, const std::vector<MultipleTerm>& multiple) {
  int first = r.first;
  int low = multiple.front().order;
  int high = multiple.back().order;
  FirstTerms firsts = FirstTermsOf(r, multiple);
  int length = static_cast<int>(multiple.size());
  Update alone[2];
  int alones = 0;
  if (first < low || first > high) {
    alone[alones++] = Alone(r, first, true, firsts.settled);
  }
  if (first != 0 && (0 < low || 0 > high) && Has(r, 0)) {
    alone[alones++] = Alone(r, 0, false, firsts.settled);
  }
  int rank = low > first ? CountBetween(r, first, low, length) : 0;
  for (int j = 0; j < length; ++j) {
    const MultipleTerm& m = multiple[j];
    Slot s;
    if (Has(r, m.order)) {
      s = Meet(m, j, r.coef[Bit(m.order)], std::min(rank, length), firsts);
      ++rank;
    } else {
      s = Meet(m, j, {}, -1, firsts);
    }
    Store(r, {m.order, s.value});
  }
  for (int i = 0; i < alones; ++i) {
    Store(r, alone[i]);
  }
  Settle(r, std::min(low, first), std::max(high, r.last));
}

}  // namespace

void RemainderSubtract(SeriesRemainder& r, const std::vector<MultipleTerm>& multiple) {
  if (r.pruned &&
      multiple.back().order - multiple.front().order + 1 == static_cast<int>(multiple.size())) {
    SubtractContiguous(r, multiple);
    return;
  }
  int first = r.first;
  int low = multiple.front().order;
  int high = multiple.back().order;
  FirstTerms firsts = FirstTermsOf(r, multiple);
  Ranks ranks(r, static_cast<int>(multiple.size()));
  std::vector<Update> updates;
  updates.reserve(multiple.size() + 2);
  for (size_t j = 0; j < multiple.size(); ++j) {
    Slot s = Combine(r, multiple[j], static_cast<int>(j), ranks, firsts);
    updates.push_back({multiple[j].order, s.value});
  }
  auto reached = [&](int order) {
    return order >= low && order <= high &&
           std::binary_search(
               multiple.begin(), multiple.end(), MultipleTerm{order, {}},
               [](const MultipleTerm& x, const MultipleTerm& y) { return x.order < y.order; });
  };
  // Every other term arrives alone and stays as it was, clean and kept,
  // but the first term, the one at order 0 and, before the first pruning,
  // any term.
  if (!reached(first)) {
    updates.push_back(Alone(r, first, true, firsts.settled));
  }
  if (first != 0 && Has(r, 0) && !reached(0)) {
    updates.push_back(Alone(r, 0, false, firsts.settled));
  }
  if (!r.pruned) {
    for (int order = r.first; order <= r.last; ++order) {
      if (order != first && order != 0 && Has(r, order) && !reached(order)) {
        updates.push_back(Alone(r, order, false, firsts.settled));
      }
    }
    r.pruned = true;
  }
  for (const Update& u : updates) {
    Store(r, u);
  }
  Settle(r, std::min(low, first), std::max(high, r.last));
}

namespace {

constexpr int kMostParts = 64;

Complex TermOf(const ScaledDivisor& m, int j) {
  for (int g = 0; g < 2; ++g) {
    if (j == m.given[g]) {
      return m.givenCoef[g];
    }
  }
  Complex c = ComplexMul(m.t, m.divisor[j]);
  CleanComplex(c);
  return c;
}

// One thread's orders of the multiple: j from .. to - 1, the remainder's
// terms below them counted beforehand. Answers the change in r's count.
int SubtractPart(SeriesRemainder& r,
                 const ScaledDivisor& m,
                 int from,
                 int to,
                 int rank,
                 const FirstTerms& firsts) {
  int count = 0;
  for (int j = from; j < to; ++j) {
    MultipleTerm term{m.low + j, TermOf(m, j)};
    Slot s;
    if (Has(r, term.order)) {
      s = Meet(term, j, r.coef[Bit(term.order)], std::min(rank, m.count), firsts);
      ++rank;
      --count;
    } else {
      s = Meet(term, j, {}, -1, firsts);
    }
    if (!Negligible(s.value)) {
      r.coef[Bit(term.order)] = s.value;
      Mark(r, term.order);
      ++count;
    } else {
      Unmark(r, term.order);
    }
  }
  return count;
}

}  // namespace

void RemainderSubtractOnTeam(SeriesRemainder& r, const ScaledDivisor& m, StepTeam& team) {
  int first = r.first;
  int low = m.low;
  int high = m.low + m.count - 1;
  FirstTerms firsts{std::min({0, first, low}), first == low ? 0 : std::min(0, first)};
  Update alone[2];
  int alones = 0;
  if (first < low || first > high) {
    alone[alones++] = Alone(r, first, true, firsts.settled);
  }
  if (first != 0 && (0 < low || 0 > high) && Has(r, 0)) {
    alone[alones++] = Alone(r, 0, false, firsts.settled);
  }
  // Parts end on whole words of the order bits, so no two threads share one.
  int parts = std::min(team.Size(), kMostParts);
  int bounds[kMostParts + 1];
  int ranks[kMostParts];
  int counts[kMostParts] = {};
  int rank = low > first ? CountBetween(r, first, low, m.count) : 0;
  bounds[0] = 0;
  for (int p = 1; p <= parts; ++p) {
    int j = p == parts ? m.count : static_cast<int>(static_cast<long>(m.count) * p / parts);
    int bit = Bit(low + j);
    bounds[p] = p == parts ? m.count : std::max(bounds[p - 1], ((bit + 63) & ~63) + MinOrder - low);
    bounds[p] = std::min(bounds[p], m.count);
  }
  for (int p = 0; p < parts; ++p) {
    ranks[p] = rank;
    rank += CountBetween(r, low + bounds[p], low + bounds[p + 1], m.count);
  }
  team.Run(
      [&](int p) { counts[p] = SubtractPart(r, m, bounds[p], bounds[p + 1], ranks[p], firsts); });
  for (int c : counts) {
    r.count += c;
  }
  for (int i = 0; i < alones; ++i) {
    Store(r, alone[i]);
  }
  Settle(r, std::min(low, first), std::max(high, r.last));
}
