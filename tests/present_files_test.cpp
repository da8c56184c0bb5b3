// Polynomial and root files: both layouts byte for byte, reading back,
// line-end variants, a bad line refused with the register kept, sums of
// several polynomials, negative orders, empty files and the 11-root limit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/stop_check.h"
#include "present/display.h"
#include "present/files.h"
#include "support/scratch_screen.h"
#include "support/session.h"
#include "tui/number_text.h"
#include "tui/screen.h"

namespace {

// In an 18-wide column with 8 decimals, 1.00000000 takes 10 characters, which leaves these 8
// blanks in front of it.
const std::string b8(8, ' ');

class FilesTest : public ScratchScreenTest {
 protected:
  // Runs after each test, also those that never fill p_ or roots_, and lets go of both before the
  // base class takes down the scratch screen.
  void TearDown() override {
    PolyFree(p_);
    roots_.reset();
    ScratchScreenTest::TearDown();
  }

  // The list is set up only while it has no first term, so repeated calls build one polynomial. A
  // test that wants a new one calls PolyFree first, or the terms would join the old ones.
  void AddTerm(long double re, long double im, int16_t order) {
    if (p_.first == nullptr) {
      PolyInit(p_);
      PolyPrune(p_);
    }
    PolyAddTerm(p_, MakeComplex(re, im), order);
  }

  // Each call starts Olvar.Dat afresh, and the file stays on disk after the return. DosIoResult is
  // asked once at the end, so an error from opening, writing or closing shows up there.
  std::string SavedPolynomial(uint8_t width, uint8_t decimals) {
    DosFile file;
    DosRewrite(file, "C:\\Olvar.Dat");
    SavePolynomial(output, p_, width, decimals, file);
    DosClose(file);
    EXPECT_EQ(DosIoResult(), 0);
    return ReadHostFile("Olvar.Dat");
  }

  // Reads the host file `bytes` into p_ (letter kept) and returns whether it was shown.
  bool ReadPolynomialFrom(const std::string& bytes) {
    WriteHostFile("In.Dat", bytes);
    DosFile file;
    // The name differs in case from the In.Dat just written, so this opening also needs names to
    // be matched without regard to case.
    DosReset(file, "C:\\in.dat");
    EXPECT_EQ(DosIoResult(), 0);
    // Starting on row 1 of a cleared page gives the return value its meaning: a cursor below row 1
    // at the end shows that the reading listed something.
    MoveCursor(1, 1);
    ClearPage(Screen.VideoPage, 0x07);
    // A file with a bad line also ends in Refusal::None once its box is closed, so tests of bad
    // files have to look at the register, the bell and the screen instead.
    EXPECT_EQ(ReadPolynomial(output, p_, file, never_), Refusal::None);
    DosClose(file);
    EXPECT_EQ(DosIoResult(), 0);
    return ShownCursor().y > 1;
  }

  // The strict reading of `bytes` into p_ (strictPolynomial) or roots_.
  void ReadStrictFrom(const std::string& bytes, bool polynomial) {
    WriteHostFile("In.Dat", bytes);
    DosFile file;
    DosReset(file, "C:\\In.Dat");
    MoveCursor(1, 1);
    // Both strict readings are expected to return Refusal::None even for malformed files, because
    // the complaint goes to a box on the screen. Callers judge the outcome by the session's end,
    // the screen text and the register.
    if (polynomial) {
      EXPECT_EQ(ReadPolynomialStrict(output, p_, file, never_), Refusal::None);
    } else {
      EXPECT_EQ(ReadRootsStrict(output, roots_, file, DefaultMaxDegree, never_), Refusal::None);
    }
    DosClose(file);
    EXPECT_EQ(DosIoResult(), 0);
  }

  // Nothing is returned, so the outcome is read from roots_ and the screen. The limit is the
  // built-in one; a test that needs another calls ReadRoots itself.
  void ReadRootsFrom(const std::string& bytes) {
    WriteHostFile("In.Dat", bytes);
    DosFile file;
    DosReset(file, "C:\\In.Dat");
    ReadRoots(output, roots_, file, DefaultMaxDegree);
    DosClose(file);
    EXPECT_EQ(DosIoResult(), 0);
  }

  // Follows the list from its first term, lowest order first, and writes each as re,im@order; so
  // that one string compare covers values, orders and count. Expected strings are built with the
  // same RealToText calls, so no test depends on how that form looks.
  std::string TermsText() const {
    std::string text;
    for (const Term* t = p_.first; t != nullptr; t = t->next) {
      text += RealToText(t->coef.re, 0, 0) + "," + RealToText(t->coef.im, 0, 0) + "@" +
              std::to_string(t->order) + ";";
    }
    return text;
  }

  Polynomial p_;
  RootSetHandle roots_;
  StopCheck never_;
};

// Terms go in as orders 0, 3, -2 and must come out highest first. With 8 decimals 3e-12 would
// print as zero, so it is expected in exponent form. That form takes 17 characters instead of 18,
// which moves the rest of its line one column to the left.
TEST_F(FilesTest, PolynomialLinesInBothLayouts) {
  AddTerm(1, 0, 0);
  AddTerm(2.5L, -1, 3);
  AddTerm(3e-12L, 0, -2);
  EXPECT_EQ(SavedPolynomial(18, 8), b8 + "2.50000000         -1.00000000  3\r\n" + b8 +
                                        "1.00000000" + "  " + b8 + "0.00000000  0\r\n" +
                                        " 3.00000000E-0012  " + b8 + "0.00000000  -2\r\n");
  // Width 0 with 0 decimals selects the exponent layout, which keeps 15 significant digits.
  EXPECT_EQ(SavedPolynomial(0, 0),
            " 2.50000000000000E+0000  -1.00000000000000E+0000  3\r\n"
            " 1.00000000000000E+0000   0.00000000000000E+0000  0\r\n"
            " 3.00000000000000E-0012   0.00000000000000E+0000  -2\r\n");
  // The save lists p on the screen after an empty line.
  EXPECT_EQ(Trimmed(ScreenRow(1)), "");
  EXPECT_EQ(Trimmed(ScreenRow(2)), b8 + "2.50000000 + j       -1.00000000 \xE0^3");
}

TEST_F(FilesTest, SavedPolynomialsReadBackWithTheirDigits) {
  // The third field is what 1/3 looks like after each layout has cut it: 8 decimals in one, 15
  // digits in the other. The value read back must equal that text, not the original 1/3.
  for (auto [width, decimals, third] :
       {std::tuple{18, 8, "0.33333333"}, std::tuple{0, 0, "0.333333333333333"}}) {
    PolyFree(p_);
    AddTerm(1.0L / 3, -2, -5);
    AddTerm(2.5L, -1, 3);
    SavedPolynomial(width, decimals);
    // Set after the save, so the letter can only survive if reading replaces the terms and leaves
    // the letter alone.
    p_.letter = 'q';
    ASSERT_TRUE(ReadPolynomialFrom(ReadHostFile("Olvar.Dat")));
    EXPECT_EQ(p_.letter, 'q');
    EXPECT_EQ(p_.first->order, -5);
    EXPECT_EQ(p_.first->coef.re, std::stold(third));
    EXPECT_EQ(p_.last->order, 3);
    EXPECT_EQ(p_.last->coef.re, 2.5L);
    EXPECT_EQ(p_.last->coef.im, -1.0L);
    // First linked straight to last proves that exactly two terms came back.
    EXPECT_EQ(p_.first->next, p_.last);
  }
}

TEST_F(FilesTest, TheLargestMagnitudesReadBack) {
  // Rounded to the digits written, these would lie beyond the range and not read.
  const long double largest = std::numeric_limits<long double>::max();
  // The closest value below the maximum, to cover a number that is not the limit itself but still
  // rounds near it.
  const long double belowLargest = std::nextafter(largest, 0.0L);
  for (auto [width, decimals] : {std::pair{18, 8}, std::pair{0, 0}}) {
    for (long double x : {largest, -largest, belowLargest}) {
      PolyFree(p_);
      AddTerm(x, -x, 2);
      SavedPolynomial(width, decimals);
      ASSERT_TRUE(ReadPolynomialFrom(ReadHostFile("Olvar.Dat")))
          << ReadHostFile("Olvar.Dat") << ScreenText();
      EXPECT_TRUE(std::isfinite(p_.last->coef.re));
      // The ratio is compared, not the difference: EXPECT_NEAR works in double, where values of
      // this size would become infinite. A tolerance of 1e-14 leaves room for the digits lost
      // after the fifteenth.
      EXPECT_NEAR(p_.last->coef.re / x, 1.0L, 1e-14L);
      EXPECT_NEAR(p_.last->coef.im / x, -1.0L, 1e-14L);
    }
  }
}

TEST_F(FilesTest, NonFiniteCoefficientsAndRootsReadBackAsWritten) {
  const long double inf = std::numeric_limits<long double>::infinity();
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  for (auto [width, decimals] : {std::pair{18, 8}, std::pair{0, 0}}) {
    PolyFree(p_);
    AddTerm(inf, -inf, 3);
    AddTerm(nan, 2, 1);
    AddTerm(1, 0, 0);
    const std::string saved = SavedPolynomial(width, decimals);
    ASSERT_TRUE(ReadPolynomialFrom(saved)) << saved << ScreenText();
    // Comparing text lets the NaN term match, since a NaN never equals itself as a number. The
    // terms were added as orders 3, 1, 0 and are listed here as 0, 1, 3.
    EXPECT_EQ(TermsText(), RealToText(1, 0, 0) + "," + RealToText(0, 0, 0) + "@0;" +
                               RealToText(nan, 0, 0) + "," + RealToText(2, 0, 0) + "@1;" +
                               RealToText(inf, 0, 0) + "," + RealToText(-inf, 0, 0) + "@3;")
        << saved;
  }
  ReadRootsFrom("  INF  -INF\r\n  NAN  1\r\n");
  ASSERT_NE(roots_, nullptr);
  ASSERT_EQ(roots_->count, 2);
  EXPECT_EQ(roots_->roots[0].re, inf);
  EXPECT_EQ(roots_->roots[0].im, -inf);
  EXPECT_TRUE(std::isnan(roots_->roots[1].re));
  EXPECT_EQ(roots_->roots[1].im, 1);
}

// Each line holds real part, imaginary part and order. The cases cover a last line without a line
// end, trailing empty lines, an empty file read as 0 at order 0, and equal orders that add up: 1
// and 1 at order 2 give 2. An order of $10 is hexadecimal and means 16.
TEST_F(FilesTest, ReadingPolynomialFiles) {
  struct Case {
    // A 0x1A byte ends the file, so the 9 9 9 behind it must not appear. That literal is split in
    // two because \x1A followed directly by 9 would be taken as one longer hex escape.
    const char* bytes;
    std::string terms;
  } cases[] = {
      {"1 2 3\r\n4 0 -1", RealToText(4, 0, 0) + "," + RealToText(0, 0, 0) + "@-1;" +
                              RealToText(1, 0, 0) + "," + RealToText(2, 0, 0) + "@3;"},
      {"1 0 3\r\n\r\n", RealToText(1, 0, 0) + "," + RealToText(0, 0, 0) + "@3;"},
      {"", RealToText(0, 0, 0) + "," + RealToText(0, 0, 0) + "@0;"},
      {"1 0 2\r\n\r\n1 0 2\r\n", RealToText(2, 0, 0) + "," + RealToText(0, 0, 0) + "@2;"},
      {"2 0 $10\x1A"
       "9 9 9",
       RealToText(2, 0, 0) + "," + RealToText(0, 0, 0) + "@16;"},
  };
  for (const Case& c : cases) {
    PolyFree(p_);
    // A leftover term at order 9 would show up in the result if reading added to the register
    // instead of replacing it.
    AddTerm(9, 9, 9);
    EXPECT_TRUE(ReadPolynomialFrom(c.bytes)) << c.bytes;
    EXPECT_EQ(TermsText(), c.terms) << c.bytes;
  }
}

// A line that does not read completely ends reading with its error named
// in the box (one key closes it); the register keeps what it held.
TEST_F(FilesTest, AnUnreadableLineKeepsTheRegisterAndNamesTheError) {
  // The second and third files have a good first line, so terms already read must be dropped too.
  // Orders have to fit 16 bits: 40000 is too large and -32769 is one below the lowest.
  const char* polynomialFiles[] = {
      "1.5 abc 2\r\n7 0 1\r\n",
      "2 0 4\r\n1 0 40000\r\n",
      "2 0 4\r\n1 0 2.5\r\n",
      "1 0 -32769\r\n",
  };
  for (const char* bytes : polynomialFiles) {
    PolyFree(p_);
    AddTerm(9, 9, 9);
    p_.letter = 'q';
    const std::string before = TermsText();
    StartSession({kEnterKey});
    EXPECT_EQ(RunSession([&] { ReadPolynomialFrom(bytes); }).how, SessionEnd::How::Returned)
        << bytes;
    EXPECT_EQ(ScriptBellCount(), 1) << bytes;
    EXPECT_EQ(TermsText(), before) << bytes;
    EXPECT_EQ(p_.letter, 'q');
    // The same file again, now without a key: the session ends while the box is still waiting,
    // which leaves its message on the screen to be searched.
    StartSession();
    EXPECT_EQ(RunSession([&] { ReadPolynomialFrom(bytes); }).how, SessionEnd::How::ScriptEnded);
    EXPECT_NE(ScreenText().find("Invalid Numeric Format"), std::string::npos) << bytes;
  }

  roots_ = std::make_unique<RootSet>();
  RootSetAdd(roots_.get(), MakeComplex(7, 7));
  RootSet* kept = roots_.get();
  StartSession({kEnterKey});
  EXPECT_EQ(RunSession([&] { ReadRootsFrom("1 2\r\nx 3\r\n4 4\r\n"); }).how,
            SessionEnd::How::Returned);
  EXPECT_EQ(ScriptBellCount(), 1);
  // The same object must still be there, not just an equal one, although the line before the bad
  // one read well.
  ASSERT_EQ(roots_.get(), kept);
  ASSERT_EQ(roots_->count, 1);
  EXPECT_EQ(roots_->roots[0].re, 7.0L);
}

TEST_F(FilesTest, TwoSavesToOneFileReadBackAsTheirSum) {
  AddTerm(1, 0, 2);
  AddTerm(1, 1, 0);
  DosFile file;
  DosRewrite(file, "C:\\Olvar.Dat");
  SavePolynomial(output, p_, 18, 8, file);
  DosClose(file);
  // Appends a second copy in the other layout, with an empty line between. Equal orders add up
  // over the whole file: 1 + 1 = 2 at order 2, and 1+1i twice gives 2+2i at order 0.
  DosAppend(file, "C:\\Olvar.Dat");
  DosWriteLine(file, "");
  SavePolynomial(output, p_, 0, 0, file);
  DosClose(file);
  ASSERT_EQ(DosIoResult(), 0);
  ASSERT_TRUE(ReadPolynomialFrom(ReadHostFile("Olvar.Dat")));
  EXPECT_EQ(TermsText(), RealToText(2, 0, 0) + "," + RealToText(2, 0, 0) + "@0;" +
                             RealToText(2, 0, 0) + "," + RealToText(0, 0, 0) + "@2;");
}

TEST_F(FilesTest, RootFilesSaveCleanedRootsAndReadBack) {
  roots_ = std::make_unique<RootSet>();
  RootSetAdd(roots_.get(), MakeComplex(0.9999999999999999L, -2.5L));
  RootSetAdd(roots_.get(), MakeComplex(3e-12L, 0));
  DosFile file;
  DosRewrite(file, "C:\\Roots.Dat");
  SaveRoots(output, roots_.get(), 18, 8, file);
  DosClose(file);
  EXPECT_EQ(ReadHostFile("Roots.Dat"), b8 + "1.00000000  " + "       -2.50000000\r\n" +
                                           " 3.00000000E-0012  " + b8 + "0.00000000\r\n");
  // Saving cleans the caller's own set, not only the text written: 0.9999999999999999 has become
  // exactly 1 in memory. The small root 3e-12 is kept.
  EXPECT_EQ(roots_->roots[0].re, 1.0L);
  EXPECT_EQ(Trimmed(ScreenRow(1)), b8 + "1.00000000 + j       -2.50000000");

  ReadRootsFrom(ReadHostFile("Roots.Dat") + "\r\n");
  ASSERT_EQ(roots_->count, 3);  // the extra empty line is one more root 0
  EXPECT_EQ(roots_->roots[0].im, -2.5L);
  EXPECT_EQ(roots_->roots[1].re, 3e-12L);
  EXPECT_EQ(roots_->roots[2].re, 0.0L);

  // An empty file gives one root 0, not an empty set.
  ReadRootsFrom("");
  ASSERT_EQ(roots_->count, 1);
  EXPECT_EQ(roots_->roots[0].re, 0.0L);
}

// The limit as built (11) and raised (20): a file of two lines more keeps
// the first ones and names the limit.
TEST_F(FilesTest, ARootFileOfMoreLinesThanTheLimitKeepsTheFirst) {
  // Running with 20 as well shows that the limit comes from the argument. For 11 the file has 13
  // lines, and the last root kept is 11.
  for (int limit : {DefaultMaxDegree, 20}) {
    std::string bytes;
    for (int i = 1; i <= limit + 2; ++i) {
      bytes += std::to_string(i) + " 0\r\n";
    }
    WriteHostFile("Many.Dat", bytes);
    StartSession();
    DosFile file;
    DosReset(file, "C:\\Many.Dat");
    EXPECT_EQ(RunSession([&] { ReadRoots(output, roots_, file, limit); }).how,
              SessionEnd::How::ScriptEnded);
    EXPECT_NE(ScreenText().find("Only " + std::to_string(limit) + " Roots can be Stored"),
              std::string::npos);
    DosClose(file);
    // The session ended inside the box, yet the roots are there: they are stored without waiting
    // for the key.
    ASSERT_EQ(roots_->count, limit);
    EXPECT_EQ(roots_->roots[limit - 1].re, static_cast<long double>(limit));
  }

  // Many.Dat still holds the 22 lines of the last pass, so the limit of 11 is exceeded again. This
  // time Enter closes the box and the list can be checked on the screen.
  StartSession({kEnterKey});
  MoveCursor(1, 1);
  DosFile file;
  DosReset(file, "C:\\Many.Dat");
  EXPECT_EQ(RunSession([&] { ReadRoots(output, roots_, file, DefaultMaxDegree); }).how,
            SessionEnd::How::Returned);
  DosClose(file);
  EXPECT_EQ(Trimmed(ScreenRow(12)), "       11.00000000 + j" + b8 + "0.00000000");
}

TEST_F(FilesTest, AWriteFailureStaysPendingForTheCaller) {
  AddTerm(1, 0, 1);
  DosFile file;
  DosRewrite(file, "C:\\Olvar.Dat");
  // Closes the descriptor underneath while the DosFile still counts as open, so the write itself
  // fails.
  close(file.handle);
  SavePolynomial(output, p_, 18, 8, file);
  DosClose(file);
  // Asked only after SavePolynomial and DosClose, so neither of them may use up the pending error.
  EXPECT_EQ(DosIoResult(), 101);
}

// The strict reading refuses each malformed file with its line and what is
// wrong, and keeps the register.
TEST_F(FilesTest, StrictReadingRefusesMalformedLines) {
  struct Case {
    std::string bytes;
    bool polynomial;
    const char* message;
  };
  std::string twelveRoots;
  for (int i = 1; i <= 12; ++i) {
    twelveRoots += std::to_string(i) + " 0\r\n";
  }
  const Case cases[] = {
      {"1 0 2\r\n3 0\r\n4 0 1\r\n", true, "Can not read line 2: 2 numbers, not 3"},
      {"1 0 2 5\r\n", true, "Can not read line 1: 4 numbers, not 3"},
      {"1 0 1\r\n\r\n" + std::string(65, '1') + " 0 0\r\n", true,
       "Can not read line 3: a number longer than 64 characters"},
      {"1 0 " + std::string(33, '1') + "\r\n", true,
       "Can not read line 1: an order longer than 32 characters"},
      {"1.5 abc 2\r\n", true, "Can not read line 1: abc is not a number"},
      {"1 0 1.5\r\n", true, "Can not read line 1: 1.5 is not an order"},
      {"1 0 40000\r\n", true, "Can not read line 1: order 40000 outside -32768 to 32767"},
      {"1 0 0\r\n", false, "Can not read line 1: 3 numbers, not 2"},
      {"1e-3x 0\r\n", false, "Can not read line 1: 1e-3x is not a number"},
      {twelveRoots, false, "Can not read line 12: more roots than the limit of 11"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    PolyFree(p_);
    AddTerm(9, 9, 9);
    const std::string before = TermsText();
    // Both registers are filled for every case, so a polynomial reading that touched the roots, or
    // the reverse, would be noticed as well.
    roots_ = std::make_unique<RootSet>();
    RootSetAdd(roots_.get(), MakeComplex(7, 7));
    RootSet* kept = roots_.get();
    StartSession();
    EXPECT_EQ(RunSession([&] { ReadStrictFrom(c.bytes, c.polynomial); }).how,
              SessionEnd::How::ScriptEnded);
    EXPECT_NE(ScreenText().find(c.message), std::string::npos) << ScreenText();
    // The first run left the box open to read its message; this one closes it, to check that the
    // reading then returns with the registers unchanged.
    StartSession({kEnterKey});
    EXPECT_EQ(RunSession([&] { ReadStrictFrom(c.bytes, c.polynomial); }).how,
              SessionEnd::How::Returned);
    EXPECT_EQ(TermsText(), before);
    EXPECT_EQ(roots_.get(), kept);
  }
}

// Files the program writes, in both layouts and with appended blocks, read
// strictly as the token reading reads them; a blank line is no root.
TEST_F(FilesTest, StrictReadingTakesTheProgramsOwnFiles) {
  PolyFree(p_);
  AddTerm(1.0L / 3, -2, -5);
  AddTerm(2.5L, -1, 3);
  AddTerm(3e-12L, 0, 0);
  // Joins both layouts with an empty line between, as an appended file would have it.
  std::string file = SavedPolynomial(18, 8) + "\r\n" + SavedPolynomial(0, 0);
  // Three endings: as written, with one more empty line, and with the last two characters, the
  // final line end, cut off.
  for (const std::string& bytes : {file, file + "\r\n", file.substr(0, file.size() - 2)}) {
    ASSERT_TRUE(ReadPolynomialFrom(bytes));
    const std::string tokens = TermsText();
    PolyFree(p_);
    // No keys are supplied, so a return proves that no box came up.
    StartSession();
    EXPECT_EQ(RunSession([&] { ReadStrictFrom(bytes, true); }).how, SessionEnd::How::Returned);
    EXPECT_EQ(TermsText(), tokens);
  }

  roots_ = std::make_unique<RootSet>();
  RootSetAdd(roots_.get(), MakeComplex(1, -2));
  RootSetAdd(roots_.get(), MakeComplex(3e-12L, 0));
  DosFile out;
  DosRewrite(out, "C:\\Roots.Dat");
  SaveRoots(output, roots_.get(), 18, 8, out);
  DosWriteLine(out, "");
  SaveRoots(output, roots_.get(), 0, 0, out);
  DosClose(out);
  const std::string roots = ReadHostFile("Roots.Dat") + "\r\n";
  ReadRootsFrom(roots);
  ASSERT_EQ(roots_->count, 5);  // the token reading takes the last empty line as a root 0
  StartSession();
  EXPECT_EQ(RunSession([&] { ReadStrictFrom(roots, false); }).how, SessionEnd::How::Returned);
  // Two roots from each saved block; neither the empty line between the blocks nor the one at the
  // end counts.
  ASSERT_EQ(roots_->count, 4);
  EXPECT_EQ(roots_->roots[3].re, 3e-12L);
  EXPECT_EQ(roots_->roots[3].im, 0.0L);
  EXPECT_EQ(roots_->roots[2].im, -2.0L);
}

}  // namespace
