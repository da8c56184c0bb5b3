// Whole-program sessions with the root limit as built and raised (the
// option --max-degree): the refusal of a higher degree names the limit,
// Polynomial to Roots finds degree N, a full root entry names N, and a
// listing longer than the screen scrolls to its last root.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "shell/run_options.h"
#include "shell/workspace.h"
#include "support/shell_session.h"

namespace {

// x^degree - 1 entered as C.
std::string PowerMinusOne(int degree) {
  return "em" +
         PolynomialKeys('x', {TermKeys("1", "", std::to_string(degree)), TermKeys("-1", "", "0")});
}

TEST(MaxDegree, TheRefusalOfAHigherDegreeNamesTheLimit) {
  struct Case {
    int limit;
    const char* text;
  };
  for (const Case& c : {Case{DefaultMaxDegree, "Can't find roots of polynomial with degree > 11"},
                        Case{30, "Can't find roots of polynomial with degree > 30"}}) {
    Script script;
    script << PowerMinusOne(c.limit + 1) << "p";
    RunProgram(script, {.MaxDegree = c.limit});
    EXPECT_NE(ScreenRow(24).find(c.text), std::string::npos) << ScreenText();
    EXPECT_EQ(LastRun().RootC, nullptr);
  }
}

// 30 roots of unity: each found, and the listing scrolled up to show the
// last one on the lowest row of text.
TEST(MaxDegree, PolynomialToRootsFindsDegreeNAndTheListingScrolls) {
  Script script;
  script << PowerMinusOne(30) << "p";
  RunProgram(script, {.MaxDegree = 30});
  ASSERT_NE(LastRun().RootC, nullptr) << ScreenText();
  ASSERT_EQ(LastRun().RootC->count, 30);
  for (int i = 0; i < 30; ++i) {
    EXPECT_NEAR(static_cast<double>(ComplexAbs(LastRun().RootC->roots[i])), 1.0, 1e-15) << i;
  }
  Complex last = LastRun().RootC->roots[29];
  EXPECT_EQ(LastRows(1), std::vector<std::string>{RootRow(last.re, last.im)}) << ScreenText();
}

// The 30 roots stored in R [2], recalled, and multiplied out: x^30 - 1 again,
// to 1e-12 (the products of 30 roots round to some 1e-13 in the middle orders).
TEST(MaxDegree, ARootSetOfDegreeNThroughAMemoryAndBack) {
  Script script;
  script << PowerMinusOne(30) << "p"
         << "w2\r"
         << "tr2\r"
         << "r" << AltKey('X');
  RunProgram(script, {.MaxDegree = 30});
  EXPECT_EQ(LastRun().R[2], nullptr);
  ASSERT_NE(LastRun().RootC, nullptr);
  EXPECT_EQ(LastRun().RootC->count, 30);
  EXPECT_EQ(PolyMaxAbsOrder(LastRun().C), 30) << ScreenText();
  for (const Term* t = LastRun().C.first; t != nullptr; t = t->next) {
    Complex expected = t->order == 30  ? Complex{1, 0}
                       : t->order == 0 ? Complex{-1, 0}
                                       : Complex{0, 0};
    EXPECT_LT(ComplexAbs(ComplexSub(t->coef, expected)), 1e-12L) << "order " << t->order;
  }
}

TEST(MaxDegree, AFullRootEntryNamesTheLimit) {
  Script script;
  script << "tm\r";
  for (int i = 1; i <= 13; ++i) {
    script << std::to_string(i) + "\r\r";
  }
  RunProgram(script, {.MaxDegree = 12});
  EXPECT_NE(ScreenText().find("Only 12 Roots can be Stored"), std::string::npos) << ScreenText();
}

}  // namespace
