// The text form of polynomials and root lists: what good texts read as,
// where bad ones fail and why, and that the written form reads back.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "present/poly_text.h"

namespace {

struct Good {
  const char* text;
  std::vector<TextTerm> terms;  // ascending order
  char letter;                  // 0: none named
};

// Plain == takes -0 and 0 as equal, so the sign bit is compared too; the case "-0" depends on it.
// A NaN is never the same as anything here.
bool Same(long double a, long double b) {
  return a == b && std::signbit(a) == std::signbit(b);
}

// 21 significant digits are enough to tell neighbouring extended values apart, so a failure
// message shows even a last-bit difference.
std::string Describe(const std::vector<TextTerm>& terms) {
  std::string text;
  for (const TextTerm& t : terms) {
    char line[128];
    std::snprintf(line, sizeof line, "(%.21Lg, %.21Lg) at %d; ", t.coef.re, t.coef.im, t.order);
    text += line;
  }
  return text;
}

void ExpectTerms(const std::vector<TextTerm>& expected, const std::vector<TextTerm>& read) {
  bool same = expected.size() == read.size();
  // The sizes are compared first and the loop stops at the first difference, so neither vector is
  // indexed past its end.
  for (size_t i = 0; same && i < read.size(); ++i) {
    same = read[i].order == expected[i].order && Same(read[i].coef.re, expected[i].coef.re) &&
           Same(read[i].coef.im, expected[i].coef.im);
  }
  EXPECT_TRUE(same) << "expected " << Describe(expected) << "\nread " << Describe(read);
}

TEST(PolynomialText, GoodTextsReadAsTheirTerms) {
  // Equal powers are summed and a term that cancels stays: 1 - 1 leaves a 0 at order 0, while 1 +
  // 2 gives 3 at order 2. In a bracketed list the last entry is order 0, so [1+2j, -1j, (3-0i)]
  // puts 1+2j at order 2.
  const Good cases[] = {
      {"s^4 + 2.6131s^3 + 3.4142s^2 + 2.6131s + 1",
       {{{1, 0}, 0}, {{2.6131L, 0}, 1}, {{3.4142L, 0}, 2}, {{2.6131L, 0}, 3}, {{1, 0}, 4}},
       's'},
      {"(1+2i)x^2", {{{1, 2}, 2}}, 'x'},
      {"-3.5j x", {{{0, -3.5L}, 1}}, 'x'},
      {"2e-3", {{{2e-3L, 0}, 0}}, 0},
      {"x^-2", {{{1, 0}, -2}}, 'x'},
      {"-x", {{{-1, 0}, 1}}, 'x'},
      {"i z", {{{0, 1}, 1}}, 'z'},
      {"1 + x^2 + x + 2x^2 - 1", {{{0, 0}, 0}, {{1, 0}, 1}, {{3, 0}, 2}}, 'x'},
      {"  - (1 - 2j) t ** 3 ", {{{-1, 2}, 3}}, 't'},
      {"2*y", {{{2, 0}, 1}}, 'y'},
      {"1. + .5Q", {{{1, 0}, 0}, {{0.5L, 0}, 1}}, 'Q'},
      {"-0", {{{-0.0L, 0}, 0}}, 0},
      {"x^32767 + x^-32768", {{{1, 0}, -32768}, {{1, 0}, 32767}}, 'x'},
      {"[1, 2.6131, 3.4142, 2.6131, 1]",
       {{{1, 0}, 0}, {{2.6131L, 0}, 1}, {{3.4142L, 0}, 2}, {{2.6131L, 0}, 3}, {{1, 0}, 4}},
       0},
      {"[1+2j, -1j, (3-0i)]", {{{3, -0.0L}, 0}, {{0, -1}, 1}, {{1, 2}, 2}}, 0},
  };
  for (const Good& c : cases) {
    SCOPED_TRACE(c.text);
    TextReading reading = ReadPolynomialText(c.text);
    ASSERT_TRUE(reading.ok) << reading.reason << " at " << reading.column;
    ExpectTerms(c.terms, reading.terms);
    // Plain char may be signed, so the expected letter is made unsigned before the compare.
    EXPECT_EQ(static_cast<unsigned char>(c.letter), reading.letter);
  }
}

struct Bad {
  const char* text;
  // Counted from 0: in "x^2 + y" the y is at 6.
  size_t column;
  const char* reason;
};

TEST(PolynomialText, BadTextsNameTheirColumnAndReason) {
  // A value out of range is reported where it starts, something lacking at the end of the text
  // just past the last character. In "1e4932 + 1e4932" each number fits but the sum does not, and
  // column 7 is the plus sign of the term that went over.
  const Bad cases[] = {
      {"", 0, "Empty text"},
      {"   ", 3, "Empty text"},
      {"x^2 + y", 6, "A second variable: the variable is x"},
      {"2e + x", 1, "Expected the digits of the exponent"},
      {"x + e", 4, "e, i and j can not be the variable"},
      {"x^", 2, "Expected the digits of the power"},
      {"x^1.5", 3, "Expected + or -"},
      {"x^40000", 2, "Power outside -32768 to 32767"},
      {"x^-32769", 2, "Power outside -32768 to 32767"},
      {"1.2.3x", 0, "Not a number"},
      {"1e5000", 0, "Exponent outside -4999 to 4999"},
      {"1e4940", 0, "Number too large"},
      {"1e-4960", 0, "Number too small: it would become 0"},
      {"1e4932 + 1e4932", 7, "Sum too large"},
      {"(1+2i x", 6, "Expected )"},
      {"() x", 1, "Expected a number, i or j"},
      {"2x 3", 3, "Expected + or -"},
      {"x +", 3, "Expected a number, i, j or the variable"},
      {"2 *", 3, "Expected the variable"},
      {"1,5", 1, "Expected + or -"},
      {"[1, 2", 5, "Expected , or ]"},
      {"[1, 2] x", 7, "Nothing may follow ]"},
      {"[]", 1, "Expected a number, i or j"},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.text);
    TextReading reading = ReadPolynomialText(c.text);
    EXPECT_FALSE(reading.ok);
    EXPECT_EQ(c.column, reading.column);
    EXPECT_EQ(c.reason, reading.reason);
    // Terms read before the error must not be handed out, as in "2x 3", where 2x was good.
    EXPECT_TRUE(reading.terms.empty());
  }
}

TEST(RootsText, ListsReadAsWrittenAndRefuseTooMany) {
  TextReading reading = ReadRootsText("1, -1, i, -i, 0", 11);
  ASSERT_TRUE(reading.ok) << reading.reason;
  std::vector<Complex> expected = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0, 0}};
  ASSERT_EQ(expected.size(), reading.roots.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_TRUE(Same(expected[i].re, reading.roots[i].re) &&
                Same(expected[i].im, reading.roots[i].im))
        << i;
  }
  // Exactly as many roots as the limit are accepted; only a third one, at column 6 of "1, 2, 3",
  // is refused.
  EXPECT_TRUE(ReadRootsText("(1+2i), 1-2i", 2).ok);
  const Bad cases[] = {
      {"1, 2, 3", 6, "More roots than the limit of 2"},
      {"1 2", 2, "Expected ,"},
      {"1, , 2", 3, "Expected a number, i or j"},
      {"x", 0, "Expected a number, i or j"},
  };
  for (const Bad& c : cases) {
    SCOPED_TRACE(c.text);
    TextReading bad = ReadRootsText(c.text, 2);
    EXPECT_FALSE(bad.ok);
    EXPECT_EQ(c.column, bad.column);
    EXPECT_EQ(c.reason, bad.reason);
  }
}

TEST(PolynomialText, WrittenFormReadsBackBitForBit) {
  // Values that a careless writer would lose: negative zeros in either part, a third that needs 20
  // digits, numbers near both ends of the range, and coefficients 1, -1 and i. The vector ascends,
  // but the text starts with the highest power.
  std::vector<TextTerm> terms = {
      {{1.0L / 3, -0.0L}, -2},
      {{-0.0L, 2}, 0},
      {{1e-4950L, -1e4930L}, 1},
      {{-1, 0}, 2},
      {{0, 1}, 3},
      {{1000, 0}, 4},
  };
  std::string text = TermsText(terms, 'q');
  TextReading reading = ReadPolynomialText(text);
  ASSERT_TRUE(reading.ok) << text << ": " << reading.reason;
  ExpectTerms(terms, reading.terms);
  EXPECT_EQ(
      "1000q^4 + 1iq^3 - q^2 + (1e-4950-1e+4930i)q + (-0+2i) + (0.33333333333333333334-0i)q^-2",
      text);
  EXPECT_EQ("s^4 + 2.6131s^3 + 1", TermsText(ReadPolynomialText("1 + 2.6131s^3 + s^4").terms, 's'));
}

TEST(PolynomialText, NumpyListHighestPowerFirst) {
  Polynomial p;
  PolyInit(p);
  PolyAddTerm(p, MakeComplex(1, 2), 3);
  PolyAddTerm(p, MakeComplex(-0.5L, 0), 1);
  PolyAddTerm(p, MakeComplex(0, -1), 0);
  // A list has no powers in it, only positions, so the missing order 2 is written as 0.
  EXPECT_EQ("[(1+2j), 0, -0.5, -1j]", NumpyListText(p));
  TextReading back = ReadPolynomialText(NumpyListText(p));
  ASSERT_TRUE(back.ok);
  // Four terms from three, because the 0 that fills the gap is read as a term of its own.
  EXPECT_EQ(4u, back.terms.size());
}

}  // namespace
