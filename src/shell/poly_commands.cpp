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
#include "present/display.h"
#include "present/entry.h"
#include "present/refusal_message.h"
#include "shell/colours.h"
#include "shell/shared_steps.h"
#include "shell/source_menus.h"
#include "tui/message.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

void ShowC(Workspace& workspace) {
  WriteLine("");
  workspace.C.letter = ResultLetter;
  DisplayPolynomial(workspace, workspace.C, workspace.IncreasingOrder);
}

void ShowRootC(Workspace& workspace) {
  DisplayRoots(workspace, workspace.RootC.get());
}

namespace {

// A and B as they were before a command replaced them, for a stopped
// computation to put back.
struct HeldOperands {
  Polynomial A;
  Polynomial B;
};

HeldOperands HoldOperands(Workspace& workspace) {
  HeldOperands held{std::move(workspace.A), std::move(workspace.B)};
  workspace.A = Polynomial(held.A.letter);
  workspace.B = Polynomial(held.B.letter);
  return held;
}

// After the computation: a stop puts the held operands back, otherwise they go.
void ReleaseOperands(Workspace& workspace, HeldOperands& held, Refusal refusal) {
  if (refusal == Refusal::Stopped) {
    std::swap(workspace.A, held.A);
    std::swap(workspace.B, held.B);
  }
  PolyFree(held.A);
  PolyFree(held.B);
}

// The operands of Add, Subtract and Divide; a source menu left with Esc
// leaves one empty, and the command then stops with C unchanged.
bool SelectBothOperands(Workspace& workspace) {
  SelectOperands(workspace);
  return !PolyIsEmpty(workspace.A) && !PolyIsEmpty(workspace.B);
}

// Differentiate and Integrate: a positive order n asked for under `name`
// (its refusal message otherwise), then C := operation(C, n), shown; C is
// shown after a refusal too (its message first), unless the break key
// stopped the operation.
Refusal CalculusStep(Workspace& workspace,
                     const std::string& name,
                     Refusal (*operation)(Polynomial&, int, StopCheck&)) {
  if (PolyIsEmpty(workspace.C)) {
    return Refusal::None;
  }
  int16_t n = 0;
  bool& escaped = workspace.CommandCancelled;
  if (!AskOrder(workspace, "Order of " + name + " [n > 0] = ", 4, 4, n, RulesOf(workspace),
                &escaped) ||
      n <= 0) {
    if (escaped) {
      return Refusal::None;
    }
    ShowMessage("Invalid Order of " + name);
    return Refusal::None;
  }
  Refusal refusal = operation(workspace.C, n, workspace.Stop);
  if (refusal == Refusal::Stopped) {
    return refusal;
  }
  ShowRefusal(refusal);
  WriteLine("");
  workspace.C.letter = ResultLetter;
  DisplayPolynomial(workspace, workspace.C, workspace.IncreasingOrder);
  return Refusal::None;
}

}  // namespace

Refusal AddCommand(Workspace& workspace) {
  if (SelectBothOperands(workspace)) {
    PolyAdd(workspace.C, workspace.A, workspace.B);
    ShowC(workspace);
  }
  return Refusal::None;
}

Refusal SubtractCommand(Workspace& workspace) {
  if (SelectBothOperands(workspace)) {
    PolySub(workspace.C, workspace.A, workspace.B);
    ShowC(workspace);
  }
  return Refusal::None;
}

// An empty operand multiplies to the zero polynomial. A stopped product
// leaves every register as it was and shows nothing.
Refusal MultiplyCommand(Workspace& workspace) {
  HeldOperands held = HoldOperands(workspace);
  SelectOperands(workspace);
  if (workspace.CommandCancelled) {
    return Refusal::None;
  }
  Refusal refusal =
      PolyMul(workspace.C, workspace.A, workspace.B, workspace.Stop, workspace.Threads);
  ShowRefusal(refusal);
  ReleaseOperands(workspace, held, refusal);
  if (refusal != Refusal::Stopped) {
    ShowC(workspace);
  }
  return StopOnly(refusal);
}

// A refused order (invalid or 0) shows C as it was; a stopped division
// leaves every register as it was and shows nothing; a stalled one shows
// the order it reached and the quotient so far.
Refusal DivideCommand(Workspace& workspace) {
  HeldOperands held = HoldOperands(workspace);
  if (!SelectBothOperands(workspace)) {
    ReleaseOperands(workspace, held, Refusal::None);
    return Refusal::None;
  }
  int16_t n = 0;
  Refusal refusal = Refusal::None;
  if (AskOrder(workspace, "Order of Division Result [+/-] = ", 3, 3, n, RulesOf(workspace),
               &workspace.CommandCancelled) &&
      n != 0) {
    int stalledAt = 0;
    refusal = PolyDiv(workspace.C, workspace.A, workspace.B, n, workspace.Stop, &stalledAt,
                      workspace.Threads);
    if (refusal == Refusal::DivisionStalled) {
      ShowMessage(DivisionStalledText(stalledAt));
    } else {
      ShowRefusal(refusal);
    }
  }
  ReleaseOperands(workspace, held, refusal);
  if (refusal != Refusal::Stopped) {
    ShowC(workspace);
  }
  return StopOnly(refusal);
}

Refusal ScalarMultiplyCommand(Workspace& workspace) {
  Complex scalar = workspace.ScalarC;
  if (!EnterComplex(workspace, scalar, 0, 0, RulesOf(workspace))) {
    workspace.CommandCancelled = true;
    return Refusal::None;
  }
  workspace.ScalarC = scalar;
  if (!PolyIsEmpty(workspace.C)) {
    PolyScale(workspace.C, workspace.C, workspace.ScalarC);
    ShowC(workspace);
  }
  return Refusal::None;
}

Refusal VariableMultiplyCommand(Workspace& workspace) {
  int16_t n = 0;
  if (AskOrder(workspace, "Order Variable Multiply [+/-] = ", 3, 4, n, RulesOf(workspace),
               &workspace.CommandCancelled) &&
      n != 0 && !PolyIsEmpty(workspace.C)) {
    ShowRefusal(PolyShift(workspace.C, workspace.C, n));
    WriteLine("");
    ShowC(workspace);
  }
  return Refusal::None;
}

Refusal DifferentiateCommand(Workspace& workspace) {
  return CalculusStep(workspace, "Differentiation", PolyDifferentiate);
}

Refusal IntegrateCommand(Workspace& workspace) {
  return CalculusStep(workspace, "Integration", PolyIntegrate);
}

Refusal RootsToPolynomialCommand(Workspace& workspace) {
  if (workspace.RootC == nullptr) {
    ShowMessage("No RootsC to convert to Polynomial");
    return Refusal::None;
  }
  PolyFree(workspace.C);
  Refusal refusal = RootsToPolynomial(workspace.RootC.get(), workspace.C, workspace.Stop);
  ShowRefusal(refusal);
  ShowC(workspace);
  return StopOnly(refusal);
}

// The root finder may leave RootC none or empty, with its refusal shown;
// a stopped search leaves RootC as it was and shows nothing.
Refusal PolynomialToRootsCommand(Workspace& workspace) {
  if (PolyIsEmpty(workspace.C)) {
    ShowMessage("Can not take Roots of Empty PolynomialC.");
    return Refusal::None;
  }
  RootSetHandle held = std::move(workspace.RootC);
  Refusal refusal =
      PolynomialToRoots(workspace.C, workspace.RootC, workspace.Stop, workspace.MaxDegree);
  ShowRefusal(refusal, workspace.MaxDegree);
  if (refusal == Refusal::Stopped) {
    std::swap(workspace.RootC, held);
  }
  held.reset();
  if (refusal == Refusal::Stopped) {
    return refusal;
  }
  WriteLine("");
  ShowRootC(workspace);
  return Refusal::None;
}

Refusal EnterPolynomialCommand(Workspace& workspace) {
  SelectPolynomialC(workspace);
  return Refusal::None;
}

void ShowEnteredRoots(Workspace& workspace) {
  ClearPage(Screen.VideoPage, KeyColour);
  MoveCursor(1, 1);
  WriteLine("C:");
  workspace.C.letter = ResultLetter;
  DisplayPolynomial(workspace, workspace.C, workspace.IncreasingOrder);
  WriteLine("RootC:");
  ShowRootC(workspace);
}

Refusal EnterRootsCommand(Workspace& workspace) {
  Refusal refusal = SelectRootSource(workspace);
  if (!workspace.CommandCancelled) {
    ShowEnteredRoots(workspace);
  }
  return refusal;
}

Refusal LookAtPolynomialCommand(Workspace& workspace) {
  ShowC(workspace);
  WaitForKey();
  return Refusal::None;
}

Refusal LookAtRootsCommand(Workspace& workspace) {
  WriteLine("");
  ShowRootC(workspace);
  WaitForKey();
  return Refusal::None;
}
