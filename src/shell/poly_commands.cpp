/*
 * The polynomial and root commands of the main menu. Each takes its operands
 * from the registers (after a source selection where it has one), hands
 * them to the engine and shows the result: C always in the letter Γ and in
 * the display order IncreasingOrder, RootC only when it holds a set.
 */
#include "shell/poly_commands.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/arithmetic.h"
#include "engine/calculus.h"
#include "engine/division.h"
#include "engine/polynomial.h"
#include "engine/polynomial_to_roots.h"
#include "engine/refusal.h"
#include "engine/root_set.h"
#include "pc/max_degree.h"
#include "present/display.h"
#include "present/entry.h"
#include "present/refusal_message.h"
#include "shell/colours.h"
#include "shell/registers.h"
#include "shell/shared_steps.h"
#include "shell/source_menus.h"
#include "tui/message.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

bool IncreasingOrder = false;
Complex ScalarC = {0, 0};

void ShowC() {
  WriteLine("");
  C.letter = ResultLetter;
  DisplayPolynomial(C, IncreasingOrder);
}

void ShowRootC() {
  DisplayRoots(RootC.get());
}

namespace {

// A, B and RootC as they were before a command replaced them, for a stopped
// computation to put back. They are the module's own, so a session that
// ends inside a command (a scripted one) leaves nothing unreachable; each
// hold releases what an unfinished command left.
Polynomial HeldA;
Polynomial HeldB;
RootSetHandle HeldRootC;

void HoldOperands() {
  HeldA = std::move(A);
  HeldB = std::move(B);
  A = Polynomial(HeldA.letter);
  B = Polynomial(HeldB.letter);
}

// After the computation: a stop puts the held operands back, otherwise they go.
void ReleaseOperands(Refusal refusal) {
  if (refusal == Refusal::Stopped) {
    std::swap(A, HeldA);
    std::swap(B, HeldB);
  }
  PolyFree(HeldA);
  PolyFree(HeldB);
}

// The operands of Add, Subtract and Divide; a source menu left with Esc
// leaves one empty, and the command then stops with C unchanged.
bool SelectBothOperands() {
  SelectOperands();
  return !PolyIsEmpty(A) && !PolyIsEmpty(B);
}

// Differentiate and Integrate: a positive order n asked for under `name`
// (its refusal message otherwise), then C := operation(C, n), shown; C is
// shown after a refusal too (its message first), unless the break key
// stopped the operation.
void CalculusStep(const std::string& name, Refusal (*operation)(Polynomial&, int)) {
  if (PolyIsEmpty(C)) {
    return;
  }
  int16_t n = 0;
  if (!AskOrder("Order of " + name + " [n > 0] = ", 4, 4, n) || n <= 0) {
    ShowMessage("Invalid Order of " + name);
    return;
  }
  Refusal refusal = operation(C, n);
  ShowRefusal(refusal);
  if (refusal == Refusal::Stopped) {
    return;
  }
  WriteLine("");
  C.letter = ResultLetter;
  DisplayPolynomial(C, IncreasingOrder);
}

}  // namespace

void ResetScalar() {
  ScalarC = MakeComplex(0, 0);
}

void AddCommand() {
  if (SelectBothOperands()) {
    PolyAdd(C, A, B);
    ShowC();
  }
}

void SubtractCommand() {
  if (SelectBothOperands()) {
    PolySub(C, A, B);
    ShowC();
  }
}

// An empty operand multiplies to the zero polynomial. A stopped product
// leaves every register as it was and shows nothing.
void MultiplyCommand() {
  HoldOperands();
  SelectOperands();
  Refusal refusal = PolyMul(C, A, B);
  ShowRefusal(refusal);
  ReleaseOperands(refusal);
  if (refusal != Refusal::Stopped) {
    ShowC();
  }
}

// A refused order (invalid or 0) shows C as it was; a stopped division
// leaves every register as it was and shows nothing.
void DivideCommand() {
  HoldOperands();
  if (!SelectBothOperands()) {
    ReleaseOperands(Refusal::None);
    return;
  }
  int16_t n = 0;
  Refusal refusal = Refusal::None;
  if (AskOrder("Order of Division Result [+/-] = ", 3, 3, n) && n != 0) {
    refusal = PolyDiv(C, A, B, n);
    ShowRefusal(refusal);
  }
  ReleaseOperands(refusal);
  if (refusal != Refusal::Stopped) {
    ShowC();
  }
}

void ScalarMultiplyCommand() {
  EnterComplex(ScalarC, 0, 0);
  if (!PolyIsEmpty(C)) {
    PolyScale(C, C, ScalarC);
    ShowC();
  }
}

void VariableMultiplyCommand() {
  int16_t n = 0;
  if (AskOrder("Order Variable Multiply [+/-] = ", 3, 4, n) && n != 0 && !PolyIsEmpty(C)) {
    ShowRefusal(PolyShift(C, C, n));
    WriteLine("");
    ShowC();
  }
}

void DifferentiateCommand() {
  CalculusStep("Differentiation", PolyDifferentiate);
}

void IntegrateCommand() {
  CalculusStep("Integration", PolyIntegrate);
}

void RootsToPolynomialCommand() {
  if (RootC == nullptr) {
    ShowMessage("No RootsC to convert to Polynomial");
    return;
  }
  PolyFree(C);
  ShowRefusal(RootsToPolynomial(RootC.get(), C));
  ShowC();
}

static_assert(HighestMaxDegree <= RootSetCapacity, "a root set holds the highest degree's roots");

// The root finder may leave RootC none or empty, with its refusal shown;
// a stopped search leaves RootC as it was and shows nothing.
void PolynomialToRootsCommand() {
  if (PolyIsEmpty(C)) {
    ShowMessage("Can not take Roots of Empty PolynomialC.");
    return;
  }
  HeldRootC = std::move(RootC);
  Refusal refusal = PolynomialToRoots(C, RootC, MaxDegree());
  ShowRefusal(refusal);
  if (refusal == Refusal::Stopped) {
    std::swap(RootC, HeldRootC);
  }
  HeldRootC.reset();
  if (refusal == Refusal::Stopped) {
    return;
  }
  WriteLine("");
  ShowRootC();
}

void EnterPolynomialCommand() {
  SelectPolynomialC();
}

void EnterRootsCommand() {
  SelectRootSource();
  ClearPage(VideoPage, KeyColour);
  MoveCursor(1, 1);
  WriteLine("C:");
  C.letter = ResultLetter;
  DisplayPolynomial(C, IncreasingOrder);
  WriteLine("RootC:");
  ShowRootC();
}

void LookAtPolynomialCommand() {
  ShowC();
  WaitForKey();
}

void LookAtRootsCommand() {
  WriteLine("");
  ShowRootC();
  WaitForKey();
}
