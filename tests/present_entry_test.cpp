// Polynomial and root entry under scripted keys: the letter prompts, terms
// merging and cancelling, the order rules, and root entry building the
// product of (v - r) with printing held back to the end.
#include <gtest/gtest.h>

#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "engine/stop_check.h"
#include "pc/console.h"
#include "present/display.h"
#include "present/entry.h"
#include "support/scratch_directory.h"
#include "support/session.h"
#include "tui/screen.h"

namespace {

// Carriage returns stand for the Enter key, so a script reads as typed fields: "1\r\r2\r" is real
// part 1, an empty imaginary part and order 2.
std::vector<PcKey> Typed(const std::string& keys) {
  std::vector<PcKey> result;
  for (char c : keys) {
    result.push_back(c == '\r' ? kEnterKey : PcKey{static_cast<uint8_t>(c), 0});
  }
  return result;
}

struct TermValue {
  long double re, im;
  int order;
};

// Follows the list from its first term, so the result also shows the stored order, lowest power
// first in these tests.
std::vector<TermValue> TermsOf(const Polynomial& p) {
  std::vector<TermValue> terms;
  for (const Term* t = p.first; t != nullptr; t = t->next) {
    terms.push_back({t->coef.re, t->coef.im, t->order});
  }
  return terms;
}

// Values are compared exactly, without tolerance. The size check must come first because it keeps
// the loop inside `expected`; it leaves only this helper, and the calling test runs on.
void ExpectTerms(const Polynomial& p, const std::vector<TermValue>& expected) {
  std::vector<TermValue> terms = TermsOf(p);
  ASSERT_EQ(terms.size(), expected.size()) << ScreenText();
  for (size_t i = 0; i < terms.size(); ++i) {
    EXPECT_EQ(terms[i].re, expected[i].re) << i;
    EXPECT_EQ(terms[i].im, expected[i].im) << i;
    EXPECT_EQ(terms[i].order, expected[i].order) << i;
  }
}

// Holds the targets of an entry as members, so they outlive a session that ends in the middle of
// it and can be examined afterwards.
class EntryTest : public ScratchDirectoryTest {
 protected:
  // PolyFree must accept a polynomial that is already freed, since the leak test releases p_
  // itself before this runs.
  void TearDown() override {
    PolyFree(p_);
    roots_.reset();
    ScratchDirectoryTest::TearDown();
  }

  OutputSettings output;

  // Starts from attribute 0x07 so that a test can see whether the entry restores it. p_ is passed
  // as it stands, so a test that enters twice frees it in between.
  SessionEnd EnterPolynomialWith(const std::vector<PcKey>& keys) {
    StartSession(keys);
    InitScreen();
    CurrentAttr = 0x07;
    return RunSession([this] { EnterPolynomial(output, p_); });
  }

  // never_ is a StopCheck left in its default state. The twelfth root test shows that
  // DefaultMaxDegree allows 11 roots.
  SessionEnd EnterRootsWith(const std::vector<PcKey>& keys) {
    StartSession(keys);
    InitScreen();
    CurrentAttr = 0x07;
    return RunSession([this] { EnterRoots(output, p_, roots_, DefaultMaxDegree, never_); });
  }

  Polynomial p_;
  StopCheck never_;
  RootSetHandle roots_;
};

// The first four keys must be ignored by the letter prompt: Enter has no default here, and 0xE2,
// which root entry accepts, is no Latin letter. Two terms 1 x^2 then merge into 2 x^2, and an
// empty coefficient ends the entry. The zero constant shown during entry is gone from the result.
TEST_F(EntryTest, LetterPromptTakesOnlyALatinLetterAndEqualOrdersMerge) {
  std::vector<PcKey> keys = {kEnterKey, kLeftKey, PcKey{'1', 0}, PcKey{0xE2, 0}, PcKey{'x', 0}};
  for (PcKey key : Typed("1\r\r2\r"
                         "1\r\r2\r"
                         "\r\r")) {
    keys.push_back(key);
  }
  EXPECT_EQ(EnterPolynomialWith(keys).how, SessionEnd::How::Returned);
  EXPECT_EQ(p_.letter, 'x');
  ExpectTerms(p_, {{2, 0, 2}});
  EXPECT_EQ(Trimmed(ScreenRow(1)), "");
  // The cleared screen keeps the entry's own attribute, while CurrentAttr is back at the value set
  // by the fixture.
  EXPECT_EQ(ScreenAttr(1, 1), 0x1F);
  EXPECT_EQ(CurrentAttr, 0x07);
}

// The first script stops short on purpose, with the next term dialog still open, so that the
// listing of the zero polynomial can be read from the screen. The second script goes on to 5 x^3
// and ends properly, which drops the zero constant.
TEST_F(EntryTest, ACancellingTermLeavesTheZeroPolynomialOnScreen) {
  EXPECT_EQ(EnterPolynomialWith(Typed("x"
                                      "1\r\r2\r"
                                      "-1\r\r2\r"))
                .how,
            SessionEnd::How::ScriptEnded);
  EXPECT_EQ(Trimmed(ScreenRow(1)), "Polynomial of Order 0 :");
  EXPECT_EQ(Trimmed(ScreenRow(3)), "        0.00000000 + j        0.00000000 x^0");
  EXPECT_NE(ScreenText().find("Enter Complex Coefficient & Order"), std::string::npos);
  ExpectTerms(p_, {{0, 0, 0}});
  // The second entry uses the same target, so the terms of the first are released here.
  PolyFree(p_);

  EXPECT_EQ(EnterPolynomialWith(Typed("x"
                                      "1\r\r2\r"
                                      "-1\r\r2\r"
                                      "5\r\r3\r"
                                      "\r\r"))
                .how,
            SessionEnd::How::Returned);
  ExpectTerms(p_, {{5, 0, 3}});
}

// No order is typed after the tiny first coefficient. If one were asked for, the 3 meant as the
// next real part would be taken as that order and the remaining keys would shift. Being nonzero,
// the tiny value does not end the entry either; the 0 and 0 at the end do.
TEST_F(EntryTest, ANegligibleCoefficientAsksNoOrderAndIsPruned) {
  EXPECT_EQ(EnterPolynomialWith(Typed("x"
                                      "0.0000000000000005\r\r"
                                      "3\r\r-1\r"
                                      "0\r0\r"))
                .how,
            SessionEnd::How::Returned);
  ExpectTerms(p_, {{3, 0, -1}});
}

TEST_F(EntryTest, ACoefficientOfZeroMagnitudeEndsTheEntry) {
  // 1e-2500 squared underflows: ComplexAbs is 0 although the part is not.
  EXPECT_EQ(EnterPolynomialWith(Typed("x"
                                      "3\r\r2\r"
                                      "1.E-2500\r\r"))
                .how,
            SessionEnd::How::Returned);
  // The script has no empty coefficient at its end: the tiny one stopped the entry by itself, and
  // the earlier term is kept.
  ExpectTerms(p_, {{3, 0, 2}});
}

// After 4932 and -4932 only the order is asked for again, and the coefficient 1 stays until -4931
// is accepted. Both bounds, -4931 and 4931, are themselves valid.
TEST_F(EntryTest, OrdersBeyond4931AreAskedAgain) {
  EXPECT_EQ(EnterPolynomialWith(Typed("x"
                                      "1\r\r4932\r"
                                      "-4932\r"
                                      "-4931\r"
                                      "2\r1.5\r4931\r"
                                      "\r\r"))
                .how,
            SessionEnd::How::Returned);
  ExpectTerms(p_, {{1, 0, -4931}, {2, 1.5L, 4931}});
}

TEST_F(EntryTest, TheTermDialogSitsInsideTheScreen) {
  EXPECT_EQ(EnterPolynomialWith(Typed("x")).how, SessionEnd::How::ScriptEnded);
  // (60, 40) becomes (44, 16): title on row 17, labels from column 46.
  EXPECT_NE(ScreenRow(17).find("Enter Complex Coefficient & Order"), std::string::npos);
  // substr counts from 0, so offset 45 is screen column 46.
  EXPECT_EQ(ScreenRow(19).substr(45, 5), "Real:");
  // The upper left and lower right corners of the frame in code page 437. The dialog covers 37
  // columns and 10 rows and ends exactly at the corner of the screen.
  EXPECT_EQ(ScreenChar(44, 16), 0xD5);
  EXPECT_EQ(ScreenChar(80, 25), 0xBE);
  EXPECT_EQ(ScreenChar(57, 20), '.');
}

// Enter at the letter prompt picks alpha, 0xE0. The roots 2 and j give (v - 2)(v - j) = v^2 - (2 +
// j)v + 2j, stored lowest order first but printed highest first, followed by the roots.
TEST_F(EntryTest, RootEntryBuildsTheMonicProductAndPrintsOnlyAtTheEnd) {
  output.PrintingOn = true;
  EXPECT_EQ(EnterRootsWith(Typed("\r"
                                 "2\r\r"
                                 "\r1\r"
                                 "\r\r"))
                .how,
            SessionEnd::How::Returned);
  EXPECT_EQ(p_.letter, 0xE0);
  ExpectTerms(p_, {{0, 2, 0}, {-2, -1, 1}, {1, 0, 2}});
  ASSERT_NE(roots_, nullptr);
  ASSERT_EQ(roots_->count, 2);
  EXPECT_EQ(roots_->roots[1].im, 1.0L);
  EXPECT_TRUE(output.PrintingOn);
  const std::string b8(8, ' ');
  // The whole file is compared, so a listing printed after an earlier root would show up here as
  // extra lines.
  EXPECT_EQ(ReadHostFile("LPT1.PRN"), "Polynomial of Order 2 :\r\n\r\n" + b8 + "1.00000000 + j" +
                                          b8 + "0.00000000 \u03B1^2\r\n" +
                                          "       -2.00000000 + j       -1.00000000 \u03B1^1\r\n" +
                                          b8 + "0.00000000 + j" + b8 + "2.00000000 \u03B1^0\r\n" +
                                          b8 + "2.00000000 + j" + b8 + "0.00000000\r\n" + b8 +
                                          "0.00000000 + j" + b8 + "1.00000000\r\n");
}

TEST_F(EntryTest, ATwelfthRootIsRefusedAndTheEntryGoesOn) {
  // Left and 7 are passed over; 0xE2 is a valid letter for roots.
  std::vector<PcKey> keys = {kLeftKey, PcKey{'7', 0}, PcKey{0xE2, 0}};
  for (int i = 0; i < 12; ++i) {
    for (PcKey key : Typed("1\r\r")) {
      keys.push_back(key);
    }
  }
  keys.push_back(kEnterKey);  // closes "Only 11 Roots can be Stored"
  for (PcKey key : Typed("\r\r")) {
    keys.push_back(key);
  }
  EXPECT_EQ(EnterRootsWith(keys).how, SessionEnd::How::Returned);
  EXPECT_EQ(ScriptKeysLeft(), 0);
  ASSERT_NE(roots_, nullptr);
  EXPECT_EQ(roots_->count, 11);
  EXPECT_EQ(p_.letter, 0xE2);
  ASSERT_NE(p_.last, nullptr);
  // Eleven roots of 1 give (v - 1)^11, whose constant is -1. Had the twelfth been multiplied in,
  // the order would be 12 and the constant +1.
  EXPECT_EQ(p_.last->order, 11);
  EXPECT_EQ(p_.first->order, 0);
  EXPECT_EQ(p_.first->coef.re, -1.0L);
  EXPECT_FALSE(std::filesystem::exists(HostPath("LPT1.PRN")));
}

// A session that ends inside the entry (script used up after two roots)
// leaves the set and target so far and releases the entry's own product.
TEST_F(EntryTest, ASessionEndingInsideRootEntryKeepsTheRootsSoFarAndLeaksNothing) {
  // The last 4 has no Enter, so it never becomes a root. The target already holds (v - 2)(v - 3) =
  // v^2 - 5v + 6, which shows that it is updated during the entry and not only at its end.
  EXPECT_EQ(EnterRootsWith(Typed("\r"
                                 "2\r\r"
                                 "3\r\r"
                                 "4"))
                .how,
            SessionEnd::How::ScriptEnded);
  ASSERT_NE(roots_, nullptr);
  EXPECT_EQ(roots_->count, 2);
  ExpectTerms(p_, {{6, 0, 0}, {-5, 0, 1}, {1, 0, 2}});
#if defined(__SANITIZE_ADDRESS__)
  // The fixture's own memory goes first, so that the check concerns what the entry allocated for
  // itself. The recoverable check returns nonzero on a leak and lets the process go on.
  PolyFree(p_);
  roots_.reset();
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

// An empty first root ends the entry at once. The handle is still set, so an empty result shows in
// the count of 0, not in a null pointer.
TEST_F(EntryTest, AZeroFirstRootLeavesAnEmptySetAndTarget) {
  EXPECT_EQ(EnterRootsWith(Typed("q"
                                 "\r\r"))
                .how,
            SessionEnd::How::Returned);
  ASSERT_NE(roots_, nullptr);
  EXPECT_EQ(roots_->count, 0);
  EXPECT_EQ(p_.first, nullptr);
}

}  // namespace

namespace {

// With the extended rules a real that does not convert whole, and an order
// outside the 16-bit range, are refused with a message and asked again.
TEST(ExtendedEntry, RefusedNumbersAreNamedAndAskedAgain) {
  OutputSettings output;
  // 1.e4940 has an allowed exponent but exceeds the largest extended real, about 1.19e4932;
  // 1.e-4960 lies below the smallest one, about 3.6e-4951.
  struct Case {
    std::string typed;  // the first text typed for the real part
    const char* message;
  } cases[] = {
      {"1.e5000", "Exponent out of range (-4999 to 4999): 1.e5000"},
      {"1.e4940", "Too large for an extended real: 1.e4940"},
      {"1.e-4960", "Too small, it would become 0: 1.e-4960"},
      {"1.E", "1.E is not a number"},
      {"-", "- is not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // The script ends while the message is up, which leaves its text on the screen to be searched.
    StartSession(Typed(c.typed + "\r"));
    InitScreen();
    Complex value;
    EXPECT_EQ(RunSession([&] { EnterComplex(output, value, 0, 0, FieldRules::Extended); }).how,
              SessionEnd::How::ScriptEnded);
    EXPECT_NE(ScreenText().find(c.message), std::string::npos) << ScreenText();
    // The second Enter closes the message; then 2 is the real part and the last Enter leaves the
    // imaginary part at 0.
    StartSession(Typed(c.typed + "\r\r2\r\r"));
    InitScreen();
    EXPECT_EQ(RunSession([&] { EnterComplex(output, value, 0, 0, FieldRules::Extended); }).how,
              SessionEnd::How::Returned);
    EXPECT_EQ(value.re, 2.0L);
    EXPECT_EQ(value.im, 0.0L);
  }

  StartSession(Typed("1\r\r40000\r"));
  InitScreen();
  Complex coefficient;
  int16_t order = 0;
  auto enterTerm = [&] { EnterTerm(output, coefficient, order, 0, 0, FieldRules::Extended); };
  EXPECT_EQ(RunSession(enterTerm).how, SessionEnd::How::ScriptEnded);
  EXPECT_NE(ScreenText().find("Orders lie in -32768 to 32767, not 40000"), std::string::npos);
  // 40000 does not fit int16_t, so it has to be refused before it is stored. After the message is
  // closed, only the order is typed again, and -32768, the lowest value of the type, is accepted:
  // the bound of 4931 does not hold under these rules.
  StartSession(Typed("1e-3\r\r40000\r\r-32768\r"));
  InitScreen();
  EXPECT_EQ(RunSession(enterTerm).how, SessionEnd::How::Returned);
  EXPECT_EQ(coefficient.re, 1e-3L);
  EXPECT_EQ(order, -32768);
}

// Esc cancels an extended entry at its letter prompt and in its dialogs.
TEST(ExtendedEntry, EscCancels) {
  OutputSettings output;
  // The three prefixes bring Esc to the letter prompt, to the coefficient and to the order field.
  for (std::string before : {"", "x", "x1\r\r"}) {
    SCOPED_TRACE(before);
    std::vector<PcKey> keys = Typed(before);
    keys.push_back(kEscKey);
    StartSession(keys);
    InitScreen();
    Polynomial p;
    // Starts as true, so only a value returned by the entry can make the check below pass.
    bool entered = true;
    EXPECT_EQ(RunSession([&] { entered = EnterPolynomial(output, p, FieldRules::Extended); }).how,
              SessionEnd::How::Returned);
    EXPECT_FALSE(entered);
  }
  StartSession({kEscKey});
  InitScreen();
  Polynomial target;
  RootSetHandle roots;
  bool entered = true;
  StopCheck never;
  RunSession([&] {
    entered =
        EnterRoots(output, target, roots, DefaultMaxDegree, never, FieldRules::Extended).entered;
  });
  EXPECT_FALSE(entered);
}

}  // namespace
