// Scripted sessions of the arithmetic commands: operands from manual entry,
// memories and the previous result; Divide's orders; the one-register
// commands and their refusals.
#include <gtest/gtest.h>

#include "engine/arithmetic.h"
#include "engine/division.h"
#include "engine/stop_check.h"
#include "present/refusal_message.h"
#include "shell/workspace.h"
#include "support/param_name.h"
#include "support/shell_session.h"

namespace {

// TermKeys takes the real part, the imaginary part and the order as typed text, so {"1", "", "1"}
// is the term x with its imaginary field left empty.
const std::string kXPlusOne = PolynomialKeys('x', {TermKeys("1", "", "1"), TermKeys("1", "", "0")});
const std::string kXSquared = PolynomialKeys('x', {TermKeys("1", "", "2")});
const std::string kFive = PolynomialKeys('x', {TermKeys("5", "", "0")});
const std::string kOne = PolynomialKeys('x', {TermKeys("1", "", "0")});
// The constant term is typed before the x term, the reverse of kXPlusOne; Quotient adds the terms
// of the same divisor in this order.
const std::string kOneMinusX =
    PolynomialKeys('x', {TermKeys("1", "", "0"), TermKeys("-1", "", "1")});

// P [1] = x + 1 and C = x^2, then a cleared screen.
const std::string kMemoryAndResult = "em" + kXPlusOne + "u1\r" + "em" + kXSquared + "z";

// One session and the rows it must leave. The number of rows listed also sets how many are read
// back from the screen, and a leading "" stands for a blank row above the output.
struct Case {
  const char* name;
  std::string keys;
  std::vector<std::string> rows;  // screen rows from row 1
};

// A prompt row with the typed order right-aligned in the field `offset` cells right of it.
std::string Order(const std::string& prompt, const std::string& typed, int offset) {
  // The padding puts the last typed character offset cells past the end of the prompt: "-2" with
  // offset 3 gets 3 - 2 + 1 = 2 spaces, "2" gets 3. An empty order leaves only spaces, which
  // Trimmed takes off together with the blank that ends the prompt. typed may hold at most offset
  // + 1 characters, since the subtraction is unsigned and would wrap to a huge count.
  return Trimmed(prompt + std::string(offset - typed.size() + 1, ' ') + typed);
}

// The rows are the last ones written (a source menu leaves the cursor below its box).
void ExpectRows(const Script& script, const std::vector<std::string>& rows) {
  RunProgram(script);
  EXPECT_EQ(LastRows(rows.size()), rows) << ScreenText();
}

class Commands : public testing::TestWithParam<Case> {};

TEST_P(Commands, LeaveTheirRows) {
  Script script;
  // Alt-X follows the keys of each case, so a case lists only its command and the answers to its
  // prompts.
  script << GetParam().keys << AltKey('X');
  ExpectRows(script, GetParam().rows);
}

// The menu keys for an operand are m for manual entry, r and a number for a memory, u for the
// previous result. The expected rows are worked by hand, highest order first: AddManualOperands
// gives (x^2 - 1) + (2y + 3) = x^2 + 2x + 2, as the terms combine by order whatever letter was
// typed. Strings at namespace scope are initialised in the order written, so the key constants
// must stay above this table. "\xE0" is a literal of its own because a hex escape would swallow
// the 1 after it.
const Case kCases[] = {
    {"AddManualOperands",
     "za"
     "m" +
         XSquaredMinusOne() + "m" +
         PolynomialKeys('y', {TermKeys("2", "", "1"), TermKeys("3", "", "0")}),
     {"", TermRow(1, 0, 2), TermRow(2, 0, 1), TermRow(2, 0, 0)}},
    {"SubtractMemoryMinusPrevious",
     kMemoryAndResult + "s"
                        "r1\r"
                        "u",
     // The menu for B puts the cursor back above the prompt, so C covers it.
     {"", TermRow(-1, 0, 2), TermRow(1, 0, 1), TermRow(1, 0, 0)}},
    {"MultiplyPreviousByMemory",
     kMemoryAndResult + "m"
                        "u"
                        "r1\r",
     {"", "B = P [ 1]", TermRow(1, 0, 3), TermRow(1, 0, 2)}},
    {"MultiplyWithEscGivesZero", "zm\x1b", {"", TermRow(0, 0, 0)}},
    {"AddWithEscAtBStopsAndKeepsC",
     "em" + kFive +
         "z"
         "a"
         "u\x1b"
         "l\r",
     {"", TermRow(5, 0, 0)}},
    {"SubtractWithEscAtAShowsNothing",
     "em" + kFive +
         "z"
         "s\x1b",
     {}},
    {"DivideWithEscKeepsCAndAsksNothing",
     "em" + kFive +
         "z"
         "d"
         "u\x1b",
     {}},
    {"ScalarMultiply",
     "em" + kXPlusOne +
         "c"
         "2\r1\r",
     {"", TermRow(2, 1, 1), TermRow(2, 1, 0)}},
    {"ScalarMultiplyWithCEmptyShowsNothing", "zc2\r1\r", {}},
    {"VariableMultiplyNegative",
     "em" + kXPlusOne +
         "v"
         "-2\r",
     {"", Order("Order Variable Multiply [+/-] = ", "-2", 3), "", TermRow(1, 0, -1),
      TermRow(1, 0, -2)}},
    {"VariableMultiplyWithCEmptyAsksAndDoesNothing",
     "zv"
     "2\r",
     {"", Order("Order Variable Multiply [+/-] = ", "2", 3)}},
    {"VariableMultiplyOrderZeroDoesNothing",
     "em" + kXPlusOne +
         "v"
         "0\r",
     {"", Order("Order Variable Multiply [+/-] = ", "0", 3)}},
    {"DifferentiateTwice",
     "em" + PolynomialKeys('x', {TermKeys("1", "", "3")}) +
         "f"
         "2\r",
     {"", Order("Order of Differentiation [n > 0] = ", "2", 4), TermRow(6, 0, 1)}},
    {"DifferentiateWithCEmptyAsksNothing", "zf", {}},
    {"IntegrateOnce",
     "em" + PolynomialKeys('x', {TermKeys("2", "", "1")}) +
         "i"
         "1\r",
     {"", Order("Order of Integration [n > 0] = ", "1", 4), TermRow(1, 0, 2)}},
    {"IntegrateWithCEmptyAsksNothing", "zi", {}},
    // The main menu's other keys: capitals, the operator signs and alpha.
    {"CapitalAAdds",
     "em" + kFive +
         "z"
         "A"
         "uu",
     {"", TermRow(10, 0, 0)}},
    {"PlusAdds",
     "em" + kFive +
         "z"
         "+"
         "uu",
     {"", TermRow(10, 0, 0)}},
    {"MinusSubtracts",
     "em" + kFive +
         "z"
         "-"
         "uu",
     {"", TermRow(0, 0, 0)}},
    {"StarMultiplies",
     "em" + kFive +
         "z"
         "*"
         "uu",
     {"", TermRow(25, 0, 0)}},
    {"SlashDivides",
     "em" + kFive +
         "z"
         "/"
         "uu"
         "1\r",
     {"", Order("Order of Division Result [+/-] = ", "1", 3), TermRow(1, 0, 0)}},
    {"CapitalCScales",
     "em" + kFive +
         "z"
         "C"
         "2\r0\r",
     {"", TermRow(10, 0, 0)}},
    // 0.00000001 is shown in the fixed form, typed or computed (2e-8 halved).
    {"HundredMillionthTyped",
     "em" + PolynomialKeys('x', {TermKeys("0.00000001", "", "0")}) + "l\r",
     {"", TermRow(1e-8L, 0, 0)}},
    {"HundredMillionthComputed",
     "em" + PolynomialKeys('x', {TermKeys("", "0.00000002", "1")}) +
         "c"
         "0.5\r0\r",
     {TermRow(0, 1e-8L, 1), TermRow(0, 0, 0)}},
    {"AlphaMultipliesByTheVariable",
     "em" + kFive +
         "z"
         "\xE0"
         "1\r",
     {"", Order("Order Variable Multiply [+/-] = ", "1", 3), "", TermRow(5, 0, 1)}},
};

INSTANTIATE_TEST_SUITE_P(Shell, Commands, testing::ValuesIn(kCases), ParamName());

// The messages stay on the screen while they wait for their key.
struct Refusal {
  const char* name;
  std::string keys;
  const char* message;
};

class Refusals : public testing::TestWithParam<Refusal> {};

TEST_P(Refusals, ShowTheirMessage) {
  Script script;
  // No Alt-X here: the keys run out while the message still waits for one, so it is on the screen
  // when row 24 is read. A further key would be taken as the answer to it.
  script << GetParam().keys;
  RunProgram(script);
  EXPECT_NE(ScreenRow(24).find(GetParam().message), std::string::npos) << ScreenText();
}

// Each session enters x + 1 first, because with C empty these commands ask for no order and so
// could not refuse one. A lone minus and an empty field get the same message as an order out of
// range.
const Refusal kRefusals[] = {
    {"DifferentiateOrderZero", "em" + kXPlusOne + "f0\r", "Invalid Order of Differentiation"},
    {"DifferentiateLoneMinus", "em" + kXPlusOne + "f-\r", "Invalid Order of Differentiation"},
    {"DifferentiateEmptyField", "em" + kXPlusOne + "f\r", "Invalid Order of Differentiation"},
    {"IntegrateNegative", "em" + kXPlusOne + "i-1\r", "Invalid Order of Integration"},
    {"IntegrateEmptyField", "em" + kXPlusOne + "i\r", "Invalid Order of Integration"},
};

INSTANTIATE_TEST_SUITE_P(Shell, Refusals, testing::ValuesIn(kRefusals), ParamName());

// A plain TEST can share the name Refusals with the fixture above, because the parameterised suite
// is registered under its prefix as Shell/Refusals.
TEST(Refusals, LeaveCUnchanged) {
  Script script;
  // The "\r" after each refused order answers the message, so that the next key reaches the menu
  // again.
  script << "em" << kXPlusOne << "f0\r"
         << "\r"
         << "i\r"
         << "\r" << AltKey('X');
  RunProgram(script);
  // An assertion that stops the test, as the lines below follow first and last, which an empty C
  // does not have.
  ASSERT_FALSE(PolyIsEmpty(LastRun().C));
  EXPECT_EQ(LastRun().C.first->order, 0);
  EXPECT_EQ(LastRun().C.last->order, 1);
  // The list runs from the lowest order to the highest. With first directly followed by last, C
  // holds exactly the two terms of x + 1 and nothing was added between them.
  EXPECT_EQ(LastRun().C.first->next, LastRun().C.last);
}

// Divide hands the typed order to the series division, or shows C unchanged.
Polynomial Quotient(int n) {
  // Builds 1 / (1 - x) with the engine directly. The expected rows thus come from PolyDiv itself,
  // and the Divide tests check what the shell hands over and shows, not the division.
  Polynomial a, b, q;
  PolyInit(a);
  PolyAddTerm(a, MakeComplex(1, 0), 0);
  PolyInit(b);
  PolyAddTerm(b, MakeComplex(1, 0), 0);
  PolyAddTerm(b, MakeComplex(-1, 0), 1);
  StopCheck never;
  ShowRefusal(PolyDiv(q, a, b, n, never));
  // Only the operands are freed here; the quotient goes to the caller, who must free it.
  PolyFree(a);
  PolyFree(b);
  return q;
}

std::vector<std::string> DivisionRows(const std::string& typed, int n) {
  std::vector<std::string> rows = {"", Order("Order of Division Result [+/-] = ", typed, 3)};
  Polynomial q = Quotient(n);
  // Walks back from last because the screen shows the highest order first.
  for (Term* t = q.last; t != nullptr; t = t->prev) {
    rows.push_back(TermRow(t->coef.re, t->coef.im, t->order));
  }
  PolyFree(q);
  return rows;
}

TEST(Divide, HandsTheOrderInEitherDirection) {
  // Both signs are tried because 1 / (1 - x) has a series in rising powers, 1 + x + x^2 + ..., and
  // one in falling powers, -x^-1 - x^-2 - ..., so a lost sign would change the rows.
  for (int n : {3, -3}) {
    Script script;
    script << "dm" << kOne << "m" << kOneMinusX << std::to_string(n) << "\r" << AltKey('X');
    std::vector<std::string> rows = DivisionRows(std::to_string(n), n);
    // Five rows are the blank one, the prompt and at least three terms, so the comparison below
    // can't pass on a quotient that came out empty.
    EXPECT_GE(rows.size(), 5u);
    ExpectRows(script, rows);
  }
}

TEST(Divide, RefusedOrderShowsCUnchanged) {
  // C is 5 beforehand, a value that 1 / (1 - x) can't be mistaken for, so the last row tells an
  // untouched C from a quotient.
  for (const char* typed : {"0", "-", ""}) {
    Script script;
    script << "em" << kFive << "dm" << kOne << "m" << kOneMinusX << typed << "\r" << AltKey('X');
    ExpectRows(script,
               {"", Order("Order of Division Result [+/-] = ", typed, 3), TermRow(5, 0, 0)});
  }
}

TEST(Divide, OperandsFromMemoryAndPreviousResult) {
  Script script;
  // 1 - x is stored in P [2] before 1 is entered as the new C; A is then the previous result and B
  // the memory, the same operands that Quotient uses.
  script << "em" << kOneMinusX << "u2\r"
         << "em" << kOne << "z"
         << "d"
         << "u"
         << "r2\r"
         << "3\r" << AltKey('X');
  std::vector<std::string> rows = DivisionRows("3", 3);
  // Choosing a memory for B writes a row of its own between the blank row and the order prompt,
  // while taking A from the previous result adds none.
  rows.insert(rows.begin() + 1, "B = P [ 2]");
  ExpectRows(script, rows);
}

}  // namespace
