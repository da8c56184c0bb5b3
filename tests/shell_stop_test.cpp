// The break key during long commands, as whole sessions on the scripted host:
// Ctrl-C or Ctrl-Break typed while a product, a division or a file's reading
// runs stops it at the next break check; the command ends with "Operation
// Interrupted" and every register is as it was before the command.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "pc/keyboard.h"
#include "shell/file_commands.h"
#include "shell/startup.h"
#include "shell/workspace.h"
#include "support/scratch_directory.h"
#include "support/shell_session.h"
#include "support/term_list.h"

namespace {

const std::string kXPlusOne = PolynomialKeys('x', {TermKeys("1", "", "1"), TermKeys("1", "", "0")});
const std::vector<TermSpec> kXPlusOneTerms = {{1, 0, 0}, {1, 0, 1}};

// A = B = x + 1 and C = (x + 1)^2, then C read from Olvar.Dat.
const std::string kBefore = "em" + kXPlusOne + "muu";

std::vector<TermSpec> TermsOf(const Polynomial& p) {
  return Terms(p);
}

class StopTest : public ScratchDirectoryTest {
 protected:
  // A file of `lines` terms 1 at orders 0, 1, ...
  void WriteOnes(int lines) {
    std::ostringstream text;
    for (int k = 0; k < lines; ++k) {
      text << "1 0 " << k << "\r\n";
    }
    WriteHostFile("Olvar.Dat", text.str());
  }

  // Runs the script; the session ends in the box, waiting for its key.
  void ExpectInterrupted(const Script& script) {
    RunProgram(script);
    EXPECT_NE(ScreenRow(24).find("Operation Interrupted"), std::string::npos) << ScreenText();
    EXPECT_GT(ScriptBreakPolls(), 0);
  }
};

// 200 terms squared runs on one thread, 1,000 terms squared on all the
// machine's threads.
TEST_F(StopTest, ProductStopsAndKeepsTheRegisters) {
  for (int lines : {200, 1000}) {
    WriteOnes(lines);
    for (PcKey stop : {kCtrlCKey, kCtrlBreakKey}) {
      Script script;
      script << kBefore << FunctionKey(7) << "\r\r\r\r"
             << "muu" << stop;
      ExpectInterrupted(script);
      EXPECT_EQ(TermsOf(LastRun().A), kXPlusOneTerms);
      EXPECT_EQ(TermsOf(LastRun().B), kXPlusOneTerms);
      ASSERT_FALSE(PolyIsEmpty(LastRun().C));
      EXPECT_EQ(LastRun().C.last->order, lines - 1);  // the file's polynomial, not its square
    }
  }
}

TEST_F(StopTest, DivisionStopsAndKeepsTheRegisters) {
  // (x + 1) divided by the file's 1 + x + ... + x^4999 up to order 999.
  WriteOnes(5000);
  Script script;
  script << kBefore << FunctionKey(7) << "\r\r\r\r"
         << "dm" << kXPlusOne << "u"
         << "999\r" << kCtrlCKey;
  ExpectInterrupted(script);
  EXPECT_EQ(TermsOf(LastRun().A), kXPlusOneTerms);
  EXPECT_EQ(TermsOf(LastRun().B), kXPlusOneTerms);
  ASSERT_FALSE(PolyIsEmpty(LastRun().C));
  EXPECT_EQ(LastRun().C.last->order, 4999);
}

TEST_F(StopTest, DivisionWhoseStepsStallSaysWhereAndKeepsTheQuotient) {
  // (6e3331 + 12j) x (with the file's zero at order 0) divided by itself up
  // to order 31: every quotient term is NaN, and each step leaves a NaN one
  // order lower, so the working term moves away from the order asked.
  WriteHostFile("Olvar.Dat", "6e3331  12  1\r\n");
  Script script;
  script << kBefore << FunctionKey(7) << "\r\r\r\r"
         << "duu"
         << "31\r";
  RunProgram(script);
  EXPECT_NE(ScreenText().find("Division stopped at order -1001"), std::string::npos)
      << ScreenText();
  ASSERT_FALSE(PolyIsEmpty(LastRun().C));
  EXPECT_EQ(LastRun().C.first->order, -1001);
  EXPECT_TRUE(std::isnan(LastRun().C.first->coef.re));
}

TEST_F(StopTest, ReadingStopsAndKeepsC) {
  WriteOnes(10000);
  Script script;
  script << kBefore << FunctionKey(7) << "\r\r\r\r" << kCtrlCKey;
  ExpectInterrupted(script);
  EXPECT_EQ(TermsOf(LastRun().C), (std::vector<TermSpec>{{1, 0, 0}, {2, 0, 1}, {1, 0, 2}}));
}

// The product of the roots typed as text (the extended mode, the limit
// raised) stops too, from More Functions and from the Enter Roots menu:
// the stop reaches the command's end, and RootC and C are as they were.
TEST_F(StopTest, ProductOfEnteredRootsStopsAndKeepsTheRegisters) {
  std::string roots = "2";
  for (int k = 1; k < 300; ++k) {
    roots += ", 2";
  }
  const PcKey f2{0, scan::F2};
  for (const char* entry : {"o", "t3"}) {
    Script script;
    script << f2 << "o1, 2\r";
    if (entry[0] == 'o') {
      script << f2;
    }
    script << entry << roots << "\r" << kCtrlCKey;
    StartSession(script.keys);
    RunSession([] {
      LastRun() = Workspace({.MaxDegree = 1000, .ExtendedMode = true});
      RunOlvar(LastRun());
    });
    for (int slot = 1; slot <= kMenuSlots; slot++) {
      FreeMenu(slot);
    }
    EXPECT_NE(ScreenRow(24).find("Operation Interrupted"), std::string::npos) << entry << "\n"
                                                                              << ScreenText();
    ASSERT_NE(LastRun().RootC, nullptr) << entry;
    EXPECT_EQ(LastRun().RootC->count, 2) << entry;
    EXPECT_EQ(TermsOf(LastRun().C), (std::vector<TermSpec>{{2, 0, 0}, {-3, 0, 1}, {1, 0, 2}}))
        << entry;
  }
}

// A break key read at the menu is only a key there: the next command runs on.
TEST_F(StopTest, WithoutTheKeyTheProductFinishes) {
  WriteOnes(200);
  Script script;
  script << kCtrlCKey << kBefore << FunctionKey(7) << "\r\r\r\r" << kCtrlBreakKey << "muu";
  RunProgram(script);
  EXPECT_EQ(ScreenRow(24).find("Operation Interrupted"), std::string::npos);
  EXPECT_GT(ScriptBreakPolls(), 0);
  EXPECT_EQ(LastRun().C.last->order, 398);
}

// Multiply and Divide hold the old A and B for a stop to put back. A session
// that ends while they are held (the script runs out in a source menu) must
// release them too.
TEST_F(StopTest, HeldOperandsAreReleasedWhenASessionEndsInTheCommand) {
  for (const char* command : {"m", "d"}) {
    Script script;
    script << kBefore << command;
    RunProgram(script);
    LastRun() = Workspace();
#if defined(__SANITIZE_ADDRESS__)
    EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0) << command;
#endif
  }
}

}  // namespace
