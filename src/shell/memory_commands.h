/*
 * The commands that store C and RootC in the memories and delete memories.
 */
#pragma once

#include <string>

#include "engine/polynomial.h"
#include "shell/workspace.h"

// P[n] := a copy of p, after the overwrite question when P[n] holds one;
// the lines name p as `name`.
void StorePolynomialInMemory(Workspace& workspace,
                             int n,
                             const Polynomial& p,
                             const std::string& name);

void StorePolynomialCommand(Workspace& workspace);
void StoreRootsCommand(Workspace& workspace);
void DeletePolynomialCommand(Workspace& workspace);
void DeleteAllPolynomialsCommand(Workspace& workspace);
void DeleteAllRootsCommand(Workspace& workspace);
