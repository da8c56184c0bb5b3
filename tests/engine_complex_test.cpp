// Complex arithmetic: aliasing of results, the division and square root
// formulas, and the snapping of near-integers.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "engine/complex.h"
#include "support/term_list.h"

namespace {

const long double kRoot2 = std::sqrt(2.0L);

// Each result part needs both parts of both operands, so writing over a or b must not disturb the
// other part: (1 + 2i)(3 + 4i) = (3 - 8) + (4 + 6)i = -5 + 10i in each of the three calls.
TEST(ComplexTest, MulWritesIntoEitherOperand) {
  Complex a = {1, 2};
  Complex b = {3, 4};
  Complex product = ComplexMul(a, b);
  EXPECT_EQ(product.re, -5);
  EXPECT_EQ(product.im, 10);
  a = ComplexMul(a, b);
  EXPECT_TRUE(ComplexEq(a, {-5, 10}));
  a = {1, 2};
  b = ComplexMul(a, b);
  EXPECT_TRUE(ComplexEq(b, {-5, 10}));
}

TEST(ComplexTest, AbsAndDivision) {
  EXPECT_EQ(ComplexAbs({3, 4}), 5);
  Complex q = ComplexDiv({1, 0}, {0, 1});
  EXPECT_EQ(q.re, 0);
  EXPECT_EQ(q.im, -1);
  q = ComplexDiv({-5, 10}, {3, 4});
  // Doubles near 1 lie more than 1e-16 apart, so this bound asks the parts to round to exactly 1
  // and 2 as doubles.
  EXPECT_NEAR(static_cast<double>(q.re), 1, 1e-18);
  EXPECT_NEAR(static_cast<double>(q.im), 2, 1e-18);
}

struct SqrtCase {
  Complex a;
  Complex root;
};

// A root is checked for its branch as well as its square: (-1 + 2i)^2 and (1 - 2i)^2 are both -3 -
// 4i, and the first is expected. With re = 0 and im < 0 the root keeps a negative imaginary part.
TEST(ComplexTest, SqrtFollowsItsBranchRule) {
  const SqrtCase cases[] = {
      {{0, 4}, {kRoot2, kRoot2}},
      {{0, -4}, {kRoot2, -kRoot2}},
      {{1e-16L, 4}, {kRoot2, kRoot2}},
      {{-1, 0}, {0, 1}},
      {{4, 0}, {2, 0}},
      {{3, 4}, {2, 1}},
      {{-3, -4}, {-1, 2}},  // re < 0, im < 0: the negative of the principal root
      {{-3, 4}, {1, 2}},
  };
  for (const SqrtCase& c : cases) {
    Complex root = ComplexSqrt(c.a);
    EXPECT_NEAR(static_cast<double>(root.re), static_cast<double>(c.root.re), 1e-18)
        << "sqrt" << ComplexText(c.a);
    EXPECT_NEAR(static_cast<double>(root.im), static_cast<double>(c.root.im), 1e-18)
        << "sqrt" << ComplexText(c.a);
  }
  Complex tiny = ComplexSqrt({1e-16L, 4});
  Complex zero = ComplexSqrt({0, 4});
  EXPECT_EQ(ComplexText(tiny), ComplexText(zero));
  EXPECT_GT(ComplexSqrt({-1, -1}).im, 0);
}

struct CleanCase {
  Complex z;
  Complex cleaned;
};

// Each part is snapped on its own when it is within the tolerance of an integer: an offset of
// 1e-16 snaps, one of 2e-15 stays.
TEST(ComplexTest, CleanSnapsOnlyNearIntegers) {
  const CleanCase cases[] = {
      {{1e-16L, -1e-16L}, {0, 0}},
      {{0.9999999999999999L, -0.9999999999999999L}, {1, -1}},
      {{3.0000000000000001L, 7.5L}, {3, 7.5L}},
      {{2.9999999999999999L, -1.0000000000000001L}, {3, -1}},
      {{0.5L, 2.000000000000002L}, {0.5L, 2.000000000000002L}},
      {{-0.0L, 1e20L + 0.25L}, {0, 1e20L + 0.25L}},
  };
  for (const CleanCase& c : cases) {
    Complex z = c.z;
    CleanComplex(z);
    EXPECT_EQ(ComplexText(z), ComplexText(c.cleaned)) << "clean" << ComplexText(c.z);
  }
  Complex negativeTiny = {-1e-16L, -1e-16L};
  CleanComplex(negativeTiny);
  // Negative zero equals zero under ==, so the sign bit is what shows that the result is +0.
  EXPECT_FALSE(std::signbit(negativeTiny.re));
  EXPECT_FALSE(std::signbit(negativeTiny.im));
}

// CleanPart as written with std::trunc alone.
long double CleanPartByTrunc(long double x) {
  long double whole = std::trunc(x);
  long double fraction = std::fabs(x - whole);
  if (fraction < ZeroTolerance) {
    // Adding 0.0L turns the -0 that trunc gives for a small negative x into +0.
    return whole + 0.0L;
  }
  if (std::fabs(1.0L - fraction) < ZeroTolerance) {
    // trunc goes toward zero, so the near integer is one step further out: -0.9999999999999999
    // truncates to -0 and becomes -1.
    return x >= 0 ? whole + 1.0L : whole - 1.0L;
  }
  // Infinity and NaN end here too: their fraction is NaN, which fails both comparisons.
  return x;
}

// CleanPart skips the truncation below 1/2 and from 2^63 on: the same bits
// at those edges, at the tolerance, at the extremes and on random values.
TEST(ComplexTest, CleanWithoutTruncationIsTheSame) {
  const long double kTwo63 = 9223372036854775808.0L;
  std::vector<long double> values = {0,
                                     0.5L,
                                     0.5L - LDBL_EPSILON / 4,
                                     1e-15L,
                                     1e-15L * (1 + LDBL_EPSILON),
                                     1e-15L * (1 - LDBL_EPSILON),
                                     1 - 1e-15L,
                                     kTwo63,
                                     kTwo63 - 0.5L,
                                     kTwo63 - 1,
                                     LDBL_MIN,
                                     LDBL_TRUE_MIN,
                                     LDBL_MAX,
                                     std::numeric_limits<long double>::infinity(),
                                     std::numeric_limits<long double>::quiet_NaN(),
                                     1e20L + 0.25L,
                                     2.9999999999999999L};
  std::mt19937 random(5);
  std::uniform_real_distribution<long double> part(-1, 1);
  for (int i = 0; i < 20000; ++i) {
    // Exponents run from -70 to 69, so the samples fall on both sides of 1/2 and of 2^63.
    values.push_back(std::ldexp(part(random), i % 140 - 70));
  }
  for (long double v : values) {
    for (long double x : {v, -v}) {
      long double cleaned = CleanPart(x);
      long double expected = CleanPartByTrunc(x);
      // == takes -0 for 0 and NaN as unequal to itself, so the sign and the NaN case are tested
      // separately.
      bool same = (cleaned == expected && std::signbit(cleaned) == std::signbit(expected)) ||
                  (std::isnan(cleaned) && std::isnan(expected));
      EXPECT_TRUE(same) << ComplexText({x, 0});
    }
  }
}

TEST(ComplexTest, PowerByRepeatedMultiplication) {
  EXPECT_TRUE(ComplexEq(ComplexPower({0, 0}, 0), {1, 0}));
  EXPECT_TRUE(ComplexEq(ComplexPower({0, 1}, 3), {0, -1}));
  EXPECT_TRUE(ComplexEq(ComplexPower({1, 1}, 4), {-4, 0}));
}

}  // namespace
