// Scripted sessions of the registers and memories: store and recall with
// the overwrite questions, the memory-number prompts, Alt-D, F3 and F4,
// the source menus' messages, and ownership over a long session.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "shell/workspace.h"
#include "support/param_name.h"
#include "support/shell_session.h"

namespace {

// Each test types a whole program run as a Script, plays it with RunProgram, and then reads the
// result either from the screen rows or from the registers and memories in LastRun(). Nothing
// carries over between runs: one test leaves 2 in C and the next run finds C empty, so each script
// must first enter what it needs. Scripts that stop before Alt-X leave a prompt or message box
// standing for the screen to be read. Polynomials are checked as copied, root sets as moved, and
// the long session at the end mixes both under the sanitizers.
std::string Constant(const std::string& value) {
  return PolynomialKeys('x', {TermKeys(value, "", "0")});
}

// C = value, shown nowhere, then a cleared screen.
std::string SetC(const std::string& value) {
  // The z clears away the rows of the entry, so the next command's output stands alone on the
  // screen.
  return "em" + Constant(value) + "z";
}

// Compares only the tail of the text, as many rows as the caller lists; an opening "" therefore
// demands a blank row above the command's output.
void ExpectLastRows(const Script& script, const std::vector<std::string>& rows) {
  RunProgram(script);
  EXPECT_EQ(LastRows(rows.size()), rows) << ScreenText();
}

// EXPECT does not stop the test, so an empty polynomial must not reach p.first; -1 stands in, a
// value no caller here expects. Only the first term's real part is read.
long double ConstantOf(const Polynomial& p) {
  EXPECT_FALSE(PolyIsEmpty(p));
  return PolyIsEmpty(p) ? -1 : p.first->coef.re;
}

TEST(StorePolynomial, CopiesCIntoAnEmptyMemory) {
  Script script;
  script << SetC("5") << "u3\r" << AltKey('X');
  ExpectLastRows(script, {"", "P [ 3] = C", "P[ 3] now equals C."});
  EXPECT_EQ(ConstantOf(LastRun().P[3]), 5);
  EXPECT_EQ(ConstantOf(LastRun().C), 5);
  // Equal values would also pass if C and P [3] shared one term list; different heads show that
  // each has its own.
  EXPECT_NE(LastRun().P[3].first, LastRun().C.first);
}

TEST(StorePolynomial, AsksTheNumberAgainOnTheSameRow) {
  Script script;
  // Refuses 0, 10, a lone minus and a bare Enter before taking 9. The blank row straight above "P
  // [ 9] = C" shows that the four refusals left no prompt rows behind.
  script << SetC("5") << "u"
         << "0\r"
         << "10\r"
         << "-\r"
         << "\r"
         << "9\r" << AltKey('X');
  ExpectLastRows(script, {"", "P [ 9] = C", "P[ 9] now equals C."});
  EXPECT_EQ(ConstantOf(LastRun().P[9]), 5);
}

// With the screen full the prompt line scrolls up; the digits go between its brackets all the same.
TEST(StorePolynomial, KeepsTheDigitsOnThePromptRowAtTheBottom) {
  Script script;
  script << "em" << XSquaredMinusOne();
  // A look writes a blank row and the two terms, so nine of them need 27 rows, more than the 25 on
  // the screen.
  for (int look = 0; look < 9; look++) {
    script << "l\r";
  }
  // The first store fills P [3]; the second finds it taken and asks, which puts two prompts
  // through the scrolling.
  script << "u3\r"
         << "u3\r"
         << "n" << AltKey('X');
  ExpectLastRows(script, {"P [ 3] = C", "P[ 3] now equals C.", "", "P [ 3] = C",
                          "That storage location contains a polynomial. Overwrite [Y/N]?"});
  // LastRows follows the text wherever it ends, so the row number is checked separately to show
  // that the output really reached the bottom.
  EXPECT_EQ(Trimmed(ScreenRow(24)),
            "That storage location contains a polynomial. Overwrite [Y/N]?");
}

struct Prompt {
  const char* name;
  Script keys;         // up to the prompt
  std::string before;  // the prompt up to its brackets
  std::string after;   // and after them
};

class MemoryPrompts : public testing::TestWithParam<Prompt> {};

// 0 and 10 are refused: the prompt is written again on its own row, and the
// digits typed next stand between its brackets (the script ends before Enter).
TEST_P(MemoryPrompts, AskAgainOnTheirRow) {
  // GetParam() is const and << appends, so the keys are added to a copy.
  Script script = GetParam().keys;
  script << "0\r"
         << "10\r"
         << "2";
  RunProgram(script);
  // The number field is two wide: a typed 2 gives "A = P [ 2]", and a digit left over from 10
  // would spoil the match.
  const std::string expected = GetParam().before + " 2" + GetParam().after;
  std::vector<std::string> rows;
  for (int y = 1; y <= 25; y++) {
    // A prefix test. Every matching row is collected, so a second copy of the prompt fails the
    // comparison just as a missing one does.
    if (ScreenRow(y).rfind(GetParam().before, 0) == 0) {
      rows.push_back(ScreenRow(y).substr(0, expected.size()));
    }
  }
  EXPECT_EQ(rows, std::vector<std::string>{expected}) << ScreenText();
}

// Storing, or using the previous result as A, needs C or RootC filled first; otherwise a message
// box comes up instead of the number prompt, as kMessages shows.
const Prompt kPrompts[] = {
    {"RecallIntoA", Script() << "ar", "A = P [", "]"},
    {"RecallIntoB",
     Script() << SetC("5") << "au"
              << "r",
     "B = P [", "]"},
    {"RecallIntoC", Script() << "er", "C = P [", "]"},
    {"RecallIntoRootC", Script() << "tr", "A = R [", "]"},
    {"StorePolynomial", Script() << SetC("5") << "u", "P [", "] = C"},
    {"StoreRoots",
     Script() << RootKeys({"1"}) << "z"
              << "w",
     "R [", "] = RootC"},
    {"DeleteOne", Script() << AltKey('D'), "Delete which P [", "] ?"},
};

INSTANTIATE_TEST_SUITE_P(Shell, MemoryPrompts, testing::ValuesIn(kPrompts), ParamName());

// The two ends of the accepted range; 0 and 10, just outside it, are refused in the tests above.
TEST(StorePolynomial, AcceptsOneAndNine) {
  Script script;
  script << SetC("5") << "u1\r"
         << "u9\r" << AltKey('X');
  RunProgram(script);
  EXPECT_EQ(ConstantOf(LastRun().P[1]), 5);
  EXPECT_EQ(ConstantOf(LastRun().P[9]), 5);
}

struct Overwrite {
  const char* name;
  // Typed at the overwrite question; it may hold keys to be ignored ahead of the one that decides.
  std::string answer;
  bool replaced;
};

class OverwritePolynomial : public testing::TestWithParam<Overwrite> {};

// P [3] holds 5, C holds 7; the answer decides, other keys are ignored.
TEST_P(OverwritePolynomial, FollowsTheAnswer) {
  Script script;
  script << SetC("5") << "u3\r" << SetC("7") << "u3\r" << GetParam().answer << AltKey('X');
  std::vector<std::string> rows = {"P [ 3] = C",
                                   "That storage location contains a polynomial. Overwrite [Y/N]?"};
  // Without a replacement the question must be the last text on the screen, so the two-row list
  // also proves that no result line was written.
  if (GetParam().replaced) {
    rows.push_back("Old P [ 3] Deleted.  C is in its place.");
  }
  ExpectLastRows(script, rows);
  EXPECT_EQ(ConstantOf(LastRun().P[3]), GetParam().replaced ? 7 : 5);
  EXPECT_EQ(ConstantOf(LastRun().C), 7);
}

// The literal with \x1b is split because a hex escape takes every hex digit that follows: joined,
// "\x1b1" would be a single escape.
const Overwrite kOverwrites[] = {
    {"LowerY", "y", true},
    {"UpperY", "Y", true},
    {"LowerN", "n", false},
    {"UpperN", "N", false},
    {"OtherKeysIgnoredThenY",
     "q\r\x1b"
     "1y",
     true},
    {"OtherKeysIgnoredThenN", "x\r", false},
};

INSTANTIATE_TEST_SUITE_P(Shell, OverwritePolynomial, testing::ValuesIn(kOverwrites), ParamName());

// An extended key is no answer, even when its scan code reads like Y or N.
TEST(StorePolynomial, ExtendedKeysAreNoAnswer) {
  Script script;
  // Shift-F6 has scan code 0x59, the letter Y. Read as a character it would replace the 5 in P [3]
  // by 7; the n at the end closes the question so that Alt-X is heard.
  script << SetC("5") << "u3\r" << SetC("7") << "u3\r" << ShiftFunctionKey(6) << PcKey{0, 'N'}
         << "n" << AltKey('X');
  RunProgram(script);
  EXPECT_EQ(ConstantOf(LastRun().P[3]), 5);
  EXPECT_EQ(Trimmed(ScreenRow(25)), "") << ScreenText();
}

TEST(Recall, CopiesTheMemoryAndKeepsIt) {
  Script script;
  // C becomes 7 after the store, so a 5 in A can only come from P [4]. Esc at the source menu for
  // B then leaves B empty.
  script << SetC("5") << "u4\r" << SetC("7") << "a"
         << "r4\r"
         << "\x1b" << AltKey('X');
  RunProgram(script);
  EXPECT_EQ(ConstantOf(LastRun().A), 5);
  EXPECT_EQ(ConstantOf(LastRun().P[4]), 5);
  EXPECT_NE(LastRun().A.first, LastRun().P[4].first);
  EXPECT_TRUE(PolyIsEmpty(LastRun().B));
  EXPECT_EQ(ConstantOf(LastRun().C), 7);
}

TEST(Recall, IntoCLeavesTheOperandsAlone) {
  Script script;
  // P [3] holds 2, and the multiplication takes 5 from C for both operands, so A and B hold 5 when
  // the recall puts 2 into C.
  script << SetC("2") << "u3\r" << SetC("5") << "m"
         << "u"
         << "u"
         << "e"
         << "r3\r" << AltKey('X');
  RunProgram(script);
  EXPECT_EQ(ConstantOf(LastRun().C), 2);
  EXPECT_EQ(ConstantOf(LastRun().A), 5);
  EXPECT_EQ(ConstantOf(LastRun().B), 5);
}

TEST(Recall, EscAtPolynomialALeavesBothOperandsEmpty) {
  Script script;
  // The multiplication first fills A and B with 2; without it both would be empty anyway and the
  // Esc would prove nothing.
  script << SetC("2") << "mu"
         << "u"
         << "a\x1b" << AltKey('X');
  RunProgram(script);
  EXPECT_TRUE(PolyIsEmpty(LastRun().A));
  EXPECT_TRUE(PolyIsEmpty(LastRun().B));
}

TEST(EnterPolynomialC, UsePreviousResultKeepsOrLeavesEmpty) {
  Script keep;
  keep << SetC("2") << "eu" << AltKey('X');
  RunProgram(keep);
  EXPECT_EQ(ConstantOf(LastRun().C), 2);
  Script empty;
  empty << "eu" << AltKey('X');
  // A message box would have swallowed Alt-X and the run would end as ScriptEnded, so Returned
  // shows that none came up.
  EXPECT_EQ(RunProgram(empty).how, SessionEnd::How::Returned);
  EXPECT_TRUE(PolyIsEmpty(LastRun().C));
}

TEST(StoreRoots, MovesTheSetAndBack) {
  // The second store asks no overwrite question, because the recall in between has emptied R [2].
  Script script;
  script << RootKeys({"1"}) << "z"
         << "w2\r";
  script << "q\r";  // Look at Roots: RootC holds nothing now
  script << "tr2\r"
         << "z"
         << "w2\r" << AltKey('X');
  ExpectLastRows(script, {"", "R [ 2] = RootC", "R [ 2] now equals RootC."});
}

// A root set has one holder at a time: storing leaves RootC null, and recalling leaves the memory
// null.
TEST(StoreRoots, OwnershipMovesWithTheHandle) {
  Script store;
  store << RootKeys({"1"}) << "w2\r" << AltKey('X');
  RunProgram(store);
  ASSERT_NE(LastRun().R[2], nullptr);
  EXPECT_EQ(LastRun().RootC, nullptr);
  Script recall;
  recall << RootKeys({"1"}) << "w2\r"
         << "tr2\r" << AltKey('X');
  RunProgram(recall);
  EXPECT_EQ(LastRun().R[2], nullptr);
  ASSERT_NE(LastRun().RootC, nullptr);
  EXPECT_EQ(LastRun().RootC->count, 1);
}

TEST(StoreRoots, OverwriteFollowsTheAnswer) {
  for (bool yes : {true, false}) {
    // R [2] holds the root 1 and RootC the root 3 when the question comes; k is no answer and
    // leaves it standing.
    Script script;
    script << RootKeys({"1"}) << "w2\r" << RootKeys({"3"}) << "z"
           << "w2\r"
           << "k" << (yes ? "Y" : "n") << AltKey('X');
    std::vector<std::string> rows = {"R [ 2] = RootC",
                                     "That storage location contains roots.  Overwrite [Y/N]?"};
    if (yes) {
      rows.push_back("Old R [ 2] Deleted.  RootC is in its place.");
    }
    ExpectLastRows(script, rows);
    ASSERT_NE(LastRun().R[2], nullptr);
    EXPECT_EQ(LastRun().R[2]->roots[0].re, yes ? 3 : 1);
    // Y moves the set out of RootC, while n leaves RootC holding it.
    EXPECT_EQ(LastRun().RootC == nullptr, yes);
  }
}

TEST(DeleteOne, WritesPromptAndResultOnTwoRows) {
  Script script;
  script << SetC("5") << "u5\r"
         << "z" << AltKey('D') << "0\r"
         << "5\r" << AltKey('X');
  ExpectLastRows(script, {"", "Delete which P [ 5] ?", "P [ 5] Deleted."});
  EXPECT_TRUE(PolyIsEmpty(LastRun().P[5]));
}

TEST(DeleteAll, EmptiesEveryMemory) {
  Script script;
  script << SetC("5") << "u1\r"
         << "u9\r" << RootKeys({"1"}) << "w4\r"
         << "z" << FunctionKey(3) << FunctionKey(4) << AltKey('X');
  ExpectLastRows(script, {"", "All Complex Polynomials P [i], i = 1.. 9 Deleted from Storage.", "",
                          "All Complex Roots R [i], i = 1.. 9 Deleted from Storage."});
  for (int i = 1; i <= kMemoryCount; i++) {
    EXPECT_TRUE(PolyIsEmpty(LastRun().P[i]));
    EXPECT_EQ(LastRun().R[i], nullptr);
  }
}

// Unlike Alt-D on an empty memory, which brings up a message box, F3 reports its deletion even
// when there was nothing to delete.
TEST(DeleteAll, WritesItsLineWithNothingStored) {
  Script script;
  script << "z" << FunctionKey(3) << AltKey('X');
  ExpectLastRows(script, {"", "All Complex Polynomials P [i], i = 1.. 9 Deleted from Storage."});
}

// Every way polynomials and root sets move, many times over: no term list
// or root set may be lost (LeakSanitizer) or released twice (AddressSanitizer).
TEST(Ownership, LongSessionLosesNothing) {
  Script script;
  for (int round = 0; round < 40; round++) {
    std::string n = std::to_string(round % 9 + 1);
    // Round 0 uses n = 1 and m = 5. Round 9 comes back to m = 5 while R [5] still holds the set
    // stored in round 0, so there the Y really answers an overwrite question.
    std::string m = std::to_string((round + 4) % 9 + 1);
    script << "em" << XSquaredMinusOne() << "u" << n << "\r"
           << "y";
    script << "ar" << n << "\r"
           << "u";  // A from memory, B the previous result
    script << "p"
           << "w" << m << "\r"
           << "Y";                // roots of C, stored
    script << "tr" << m << "\r";  // and taken back
    script << "r"
           << "mu"
           << "r" << n << "\r"
           << "eu";  // rebuilt, multiplied, kept
    // RootC still holds the set taken back from memory, so entering a new one has to release the
    // old.
    script << "t"
           << "m\r"
           << "2\r\r"
           << "\r\r"
           << "w" << m << "\r"
           << "n";
    script << "i1\r"
           << "f2\r"
           << "c3\r\r"
           << "v-1\r"
           << "d"
           << "u"
           << "r" << n << "\r"
           << "-2\r";
    script << AltKey('D') << n << "\r";
    // Rounds 9, 19, 29 and 39 empty all memories at once, so the following round starts with every
    // one free.
    if (round % 10 == 9) {
      script << FunctionKey(3) << FunctionKey(4) << "z";
    }
  }
  script << AltKey('X');
  // A prompt or box out of step with the keys would take Alt-X for itself; Returned shows that the
  // script stayed in step to the end.
  EXPECT_EQ(RunProgram(script).how, SessionEnd::How::Returned);
#if defined(__SANITIZE_ADDRESS__)
  // Checks for leaks here rather than at process exit, so a lost list fails this test by name. The
  // call needs the header included under the same condition.
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

struct Message {
  const char* name;
  Script keys;
  const char* text;
};

class Messages : public testing::TestWithParam<Message> {};

// The script ends while the message box waits for its key.
TEST_P(Messages, AreShown) {
  RunProgram(GetParam().keys);
  EXPECT_NE(ScreenRow(24).find(GetParam().text), std::string::npos) << ScreenText();
}

// All memories start empty. The recalls and Alt-D read a number before they refuse, while u and w
// refuse at once and so need no number.
const Message kMessages[] = {
    {"RecallEmptyPolynomial", Script() << "er4\r", "No Polynomial Stored in that Memory"},
    {"OperandFromEmptyMemory", Script() << "ar9\r", "No Polynomial Stored in that Memory"},
    {"PreviousResultWithCEmpty", Script() << "au", "No Previous Result to Use"},
    {"RecallEmptyRoots", Script() << "tr1\r", "No Roots Stored in that Memory"},
    {"StoreEmptyC", Script() << "u", "C is Empty.  Can not store an empty polynomial."},
    {"StoreEmptyRootC", Script() << "w", "RootC is Empty.  Can not store an empty set of roots."},
    {"DeleteEmptyMemory", Script() << AltKey('D') << "5\r",
     "That storage location is already empty."},
    {"RootsToPolynomialWithoutRoots", Script() << "r", "No RootsC to convert to Polynomial"},
    {"RootsOfEmptyC", Script() << "p", "Can not take Roots of Empty PolynomialC."},
};

INSTANTIATE_TEST_SUITE_P(Shell, Messages, testing::ValuesIn(kMessages), ParamName());

}  // namespace
