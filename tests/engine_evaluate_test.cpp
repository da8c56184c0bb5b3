// Evaluation: both sides of order 0, gaps, and the special points.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/evaluate.h"
#include "support/term_list.h"

namespace {

struct EvaluateCase {
  std::vector<TermSpec> terms;
  Complex z;
  Complex value;
};

// Orders on both sides of 0 add up in one value: 3x^-3 + 2x^-1 + x at 2 is 0.375 + 1 + 2 = 3.375.
// At z = 0 a list without negative orders gives its constant term, or 0 if it has none.
TEST(EvaluateTest, BothSidesAndGaps) {
  const EvaluateCase cases[] = {
      {{{2, 0, 0}, {3, 0, 1}}, {1, 1}, {5, 3}},
      {{{1, 0, 2}}, {0, 1}, {-1, 0}},
      {{{1, 0, 0}, {1, 0, 2}}, {1, 1}, {1, 2}},
      {{{1, 0, 3}, {1, 0, 5}}, {2, 0}, {40, 0}},
      {{{1, 0, -1}}, {0, 2}, {0, -0.5L}},
      {{{1, 0, -2}, {1, 0, 0}}, {2, 0}, {1.25L, 0}},
      {{{3, 0, -3}, {2, 0, -1}, {1, 0, 1}}, {1, 0}, {6, 0}},
      {{{3, 0, -3}, {2, 0, -1}, {1, 0, 1}}, {2, 0}, {3.375L, 0}},
      {{{1, 0, -4}, {1, 0, -1}, {1, 1, 2}, {1, 0, 6}}, {0, 1}, {-1, -2}},
      {{{0, 0, 0}}, {3, -7}, {0, 0}},
      {{{4, 1, 0}, {1, 0, 3}}, {0, 0}, {4, 1}},
      {{{1, 0, 2}, {1, 0, 3}}, {0, 0}, {0, 0}},
  };
  for (const EvaluateCase& c : cases) {
    Polynomial p = MakePoly(c.terms);
    // A preset that matches no case shows up if nothing is written.
    Complex value = {99, 99};
    PolyEvaluate(value, p, c.z);
    EXPECT_TRUE(ComplexEq(value, c.value)) << Describe(p) << " at " << ComplexText(c.z);
    PolyFree(p);
  }
}

// A negative power of 0 makes both parts NaN, whatever other terms there are.
TEST(EvaluateTest, NegativeOrdersAtZeroAreNotANumber) {
  for (const std::vector<TermSpec>& terms :
       {std::vector<TermSpec>{{1, 0, -1}, {1, 0, 0}}, std::vector<TermSpec>{{2, -3, -5}}}) {
    Polynomial p = MakePoly(terms);
    Complex value;
    PolyEvaluate(value, p, {0, 0});
    EXPECT_TRUE(std::isnan(value.re) && std::isnan(value.im)) << ComplexText(value);
    PolyFree(p);
  }
}

// An empty list is not the zero polynomial: that one evaluates to 0, this one writes nothing.
TEST(EvaluateTest, EmptyPolynomialLeavesTheResult) {
  Polynomial empty;
  Complex value = {7, 8};
  PolyEvaluate(value, empty, {1, 1});
  EXPECT_TRUE(ComplexEq(value, {7, 8}));
}

}  // namespace
