// The fast paths against the plain steps on random term lists: insertion from
// the nearer end or a cursor, pruning in place, the order table of the file
// reader, products, and division subtracting in place. Coefficients are drawn
// so that terms cancel, merge near integers (cleaned or, into a first term,
// not), stay negligible, and lists keep their zero placeholders.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "engine/arithmetic.h"
#include "engine/division.h"
#include "engine/stop_check.h"
#include "engine/term_table.h"
#include "support/list_division.h"
#include "support/plain_steps.h"
#include "support/term_list.h"

namespace {

bool SameBits(long double a, long double b) {
  return (a == b && std::signbit(a) == std::signbit(b)) || (std::isnan(a) && std::isnan(b));
}

::testing::AssertionResult SameList(const Polynomial& fast, const Polynomial& plain) {
  const Term* f = fast.first;
  const Term* p = plain.first;
  for (; f != nullptr && p != nullptr; f = f->next, p = p->next) {
    if (f->order != p->order || !SameBits(f->coef.re, p->coef.re) ||
        !SameBits(f->coef.im, p->coef.im)) {
      break;
    }
  }
  if (f == nullptr && p == nullptr && fast.letter == plain.letter) {
    return LinksAreSound(fast);
  }
  return ::testing::AssertionFailure()
         << "fast  " << Describe(fast) << "\nplain " << Describe(plain);
}

// Parts that cancel, sum to near integers, round off, or are negligible.
long double RandomPart(std::mt19937& random) {
  static const long double kParts[] = {0,     0,       1, -1, 0.1L,   0.2L,    0.7L,
                                       -0.3L, 0.5L,    3, -3, 1e-16L, -4e-16L, 2.0000000000000001L,
                                       1e20L, 1.0L / 3};
  return kParts[std::uniform_int_distribution<int>(0, std::size(kParts) - 1)(random)];
}

struct Arrival {
  Complex c;
  int16_t k;
};

std::vector<Arrival> RandomArrivals(std::mt19937& random, int count, int low, int high) {
  std::vector<Arrival> arrivals;
  std::uniform_int_distribution<int> order(low, high);
  for (int i = 0; i < count; ++i) {
    arrivals.push_back(
        {{RandomPart(random), RandomPart(random)}, static_cast<int16_t>(order(random))});
  }
  return arrivals;
}

// A list built by the plain insertion, zero terms and placeholder kept.
Polynomial PlainList(const std::vector<Arrival>& arrivals) {
  Polynomial p;
  PolyInit(p);
  for (const Arrival& a : arrivals) {
    PlainAddTerm(p, a.c, a.k);
  }
  return p;
}

TEST(FastPathsTest, InsertionTableAndPruneMatchThePlainSteps) {
  std::mt19937 random(1234);
  for (int sample = 0; sample < 3000; ++sample) {
    int spread = sample % 3 == 0 ? 40 : 6;
    std::vector<Arrival> arrivals = RandomArrivals(random, 1 + sample % 25, -spread, spread);
    Polynomial plain = PlainList(arrivals);
    Polynomial fast;
    PolyInit(fast);
    Polynomial near;
    PolyInit(near);
    Term* cursor = nullptr;
    for (const Arrival& a : arrivals) {
      PolyAddTerm(fast, a.c, a.k);
      PolyAddTermNear(near, a.c, a.k, cursor);
    }
    ASSERT_TRUE(SameList(fast, plain));
    ASSERT_TRUE(SameList(near, plain));
    if (sample % 20 == 0) {  // the table spans every order: a sample in twenty
      TermTable table;
      TermTableInit(table);
      for (const Arrival& a : arrivals) {
        TermTableAdd(table, a.c, a.k);
      }
      Polynomial tabled;
      TermTableToPolynomial(table, tabled);
      ASSERT_TRUE(SameList(tabled, plain));
    }
    PlainPrune(plain);
    PolyPrune(fast);
    ASSERT_TRUE(SameList(fast, plain));
  }
}

TEST(FastPathsTest, ProductsMatchThePlainSteps) {
  StopCheck never;
  std::mt19937 random(99);
  for (int sample = 0; sample < 500; ++sample) {
    Polynomial a = PlainList(RandomArrivals(random, 1 + sample % 9, -8, 8));
    Polynomial b = PlainList(RandomArrivals(random, 1 + sample % 7, -8, 8));
    Polynomial fast;
    Polynomial plain;
    PolyInit(plain);
    ASSERT_EQ(PolyMul(fast, a, b, never), Refusal::None);
    PlainMul(plain, a, b);
    ASSERT_TRUE(SameList(fast, plain)) << "a " << Describe(a) << "\nb " << Describe(b);
  }
}

// A long list: `count` random arrivals at orders low..high (and one at every
// order when `everyOrder`), summed as PolyAddTerm sums them.
Polynomial LongList(std::mt19937& random, int count, int low, int high, bool everyOrder) {
  TermTable table;
  TermTableInit(table);
  if (everyOrder) {
    for (int k = low; k <= high; ++k) {
      TermTableAdd(table, {RandomPart(random), RandomPart(random)}, static_cast<int16_t>(k));
    }
  }
  for (const Arrival& a : RandomArrivals(random, count, low, high)) {
    TermTableAdd(table, a.c, a.k);
  }
  Polynomial p;
  TermTableToPolynomial(table, p);
  return p;
}

// The term walk's product, each pair added as PolyAddTerm adds it, then pruned.
Polynomial TabledProduct(const Polynomial& a, const Polynomial& b) {
  TermTable table;
  TermTableInit(table);
  for (const Term* p = a.first; p != nullptr; p = p->next) {
    for (const Term* q = b.first; q != nullptr; q = q->next) {
      TermTableAdd(table, ComplexMul(p->coef, q->coef), static_cast<int16_t>(p->order + q->order));
    }
  }
  Polynomial product;
  TermTableToPolynomial(table, product);
  PolyPrune(product);
  return product;
}

// Dense, gapped and sparse operands, negative orders, runs of equal
// coefficients that cancel to pruned zeros; 1, 2 and 7 threads.
TEST(FastPathsTest, LongProductsMatchAtEveryThreadCount) {
  StopCheck never;
  struct Case {
    int countA, lowA, highA;
    bool everyA;
    int countB, lowB, highB;
    bool everyB;
  };
  const Case kCases[] = {
      {20000, -15000, 15000, false, 300, -200, 99, true},
      {10000, -9000, 1000, false, 2000, -1500, 1500, false},
      {0, -16000, 16000, true, 0, 0, 1, true},
      {0, 10, 10009, true, 800, -1000, -1, false},
      {1000, 0, 30000, false, 1000, -30000, 0, false},
  };
  std::mt19937 random(2024);
  for (const Case& c : kCases) {
    Polynomial a = LongList(random, c.countA, c.lowA, c.highA, c.everyA);
    Polynomial b = LongList(random, c.countB, c.lowB, c.highB, c.everyB);
    Polynomial expected = TabledProduct(a, b);
    for (int threads : {1, 2, 7}) {
      Polynomial fast;
      ASSERT_EQ(PolyMul(fast, a, b, never, threads), Refusal::None);
      ASSERT_TRUE(SameList(fast, expected))
          << "case from order " << c.lowA << ", " << threads << " threads";
    }
  }
}

TEST(FastPathsTest, DivisionMatchesThePlainSteps) {
  StopCheck never;
  std::mt19937 random(4321);
  std::uniform_int_distribution<int> order(1, 30);
  for (int sample = 0; sample < 3000; ++sample) {
    int spread = sample % 2 == 0 ? 12 : 4;
    Polynomial a = PlainList(RandomArrivals(random, 1 + sample % 20, -spread, spread));
    Polynomial b = PlainList(RandomArrivals(random, 1 + sample % 5, -3, 3));
    int n = sample % 2 == 0 ? order(random) : -order(random);
    Polynomial fast;
    Polynomial plain;
    PolyInit(fast);
    PolyInit(plain);
    ASSERT_EQ(PolyDiv(fast, a, b, n, never), PlainDiv(plain, a, b, n))
        << "a " << Describe(a) << "\nb " << Describe(b) << "\nn " << n;
    ASSERT_TRUE(SameList(fast, plain))
        << "a " << Describe(a) << "\nb " << Describe(b) << "\nn " << n;
  }
}

// Long dividends and divisors against the term list division, both ways,
// with negative orders, tiny and huge coefficients and cancellations, on 1,
// 2 and 7 threads.
TEST(FastPathsTest, LongDivisionsMatchTheTermLists) {
  StopCheck never;
  struct Case {
    int countA, lowA, highA;
    bool everyA;
    int countB, lowB, highB;
    bool everyB;
    int n;
  };
  // A pivot far above the divisor's other terms keeps the quotient finite;
  // without it the quotient overflows and the steps stall. Divisors with a
  // term at every order, order 0 among them, share their steps among
  // threads, 128 terms or more each.
  const Case kCases[] = {
      {10000, -8000, 8000, false, 100, -50, 50, false, 3000},
      {10000, -8000, 8000, false, 100, -50, 50, false, -3000},
      {0, -15000, 15000, true, 100, -50, 50, false, -20000},
      {0, -12000, 12000, true, 200, 0, 199, false, 8000},
      {0, -2000, 2000, true, 0, -400, 700, true, 1500},
      {0, -1200, 1200, true, 0, -1100, 0, true, -1300},
      {10000, -8000, 8000, false, 30, -20, 20, false, 2000},
  };
  std::mt19937 random(77);
  for (const Case& c : kCases) {
    Polynomial a = LongList(random, c.countA, c.lowA, c.highA, c.everyA);
    Polynomial b = LongList(random, c.countB, c.lowB, c.highB, c.everyB);
    if (&c != &kCases[std::size(kCases) - 1]) {
      Term* pivot = c.n > 0 ? b.first : b.last;
      pivot->coef = {1e25L, 3};
    }
    Polynomial listed;
    Refusal refusal = ListDiv(listed, a, b, c.n, 1 << 20);
    for (int threads : c.everyB ? std::vector<int>{1, 2, 7} : std::vector<int>{1}) {
      Polynomial fast;
      ASSERT_EQ(PolyDiv(fast, a, b, c.n, never, nullptr, threads), refusal);
      ASSERT_TRUE(SameList(fast, listed)) << "n " << c.n << ", " << threads << " threads";
    }
  }
}

// 1e10 / ((1 + i)(1 - x)): each quotient order takes two steps, the second
// for what the inexact quotient by 1 + i left. The division runs past 65,536 steps to the order
// asked, where a fixed count of steps ended it short.
TEST(FastPathsTest, DivisionRunsPastAFixedStepCount) {
  StopCheck never;
  Polynomial a;
  PolyInit(a);
  PolyAddTerm(a, {1e10L, 0}, -32768);
  Polynomial b;
  PolyInit(b);
  PolyAddTerm(b, {1, 1}, 0);
  PolyAddTerm(b, {-1, -1}, 1);
  Polynomial fast;
  Polynomial listed;
  Polynomial capped;
  ASSERT_EQ(PolyDiv(fast, a, b, 32767, never), Refusal::None);
  ASSERT_EQ(ListDiv(listed, a, b, 32767, 1 << 20), Refusal::None);
  ASSERT_EQ(ListDiv(capped, a, b, 32767, 65536), Refusal::None);
  EXPECT_TRUE(SameList(fast, listed));
  EXPECT_EQ(fast.last->order, 32767);
  EXPECT_LT(capped.last->order, 32767);
}

}  // namespace
