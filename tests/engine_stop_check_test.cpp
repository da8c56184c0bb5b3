// Long operations and the stop check: the check is asked once per
// kStopCheckWork units of work; a yes abandons the operation, which returns
// Refusal::Stopped and leaves its result as it was.
#include <gtest/gtest.h>

#include "engine/arithmetic.h"
#include "engine/calculus.h"
#include "engine/division.h"
#include "engine/polynomial_to_roots.h"
#include "engine/root_finder.h"
#include "engine/stop_check.h"
#include "support/term_list.h"

namespace {

int Checks = 0;
int StopAt = 0;  // the check that answers yes; 0: never

bool CountingCheck() {
  return ++Checks == StopAt;
}

class StopCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Checks = 0;
    StopAt = 0;
    ClearStop();
    SetStopCheck(CountingCheck);
  }
  void TearDown() override {
    SetStopCheck(nullptr);
    ClearStop();
  }
};

// terms terms of coefficient 1 at orders 0..terms-1.
Polynomial Ones(int terms) {
  std::vector<TermSpec> specs;
  for (int k = 0; k < terms; ++k) {
    specs.push_back({1, 0, k});
  }
  return MakePoly(specs);
}

TEST_F(StopCheckTest, ProductAndDivisionLeaveTheirResult) {
  Polynomial a = Ones(100);
  Polynomial divisor = MakePoly({{1, 0, 0}, {-1, 0, 1}});
  Polynomial result = MakePoly({{7, 0, 3}});
  const std::vector<TermSpec> before = Terms(result);

  // 100 x 100 products: the check is asked twice; the second answers yes.
  StopAt = 2;
  EXPECT_EQ(PolyMul(result, a, a), Refusal::Stopped);
  EXPECT_EQ(Checks, 2);
  EXPECT_EQ(Terms(result), before);

  // Each division step is two units of work (a two-term divisor).
  ClearStop();
  Checks = 0;
  StopAt = 1;
  EXPECT_EQ(PolyDiv(result, a, divisor, 30000), Refusal::Stopped);
  EXPECT_EQ(Checks, 1);
  EXPECT_EQ(Terms(result), before);

  // Unstopped, the same operations finish.
  ClearStop();
  StopAt = 0;
  EXPECT_EQ(PolyMul(result, a, a), Refusal::None);
  EXPECT_EQ(result.last->order, 198);
}

TEST_F(StopCheckTest, CalculusLeavesTheList) {
  // 100 terms, 41 passes each: the check is asked at the hundredth term.
  Polynomial p = Ones(100);
  const std::vector<TermSpec> before = Terms(p);
  StopAt = 1;
  EXPECT_EQ(PolyDifferentiate(p, 41), Refusal::Stopped);
  EXPECT_EQ(Terms(p), before);
  ClearStop();
  Checks = 0;
  EXPECT_EQ(PolyIntegrate(p, 41), Refusal::Stopped);
  EXPECT_EQ(Terms(p), before);
}

TEST_F(StopCheckTest, RootSearchStops) {
  // A stop once taken holds until ClearStop: the search ends at its first
  // iteration, and PolynomialToRoots makes no set.
  StopAt = 1;
  for (int i = 0; i < kStopCheckWork; ++i) {
    StopRequested();
  }
  EXPECT_TRUE(OperationStopped());
  Complex a[MaxCoefficients] = {{1, 0}, {0, 0}, {1, 0}};
  Complex roots[DefaultMaxDegree];
  int count = -1;
  EXPECT_EQ(FindRoots(2, a, RootSearchStart, RootTolerance, RootMaxIterations, roots, count),
            Refusal::Stopped);
  Polynomial p = MakePoly({{1, 0, 0}, {1, 0, 2}});
  RootSetHandle set;
  EXPECT_EQ(PolynomialToRoots(p, set), Refusal::Stopped);
  EXPECT_EQ(set, nullptr);
}

TEST_F(StopCheckTest, HighDegreeRootSearchStops) {
  // Degree 500: the simultaneous iteration asks the check as it sweeps; a
  // yes at the third ends it, and no set is made.
  StopAt = 3;
  Polynomial p = Ones(501);
  RootSetHandle set;
  EXPECT_EQ(PolynomialToRoots(p, set, 500), Refusal::Stopped);
  EXPECT_EQ(set, nullptr);
  EXPECT_EQ(Checks, 3);
  PolyFree(p);
}

}  // namespace
