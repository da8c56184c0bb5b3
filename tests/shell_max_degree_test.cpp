// Whole-program sessions with the root limit as built and raised (the
// option --max-degree): the refusal of a higher degree names the limit,
// Polynomial to Roots finds degree N, a full root entry names N, and a
// listing longer than the screen scrolls to its last root.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "max_degree_guard.h"
#include "shell/registers.h"
#include "shell_session.h"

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
  for (const Case& c : {Case{OriginalMaxDegree, "Can't find roots of polynomial with degree > 11"},
                        Case{30, "Can't find roots of polynomial with degree > 30"}}) {
    MaxDegreeGuard raised(c.limit == OriginalMaxDegree ? OriginalMaxDegree : c.limit);
    ClearRegisters();
    Script script;
    script << PowerMinusOne(c.limit + 1) << "p";
    RunProgram(script);
    EXPECT_NE(ScreenRow(24).find(c.text), std::string::npos) << ScreenText();
    EXPECT_EQ(RootC, nullptr);
  }
}

// 30 roots of unity: each found, and the listing scrolled up to show the
// last one on the lowest row of text.
TEST(MaxDegree, PolynomialToRootsFindsDegreeNAndTheListingScrolls) {
  MaxDegreeGuard raised(30);
  ClearRegisters();
  Script script;
  script << PowerMinusOne(30) << "p";
  RunProgram(script);
  ASSERT_NE(RootC, nullptr) << ScreenText();
  ASSERT_EQ(RootC->count, 30);
  for (int i = 0; i < 30; ++i) {
    EXPECT_NEAR(static_cast<double>(ComplexAbs(RootC->roots[i])), 1.0, 1e-15) << i;
  }
  Complex last = RootC->roots[29];
  EXPECT_EQ(LastRows(1), std::vector<std::string>{RootRow(last.re, last.im)}) << ScreenText();
  ClearRegisters();
}

TEST(MaxDegree, AFullRootEntryNamesTheLimit) {
  MaxDegreeGuard raised(12);
  ClearRegisters();
  Script script;
  script << "tm\r";
  for (int i = 1; i <= 13; ++i) {
    script << std::to_string(i) + "\r\r";
  }
  RunProgram(script);
  EXPECT_NE(ScreenText().find("Only 12 Roots can be Stored"), std::string::npos) << ScreenText();
  ClearRegisters();
}

}  // namespace
