// Complex arithmetic: aliasing of results, the division and square root
// formulas, and the snapping of near-integers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/complex.h"
#include "engine_support/term_list.h"

namespace {

// The root of 4i is this value in both parts, since its square has real part 2 - 2 and imaginary
// part 2 * 2.
const long double kRoot2 = std::sqrt(2.0L);

// (1 + 2i)(3 + 4i) is -5 + 10i. Both parts of the product need both parts of each operand, so
// assigning to a or b must not disturb the calculation.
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

// The first quotient, 1/i = -i, is expected exactly; the second may round on the way to 1 + 2i and
// gets a tolerance.
TEST(ComplexTest, AbsAndDivision) {
  EXPECT_EQ(ComplexAbs({3, 4}), 5);
  Complex q = ComplexDiv({1, 0}, {0, 1});
  EXPECT_EQ(q.re, 0);
  EXPECT_EQ(q.im, -1);
  q = ComplexDiv({-5, 10}, {3, 4});
  EXPECT_NEAR(static_cast<double>(q.re), 1, 1e-18);
  EXPECT_NEAR(static_cast<double>(q.im), 2, 1e-18);
}

struct SqrtCase {
  Complex a;
  Complex root;
};

// For a negative real part the root with positive imaginary part is expected, so -3 - 4i gives -1
// + 2i. A real part of 1e-16 must count as zero and give the same text as 4i.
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

// A distance of about 1e-16 from an integer is snapped, while 2e-15 is left alone. Each part is
// treated separately, so 7.5 stays beside a snapped 3.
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
  // Zero and negative zero compare equal, so the sign bit itself has to be read.
  EXPECT_FALSE(std::signbit(negativeTiny.re));
  EXPECT_FALSE(std::signbit(negativeTiny.im));
}

// The zeroth power is 1 even for base 0. (1 + i)^2 is 2i, so the fourth power is -4.
TEST(ComplexTest, PowerByRepeatedMultiplication) {
  EXPECT_TRUE(ComplexEq(ComplexPower({0, 0}, 0), {1, 0}));
  EXPECT_TRUE(ComplexEq(ComplexPower({0, 1}, 3), {0, -1}));
  EXPECT_TRUE(ComplexEq(ComplexPower({1, 1}, 4), {-4, 0}));
}

}  // namespace
