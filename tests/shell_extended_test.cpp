// The extended mode on the scripted host: F2 and the start-up screen with
// and without it, each More Functions command's refusals, and the main
// paths that change registers (quotient and remainder, undo and redo, the
// full-precision pages).
#include <gtest/gtest.h>

#include <string>

#include "shell/history_commands.h"
#include "shell/workspace.h"
#include "support/param_name.h"
#include "support/shell_session.h"

namespace {

SessionEnd RunExtended(const Script& script) {
  StartSession(script.keys);
  SessionEnd end = RunSession([] {
    LastRun() = Workspace();
    LastRun().ExtendedMode = true;
    RunOlvar(LastRun());
  });
  for (int slot = 1; slot <= kMenuSlots; slot++) {
    FreeMenu(slot);
  }
  return end;
}

// C := x^2 - 1 through Enter Polynomial C.
std::string EnterC(const std::string& entry) {
  return "em" + entry;
}

const std::string kCubicPlusOne =
    PolynomialKeys('x', {TermKeys("1", "", "3"), TermKeys("1", "", "0")});
const std::string kXMinusTwo =
    PolynomialKeys('x', {TermKeys("1", "", "1"), TermKeys("-2", "", "0")});
const std::string kWithNegativePower =
    PolynomialKeys('x', {TermKeys("1", "", "-1"), TermKeys("1", "", "0")});
// C = (x^2 - 1) - (x^2 - 1): the zero polynomial, for B = 0 through "Use Previous Result".
const std::string kZeroC = "sm" + XSquaredMinusOne() + "m" + XSquaredMinusOne();

TEST(ExtendedModeTest, F2DoesNothingWithoutTheOption) {
  RunProgram(Script());
  std::string before = ScreenText();
  EXPECT_EQ(Trimmed(ScreenRow(10).substr(0, 40)), "");
  RunProgram(Script().Keys("<F2>"));
  EXPECT_EQ(ScreenText(), before);
  RunExtended(Script());
  EXPECT_EQ(Trimmed(ScreenRow(10).substr(0, 40)), "   F2 More Functions");
  RunExtended(Script().Keys("<F2>"));
  EXPECT_NE(ScreenText().find("More Functions"), std::string::npos) << ScreenText();
  EXPECT_NE(ScreenText().find("Look at Roots (Full Precision)"), std::string::npos);
}

TEST(ExtendedModeTest, HelpHasASecondPage) {
  RunExtended(Script().Keys("<A-h><PgDn>"));
  EXPECT_NE(ScreenText().find("Q  Quotient and Remainder [A / B]"), std::string::npos)
      << ScreenText();
  RunExtended(Script().Keys("<A-h><PgDn><PgUp>"));
  EXPECT_NE(ScreenText().find("F2 More Functions"), std::string::npos) << ScreenText();
}

struct Message {
  const char* name;
  Script keys;
  const char* text;
};

class ExtendedMessages : public testing::TestWithParam<Message> {};

// The script ends while the message box waits for its key.
TEST_P(ExtendedMessages, AreShown) {
  RunExtended(GetParam().keys);
  EXPECT_NE(ScreenText().find(GetParam().text), std::string::npos) << ScreenText();
}

const Message kMessages[] = {
    {"EvaluateEmptyC", Script().Keys("<F2>e"), "Can not Evaluate Empty PolynomialC."},
    {"EvaluateNegativePowerAtZero",
     (Script() << EnterC(kWithNegativePower)).Keys("<F2>e<Enter><Enter>"),
     "Can not Evaluate Polynomial with negative powers at z = 0."},
    {"QuotientByZero", (Script() << kZeroC).Keys("<F2>") << "qm" << kCubicPlusOne << "u",
     "Can not Divide by B = 0."},
    {"SubstituteNegativePowers",
     (Script() << EnterC(kWithNegativePower)).Keys("<F2>s1<Enter><Enter>0<Enter><Enter>"),
     "Can not Substitute into Polynomial with negative powers in it."},
    {"SubstituteZeroScale",
     (Script() << EnterC(kCubicPlusOne)).Keys("<F2>s<Enter><Enter>1<Enter><Enter>"),
     "Can not Substitute with a = 0."},
    {"PartialFractionsByZero", (Script() << kZeroC).Keys("<F2>") << "pm" << kCubicPlusOne << "u",
     "Can not Divide by B = 0."},
    {"PartialFractionsAboveTheLimit",
     Script().Keys("<F2>") << "pm" << kCubicPlusOne << "m"
                           << PolynomialKeys('x',
                                             {TermKeys("1", "", "12"), TermKeys("1", "", "0")}),
     "Can't find roots of polynomial with degree > 11"},
    {"CheckRootsEmptyC", Script().Keys("<F2>c"), "Can not Check Roots against Empty PolynomialC."},
    {"CheckRootsEmptyRootC", (Script() << EnterC(kCubicPlusOne)).Keys("<F2>c"),
     "Can not Check Roots: RootC is Empty."},
    {"NothingToUndo", Script().Keys("<F2>u"), "Nothing to Undo"},
    {"NothingToRedo", Script().Keys("<F2>d"), "Nothing to Redo"},
    {"LookAtEmptyC", Script().Keys("<F2>l"), "Can not Look at Empty PolynomialC."},
    {"LookAtEmptyRoots", Script().Keys("<F2>r"), "Can not Look at Roots: RootC is Empty."},
};

INSTANTIATE_TEST_SUITE_P(Shell, ExtendedMessages, testing::ValuesIn(kMessages), ParamName());

TEST(ExtendedModeTest, QuotientToCRemainderToAMemoryOrNot) {
  // (x^3 + 1) / (x - 2): Q = x^2 + 2x + 4, R = 9, stored in P[3].
  RunExtended(Script().Keys("<F2>") << "qm" << kCubicPlusOne << "m" << kXMinusTwo << "3");
  Workspace& w = LastRun();
  EXPECT_EQ(w.C.last->order, 2);
  EXPECT_EQ(w.C.first->coef.re, 4);
  ASSERT_FALSE(PolyIsEmpty(w.P[3]));
  EXPECT_EQ(w.P[3].first->coef.re, 9);
  RunExtended(Script().Keys("<F2>") << "qm" << kCubicPlusOne << "m" << kXMinusTwo << "\x1b");
  for (int i = 1; i <= kMemoryCount; ++i) {
    EXPECT_TRUE(PolyIsEmpty(LastRun().P[i])) << i;
  }
  EXPECT_EQ(LastRun().C.last->order, 2);
}

TEST(ExtendedModeTest, UndoAndRedoTheRegisters) {
  // C := x^3 + 1, then C(2x + 1); Undo gives x^3 + 1 back, Redo the substitution.
  Script substituted =
      (Script() << EnterC(kCubicPlusOne)).Keys("<F2>s2<Enter><Enter>1<Enter><Enter>");
  RunExtended(Script(substituted).Keys("<F2>u"));
  EXPECT_EQ(LastRun().C.last->coef.re, 1);
  EXPECT_EQ(LastRun().History.redo.size(), 1U);
  RunExtended(Script(substituted).Keys("<F2>u<F2>d"));
  EXPECT_EQ(LastRun().C.last->coef.re, 8);
  // A new change after Undo clears Redo; a look changes nothing and keeps it.
  RunExtended(Script(substituted).Keys("<F2>ul "));
  EXPECT_EQ(LastRun().History.redo.size(), 1U);
  RunExtended(Script(substituted).Keys("<F2>u<F2>s1<Enter><Enter>1<Enter><Enter>"));
  EXPECT_TRUE(LastRun().History.redo.empty());
  // Memories and RootC are restored too: store C in P[1], find roots, undo both.
  RunExtended(Script(substituted).Keys("u1<Enter>p<F2>u<F2>u"));
  EXPECT_TRUE(PolyIsEmpty(LastRun().P[1]));
  EXPECT_EQ(LastRun().RootC, nullptr);
}

TEST(ExtendedModeTest, AHistoryLevelKeepsTheTermsBitForBit) {
  // A term that cleaning would snap to 1, as one merged uncleaned into the
  // first term stays when a lower order comes first: Undo and Esc put it
  // back as it was.
  constexpr long double kNearOne = 1.0L + 1e-17L;
  Workspace workspace;
  PolyAppendTerm(workspace.C, {1, 0}, -1);
  PolyAppendTerm(workspace.C, {kNearOne, 0}, 0);
  HistoryLevel level = TakeHistoryLevel(workspace);
  PolyFree(workspace.C);
  RestoreHistoryLevel(workspace, level);
  ASSERT_FALSE(PolyIsEmpty(workspace.C));
  EXPECT_EQ(workspace.C.last->coef.re, kNearOne);
  // A pass that changed nothing leaves no level: a cleaned copy would differ
  // from C and fill Undo with levels that undo nothing.
  RecordCommand(workspace, TakeHistoryLevel(workspace));
  EXPECT_TRUE(workspace.History.undo.empty());
}

TEST(ExtendedModeTest, HistoryKeepsItsBound) {
  // More changes than levels: the oldest are forgotten, the newest kept.
  Script script;
  for (size_t i = 0; i < kHistoryMaxLevels + 5; ++i) {
    script.Keys("<F2>s1<Enter><Enter>1<Enter><Enter>");
  }
  Script whole = Script() << EnterC(kCubicPlusOne);
  whole.keys.insert(whole.keys.end(), script.keys.begin(), script.keys.end());
  RunExtended(whole);
  EXPECT_EQ(LastRun().History.undo.size(), kHistoryMaxLevels);
}

TEST(ExtendedModeTest, FullPrecisionPagesAndEsc) {
  // 25 terms: two pages.
  std::vector<std::string> terms;
  for (int k = 25; k >= 1; --k) {
    terms.push_back(TermKeys("1", "", std::to_string(k)));
  }
  Script entered = Script() << EnterC(PolynomialKeys('x', terms));
  RunExtended(Script(entered).Keys("<F2>l"));
  EXPECT_NE(ScreenText().find("Page 1 of 2"), std::string::npos) << ScreenText();
  EXPECT_NE(ScreenText().find("1.00000000000000000000 + j"), std::string::npos);
  RunExtended(Script(entered).Keys("<F2>l<PgDn>"));
  EXPECT_NE(ScreenText().find("Page 2 of 2"), std::string::npos) << ScreenText();
  RunExtended(Script(entered).Keys("<F2>l<PgDn><Esc>"));
  EXPECT_EQ(ScreenText().find("Page"), std::string::npos) << ScreenText();
}

}  // namespace
