/*
 * Quotient and remainder, and partial fractions. Both select A and B first;
 * a source menu left with Esc ends the command with C as it was.
 */
#include "shell/division_commands.h"

#include <string>

#include "engine/coefficient_row.h"
#include "engine/partial_fractions.h"
#include "engine/polynomial.h"
#include "engine/refusal.h"
#include "engine/remainder_division.h"
#include "present/display.h"
#include "present/extended_display.h"
#include "shell/memory_commands.h"
#include "shell/poly_commands.h"
#include "shell/shared_steps.h"
#include "shell/source_menus.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

namespace {

constexpr char kEsc = 27;

// Judges the selection by its outcome: both operands must hold a polynomial afterwards. The
// commands return Refusal::None when this is false, so the command loop has nothing to report.
bool SelectBoth(Workspace& workspace) {
  SelectOperands(workspace);
  return !PolyIsEmpty(workspace.A) && !PolyIsEmpty(workspace.B);
}

// "Store R in P [ ] (Esc: not stored)": a digit 1 to 9 answers at once, Esc
// answers 0; other keys are not taken.
int AskMemoryOrEsc(const std::string& prompt) {
  // The prompt must end in "[ ]". The cursor then stands just after the bracket, and two columns
  // back is the blank between them: the 32-character prompt for R, begun in column 1, leaves the
  // cursor in column 33 and the cell in column 31.
  WriteText(prompt);
  ReadCursor();
  const uint8_t cellX = Screen.CursorX - 2;
  const uint8_t cellY = Screen.CursorY;
  while (true) {
    // The cursor goes back to the cell on each round, so it waits there again after a key that is
    // not taken.
    MoveCursor(cellX, cellY);
    char key = ReadAnswerKey();
    if (key == kEsc) {
      WriteLine("");
      return 0;
    }
    // 0 is not accepted as a digit, which leaves it free to mean Esc. For '7' the answer is '7' -
    // '0' = 7.
    if (key >= '1' && key <= '9') {
      WriteText(std::string(1, key));
      WriteLine("");
      return key - '0';
    }
  }
}

// The exponent after a divisor: 3 gives "^3", while 1 gives an empty text, so a simple pole's term
// reads without a power.
std::string PowerText(int k) {
  std::string power;
  if (k != 1) {
    power = "^";
    power += std::to_string(k);
  }
  return power;
}

// The quotient comes as a bare row of coefficients. It is turned into a temporary polynomial in
// the given letter for display only, so C keeps its value.
void ShowQuotient(Workspace& workspace, const CoefficientRow& quotient, unsigned char letter) {
  ShowTextLine(workspace, "K:");
  Polynomial k;
  PolyFromRow(k, quotient, letter);
  DisplayPolynomial(workspace, k, workspace.IncreasingOrder);
}

// A pole's multiplicity is its number of residues, and residues[k - 1] belongs to the power k. A
// second pole with two residues, in the letter x, lists "r 2,1 = ... / (x - p 2)" and then "r 2,2
// = ... / (x - p 2)^2".
void ShowPoles(Workspace& workspace, const PartialFractionResult& result, unsigned char letter) {
  std::string x(1, static_cast<char>(letter));
  for (size_t i = 0; i < result.poles.size(); ++i) {
    const PoleTerms& terms = result.poles[i];
    std::string number = std::to_string(i + 1);
    ShowTextLine(workspace, "Pole " + number + " = " + ComplexDisplayText(terms.pole) +
                                "   multiplicity " + std::to_string(terms.residues.size()));
    for (size_t k = 1; k <= terms.residues.size(); ++k) {
      std::string line = "  r " + number + "," + std::to_string(k) + " = ";
      line += ComplexDisplayText(terms.residues[k - 1]);
      line += " / (";
      line += x;
      line += " - p " + number + ")";
      line += PowerText(static_cast<int>(k));
      ShowTextLine(workspace, line);
    }
  }
}

}  // namespace

Refusal QuotientRemainderCommand(Workspace& workspace) {
  if (!SelectBoth(workspace)) {
    return Refusal::None;
  }
  // Both results are built in locals, so a refusal or a stop during the division returns before C
  // is touched.
  Polynomial quotient;
  Polynomial remainder;
  Refusal refusal = PolyDivRem(quotient, remainder, workspace.A, workspace.B, workspace.Stop);
  if (refusal != Refusal::None) {
    return refusal;
  }
  // C must be replaced before ShowC, which displays the register. A and B are not needed after
  // this point.
  workspace.C = std::move(quotient);
  WriteLine("");
  ShowTextLine(workspace, "Quotient Q (now C):");
  ShowC(workspace);
  WriteLine("");
  ShowTextLine(workspace, "Remainder R:");
  DisplayPolynomial(workspace, remainder, workspace.IncreasingOrder);
  WriteLine("");
  // The remainder lives only in this function: unless a digit stores it in a memory here, it is
  // gone when the command ends.
  int n = AskMemoryOrEsc("Store R (Esc: not stored): P [ ]");
  if (n != 0) {
    StorePolynomialInMemory(workspace, n, remainder, "R");
  }
  return Refusal::None;
}

Refusal PartialFractionsCommand(Workspace& workspace) {
  if (!SelectBoth(workspace)) {
    return Refusal::None;
  }
  // Nothing is written until the whole decomposition has succeeded, so a refusal leaves no partial
  // listing.
  PartialFractionResult result;
  Refusal refusal =
      PartialFractions(workspace.A, workspace.B, workspace.MaxDegree, workspace.Stop, result);
  if (refusal != Refusal::None) {
    return refusal;
  }
  // The quotient and the pole terms are both written in A's letter; B's is not consulted.
  unsigned char letter = workspace.A.letter;
  WriteLine("");
  ShowTextLine(workspace, "Partial Fractions: A / B = K + sum of r i,k / (x - p i)^k");
  ShowQuotient(workspace, result.quotient, letter);
  ShowPoles(workspace, result, letter);
  return Refusal::None;
}
