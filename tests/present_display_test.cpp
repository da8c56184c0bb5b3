// Term and root lines: number forms and their choice, the letter and the
// order, the printer copy, and silence for empty polynomials and root sets.
#include <cmath>

#include "pc/code_page_437.h"
#include "present/display.h"
#include "support/scratch_screen.h"
#include "support/session.h"

namespace {

using DisplayTest = ScratchScreenTest;

// Trimmed keeps leading blanks, so the expected lines spell out the padding: 1.00000000 takes 10
// columns and is padded on the left to 18.
const std::string kBlanks8(8, ' ');

// With 8 decimals, 1e-8 is the smallest power of ten whose digit still shows in the fixed form;
// 1e-9 would read as 0.00000000. The limit therefore belongs to the fixed form, and the next value
// below it must switch.
TEST_F(DisplayTest, SmallLimitIsTheExtendedValueNearestOneHundredMillionth) {
  EXPECT_EQ(SmallLimit, 1e-8L);
  EXPECT_EQ(SmallThreshold(1), 0.1L);
  EXPECT_EQ(SmallThreshold(14), 1e-14L);
  // Below the limit by one unit in the last place: the exponent form.
  EXPECT_EQ(NumberText(std::nextafter(1e-8L, 0.0L), NumberWidth, DecimalPlaces, SmallLimit),
            " 1.00000000E-0008");
}

// Each part picks its form on its own. Zero and magnitudes from the limit up are fixed, nonzero
// ones below it get an exponent: 3e-12 + 0j mixes both, while SmallLimit itself prints as
// 0.00000001. A number wider than its field pushes the rest to the right, and 1e40 moves to an
// exponent form with 17 decimals.
TEST_F(DisplayTest, TermLines) {
  struct Case {
    Complex c;
    unsigned char letter;
    int16_t order;
    std::string line;
  } cases[] = {
      {{2.5L, -1}, 'x', 3, kBlanks8 + "2.50000000 + j       -1.00000000 x^3"},
      {{0, 0}, 'x', 0, kBlanks8 + "0.00000000 + j" + kBlanks8 + "0.00000000 x^0"},
      {{3e-12L, 0}, 'x', 0, " 3.00000000E-0012 + j" + kBlanks8 + "0.00000000 x^0"},
      {{-3e-12L, 1e-9L}, 'x', 1, "-3.00000000E-0012 + j 1.00000000E-0009 x^1"},
      {{SmallLimit, -SmallLimit}, 'x', -2, kBlanks8 + "0.00000001 + j       -0.00000001 x^-2"},
      {{123456789012.5L, 0}, 'y', 7, "123456789012.50000000 + j" + kBlanks8 + "0.00000000 y^7"},
      {{1e40L, 0}, 'x', 1, " 1.00000000000000000E+0040 + j" + kBlanks8 + "0.00000000 x^1"},
      {{0.9999999999999999L, -2.0000000000000001L},
       'x',
       2,
       kBlanks8 + "1.00000000 + j       -2.00000000 x^2"},
      {{1, 0}, 0xE0, -32768, kBlanks8 + "1.00000000 + j" + kBlanks8 + "0.00000000 \xE0^-32768"},
  };
  int row = 1;
  for (const Case& c : cases) {
    // Each call ends its line, so case n is read back from row n, and after nine cases the cursor
    // stands in column 1 of row 10.
    DisplayTerm(output, c.c, c.letter, c.order);
    EXPECT_EQ(Trimmed(ScreenRow(row++)), c.line) << c.line;
  }
  EXPECT_EQ(ShownCursor().x, 1);
  EXPECT_EQ(ShownCursor().y, row);
  EXPECT_FALSE(std::filesystem::exists(HostPath("LPT1.PRN")));
}

// Only orders -1 and 4 are added, yet z^0 is listed too: PolyInit leaves a zero constant term in
// the list.
TEST_F(DisplayTest, PolynomialsListHighestOrderFirstUnlessIncreasing) {
  Polynomial p;
  PolyInit(p);
  p.letter = 'z';
  PolyAddTerm(p, MakeComplex(2, 0), -1);
  PolyAddTerm(p, MakeComplex(3, 0), 4);
  DisplayPolynomial(output, p, false);
  DisplayPolynomial(output, p, true);
  // The first three rows belong to the call with false, the last three to the call with true.
  const char* orders[] = {"z^4", "z^0", "z^-1", "z^-1", "z^0", "z^4"};
  for (int row = 1; row <= 6; ++row) {
    EXPECT_TRUE(Trimmed(ScreenRow(row)).ends_with(orders[row - 1])) << row;
  }
  PolyFree(p);
}

// DisplayRoots writes its rounding back into the caller's set: the real part -0.9999999999999999
// is exactly -1 afterwards, so a second call has nothing left to change.
TEST_F(DisplayTest, RootsAreCleanedInPlaceAndShownTheSameTwice) {
  RootSetHandle roots;
  roots = std::make_unique<RootSet>();
  RootSetAdd(roots.get(), MakeComplex(1, 0));
  RootSetAdd(roots.get(), MakeComplex(-0.9999999999999999L, 2e-9L));
  DisplayRoots(output, roots.get());
  DisplayRoots(output, roots.get());
  std::string first = kBlanks8 + "1.00000000 + j" + kBlanks8 + "0.00000000";
  std::string second = kBlanks8 + "-1.00000000 + j 2.00000000E-0009";
  // The minus sign takes one of the eight padding columns.
  second.erase(0, 1);
  for (int row : {1, 3}) {
    EXPECT_EQ(Trimmed(ScreenRow(row)), first);
    EXPECT_EQ(Trimmed(ScreenRow(row + 1)), second);
  }
  EXPECT_EQ(roots->roots[1].re, -1.0L);
  roots.reset();
}

// Three kinds of empty input: a polynomial that never went through PolyInit, a null root set and a
// set without roots. Printing is on, so the absent file shows that the printer got nothing either.
TEST_F(DisplayTest, EmptyPolynomialsAndRootSetsWriteNothing) {
  Polynomial empty;
  RootSetHandle none;
  RootSetHandle noRoots;
  noRoots = std::make_unique<RootSet>();
  output.PrintingOn = true;
  DisplayPolynomial(output, empty, false);
  DisplayRoots(output, none.get());
  DisplayRoots(output, noRoots.get());
  EXPECT_EQ(ShownCursor().y, 1);
  EXPECT_EQ(ShownCursor().x, 1);
  EXPECT_EQ(Trimmed(ScreenRow(1)), "");
  EXPECT_FALSE(std::filesystem::exists(HostPath("LPT1.PRN")));
  noRoots.reset();
}

TEST_F(DisplayTest, HeaderShowsTheLargestAbsoluteOrderOnScreenOnly) {
  Polynomial p;
  PolyInit(p);
  PolyAddTerm(p, MakeComplex(1, 0), -7);
  PolyAddTerm(p, MakeComplex(1, 0), 3);
  output.PrintingOn = true;
  // The order shown is 7, from -7, not the highest order 3. A blank line follows the heading,
  // which puts the cursor on row 3.
  PolynomialHeader(p);
  EXPECT_EQ(Trimmed(ScreenRow(1)), "Polynomial of Order 7 :");
  EXPECT_EQ(ScreenRow(2).substr(0, 2), "  ");
  EXPECT_EQ(ShownCursor().y, 3);
  EXPECT_FALSE(std::filesystem::exists(HostPath("LPT1.PRN")));
  PolyFree(p);
}

// The printer's file holds the screen's glyphs as UTF-8 (the letter alpha).
TEST_F(DisplayTest, PrintedLinesAreTheScreenLinesWithCrLf) {
  Polynomial p;
  PolyInit(p);
  p.letter = 0xE0;
  PolyAddTerm(p, MakeComplex(2.5L, -1), 3);
  RootSetHandle roots;
  roots = std::make_unique<RootSet>();
  RootSetAdd(roots.get(), MakeComplex(3e-12L, 1));
  output.PrintingOn = true;
  DisplayPolynomial(output, p, false);
  DisplayRoots(output, roots.get());
  std::string expected;
  // The three rows are the term of order 3, the zero constant from PolyInit and the single root.
  for (int row = 1; row <= 3; ++row) {
    expected += Cp437ToUtf8(Trimmed(ScreenRow(row))) + "\r\n";
  }
  EXPECT_EQ(ReadHostFile("LPT1.PRN"), expected);
  EXPECT_TRUE(output.PrintingOn);
  PolyFree(p);
  roots.reset();
}

TEST_F(DisplayTest, AFailedPrinterWriteIsReportedOnceAndSwitchesPrintingOff) {
  // A directory under the printer file's name makes opening that file for writing fail.
  std::filesystem::create_directory(HostPath("LPT1.PRN"));
  output.PrintingOn = true;
  // The one Enter closes the first error box. If the second term tried to print again, its box
  // would find no key and the session would end as ScriptEnded.
  StartSession({kEnterKey});
  SessionEnd end = RunSession([this] {
    DisplayTerm(output, MakeComplex(1, 0), 'x', 1);
    DisplayTerm(output, MakeComplex(2, 0), 'x', 2);
  });
  EXPECT_EQ(end.how, SessionEnd::How::Returned);
  EXPECT_FALSE(output.PrintingOn);
  EXPECT_EQ(ScriptBellCount(), 1);
  EXPECT_EQ(ScriptKeysLeft(), 0);

  // Without a key to close it, the box is still up.
  output.PrintingOn = true;
  StartSession();
  EXPECT_EQ(RunSession([this] { DisplayTerm(output, MakeComplex(1, 0), 'x', 1); }).how,
            SessionEnd::How::ScriptEnded);
  EXPECT_NE(ScreenText().find("Device Write Fault"), std::string::npos) << ScreenText();
}

}  // namespace
