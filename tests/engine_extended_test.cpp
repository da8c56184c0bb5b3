// The extended mode's maths: quotient and remainder, substitution and
// partial fractions against the mpmath tables in data/extended_*.txt
// (data/extended_reference.py), read from OLVAR_TEST_DATA_DIR, the value and slope at a point, the
// root check, and each refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/arithmetic.h"
#include "engine/coefficient_row.h"
#include "engine/partial_fractions.h"
#include "engine/point_value.h"
#include "engine/remainder_division.h"
#include "engine/root_report.h"
#include "engine/stop_check.h"
#include "engine/taylor_shift.h"
#include "support/term_list.h"

namespace {

// The tolerances each table meets (the errors measured are about ten times
// smaller): quotient and remainder relative to the size of the products
// involved, max(|A|, |Q| |B|) by the largest coefficients; substitution
// relative to the largest coefficient of the result; residues relative to
// the largest residue of the case; poles absolute (they are of order 1).
constexpr long double kDivRemTolerance = 1e-18L;
constexpr long double kSubstituteTolerance = 1e-18L;
constexpr long double kResidueTolerance = 1e-18L;
constexpr long double kPoleTolerance = 1e-18L;

struct Line {
  std::string tag;
  // The meaning depends on the tag: the power of x for a coefficient, the multiplicity for a pole,
  // the power of the denominator for a residue.
  int order;
  Complex value;
};

struct Case {
  std::string name;
  std::vector<Line> lines;
};

// Reads a table of cases. A line with the word case and a name opens a case, and the lines after
// it, each a tag, an order, re and im, belong to it until the next one; blank lines, # lines and
// end are skipped. A tagged line must come after a case line, as it is added to the last case, and
// its order must be a number or std::stoi throws. An unreadable file records a failure and gives
// an empty list.
std::vector<Case> ReadCases(const std::string& file) {
  std::string path = std::string(OLVAR_TEST_DATA_DIR) + "/" + file;
  std::ifstream in(path);
  EXPECT_TRUE(in.good()) << path;
  std::vector<Case> cases;
  std::string text;
  while (std::getline(in, text)) {
    std::istringstream words(text);
    std::string tag;
    words >> tag;
    if (tag.empty() || tag[0] == '#' || tag == "end") {
      continue;
    }
    if (tag == "case") {
      cases.push_back({});
      words >> cases.back().name;
      continue;
    }
    // The parts are read as text and converted by strtold, which keeps digits that a double would
    // lose and the 1e-18 bounds need.
    std::string order, re, im;
    words >> order >> re >> im;
    cases.back().lines.push_back(
        {tag,
         std::stoi(order),
         {std::strtold(re.c_str(), nullptr), std::strtold(im.c_str(), nullptr)}});
  }
  return cases;
}

// Builds the polynomial of one tag. The map sorts the lines by order, and if an order occurs twice
// the later line counts. No line with the tag means the zero polynomial, given as one zero term at
// order 0.
Polynomial Tagged(const Case& c, const std::string& tag) {
  std::map<int, Complex> terms;
  for (const Line& line : c.lines) {
    if (line.tag == tag) {
      terms[line.order] = line.value;
    }
  }
  std::vector<TermSpec> specs;
  for (auto [order, value] : terms) {
    specs.push_back({value.re, value.im, order});
  }
  if (specs.empty()) {
    specs.push_back({0, 0, 0});
  }
  return MakePoly(specs);
}

Complex Scalar(const Case& c, const std::string& tag) {
  for (const Line& line : c.lines) {
    if (line.tag == tag) {
      return line.value;
    }
  }
  return {0, 0};
}

long double LargestCoefficient(const Polynomial& p) {
  long double largest = 0;
  for (const Term* t = p.first; t != nullptr; t = t->next) {
    largest = std::max(largest, ComplexAbs(t->coef));
  }
  return largest;
}

// The largest coefficient difference of two term lists, over every order of either.
long double Difference(const Polynomial& p, const Polynomial& q) {
  // An order met for the first time starts from a zero entry, so a term in one list alone counts
  // in full: 1 + x against 1 + 3x^2 leaves 0, 1 and -3, and the result is 3.
  std::map<int, Complex> diff;
  for (const Term* t = p.first; t != nullptr; t = t->next) {
    diff[t->order] = ComplexAdd(diff[t->order], t->coef);
  }
  for (const Term* t = q.first; t != nullptr; t = t->next) {
    diff[t->order] = ComplexSub(diff[t->order], t->coef);
  }
  long double largest = 0;
  for (auto [order, d] : diff) {
    largest = std::max(largest, ComplexAbs(d));
  }
  return largest;
}

TEST(ExtendedMathsTest, QuotientAndRemainderMatchTheReference) {
  StopCheck never;
  std::vector<Case> cases = ReadCases("extended_divrem.txt");
  // Without the count, an empty table would let the loop pass without a check.
  ASSERT_EQ(cases.size(), 5U);
  for (const Case& c : cases) {
    Polynomial a = Tagged(c, "a"), b = Tagged(c, "b");
    Polynomial q, r;
    ASSERT_EQ(PolyDivRem(q, r, a, b, never), Refusal::None) << c.name;
    Polynomial wantQ = Tagged(c, "q"), wantR = Tagged(c, "r");
    // Q B can be much larger than A and cancel against R, so the larger of the two sets the
    // rounding error to allow.
    long double scale =
        std::max(LargestCoefficient(a), LargestCoefficient(wantQ) * LargestCoefficient(b));
    EXPECT_LE(Difference(q, wantQ), kDivRemTolerance * scale) << c.name << ": Q " << Describe(q);
    EXPECT_LE(Difference(r, wantR), kDivRemTolerance * scale) << c.name << ": R " << Describe(r);
    // A zero remainder is skipped because its placeholder has order 0, which is not below the
    // degree of a constant divisor.
    if (!PolyIsZero(r)) {
      EXPECT_LT(r.last->order, b.last->order) << c.name;
    }
    // A = Q B + R, the product and sum in extended reals too.
    Polynomial product, sum;
    ASSERT_EQ(PolyMul(product, q, b, never), Refusal::None);
    PolyAdd(sum, product, r);
    EXPECT_LE(Difference(sum, a), 2 * kDivRemTolerance * scale) << c.name << ": Q B + R";
  }
}

TEST(ExtendedMathsTest, SubstitutionMatchesTheReference) {
  StopCheck never;
  for (const Case& c : ReadCases("extended_substitute.txt")) {
    Polynomial poly = Tagged(c, "c");
    Polynomial result;
    ASSERT_EQ(PolySubstitute(result, poly, Scalar(c, "scale"), Scalar(c, "shift"), never),
              Refusal::None);
    Polynomial want = Tagged(c, "s");
    EXPECT_LE(Difference(result, want), kSubstituteTolerance * LargestCoefficient(want))
        << c.name << ": " << Describe(result);
  }
}

TEST(ExtendedMathsTest, PartialFractionsMatchTheReference) {
  StopCheck never;
  std::vector<Case> cases = ReadCases("extended_partial_fractions.txt");
  ASSERT_EQ(cases.size(), 6U);
  for (const Case& c : cases) {
    PartialFractionResult result;
    // 11 is the highest degree of the divisor to accept; the Refusals test tries a degree of 12
    // with limits of 11 and 12.
    ASSERT_EQ(PartialFractions(Tagged(c, "a"), Tagged(c, "b"), 11, never, result), Refusal::None)
        << c.name;
    Polynomial k;
    PolyFromRow(k, result.quotient, DefaultLetter);
    EXPECT_LE(Difference(k, Tagged(c, "k")),
              kResidueTolerance * std::max(LargestCoefficient(k), 1.0L))
        << c.name;
    // Each reference pole: the found pole nearest to it, its multiplicity and residues.
    size_t poles = 0;
    // Found in a pass of its own, as the bound for the first residue already needs the largest.
    long double largestResidue = 0;
    for (const Line& line : c.lines) {
      if (line.tag == "res") {
        largestResidue = std::max(largestResidue, ComplexAbs(line.value));
      }
    }
    // Carries the pole matched by a pole line over to the res lines after it, so the table must
    // list each pole before its residues. It points into result.poles, which must not change
    // meanwhile.
    const PoleTerms* found = nullptr;
    for (const Line& line : c.lines) {
      if (line.tag == "pole") {
        ++poles;
        found = &*std::min_element(result.poles.begin(), result.poles.end(),
                                   [&](const PoleTerms& x, const PoleTerms& y) {
                                     return ComplexAbs(ComplexSub(x.pole, line.value)) <
                                            ComplexAbs(ComplexSub(y.pole, line.value));
                                   });
        EXPECT_LE(ComplexAbs(ComplexSub(found->pole, line.value)), kPoleTolerance) << c.name;
        // Stops the test on a wrong multiplicity, before a residue is indexed below; residues[m -
        // 1] is the coefficient over the m-th power.
        ASSERT_EQ(static_cast<int>(found->residues.size()), line.order) << c.name;
      } else if (line.tag == "res") {
        Complex got = found->residues[static_cast<size_t>(line.order - 1)];
        EXPECT_LE(ComplexAbs(ComplexSub(got, line.value)), kResidueTolerance * largestResidue)
            << c.name << " residue over ^" << line.order << ": " << ComplexText(got) << " not "
            << ComplexText(line.value);
      }
    }
    // Nearest matching alone would miss an extra pole, or two reference poles matched to the same
    // one.
    EXPECT_EQ(result.poles.size(), poles) << c.name;
  }
}

struct PointCase {
  std::vector<TermSpec> terms;
  Complex z;
  Complex value;
  Complex slope;
};

// At 2 + i, x^3 is 2 + 11i, so x^3 + 1 is 3 + 11i and the slope 3x^2 is 3(3 + 4i) = 9 + 12i. At 0
// a list without negative orders is accepted, and 4x still has slope 4.
TEST(ExtendedMathsTest, ValueAndSlopeAtAPoint) {
  const PointCase cases[] = {
      {{{1, 0, 0}, {1, 0, 3}}, {2, 1}, {3, 11}, {9, 12}},        // x^3 + 1
      {{{1, 0, -1}, {1, 0, 1}}, {2, 0}, {2.5L, 0}, {0.75L, 0}},  // x + 1/x
      {{{2, 0, -2}}, {0, 1}, {-2, 0}, {0, -4}},                  // 2 x^-2 at i
      {{{1, 0, 2}, {3, 0, 5}}, {0, 0}, {0, 0}, {0, 0}},          // x^2 + 3x^5 at 0
      {{{4, 0, 1}}, {0, 0}, {0, 0}, {4, 0}},                     // 4x at 0
      {{{0, 0, 0}}, {5, 5}, {0, 0}, {0, 0}},                     // zero
  };
  for (const PointCase& c : cases) {
    Polynomial p = MakePoly(c.terms);
    PointValue at;
    ASSERT_EQ(PolyAt(p, c.z, at), Refusal::None) << Describe(p);
    EXPECT_LE(ComplexAbs(ComplexSub(at.value, c.value)), 1e-18L) << Describe(p);
    EXPECT_LE(ComplexAbs(ComplexSub(at.slope, c.slope)), 1e-18L) << Describe(p);
  }
}

// Outputs are preset to recognisable values, so a refusal that writes to a checked one shows up.
// The degree limit is inclusive: x^12 + 1 is refused at 11 and accepted at 12, where its 12
// distinct roots give 12 poles.
TEST(ExtendedMathsTest, Refusals) {
  StopCheck never;
  Polynomial withNegative = MakePoly({{1, 0, -1}, {1, 0, 2}});
  Polynomial zero = MakePoly({{0, 0, 0}});
  Polynomial cubic = MakePoly({{1, 0, 0}, {1, 0, 3}});
  PointValue at{{7, 7}, {7, 7}, 7};
  EXPECT_EQ(PolyAt(withNegative, {0, 0}, at), Refusal::NegativePowerAtZero);
  EXPECT_TRUE(ComplexEq(at.value, {7, 7}));

  Polynomial q = MakePoly({{9, 0, 0}}), r = MakePoly({{9, 0, 0}});
  EXPECT_EQ(PolyDivRem(q, r, cubic, zero, never), Refusal::ZeroDivisorB);
  EXPECT_EQ(Terms(q), (std::vector<TermSpec>{{9, 0, 0}}));

  Polynomial s = MakePoly({{9, 0, 0}});
  EXPECT_EQ(PolySubstitute(s, withNegative, {1, 0}, {1, 0}, never),
            Refusal::SubstituteNegativePower);
  EXPECT_EQ(PolySubstitute(s, cubic, {0, 0}, {1, 0}, never), Refusal::SubstituteZeroScale);
  EXPECT_EQ(Terms(s), (std::vector<TermSpec>{{9, 0, 0}}));

  PartialFractionResult result;
  EXPECT_EQ(PartialFractions(cubic, zero, 11, never, result), Refusal::ZeroDivisorB);
  Polynomial degree12 = MakePoly({{1, 0, 0}, {1, 0, 12}});
  EXPECT_EQ(PartialFractions(cubic, degree12, 11, never, result), Refusal::DegreeAboveLimit);
  EXPECT_EQ(PartialFractions(cubic, degree12, 12, never, result), Refusal::None);
  EXPECT_EQ(result.poles.size(), 12U);
}

TEST(ExtendedMathsTest, NegativePowersAreClearedByAPowerOfX) {
  // (x^-1 + 2) / x = 2 x^-1 + x^-2: Q = 0 after both are multiplied by x,
  // R = x^-1 (x^-1 + 2) ... checked through A = Q B + R.
  StopCheck never;
  // Both lists times x^2 are x + 2x^2 + 3x^6 and 1 + x^3, with quotient 3x^3 - 3 and remainder 3 +
  // x + 2x^2. Dividing that remainder by x^2 gives R = 3x^-2 + x^-1 + 2, of order 0 against 1 for
  // B.
  Polynomial a = MakePoly({{1, 0, -1}, {2, 0, 0}, {3, 0, 4}});
  Polynomial b = MakePoly({{1, 0, -2}, {1, 0, 1}});
  Polynomial q, r;
  ASSERT_EQ(PolyDivRem(q, r, a, b, never), Refusal::None);
  EXPECT_LT(r.last->order, b.last->order);
  // Q B + R at a few points equals A there.
  for (Complex z : {Complex{2, 0}, Complex{0.5L, -1}, Complex{-3, 0.25L}}) {
    PointValue va, vb, vq, vr;
    ASSERT_EQ(PolyAt(a, z, va), Refusal::None);
    ASSERT_EQ(PolyAt(b, z, vb), Refusal::None);
    ASSERT_EQ(PolyAt(q, z, vq), Refusal::None);
    ASSERT_EQ(PolyAt(r, z, vr), Refusal::None);
    Complex sum = ComplexAdd(ComplexMul(vq.value, vb.value), vr.value);
    EXPECT_LE(ComplexAbs(ComplexSub(sum, va.value)), 1e-16L * va.magnitudeSum);
  }
}

TEST(ExtendedMathsTest, RootCheckBackwardErrorsAndCloseMarks) {
  // (x - 1)^2 (x + 2) = x^3 - 3x + 2; the set holds 1, 1 + 1e-7, -2 and 0.5.
  Polynomial c = MakePoly({{2, 0, 0}, {-3, 0, 1}, {1, 0, 3}});
  RootSet set{};
  for (Complex z : {Complex{1, 0}, Complex{1 + 1e-7L, 0}, Complex{-2, 0}, Complex{0.5L, 0}}) {
    RootSetAdd(&set, z);
  }
  std::vector<RootCheck> checks;
  ASSERT_EQ(CheckRootSet(c, set, checks), Refusal::None);
  ASSERT_EQ(checks.size(), 4U);
  EXPECT_EQ(checks[0].residual, 0);
  // 1 and 1 + 1e-7 are near enough to each other to be marked close; -2 and 0.5 have no such
  // neighbour.
  EXPECT_TRUE(checks[0].close && checks[1].close);
  EXPECT_FALSE(checks[2].close || checks[3].close);
  EXPECT_EQ(checks[2].backwardError, 0);
  // At 0.5: |C| = 0.625, sum |a_k| |r|^k = 2 + 1.5 + 0.125.
  EXPECT_NEAR(static_cast<double>(checks[3].backwardError), 0.625 / 3.625, 1e-18);
  // 0.5 is the one value far from a root: at 1 and -2 the residual is 0, and at 1 + 1e-7 it is
  // about 3e-14.
  EXPECT_EQ(LargestBackwardError(checks), checks[3].backwardError);
  RootSet atZero{};
  RootSetAdd(&atZero, {0, 0});
  Polynomial negative = MakePoly({{1, 0, -1}, {1, 0, 0}});
  EXPECT_EQ(CheckRootSet(negative, atZero, checks), Refusal::NegativePowerAtZero);
}

}  // namespace
