// Polynomial arithmetic: sums paired by position, products, scaling and
// shifting with their placeholder, calculus with negative orders, series
// division and the refusals that leave the result unchanged.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/arithmetic.h"
#include "engine/calculus.h"
#include "engine/division.h"
#include "engine/stop_check.h"
#include "support/term_list.h"

namespace {

using Terms_ = std::vector<TermSpec>;

// Dividing 2 + 2i by the square of a rounded root of 2 gives this value for both parts, so the
// expected list repeats that rounding and can be compared with == instead of a tolerance.
const long double kHair = 2 / (std::sqrt(2.0L) * std::sqrt(2.0L));

class ArithmeticTest : public ::testing::Test {};

enum class Op { kAdd, kSub, kMul };

// Each TermSpec is {re, im, order}, so {1, 2, -1} stands for (1 + 2i) x^-1. Expected lists run
// from the lowest order up, and a zero result is written as one zero term at order 0, not as an
// empty list.
struct BinaryCase {
  Op op;
  Terms_ a;
  Terms_ b;
  Terms_ expected;
};

// Whole lists are compared, so a leftover zero term fails too. In (-1 + x)(1 + x) the products -x
// and x cancel and must leave no term behind.
TEST_F(ArithmeticTest, SumsAndProducts) {
  StopCheck never;
  const BinaryCase cases[] = {
      {Op::kAdd, {{1, 0, 0}, {2, 0, 1}}, {{-1, 0, 0}, {-2, 0, 1}}, {{0, 0, 0}}},
      {Op::kSub, {{1, 2, -1}, {2, 0, 1}}, {{1, 2, -1}, {2, 0, 1}}, {{0, 0, 0}}},
      // Terms are paired by position: the unpaired order-1 terms merge.
      {Op::kAdd, {{1, 0, 0}, {1, 0, 1}}, {{1, 0, 1}}, {{1, 0, 0}, {2, 0, 1}}},
      {Op::kSub, {{1, 0, 0}, {1, 0, 1}}, {{1, 0, 1}}, {{1, 0, 0}}},
      {Op::kAdd,
       {{1, 0, -2}, {3, 0, 4}},
       {{1, 0, 4}, {2, 0, 5}, {7, 0, 6}},
       {{1, 0, -2}, {4, 0, 4}, {2, 0, 5}, {7, 0, 6}}},
      {Op::kSub,
       {{5, 0, 3}},
       {{1, 1, -1}, {1, 0, 0}, {2, 0, 3}},
       {{-1, -1, -1}, {-1, 0, 0}, {3, 0, 3}}},
      {Op::kMul, {{-1, 0, 0}, {1, 0, 1}}, {{1, 0, 0}, {1, 0, 1}}, {{-1, 0, 0}, {1, 0, 2}}},
      {Op::kMul, {{0, 1, -2}, {1, 0, 1}}, {{0, 1, 2}}, {{-1, 0, 0}, {0, 1, 3}}},
      // Empty operands.
      {Op::kAdd, {}, {}, {{0, 0, 0}}},
      {Op::kSub, {}, {}, {{0, 0, 0}}},
      {Op::kAdd, {}, {{0, 0, 0}, {2, 0, 3}}, {{2, 0, 3}}},
      {Op::kAdd, {{1, 0, -1}, {0, 0, 0}}, {}, {{1, 0, -1}}},
      {Op::kSub, {}, {{1, -2, 2}}, {{-1, 2, 2}}},
      {Op::kSub, {{1, -2, 2}}, {}, {{1, -2, 2}}},
      {Op::kMul, {}, {{1, 0, 2}}, {{0, 0, 0}}},
      {Op::kMul, {{1, 0, 2}}, {}, {{0, 0, 0}}},
  };
  for (const BinaryCase& c : cases) {
    Polynomial a = MakePoly(c.a);
    Polynomial b = MakePoly(c.b);
    Polynomial result = MakePoly({{9, 9, 9}});  // an old list the operation releases
    switch (c.op) {
      case Op::kAdd:
        PolyAdd(result, a, b);
        break;
      case Op::kSub:
        PolySub(result, a, b);
        break;
      case Op::kMul:
        EXPECT_EQ(PolyMul(result, a, b, never), Refusal::None);
        break;
    }
    EXPECT_EQ(Terms(result), c.expected)
        << "a = " << Describe(a) << " b = " << Describe(b) << " gave " << Describe(result);
    EXPECT_EQ(result.letter, 0xE0);
    EXPECT_TRUE(LinksAreSound(result));
    PolyFree(a);
    PolyFree(b);
    PolyFree(result);
  }
}

// A scaled list has a zero term at order 0 even when the source has none, and zero products are
// kept: 3x^2 times 2 comes back as the two terms 0 and 6x^2.
TEST_F(ArithmeticTest, ScaleKeepsThePlaceholderAndZeros) {
  Polynomial c = MakePoly({{3, 0, 2}}, 0xE2);
  PolyScale(c, c, {2, 0});
  EXPECT_EQ(Terms(c), (Terms_{{0, 0, 0}, {6, 0, 2}}));
  EXPECT_EQ(c.letter, 0xE0);
  PolyScale(c, c, {0, 0});
  EXPECT_EQ(Terms(c), (Terms_{{0, 0, 0}, {0, 0, 2}}));
  Polynomial source = MakePoly({{1, 0, -1}, {0, 1, 1}});
  Polynomial result;
  PolyScale(result, source, {0, 1});
  EXPECT_EQ(Terms(result), (Terms_{{0, 1, -1}, {0, 0, 0}, {-1, 0, 1}}));
  EXPECT_EQ(Terms(source), (Terms_{{1, 0, -1}, {0, 1, 1}}));
}

// Chains the operations with the result also passed as an operand, so the operands must be read
// before the old list is released: (1 + x)^2 = 1 + 2x + x^2, less 2x is 1 + x^2, and that over 2x
// is 0.5x^-1 + 0.5x.
TEST_F(ArithmeticTest, ResultMayBeAnOperand) {
  StopCheck never;
  Polynomial a = MakePoly({{1, 0, 0}, {1, 0, 1}});
  Polynomial b = MakePoly({{2, 0, 1}});
  EXPECT_EQ(PolyMul(a, a, a, never), Refusal::None);
  EXPECT_EQ(Terms(a), (Terms_{{1, 0, 0}, {2, 0, 1}, {1, 0, 2}}));
  PolySub(a, a, b);
  EXPECT_EQ(Terms(a), (Terms_{{1, 0, 0}, {1, 0, 2}}));
  EXPECT_EQ(PolyDiv(b, a, b, 1, never), Refusal::None);
  EXPECT_EQ(Terms(b), (Terms_{{0.5L, 0, -1}, {0, 0, 0}, {0.5L, 0, 1}}));
  Polynomial empty;
  // An empty source makes PolyScale and PolyShift leave the result alone, so b keeps the three
  // terms of the quotient.
  PolyScale(b, empty, {2, 0});
  EXPECT_EQ(PolyShift(b, empty, 2), Refusal::None);
  EXPECT_EQ(Terms(b).size(), 3u);
}

struct ShiftCase {
  Terms_ source;
  int k;
  Terms_ expected;
};

// Adds k to each order and, unlike PolyScale, leaves no extra zero term: 3x^2 shifted by 1 is 3x^3
// alone. Order 32767 is still accepted; one more is refused in OrdersOutOfRangeAreRefused.
TEST_F(ArithmeticTest, ShiftRemovesThePlaceholder) {
  const ShiftCase cases[] = {
      {{{3, 0, 2}}, 1, {{3, 0, 3}}},
      {{{3, 0, -5}}, 2, {{3, 0, -3}}},
      {{{3, 0, 2}, {4, 0, 5}}, -2, {{3, 0, 0}, {4, 0, 3}}},
      {{{1, 0, 0}, {2, 0, 1}}, 0, {{1, 0, 0}, {2, 0, 1}}},
      {{{1, 0, -1}, {2, 0, 0}, {3, 0, 1}}, -1, {{1, 0, -2}, {2, 0, -1}, {3, 0, 0}}},
      // A zero first term landing below 0 is the one removed.
      {{{0, 0, 0}, {3, 0, 2}}, -1, {{0, 0, 0}, {3, 0, 1}}},
      {{{5, 0, 32766}}, 1, {{5, 0, 32767}}},
  };
  for (const ShiftCase& c : cases) {
    Polynomial p = MakePoly(c.source);
    EXPECT_EQ(PolyShift(p, p, c.k), Refusal::None) << "shift by " << c.k;
    EXPECT_EQ(Terms(p), c.expected) << "shift by " << c.k << ": " << Describe(p);
    EXPECT_TRUE(LinksAreSound(p));
    PolyFree(p);
  }
}

// n counts the passes of differentiation or integration. The refusal test leaves expected empty
// and compares with source instead.
struct CalculusCase {
  Terms_ source;
  int n;
  Terms_ expected;
};

// In effect each pass multiplies a coefficient by its order and lowers the order by one, so 2i x^3
// becomes 12i after three passes (3 * 2 * 1 * 2). Constants drop out, and if no term is left the
// result is a single zero term.
TEST_F(ArithmeticTest, DifferentiateWithNegativeOrders) {
  StopCheck never;
  const CalculusCase cases[] = {
      {{{1, 0, -1}, {5, 0, 0}, {3, 0, 2}}, 1, {{-1, 0, -2}, {6, 0, 1}}},
      {{{1, 0, -1}, {5, 0, 0}, {3, 0, 2}}, 2, {{2, 0, -3}, {6, 0, 0}}},
      {{{7, 1, 0}}, 1, {{0, 0, 0}}},
      {{{1, 0, 0}, {1, 0, 1}, {1, 0, 2}}, 3, {{0, 0, 0}}},
      {{{0, 2, 3}}, 3, {{0, 12, 0}}},
      {{{1, 0, 5}}, 2, {{20, 0, 3}}},
  };
  for (const CalculusCase& c : cases) {
    Polynomial p = MakePoly(c.source);
    p.letter = 0xE2;
    EXPECT_EQ(PolyDifferentiate(p, c.n, never), Refusal::None) << "n = " << c.n;
    EXPECT_EQ(Terms(p), c.expected) << "n = " << c.n << ": " << Describe(p);
    EXPECT_EQ(p.letter, 0xE2);
    EXPECT_TRUE(LinksAreSound(p));
    PolyFree(p);
  }
}

// In effect each pass divides by the order plus one and adds no constant: x^-4 goes to -1/3 x^-3
// and then to 1/6 x^-2. Negative orders are accepted as long as no pass meets x^-1.
TEST_F(ArithmeticTest, IntegrateWithNegativeOrders) {
  StopCheck never;
  const CalculusCase cases[] = {
      {{{6, 0, 1}}, 2, {{1, 0, 3}}},
      {{{1, 0, -2}}, 1, {{-1, 0, -1}}},
      {{{2, 0, -3}, {3, 0, 0}}, 1, {{-1, 0, -2}, {3, 0, 1}}},
      {{{0, 0, 0}, {2, 4, 1}}, 1, {{1, 2, 2}}},  // the zero term is pruned
      {{{1, 0, -4}}, 2, {{1.0L / 6, 0, -2}}},
  };
  for (const CalculusCase& c : cases) {
    Polynomial p = MakePoly(c.source);
    EXPECT_EQ(PolyIntegrate(p, c.n, never), Refusal::None) << "n = " << c.n;
    EXPECT_EQ(Terms(p), c.expected) << "n = " << c.n << ": " << Describe(p);
    EXPECT_TRUE(LinksAreSound(p));
    PolyFree(p);
  }
}

// The integral of x^-1 is a logarithm, which a term list cannot hold. A term of order -n to -1
// runs into it: with x^-3 and n = 5, two passes reach x^-1 and the third cannot go on.
TEST_F(ArithmeticTest, IntegrateRefusesWhenAPassReachesOrderMinusOne) {
  StopCheck never;
  const CalculusCase cases[] = {
      {{{1, 0, -1}, {1, 0, 2}}, 1, {}},
      {{{1, 0, -2}, {1, 0, 2}}, 2, {}},
      {{{1, 0, -3}}, 5, {}},
  };
  for (const CalculusCase& c : cases) {
    Polynomial p = MakePoly(c.source);
    EXPECT_EQ(PolyIntegrate(p, c.n, never), Refusal::MinusOnePower) << "n = " << c.n;
    EXPECT_EQ(Terms(p), c.source) << "n = " << c.n;
    PolyFree(p);
  }
}

// Orders run from -32768 to 32767. One term past either end refuses the whole operation, even
// where the other term would fit. The product's operands are both in range, but 20000 + 20000 =
// 40000 is not.
TEST_F(ArithmeticTest, OrdersOutOfRangeAreRefused) {
  StopCheck never;
  Polynomial high = MakePoly({{1, 0, 0}, {1, 0, 32767}});
  Polynomial low = MakePoly({{1, 0, -32768}, {1, 0, 0}});
  Polynomial big = MakePoly({{1, 0, 20000}});
  Polynomial result = MakePoly({{4, 0, 4}});
  EXPECT_EQ(PolyShift(high, high, 1), Refusal::OrderOutOfRange);
  EXPECT_EQ(PolyShift(low, low, -1), Refusal::OrderOutOfRange);
  EXPECT_EQ(PolyIntegrate(high, 1, never), Refusal::OrderOutOfRange);
  EXPECT_EQ(PolyDifferentiate(low, 1, never), Refusal::OrderOutOfRange);
  EXPECT_EQ(PolyMul(result, big, big, never), Refusal::OrderOutOfRange);
  EXPECT_EQ(Terms(high), (Terms_{{1, 0, 0}, {1, 0, 32767}}));
  EXPECT_EQ(Terms(low), (Terms_{{1, 0, -32768}, {1, 0, 0}}));
  EXPECT_EQ(Terms(result), (Terms_{{4, 0, 4}}));
}

struct DivisionCase {
  const char* name;
  Terms_ a;
  Terms_ b;
  // The sign picks the direction: a positive n divides from the lowest order up and stops after
  // order n, a negative n from the highest order down to n.
  int n;
  Terms_ quotient;
};

// Each step divides the leading working term by the divisor's pivot and subtracts the multiple.
// Upward, 1/(1-x) gives 1 and leaves x, which gives x and leaves x^2, until order 5. A division
// without remainder ends early, as (x^2-1)/(x-1) does at 1 + x.
TEST_F(ArithmeticTest, SeriesDivisionRunsToTheOrderAsked) {
  StopCheck never;
  const DivisionCase cases[] = {
      {"1/(1-x) up to 5",
       {{1, 0, 0}},
       {{1, 0, 0}, {-1, 0, 1}},
       5,
       {{1, 0, 0}, {1, 0, 1}, {1, 0, 2}, {1, 0, 3}, {1, 0, 4}, {1, 0, 5}}},
      {"1/(x-1) down to -5",
       {{1, 0, 0}},
       {{-1, 0, 0}, {1, 0, 1}},
       -5,
       {{1, 0, -5}, {1, 0, -4}, {1, 0, -3}, {1, 0, -2}, {1, 0, -1}}},
      {"(1+x^10)/(1-x) up to 3",
       {{1, 0, 0}, {1, 0, 10}},
       {{1, 0, 0}, {-1, 0, 1}},
       3,
       {{1, 0, 0}, {1, 0, 1}, {1, 0, 2}, {1, 0, 3}}},
      {"(x^2-1)/(x-1) up to 3",
       {{-1, 0, 0}, {1, 0, 2}},
       {{-1, 0, 0}, {1, 0, 1}},
       3,
       {{1, 0, 0}, {1, 0, 1}}},
      {"(x^2-1)/(x-1) down to -1",
       {{-1, 0, 0}, {1, 0, 2}},
       {{-1, 0, 0}, {1, 0, 1}},
       -1,
       {{1, 0, 0}, {1, 0, 1}}},
      {"(x^5+1)/(x+1) down to -3",
       {{1, 0, 0}, {1, 0, 5}},
       {{1, 0, 0}, {1, 0, 1}},
       -3,
       {{1, 0, 0}, {-1, 0, 1}, {1, 0, 2}, {-1, 0, 3}, {1, 0, 4}}},
      {"1/(1-x^2) up to 3: x^4 is past the order",
       {{1, 0, 0}},
       {{1, 0, 0}, {-1, 0, 2}},
       3,
       {{1, 0, 0}, {1, 0, 2}}},
      {"x^10/(1-x) up to 3: nothing below the order",
       {{1, 0, 10}},
       {{1, 0, 0}, {-1, 0, 1}},
       3,
       {{0, 0, 0}}},
      // Upward the copied dividend's placeholder yields a zero quotient term
      // at -1, and the quotient's own placeholder stays.
      {"2x^3/x up to 2", {{2, 0, 3}}, {{1, 0, 1}}, 2, {{0, 0, -1}, {0, 0, 0}, {2, 0, 2}}},
      // |1+i| is squared after its square root, so the quotient is a hair above 1+i.
      {"2i/(1+i) up to 1", {{0, 2, 0}}, {{1, 1, 0}}, 1, {{kHair, kHair, 0}}},
  };
  for (const DivisionCase& c : cases) {
    Polynomial a = MakePoly(c.a);
    Polynomial b = MakePoly(c.b);
    Polynomial q = MakePoly({{9, 9, 9}});
    EXPECT_EQ(PolyDiv(q, a, b, c.n, never), Refusal::None) << c.name;
    EXPECT_EQ(Terms(q), c.quotient) << c.name << " gave " << Describe(q);
    EXPECT_TRUE(LinksAreSound(q));
    EXPECT_EQ(Terms(a), c.a) << c.name;
    PolyFree(a);
    PolyFree(b);
    PolyFree(q);
  }
}

// A zero coefficient at the end of the divisor cannot serve as pivot. Both directions must use
// 2x^2 and give 4x^3 / 2x^2 = 2x and 6x^4 / 2x^2 = 3x^2.
TEST_F(ArithmeticTest, DivisionPivotSkipsZeroEndTerms) {
  // b = 0 + 2x^2 as left by PolyScale: upward the pivot is 2x^2.
  StopCheck never;
  Polynomial a = MakePoly({{4, 0, 3}, {6, 0, 4}});
  Polynomial b = MakePoly({{0, 0, 0}, {2, 0, 2}});
  Polynomial q;
  EXPECT_EQ(PolyDiv(q, a, b, 2, never), Refusal::None);
  Polynomial nonzero;
  // The upward quotient may hold zero terms from placeholders, so a pruned copy is compared and q
  // stays whole for the message.
  PolyCopy(nonzero, q);
  PolyPrune(nonzero);
  EXPECT_EQ(Terms(nonzero), (Terms_{{2, 0, 1}, {3, 0, 2}})) << Describe(q);
  EXPECT_EQ(PolyDiv(q, a, b, -1, never), Refusal::None);
  EXPECT_EQ(Terms(q), (Terms_{{2, 0, 1}, {3, 0, 2}})) << Describe(q);
}

// Two outcomes leave the old 7 in place: a refusal, and an empty operand, which returns None. A
// divisor counts as zero when each of its coefficients is zero, whatever its length.
TEST_F(ArithmeticTest, DivisionRefusalsLeaveTheResult) {
  StopCheck never;
  Polynomial a = MakePoly({{1, 0, 0}, {1, 0, 1}});
  Polynomial zero = MakePoly({{0, 0, 0}});
  Polynomial zeros = MakePoly({{0, 0, -1}, {0, 0, 0}, {0, 0, 3}});
  Polynomial empty;
  Polynomial top = MakePoly({{1, 0, 32767}});
  Polynomial negative = MakePoly({{1, 0, -2}, {1, 0, -1}});
  Polynomial result = MakePoly({{7, 0, 0}});
  EXPECT_EQ(PolyDiv(result, a, zero, 3, never), Refusal::DivisionByZero);
  EXPECT_EQ(PolyDiv(result, a, zeros, -3, never), Refusal::DivisionByZero);
  EXPECT_EQ(PolyDiv(result, empty, a, 3, never), Refusal::None);
  EXPECT_EQ(PolyDiv(result, a, empty, 3, never), Refusal::None);
  // The first quotient order is 32768.
  EXPECT_EQ(PolyDiv(result, top, negative, -2, never), Refusal::OrderOutOfRange);
  // One check serves the five calls above, since a quotient written by any of them would have
  // replaced the 7.
  EXPECT_EQ(Terms(result), (Terms_{{7, 0, 0}}));
}

TEST_F(ArithmeticTest, DivisionEndsOnLongSeries) {
  StopCheck never;
  Polynomial one = MakePoly({{1, 0, 0}});
  Polynomial b = MakePoly({{-1, 0, 0}, {1, 0, 1}});
  Polynomial q;
  EXPECT_EQ(PolyDiv(q, one, b, -999, never), Refusal::None);
  EXPECT_EQ(Terms(q).size(), 999u);
  EXPECT_EQ(q.first->order, -999);
  EXPECT_EQ(PolyDiv(q, one, b, 999, never), Refusal::None);
  EXPECT_EQ(Terms(q).size(), 1000u);
  EXPECT_EQ(q.last->order, 999);
}

// A working term that no step can cancel: a non-finite quotient term, or a
// remainder term at order 0 merged uncleaned into the placeholder whose
// multiple cleans to zero. The division ends there and says so; the
// quotient so far is the result.
TEST_F(ArithmeticTest, DivisionWhoseStepsStallSaysWhere) {
  StopCheck never;
  // stalledAt is the quotient order of the step that made no progress: 1 - 1 = 0 for the huge
  // terms, 0 - (-3) = 3 for the hair.
  struct StallCase {
    const char* name;
    Terms_ a;
    Terms_ b;
    int n;
    int stalledAt;
  };
  // Squaring 6e3331 overflows an 80-bit long double, whose largest value is near 1.2e4932, so the
  // huge quotient is not finite. In the last case each part, 8.9e-16, is below 1e-15, while the
  // modulus is about 1.26e-15.
  const StallCase cases[] = {
      {"huge / huge", {{6e3331L, 12, 1}}, {{6e3331L, 12, 1}}, 31, 0},
      {"huge / huge downward", {{6e3331L, 12, 1}}, {{6e3331L, 12, 1}}, -31, 0},
      {"a hair at order 0", {{8.9e-16L, 8.9e-16L, 0}}, {{1, 0, -3}}, 5, 3},
  };
  for (const StallCase& c : cases) {
    Polynomial a = MakePoly(c.a);
    Polynomial b = MakePoly(c.b);
    Polynomial q;
    int stalledAt = 99;
    EXPECT_EQ(PolyDiv(q, a, b, c.n, never, &stalledAt), Refusal::DivisionStalled) << c.name;
    EXPECT_EQ(stalledAt, c.stalledAt) << c.name;
    ASSERT_FALSE(PolyIsEmpty(q)) << c.name;
    EXPECT_TRUE(LinksAreSound(q));
  }
  EXPECT_EQ(DivisionStalledText(-32000), "Division stopped at order -32000");
}

}  // namespace
