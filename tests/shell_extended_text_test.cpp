// The extended mode's text entries, copies, Esc and file questions, through
// whole sessions: Esc at each dialog leaves every register and memory as it
// was, the copies reach the clipboard, F7 reads strictly, and a save to an
// existing file asks whether to append.
#include <gtest/gtest.h>

#include <string>

#include "present/poly_text.h"
#include "shell/startup.h"
#include "support/scratch_directory.h"
#include "support/shell_session.h"

namespace {

// Plays key scripts through whole extended-mode sessions and compares what they leave in the
// workspace, on the screen, on the clipboard and in files. Run gives every session a fresh
// workspace, so registers never carry over from one Run to the next within a test, while files in
// the scratch directory do. Registers supplies the opening keys that fill the registers, and State
// turns the result into one string, so a single comparison covers them together.
const PcKey kF2{0, scan::F2};
const PcKey kF5{0, scan::F5};
const PcKey kF7{0, scan::F7};
const PcKey kPgDn{0, scan::PgDn};
const PcKey kAltG{0, scan::AltG};
const PcKey kEnd{0, scan::End};

class ExtendedSession : public ScratchDirectoryTest {
 protected:
  SessionEnd Run(const Script& script) {
    workspace_ = Workspace();
    workspace_.ExtendedMode = true;
    StartSession(script.keys);
    SessionEnd end = RunSession([this] { RunOlvar(workspace_); });
    // The menu slots are global and outlive the session, so they are released here before another
    // Run starts the program again.
    for (int slot = 1; slot <= kMenuSlots; slot++) {
      FreeMenu(slot);
    }
    return end;
  }

  // Every register and memory, as text.
  std::string State() const {
    // An empty register reads "none", which keeps it apart from a polynomial that is zero.
    auto poly = [](const Polynomial& p) {
      return PolyIsEmpty(p) ? std::string("none") : TermsText(PolynomialTerms(p), 'x');
    };
    auto roots = [](const RootSetHandle& r) {
      std::string text = r == nullptr ? "none" : std::to_string(r->count) + ":";
      for (int i = 0; r != nullptr && i < r->count; ++i) {
        // A root is written as a constant term of order 0, which lets TermsText format complex
        // roots too: {1, 2} becomes "2:1,2,".
        text += TermsText({{r->roots[i], 0}}, 'x') + ",";
      }
      return text;
    };
    std::string text = "A " + poly(workspace_.A) + "; B " + poly(workspace_.B) + "; C " +
                       poly(workspace_.C) + "; RootC " + roots(workspace_.RootC);
    for (int i = 1; i <= kMemoryCount; ++i) {
      text += "; P" + std::to_string(i) + " " + poly(workspace_.P[i]) + "; R" + std::to_string(i) +
              " " + roots(workspace_.R[i]);
    }
    return text;
  }

  // A = x + 1, B = x - 1 (typed as text), P[1] = their product, R[1] =
  // {1, 2}, then RootC = {3} and C = x - 3.
  static Script Registers() {
    // The order matters. u1 must store the product before the typed roots replace C with a
    // polynomial of their own, and w1 must store {1, 2} before {3} replaces it in RootC.
    Script s;
    s << "mtx + 1\rtx - 1\r"
      << "u1\r" << kF2 << "o1, 2\r"
      << "w1\r" << kF2 << "o3\r";
    return s;
  }

  Workspace workspace_;
};

TEST_F(ExtendedSession, SetupTypesTheRegistersAsText) {
  Run(Registers());
  // The Esc test below rests on this state: had the registers stayed empty, finding them unchanged
  // would prove little.
  EXPECT_EQ(State(),
            "A x + 1; B x - 1; C x - 3; RootC 1:3,; P1 x^2 - 1; R1 2:1,2,; P2 none; R2 none; "
            "P3 none; R3 none; P4 none; R4 none; P5 none; R5 none; P6 none; R6 none; P7 none; "
            "R7 none; P8 none; R8 none; P9 none; R9 none");
}

TEST_F(ExtendedSession, EscAtEachDialogLeavesEveryRegisterAsItWas) {
  Run(Registers());
  const std::string before = State();
  struct Case {
    const char* where;
    Script keys;
  };
  // Several cases complete a valid entry before the Esc. With x^5 typed for A and Esc at B's menu,
  // A must still read x + 1, so a finished entry may not reach its register while the command can
  // still be left.
  const Case cases[] = {
      {"source menu A", Script() << "m\x1b"},
      {"source menu B after A was entered", Script() << "mtx^5\r\x1b"},
      {"variable letter", Script() << "mm\x1b"},
      {"real part", Script() << "mmx1\r\x1b"},
      {"order", Script() << "mmx1\r\r\x1b"},
      {"a later term", Script() << "mmx1\r\r2\r\x1b"},
      {"text line", Script() << "mtx^3\x1b"},
      {"memory number", Script() << "mr\x1b"},
      {"Enter Polynomial C menu", Script() << "e\x1b"},
      {"Enter Polynomial C entry", Script() << "emx5\r\r3\r\x1b"},
      {"RootC source menu", Script() << "t\x1b"},
      {"root entry", Script() << "tm\r4\r\r\x1b"},
      {"root memory number", Script() << "tr\x1b"},
      {"root text", Script() << "tt5, 6\x1b"},
      {"scalar", Script() << "c2\r\x1b"},
      {"store memory number", Script() << "u\x1b"},
      {"plot kind", Script() << kAltG << "\x1b"},
      {"plot decimals", Script() << kAltG << "m\x1b"},
      {"plot point", Script() << kAltG << "my1\r\x1b"},
      {"division order", Script() << "dtx^3\rtx\r\x1b"},
      {"derivative order", Script() << "f\x1b"},
      {"save path", Script() << kF5 << "\r\x1b"},
      {"read path", Script() << kF7 << "\x1b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Script script = Registers();
    script.keys.insert(script.keys.end(), c.keys.keys.begin(), c.keys.keys.end());
    // ScriptEnded means that the program was still waiting for a key: Esc left the dialog, not the
    // program.
    EXPECT_EQ(Run(script).how, SessionEnd::How::ScriptEnded);
    EXPECT_EQ(State(), before);
    EXPECT_NE(ScreenText().find("Olvar Functions"), std::string::npos) << ScreenText();
  }
}

TEST_F(ExtendedSession, ATextFaultIsNamedAndTheLineKept) {
  Run(Script() << "etx^2 + y\r");
  EXPECT_NE(ScreenText().find("Column 7: A second variable: the variable is x"), std::string::npos)
      << ScreenText();
  // End puts the cursor behind the y wherever the fault left it. Three backspaces take away "+ y",
  // and "- 2x" completes the kept "x^2 ".
  Run(Script() << "etx^2 + y\r" << kEnd << "\b\b\b- 2x\r");
  EXPECT_EQ(TermsText(PolynomialTerms(workspace_.C), 'x'), "x^2 - 2x");
}

TEST_F(ExtendedSession, CopiesReachTheClipboardAndThePrinter) {
  Run(Script() << kF2 << "t(1+2i)x^2 - 0.5x + 1e-3\r" << kF2 << "y");
  EXPECT_EQ(ScriptCopiedText(), "(1+2i)x^2 - 0.5x + 0.001");
  Run(Script() << kF2 << "t(1+2i)x^2 - 0.5x - 1j\r" << kF2 << "n");
  // The numpy list runs from the highest order down and writes j for the typed i.
  EXPECT_EQ(ScriptCopiedText(), "[(1+2j), -0.5, -1j]");
  Run(Script() << kF2 << "tx^-1\r" << kF2 << "n");
  // A negative power has no place in a coefficient list, so nothing is copied.
  EXPECT_EQ(ScriptCopiedText(), "");
  EXPECT_NE(ScreenText().find("Can not copy C for numpy: C has negative powers"),
            std::string::npos);
}

TEST_F(ExtendedSession, ReadsStrictlyAndAsksBeforeWritingAnExistingFile) {
  WriteHostFile("Olvar.Dat", "old\r\n");
  // Enter takes the default: R (the file is no last save), then A for the
  // last save's path, R again once a read has forgotten it; Esc writes
  // nothing.
  Run(Script() << kF2 << "tx\r" << kF5 << "\r" << kPgDn << "\r" << kF5 << "\r" << kPgDn << "\r"
               << kF5 << "\r" << kPgDn << "\x1b" << kF7 << kPgDn << kF5 << "\r" << kPgDn << "\r");
  // The read adds the terms of equal order, so 2x proves that the file held x twice: one replacing
  // save and one append. Had the third save written despite Esc, C would be x or 3x.
  EXPECT_EQ(TermsText(PolynomialTerms(workspace_.C), 'x'), "2x");
  const std::string two = "        2.00000000          0.00000000  1\r\n";
  EXPECT_EQ(ReadHostFile("Olvar.Dat"), two);
  // The fresh workspace knows no last save, so the default would be R; the typed a appends all the
  // same.
  Run(Script() << kF2 << "tx\r" << kF5 << "\r" << kPgDn << "a");
  EXPECT_EQ(ReadHostFile("Olvar.Dat"),
            two + "\r\n" + "        1.00000000          0.00000000  1\r\n");

  // Last: the session ends with the file still open under the message.
  WriteHostFile("Olvar.Dat", "1 0 2\r\n3 0\r\n");
  Run(Script() << kF7 << kPgDn);
  EXPECT_NE(ScreenText().find("Can not read line 2: 2 numbers, not 3"), std::string::npos)
      << ScreenText();
  EXPECT_TRUE(PolyIsEmpty(workspace_.C));
}

}  // namespace
