// Long operations and the stop check: a yes abandons the operation, which
// returns Refusal::Stopped and leaves its result as it was; the check that
// said yes stops every later operation handed it, a new one stops nothing.
#include <gtest/gtest.h>

#include "engine/arithmetic.h"
#include "engine/calculus.h"
#include "engine/division.h"
#include "engine/polynomial_to_roots.h"
#include "engine/root_finder.h"
#include "engine/stop_check.h"
#include "support/term_list.h"

namespace {

bool AlwaysStop() {
  return true;
}

// terms terms of coefficient 1 at orders 0..terms-1.
Polynomial Ones(int terms) {
  std::vector<TermSpec> specs;
  for (int k = 0; k < terms; ++k) {
    specs.push_back({1, 0, k});
  }
  return MakePoly(specs);
}

TEST(StopCheckTest, ProductAndDivisionLeaveTheirResult) {
  Polynomial a = Ones(100);
  Polynomial divisor = MakePoly({{1, 0, 0}, {-1, 0, 1}});
  Polynomial result = MakePoly({{7, 0, 3}});
  const std::vector<TermSpec> before = Terms(result);

  StopCheck productStop(AlwaysStop);
  EXPECT_EQ(PolyMul(result, a, a, productStop), Refusal::Stopped);
  EXPECT_TRUE(productStop.Stopped());
  EXPECT_EQ(Terms(result), before);

  StopCheck divisionStop(AlwaysStop);
  EXPECT_EQ(PolyDiv(result, a, divisor, 30000, divisionStop), Refusal::Stopped);
  EXPECT_EQ(Terms(result), before);

  // With a new check that never stops, the same operations finish.
  StopCheck never;
  EXPECT_EQ(PolyMul(result, a, a, never), Refusal::None);
  EXPECT_EQ(result.last->order, 198);
  EXPECT_FALSE(never.Stopped());
}

TEST(StopCheckTest, CalculusLeavesTheList) {
  // 100 terms, 41 passes each: enough work for the check to be asked.
  Polynomial p = Ones(100);
  const std::vector<TermSpec> before = Terms(p);
  StopCheck differentiateStop(AlwaysStop);
  EXPECT_EQ(PolyDifferentiate(p, 41, differentiateStop), Refusal::Stopped);
  EXPECT_EQ(Terms(p), before);
  StopCheck integrateStop(AlwaysStop);
  EXPECT_EQ(PolyIntegrate(p, 41, integrateStop), Refusal::Stopped);
  EXPECT_EQ(Terms(p), before);
}

TEST(StopCheckTest, AStopHoldsForEveryLaterOperation) {
  // Once stopped, the check stops operations too short to ask it again: a
  // small product and the root search at its first iteration, and
  // PolynomialToRoots then makes no set.
  StopCheck stop(AlwaysStop);
  Polynomial a = Ones(100);
  Polynomial result;
  ASSERT_EQ(PolyMul(result, a, a, stop), Refusal::Stopped);
  Polynomial small = Ones(2);
  EXPECT_EQ(PolyMul(result, small, small, stop), Refusal::Stopped);
  Complex c[MaxCoefficients] = {{1, 0}, {0, 0}, {1, 0}};
  Complex roots[DefaultMaxDegree];
  int count = -1;
  EXPECT_EQ(FindRoots(2, c, RootSearchStart, RootTolerance, RootMaxIterations, roots, count, stop),
            Refusal::Stopped);
  Polynomial p = MakePoly({{1, 0, 0}, {1, 0, 2}});
  RootSetHandle set;
  EXPECT_EQ(PolynomialToRoots(p, set, stop), Refusal::Stopped);
  EXPECT_EQ(set, nullptr);

  // A new check finds the roots.
  StopCheck fresh;
  EXPECT_EQ(PolynomialToRoots(p, set, fresh), Refusal::None);
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->count, 2);
}

TEST(StopCheckTest, HighDegreeRootSearchStops) {
  // Degree 500: the simultaneous iteration asks the check as it sweeps, and
  // no set is made.
  StopCheck stop(AlwaysStop);
  Polynomial p = Ones(501);
  RootSetHandle set;
  EXPECT_EQ(PolynomialToRoots(p, set, stop, 500), Refusal::Stopped);
  EXPECT_EQ(set, nullptr);
  PolyFree(p);
}

}  // namespace
