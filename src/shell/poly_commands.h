/*
 * The polynomial and root commands and the steps that show their results.
 */
#pragma once

#include "engine/refusal.h"

#include "shell/workspace.h"

// Empty line, then C in the letter Γ and the display order.
void ShowC(Workspace& workspace);
// RootC's roots, nothing when it holds no set.
void ShowRootC(Workspace& workspace);
// After a root entry: a clean page with C and RootC under their names.
void ShowEnteredRoots(Workspace& workspace);

Refusal AddCommand(Workspace& workspace);
Refusal SubtractCommand(Workspace& workspace);
Refusal MultiplyCommand(Workspace& workspace);
Refusal DivideCommand(Workspace& workspace);
Refusal ScalarMultiplyCommand(Workspace& workspace);
Refusal VariableMultiplyCommand(Workspace& workspace);
Refusal DifferentiateCommand(Workspace& workspace);
Refusal IntegrateCommand(Workspace& workspace);
Refusal RootsToPolynomialCommand(Workspace& workspace);
Refusal PolynomialToRootsCommand(Workspace& workspace);
Refusal EnterPolynomialCommand(Workspace& workspace);
Refusal EnterRootsCommand(Workspace& workspace);
Refusal LookAtPolynomialCommand(Workspace& workspace);
Refusal LookAtRootsCommand(Workspace& workspace);
