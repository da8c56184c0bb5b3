// Root sets, multiplying out roots, and the Laguerre root finder: root order,
// cleaning, error codes, and a round trip over random polynomials.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/arithmetic.h"
#include "engine/evaluate.h"
#include "engine/polynomial_to_roots.h"
#include "engine/root_check.h"
#include "engine/root_finder.h"
#include "engine/root_set.h"
#include "engine/stop_check.h"
#include "support/term_list.h"

namespace {

using Terms_ = std::vector<TermSpec>;

// The fixture holds no state, so the tests share only the suite name and none depends on another
// having run first.
class RootsTest : public ::testing::Test {};

// The roots go in through RootSetAdd in list order. A list longer than RootSetCapacity would lose
// its tail without an error, since additions to a full set are dropped. The caller owns the
// returned set.
RootSetHandle MakeRoots(const std::vector<Complex>& roots) {
  RootSetHandle set;
  set = std::make_unique<RootSet>();
  for (Complex r : roots) {
    RootSetAdd(set.get(), r);
  }
  return set;
}

// Copies the first count roots out, so the vector stays valid after the set is reset. The set must
// not be null.
std::vector<Complex> Roots(const RootSet* set) {
  return std::vector<Complex>(set->roots, set->roots + set->count);
}

// Roots are joined in list order, so comparing two such texts checks count, order and value at
// once, but only to the digits ComplexText prints. An empty list gives an empty text.
std::string RootsText(const std::vector<Complex>& roots) {
  std::string text;
  for (Complex r : roots) {
    text += ComplexText(r) + " ";
  }
  return text;
}

// The set keeps to its capacity; the run's limit (11 unless raised) is kept
// by the callers that fill it.
TEST_F(RootsTest, RootSetHoldsItsCapacityInOrder) {
  RootSetHandle set;
  set = std::make_unique<RootSet>();
  ASSERT_NE(set, nullptr);
  EXPECT_EQ(set->count, 0);
  for (int i = 1; i <= HighestMaxDegree + 1; ++i) {
    RootSetAdd(set.get(), {static_cast<long double>(i), -1});
  }
  EXPECT_EQ(set->count, HighestMaxDegree);
  for (int i = 0; i < HighestMaxDegree; ++i) {
    EXPECT_TRUE(ComplexEq(set->roots[i], {static_cast<long double>(i + 1), -1}));
  }
  set.reset();
  EXPECT_EQ(set, nullptr);
  set.reset();
  EXPECT_EQ(set, nullptr);
}

// The expected terms are written as real part, imaginary part and order, lowest order first.
struct ProductCase {
  std::vector<Complex> roots;
  Terms_ polynomial;
};

TEST_F(RootsTest, RootsToPolynomialMultipliesOut) {
  StopCheck never;
  const ProductCase cases[] = {
      {{{1, 0}, {-1, 0}}, {{-1, 0, 0}, {1, 0, 2}}},
      {{{0, 1}, {0, -1}}, {{1, 0, 0}, {1, 0, 2}}},
      {{{0, 0}, {0, 0}}, {{1, 0, 2}}},
      {{{2, 0}}, {{-2, 0, 0}, {1, 0, 1}}},
      {{{0, 0}}, {{0, 0, 0}, {1, 0, 1}}},
      {{{2, 0}, {3, 0}, {0, 1}}, {{0, -6, 0}, {6, 5, 1}, {-5, -1, 2}, {1, 0, 3}}},
  };
  for (const ProductCase& c : cases) {
    RootSetHandle set = MakeRoots(c.roots);
    Polynomial result;
    EXPECT_EQ(RootsToPolynomial(set.get(), result, never), Refusal::None);
    EXPECT_EQ(Terms(result), c.polynomial) << RootsText(c.roots) << "gave " << Describe(result);
    EXPECT_EQ(result.letter, 0xE0);
    PolyFree(result);
    set.reset();
  }
  RootSetHandle none = MakeRoots({});
  Polynomial result;
  EXPECT_EQ(RootsToPolynomial(none.get(), result, never), Refusal::None);
  EXPECT_EQ(result.first, nullptr);
  none.reset();
}

// Above 11 roots the factors are multiplied in Leja order: the 1000 roots
// of unity listed around the circle give x^1000 - 1, each coefficient within
// 1e-12 (in the order listed the partial products reach 1e240).
TEST_F(RootsTest, RootsOfUnityMultiplyOutToXPowerMinusOne) {
  StopCheck never;
  RootSetHandle set = std::make_unique<RootSet>();
  for (int k = 0; k < 1000; ++k) {
    const long double angle = 2 * 3.14159265358979323846264338327950288L * k / 1000;
    RootSetAdd(set.get(), {std::cos(angle), std::sin(angle)});
  }
  Polynomial product;
  ASSERT_EQ(RootsToPolynomial(set.get(), product, never), Refusal::None);
  long double worst = 0;
  for (const Term* t = product.first; t != nullptr; t = t->next) {
    const Complex expected = t->order == 1000 ? Complex{1, 0}
                             : t->order == 0  ? Complex{-1, 0}
                                              : Complex{0, 0};
    worst = std::fmax(worst, ComplexAbs(ComplexSub(t->coef, expected)));
  }
  EXPECT_LT(worst, 1e-12L);
  EXPECT_EQ(PolyMaxAbsOrder(product), 1000);
  PolyFree(product);
}

// The order of the roots is part of the expectation, not just their values.
struct FindCase {
  Terms_ polynomial;
  std::vector<Complex> roots;
};

TEST_F(RootsTest, RootsInTheOrderFoundAndCleaned) {
  StopCheck never;
  const FindCase cases[] = {
      {{{-1, 0, 0}, {1, 0, 2}}, {{-1, 0}, {1, 0}}},
      {{{1, 0, 0}, {1, 0, 2}}, {{0, -1}, {0, 1}}},
      {{{8, 0, 0}, {2, 0, 2}}, {{0, -2}, {0, 2}}},
      {{{0, 0, 0}, {1, 0, 3}}, {{0, 0}, {0, 0}, {0, 0}}},
      {{{0, 0, 0}, {1, 0, 1}, {1, 0, 2}}, {{0, 0}, {-1, 0}}},
      {{{6, 0, 0}, {-5, 0, 1}, {1, 0, 2}}, {{2, 0}, {3, 0}}},
      {{{-2, 0, 0}, {1, 0, 1}}, {{2, 0}}},
      {{{0, -2, 0}, {1, 0, 1}}, {{0, 2}}},
      // A negligible leading term is trimmed before the search.
      {{{-3, 0, 0}, {1, 0, 1}, {1e-16L, 0, 2}}, {{3, 0}}},
  };
  for (const FindCase& c : cases) {
    Polynomial p = MakePoly(c.polynomial);
    RootSetHandle roots;
    EXPECT_EQ(PolynomialToRoots(p, roots, never), Refusal::None) << Describe(p);
    ASSERT_NE(roots, nullptr) << Describe(p);
    std::vector<Complex> found = Roots(roots.get());
    EXPECT_EQ(RootsText(found), RootsText(c.roots)) << Describe(p);
    PolyFree(p);
    roots.reset();
  }
}

// Above the default limit, with the limit raised to the degree: every
// chosen root is found within tolerance * (1 + |r|), and one degree more is
// refused. Degree 12: a spiral of distinct roots; degree 30: roots on two
// circles, the outer one at radius 1.
TEST_F(RootsTest, HighDegreesWithKnownRoots) {
  StopCheck never;
  struct HighCase {
    int degree;
    long double tolerance;
  };
  for (const HighCase& c : {HighCase{12, 1e-14L}, HighCase{30, 1e-12L}}) {
    std::vector<Complex> chosen;
    for (int k = 1; k <= c.degree; ++k) {
      long double radius = c.degree == 12 ? 0.25L * k : (k % 2 == 0 ? 1.0L : 0.6L);
      long double angle = c.degree == 12 ? k : 2 * 3.14159265358979323846L * k / c.degree + 0.1L;
      chosen.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    RootSetHandle given = MakeRoots(chosen);
    Polynomial p;
    EXPECT_EQ(RootsToPolynomial(given.get(), p, never), Refusal::None);
    given.reset();
    RootSetHandle found;
    EXPECT_EQ(PolynomialToRoots(p, found, never, c.degree), Refusal::None);
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(found->count, c.degree);
    for (Complex r : chosen) {
      long double nearest = INFINITY;
      for (int i = 0; i < found->count; ++i) {
        nearest = std::fmin(nearest, ComplexAbs(ComplexSub(found->roots[i], r)));
      }
      EXPECT_LT(nearest, c.tolerance * (1 + ComplexAbs(r)))
          << "degree " << c.degree << " root " << ComplexText(r);
    }
    found.reset();
    EXPECT_EQ(PolynomialToRoots(p, found, never, c.degree - 1), Refusal::DegreeAboveLimit);
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(RefusalText(Refusal::DegreeAboveLimit, c.degree - 1),
              "Can't find roots of polynomial with degree > " + std::to_string(c.degree - 1));
    PolyFree(p);
  }
}

// A refusal can still leave an empty set behind, so callers can't take a non-null handle as a sign
// of success; createsSet records which refusals do.
struct RefusalCase {
  Terms_ polynomial;
  bool createsSet;
  Refusal refusal;
};

TEST_F(RootsTest, Refusals) {
  StopCheck never;
  const RefusalCase cases[] = {
      {{{5, 0, 0}}, true, Refusal::RootDegreeNotPositive},
      {{{0, 0, 0}}, true, Refusal::RootDegreeNotPositive},
      {{{1, 0, -1}, {1, 0, 1}}, false, Refusal::RootDegreeNotPositive},
      {{{1, 0, 0}, {1, 0, 12}}, false, Refusal::DegreeAboveLimit},
      // Zero terms above the constant (scaling by zero leaves them): a constant after all.
      {{{0, 0, 0}, {0, 0, 2}}, true, Refusal::RootDegreeNotPositive},
      {{{5, 0, 0}, {0, 0, 1}, {1e-16L, 0, 3}}, true, Refusal::RootDegreeNotPositive},
  };
  for (const RefusalCase& c : cases) {
    Polynomial p = MakePoly(c.polynomial);
    RootSetHandle roots;
    EXPECT_EQ(PolynomialToRoots(p, roots, never), c.refusal) << Describe(p);
    EXPECT_EQ(roots != nullptr, c.createsSet) << Describe(p);
    if (roots != nullptr) {
      EXPECT_EQ(roots->count, 0);
    }
    PolyFree(p);
    roots.reset();
  }
}

TEST_F(RootsTest, FindRootsCodes) {
  StopCheck never;
  struct CodeCase {
    int n;
    long double tol;
    int maxIterations;
    Refusal code;
  };
  const CodeCase cases[] = {
      {2, RootTolerance, RootMaxIterations, Refusal::None},
      {0, RootTolerance, RootMaxIterations, Refusal::RootDegreeNotPositive},
      {-1, RootTolerance, RootMaxIterations, Refusal::RootDegreeNotPositive},
      {2, 0, RootMaxIterations, Refusal::RootToleranceNotPositive},
      {2, RootTolerance, -1, Refusal::RootIterationsNegative},
      {0, -1, -1, Refusal::RootIterationsNegative},  // the last check overrides
      {2, RootTolerance, 0, Refusal::RootIterationsExceeded},
  };
  for (const CodeCase& c : cases) {
    Complex a[MaxCoefficients] = {{-7, 0}, {0, 0}, {1, 0}};
    Complex roots[DefaultMaxDegree];
    int count = -1;
    EXPECT_EQ(FindRoots(c.n, a, RootSearchStart, c.tol, c.maxIterations, roots, count, never),
              c.code)
        << "n " << c.n << " tol " << static_cast<double>(c.tol) << " max " << c.maxIterations;
    EXPECT_EQ(count, c.code == Refusal::None ? 2 : 0);
  }
}

TEST_F(RootsTest, VanishingDenominatorAtZeroStepsOff) {
  // x^3 + 1 at x = 0: P' = P'' = 0, so the correction is zero; the search
  // steps off and finds the cube roots of -1. One iteration is no more than
  // the step off itself.
  StopCheck never;
  Complex a[MaxCoefficients] = {{1, 0}, {0, 0}, {0, 0}, {1, 0}};
  Complex roots[DefaultMaxDegree];
  int count = -1;
  EXPECT_EQ(FindRoots(3, a, {0, 0}, RootTolerance, 1, roots, count, never),
            Refusal::RootIterationsExceeded);
  EXPECT_EQ(count, 0);
  Complex b[MaxCoefficients] = {{1, 0}, {0, 0}, {0, 0}, {1, 0}};
  ASSERT_EQ(FindRoots(3, b, {0, 0}, RootTolerance, 50, roots, count, never), Refusal::None);
  ASSERT_EQ(count, 3);
  for (int i = 0; i < count; ++i) {
    Complex cube = ComplexPower(roots[i], 3);
    EXPECT_LT(ComplexAbs(ComplexAdd(cube, {1, 0})), 1e-18L) << ComplexText(roots[i]);
  }
}

TEST_F(RootsTest, TieTakesTheMinusDenominatorAndEachIterationCountsAlone) {
  // x^2 - 1 from 0: P' = 0, so |P' + S| = |P' - S|; D- steps to -1, D+ would step to +1.
  // One iteration each is enough for both searches and both polishes.
  StopCheck never;
  for (int maxIterations : {1, RootMaxIterations}) {
    Complex a[MaxCoefficients] = {{-1, 0}, {0, 0}, {1, 0}};
    Complex roots[DefaultMaxDegree];
    int count = -1;
    EXPECT_EQ(FindRoots(2, a, {0, 0}, RootTolerance, maxIterations, roots, count, never),
              Refusal::None);
    EXPECT_EQ(RootsText(std::vector<Complex>(roots, roots + count)), RootsText({{-1, 0}, {1, 0}}))
        << "max " << maxIterations;
  }
}

TEST_F(RootsTest, PolishUsesTheGivenPolynomialWithItsNegligibleTop) {
  // The search solves x - 3 exactly; the polish on 1e-16 x^2 + x - 3 moves the
  // root to that quadratic's root, 3 - 9e-16 + O(1e-31).
  StopCheck never;
  Complex a[MaxCoefficients] = {{-3, 0}, {1, 0}, {1e-16L, 0}};
  Complex roots[DefaultMaxDegree];
  int count = -1;
  EXPECT_EQ(FindRoots(2, a, RootSearchStart, RootTolerance, RootMaxIterations, roots, count, never),
            Refusal::None);
  ASSERT_EQ(count, 1);
  EXPECT_LT(roots[0].re, 3);
  EXPECT_NEAR(static_cast<double>(3 - roots[0].re), 9e-16, 1e-18) << ComplexText(roots[0]);
}

long double Distance(Complex a, Complex b) {
  return ComplexAbs(ComplexSub(a, b));
}

TEST_F(RootsTest, ZeroCorrectionAwayFromARootStepsOff) {
  // (x + 1 + i)^3 + 1 has P' = P'' = 0 and P = 1 at the start (-1, -1): the
  // search steps off and finds -2 - i and -1 - i + e^(+-i pi/3). Multiplied by
  // (x + 1 + i), the start is a root; the search after its deflation starts
  // there and meets the same zero correction.
  StopCheck never;
  const long double half = 0.5L;
  const long double height = std::sqrt(3.0L) / 2;
  const std::vector<Complex> cubeRoots = {
      {-2, -1}, {-1 + half, -1 + height}, {-1 + half, -1 - height}};
  struct StepOffCase {
    Terms_ polynomial;
    std::vector<Complex> expected;  // in any order
  };
  std::vector<Complex> withStart = cubeRoots;
  withStart.push_back({-1, -1});
  const StepOffCase cases[] = {
      {{{-1, 2, 0}, {0, 6, 1}, {3, 3, 2}, {1, 0, 3}}, cubeRoots},
      // (x + 1 + i)^4 + (x + 1 + i)
      {{{-3, 1, 0}, {-7, 8, 1}, {0, 12, 2}, {4, 4, 3}, {1, 0, 4}}, withStart},
  };
  for (const StepOffCase& c : cases) {
    Polynomial p = MakePoly(c.polynomial);
    RootSetHandle roots;
    EXPECT_EQ(PolynomialToRoots(p, roots, never), Refusal::None) << Describe(p);
    ASSERT_NE(roots, nullptr);
    ASSERT_EQ(roots->count, c.expected.size()) << Describe(p) << RootsText(Roots(roots.get()));
    for (Complex want : c.expected) {
      long double nearest = 1;
      for (Complex r : Roots(roots.get())) {
        nearest = std::fmin(nearest, Distance(r, want));
      }
      EXPECT_LT(nearest, 1e-18L) << ComplexText(want) << " in " << RootsText(Roots(roots.get()));
    }
    roots.reset();
  }
}

// A case needs n + 1 coefficients and n roots.
struct PinnedCase {
  int n;
  std::vector<Complex> coefficients;  // order 0 first
  std::vector<Complex> roots;         // as found, to 21 significant digits
};

TEST_F(RootsTest, RootsKeepTheirExactDigits) {
  // Any change in the order of the operations, or a fused multiply-add, moves
  // the last bits of these roots.
  StopCheck never;
  const PinnedCase cases[] = {
      {6,
       {{-9.25L, 7.25L},
        {6.75L, -1.75L},
        {-10.6875L, -10.3125L},
        {-6.875L, 8.75L},
        {0.5L, 0.25L},
        {-0.5L, 3.0L},
        {1.0L, 0.0L}},
       {{-1.000000000000000000000e+00L, -5.000000000000000000000e-01L},
        {-6.184458567803119610600e-10L, -1.999999999668054016929e+00L},
        {2.978049667554822022430e-10L, -1.999999999979056209787e+00L},
        {1.500000000000000000000e+00L, -1.000000000000000000108e+00L},
        {5.000000000000000000000e-01L, 4.999999999999999999729e-01L},
        {-5.000000000000000000000e-01L, 2.000000000000000000000e+00L}}},
      {11,
       {{8.692772233663579L, 6.119831515470093L},
        {9.7342450294781L, -3.0144732160649372L},
        {5.370467155980894L, 3.8442446211287553L},
        {4.987390371254069L, 1.7351919632223058L},
        {-5.038163082058665L, 4.097653963400669L},
        {0.8923602140606555L, -3.3149862091312805L},
        {1.7950543971141428L, 7.893608149362031L},
        {3.3055793689764563L, -4.113358194624379L},
        {-6.189546663435975L, 8.22740113755848L},
        {-9.459699758714503L, 5.273253988295535L},
        {6.639988596980828L, 2.868232010720499L},
        {-6.667414529401949L, 3.490228299597682L}},
       {{-4.257831357485654925779e-01L, -8.275267351137987182730e-01L},
        {-1.217253691499411797204e-03L, -7.436201310870656453486e-01L},
        {-6.848960966533794280514e-01L, -3.379170313541894948221e-01L},
        {-1.099097746264608493980e+00L, 2.331214434003310295241e-01L},
        {-7.017758678288631492585e-01L, 6.597383190435297830017e-01L},
        {-6.869606171572454221590e-02L, 9.181590879989750021164e-01L},
        {6.846102333432222076994e-01L, 8.093592663313491348642e-01L},
        {1.004268098163344349991e+00L, 1.899984801614050814649e-01L},
        {8.379648059931148786073e-01L, -6.195441704404811501979e-01L},
        {4.565065547124890843001e-01L, -1.235180047069869298422e+00L},
        {6.030445245724961231791e-01L, 1.700263090824362432530e+00L}}},
  };
  for (const PinnedCase& c : cases) {
    Complex a[MaxCoefficients] = {};
    std::copy(c.coefficients.begin(), c.coefficients.end(), a);
    Complex roots[DefaultMaxDegree];
    int count = -1;
    ASSERT_EQ(
        FindRoots(c.n, a, RootSearchStart, RootTolerance, RootMaxIterations, roots, count, never),
        Refusal::None);
    ASSERT_EQ(count, c.n);
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(roots[i].re, c.roots[i].re) << "degree " << c.n << " root " << i;
      EXPECT_EQ(roots[i].im, c.roots[i].im) << "degree " << c.n << " root " << i;
    }
  }
}

// |p(r)| against the rounding bound of Horner's rule at r.
long double RoundingBound(const Polynomial& p, Complex r, int degree) {
  // Example: for x^2 - 1 at r = 1 the sum is 1 + 1 = 2, and the bound is 32 * 3 * 2 = 192 times
  // LDBL_EPSILON.
  long double sum = 0;
  long double power = 1;
  long double radius = ComplexAbs(r);
  for (int k = 0; k <= degree; ++k) {
    // The list holds no entry for a missing order, so the term is looked up for each k. Negative
    // orders and orders above degree would not be counted.
    for (const Term* t = p.first; t != nullptr; t = t->next) {
      if (t->order == k) {
        sum += ComplexAbs(t->coef) * power;
      }
    }
    // The power advances even when order k has no term, which keeps it equal to |r|^k across gaps.
    power *= radius;
  }
  return 32 * (degree + 1) * LDBL_EPSILON * sum;
}

Complex RandomRoot(std::mt19937& random) {
  std::uniform_real_distribution<double> unit(0, 1);
  // The square root spreads the points evenly over the disc of radius 3; without it they would
  // crowd near the centre. A draw of 0.25 gives radius 1.5, and that inner disc has a quarter of
  // the area.
  long double radius = 3 * std::sqrt(static_cast<long double>(unit(random)));
  long double angle = 2 * 3.14159265358979323846L * unit(random);
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

TEST_F(RootsTest, RandomPolynomialsRoundTrip) {
  StopCheck never;
  std::mt19937 random(20240611);
  for (int degree = 1; degree <= 11; ++degree) {
    for (int sample = 0; sample < 40; ++sample) {
      std::vector<Complex> chosen;
      for (int i = 0; i < degree; ++i) {
        chosen.push_back(RandomRoot(random));
      }
      RootSetHandle given = MakeRoots(chosen);
      Polynomial p;
      ASSERT_EQ(RootsToPolynomial(given.get(), p, never), Refusal::None);
      given.reset();

      RootSetHandle found;
      ASSERT_EQ(PolynomialToRoots(p, found, never), Refusal::None) << Describe(p);
      ASSERT_NE(found, nullptr);
      ASSERT_EQ(found->count, degree) << Describe(p);
      Polynomial rebuilt;
      ASSERT_EQ(RootsToPolynomial(found.get(), rebuilt, never), Refusal::None);

      long double norm = 0;
      for (const Term* t = p.first; t != nullptr; t = t->next) {
        norm = std::fmax(norm, ComplexAbs(t->coef));
      }
      Polynomial difference;
      PolySub(difference, rebuilt, p);
      long double error = 0;
      for (const Term* t = difference.first; t != nullptr; t = t->next) {
        error = std::fmax(error, ComplexAbs(t->coef));
      }
      std::ostringstream context;
      context << "p = " << Describe(p) << "\nroots found = " << RootsText(Roots(found.get()))
              << "\nrebuilt = " << Describe(rebuilt);
      EXPECT_LE(error / norm, 1e-12L) << context.str();
      for (Complex r : Roots(found.get())) {
        Complex value;
        PolyEvaluate(value, p, r);
        EXPECT_LE(ComplexAbs(value), RoundingBound(p, r, degree))
            << "residual at " << ComplexText(r) << " of " << context.str();
      }
      PolyFree(difference);
      PolyFree(rebuilt);
      PolyFree(p);
      found.reset();
    }
  }
}

// The distances of a one-to-one match of expected with found, the closest
// pairs first; INFINITY for an expected root left without one.
std::vector<long double> MatchedDistances(const std::vector<Complex>& expected,
                                          const std::vector<Complex>& found) {
  struct Pair {
    long double distance;
    size_t e;
    size_t f;
  };
  std::vector<Pair> pairs;
  for (size_t e = 0; e < expected.size(); ++e) {
    for (size_t f = 0; f < found.size(); ++f) {
      pairs.push_back({Distance(expected[e], found[f]), e, f});
    }
  }
  std::sort(pairs.begin(), pairs.end(),
            [](const Pair& a, const Pair& b) { return a.distance < b.distance; });
  std::vector<long double> distances(expected.size(), INFINITY);
  std::vector<bool> taken(found.size(), false);
  for (const Pair& p : pairs) {
    if (distances[p.e] == INFINITY && !taken[p.f]) {
      distances[p.e] = p.distance;
      taken[p.f] = true;
    }
  }
  return distances;
}

Polynomial FromCoefficients(const std::vector<Complex>& coefficients) {
  Polynomial p;
  PolyInit(p);
  for (size_t k = 0; k < coefficients.size(); ++k) {
    PolyAddTerm(p, coefficients[k], static_cast<int16_t>(k));
  }
  return p;
}

// tests/data/normal128.txt: lines "c re im" (the coefficients, order 0
// first) and "r re im" (the reference roots).
void ReadNormal128(std::vector<Complex>& coefficients, std::vector<Complex>& roots) {
  const char* data = std::getenv("OLVAR_TEST_DATA");
  ASSERT_NE(data, nullptr);
  std::ifstream file(std::string(data) + "/normal128.txt");
  std::string line;
  while (std::getline(file, line)) {
    std::istringstream in(line);
    std::string kind;
    std::string re;
    std::string im;
    if (in >> kind >> re >> im && (kind == "c" || kind == "r")) {
      Complex z = {std::strtold(re.c_str(), nullptr), std::strtold(im.c_str(), nullptr)};
      (kind == "c" ? coefficients : roots).push_back(z);
    }
  }
}

// Above degree 11 every root is found once: degree 128 with random normal
// coefficients against its reference, and x^1000 - 1.
TEST_F(RootsTest, HighDegreeRootsEachFoundOnce) {
  StopCheck never;
  struct Case {
    std::string name;
    std::vector<Complex> coefficients;
    std::vector<Complex> expected;
    long double tolerance;  // times max(1, |r|)
  };
  std::vector<Case> cases(2);
  cases[0].name = "normal128";
  ReadNormal128(cases[0].coefficients, cases[0].expected);
  ASSERT_EQ(cases[0].coefficients.size(), 129u);
  ASSERT_EQ(cases[0].expected.size(), 128u);
  cases[0].tolerance = 1e-17L;
  cases[1].name = "x^1000 - 1";
  cases[1].coefficients.assign(1001, {0, 0});
  cases[1].coefficients[0] = {-1, 0};
  cases[1].coefficients[1000] = {1, 0};
  for (int k = 0; k < 1000; ++k) {
    const long double angle = 2 * 3.14159265358979323846264338327950288L * k / 1000;
    cases[1].expected.push_back({std::cos(angle), std::sin(angle)});
  }
  cases[1].tolerance = 1e-18L;
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.expected.size());
    Polynomial p = FromCoefficients(c.coefficients);
    RootSetHandle found;
    ASSERT_EQ(PolynomialToRoots(p, found, never, n), Refusal::None) << c.name;
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(found->count, n) << c.name;
    std::vector<long double> distances = MatchedDistances(c.expected, Roots(found.get()));
    for (int i = 0; i < n; ++i) {
      EXPECT_LT(distances[i], c.tolerance * std::fmax(1, ComplexAbs(c.expected[i])))
          << c.name << ": " << ComplexText(c.expected[i]);
    }
    PolyFree(p);
  }
}

// Roots of multiplicity 2 and 3 among simple ones come out as clusters of
// as many approximations, each within what the multiplicity allows
// (about the unit roundoff to the power 1 / multiplicity).
TEST_F(RootsTest, MultipleRootsComeOutOncePerMultiplicity) {
  StopCheck never;
  std::vector<Complex> chosen = {{0.5, 0}, {0.5, 0}, {0.5, 0}, {-0.25, 0.75}, {-0.25, 0.75}};
  for (int k = 0; k < 15; ++k) {
    const long double angle = 2 * 3.14159265358979323846L * (k + 0.5L) / 15;
    chosen.push_back({1.5L * std::cos(angle), 1.5L * std::sin(angle)});
  }
  RootSetHandle given = MakeRoots(chosen);
  Polynomial p;
  ASSERT_EQ(RootsToPolynomial(given.get(), p, never), Refusal::None);
  RootSetHandle found;
  ASSERT_EQ(PolynomialToRoots(p, found, never, 20), Refusal::None) << Describe(p);
  ASSERT_EQ(found->count, 20);
  std::vector<long double> distances = MatchedDistances(chosen, Roots(found.get()));
  for (size_t i = 0; i < chosen.size(); ++i) {
    const long double allowed = i < 3 ? 1e-5L : i < 5 ? 1e-8L : 1e-15L;
    EXPECT_LT(distances[i], allowed)
        << ComplexText(chosen[i]) << " in " << RootsText(Roots(found.get()));
  }
  PolyFree(p);
}

// A stand-in for the search that returns the roots of unity of degree 20
// with the last one replaced by the first: one root twice, its neighbour
// missing.
Refusal
RootTwice(int n, Complex[], Complex, long double, int, Complex roots[], int& count, StopCheck&) {
  for (int k = 0; k < n; ++k) {
    const long double angle = 2 * 3.14159265358979323846264338327950288L * k / n;
    roots[k] = {std::cos(angle), std::sin(angle)};
  }
  roots[n - 1] = roots[0];
  count = n;
  return Refusal::None;
}

// The check refuses a set with a root twice, a root missing or off, and
// passes the true roots; a refused set is not stored.
TEST_F(RootsTest, CheckRefusesAWrongSet) {
  StopCheck never;
  constexpr int n = 20;
  Complex a[n + 1] = {};
  a[0] = {-1, 0};
  a[n] = {1, 0};
  Complex roots[n];
  int count = 0;
  ASSERT_EQ(RootTwice(n, a, {}, 0, 0, roots, count, never), Refusal::None);
  std::vector<Complex> unity(roots, roots + n);
  unity[n - 1] = {std::cos(2 * 3.14159265358979323846264338327950288L * (n - 1) / n),
                  std::sin(2 * 3.14159265358979323846264338327950288L * (n - 1) / n)};
  std::vector<Complex> off = unity;
  off[3] = ComplexAdd(off[3], {1e-9L, 0});
  struct CheckCase {
    const char* what;
    std::vector<Complex> roots;
    Refusal refusal;
  };
  const CheckCase cases[] = {
      {"the roots of unity", unity, Refusal::None},
      {"one root twice", std::vector<Complex>(roots, roots + n), Refusal::RootCheckFailed},
      {"one root missing", std::vector<Complex>(unity.begin(), unity.end() - 1),
       Refusal::RootCheckFailed},
      {"one root off by 1e-9", off, Refusal::RootCheckFailed},
  };
  for (const CheckCase& c : cases) {
    EXPECT_EQ(CheckRoots(a, n, c.roots.data(), static_cast<int>(c.roots.size()), never), c.refusal)
        << c.what;
  }
  Polynomial p = MakePoly({{-1, 0, 0}, {1, 0, n}});
  RootSetHandle stored;
  EXPECT_EQ(PolynomialToRoots(p, stored, never, n, RootTwice), Refusal::RootCheckFailed);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->count, 0);
  PolyFree(p);
}

}  // namespace
