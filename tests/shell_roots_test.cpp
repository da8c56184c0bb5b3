// Scripted sessions of the root commands: Polynomial to Roots and back,
// Enter Roots with its listing of C and RootC, Look at Roots and Look at
// Polynomial C.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/polynomial_to_roots.h"
#include "shell/workspace.h"
#include "support/shell_session.h"

namespace {

// Types polynomials and root sets into whole scripted runs, then checks what the root commands
// list and what they leave in C and RootC. Rows ties text to fixed screen rows, LastRows only to
// the end of the text. Computed roots are sorted before comparing, since their order is not fixed
// here; typed roots must appear as entered.
std::vector<std::string> Sorted(std::vector<std::string> rows) {
  std::sort(rows.begin(), rows.end());
  return rows;
}

TEST(PolynomialToRoots, FindsBothRootsOfXSquaredMinusOneAndBack) {
  Script script;
  script << "em" << XSquaredMinusOne() << "z"
         << "l\r"
         << "p" << AltKey('X');
  RunProgram(script);
  std::vector<std::string> rows = LastRows(6);
  // ASSERT, because the lines below index up to rows[5].
  ASSERT_EQ(rows.size(), 6u) << ScreenText();
  EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + 4),
            (std::vector<std::string>{"", TermRow(1, 0, 2), TermRow(-1, 0, 0), ""}));
  EXPECT_EQ(Sorted({rows[4], rows[5]}), Sorted({RootRow(-1, 0), RootRow(1, 0)})) << ScreenText();

  // Multiplying the roots out gives (x - 1)(x + 1) = x^2 - 1, with no row for order 1.
  Script back;
  back << "em" << XSquaredMinusOne() << "p"
       << "z"
       << "r" << AltKey('X');
  RunProgram(back);
  EXPECT_EQ(LastRows(3), (std::vector<std::string>{"", TermRow(1, 0, 2), TermRow(-1, 0, 0)}))
      << ScreenText();
}

TEST(PolynomialToRoots, ReplacesTheOldRootSet) {
  Script script;
  // One old root and two new ones: a count of 3 would mean that they had been added together.
  script << RootKeys({"5"}) << "em" << XSquaredMinusOne() << "p" << AltKey('X');
  RunProgram(script);
  ASSERT_NE(LastRun().RootC, nullptr);
  EXPECT_EQ(LastRun().RootC->count, 2);
}

TEST(EnterRoots, ShowsCAndRootCOnACleanScreen) {
  Script script;
  script << RootKeys({"1", "2"}) << AltKey('X');
  RunProgram(script);
  // (x - 1)(x - 2) = x^2 - 3x + 2 gives the three rows under "C:".
  EXPECT_EQ(Rows(1, 8),
            (std::vector<std::string>{"C:", TermRow(1, 0, 2), TermRow(-3, 0, 1), TermRow(2, 0, 0),
                                      "RootC:", RootRow(1, 0), RootRow(2, 0), ""}))
      << ScreenText();
  // Column 70, row 20 lies where the main menu's box stands, so this shows it gone.
  EXPECT_EQ(ScreenAttr(70, 20), 0x1F);
}

TEST(EnterRoots, EscShowsOnlyTheHeadings) {
  Script script;
  script << "em" << XSquaredMinusOne() << "t\x1b" << AltKey('X');
  RunProgram(script);
  EXPECT_EQ(Rows(1, 4),
            (std::vector<std::string>{"C:", TermRow(1, 0, 2), TermRow(-1, 0, 0), "RootC:"}))
      << ScreenText();
  // Nothing may follow the heading, as Esc left no root set.
  EXPECT_EQ(LastRows(1), std::vector<std::string>{"RootC:"});
  EXPECT_EQ(LastRun().RootC, nullptr);
}

TEST(LookAtRoots, ListsRootCAndWaits) {
  Script script;
  script << RootKeys({"1", "2"}) << "z"
         << "q";
  // No key follows q, so ScriptEnded means the look was still waiting.
  EXPECT_EQ(RunProgram(script).how, SessionEnd::How::ScriptEnded);
  EXPECT_EQ(Rows(1, 4), (std::vector<std::string>{"", RootRow(1, 0), RootRow(2, 0), ""}))
      << ScreenText();
}

// Right arrow's scan code reads as "M": taken whole, it must not run Multiply.
TEST(LookAtPolynomialC, ArrowKeyOnlyEndsTheLook) {
  Script script;
  script << "em" << PolynomialKeys('x', {TermKeys("5", "", "0")}) << "z"
         << "l" << kRightKey << AltKey('X');
  RunProgram(script);
  EXPECT_EQ(LastRows(2), (std::vector<std::string>{"", TermRow(5, 0, 0)})) << ScreenText();
  ASSERT_FALSE(PolyIsEmpty(LastRun().C));
  EXPECT_EQ(LastRun().C.first->coef.re, 5);
  EXPECT_TRUE(PolyIsEmpty(LastRun().A));
}

}  // namespace
