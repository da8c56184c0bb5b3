/*
 * The commands that store C and RootC in the memories and delete memories.
 */
#pragma once

#include "engine/refusal.h"

#include <string>

#include "engine/polynomial.h"
#include "shell/workspace.h"

// P[n] := a copy of p, after the overwrite question when P[n] holds one;
// the lines name p as `name`.
void StorePolynomialInMemory(Workspace& workspace,
                             int n,
                             const Polynomial& p,
                             const std::string& name);

Refusal StorePolynomialCommand(Workspace& workspace);
Refusal StoreRootsCommand(Workspace& workspace);
Refusal DeletePolynomialCommand(Workspace& workspace);
Refusal DeleteAllPolynomialsCommand(Workspace& workspace);
Refusal DeleteAllRootsCommand(Workspace& workspace);
