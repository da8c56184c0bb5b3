/*
 * The polynomial and root commands and the steps that show their results.
 */
#pragma once

#include "shell/workspace.h"

// Empty line, then C in the letter Γ and the display order.
void ShowC(Workspace& workspace);
// RootC's roots, nothing when it holds no set.
void ShowRootC(Workspace& workspace);
// After a root entry: a clean page with C and RootC under their names.
void ShowEnteredRoots(Workspace& workspace);

void AddCommand(Workspace& workspace);
void SubtractCommand(Workspace& workspace);
void MultiplyCommand(Workspace& workspace);
void DivideCommand(Workspace& workspace);
void ScalarMultiplyCommand(Workspace& workspace);
void VariableMultiplyCommand(Workspace& workspace);
void DifferentiateCommand(Workspace& workspace);
void IntegrateCommand(Workspace& workspace);
void RootsToPolynomialCommand(Workspace& workspace);
void PolynomialToRootsCommand(Workspace& workspace);
void EnterPolynomialCommand(Workspace& workspace);
void EnterRootsCommand(Workspace& workspace);
void LookAtPolynomialCommand(Workspace& workspace);
void LookAtRootsCommand(Workspace& workspace);
