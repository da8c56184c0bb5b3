/*
 * The commands that store C and RootC in the memories and delete memories.
 */
#pragma once

#include "shell/workspace.h"

void StorePolynomialCommand(Workspace& workspace);
void StoreRootsCommand(Workspace& workspace);
void DeletePolynomialCommand(Workspace& workspace);
void DeleteAllPolynomialsCommand(Workspace& workspace);
void DeleteAllRootsCommand(Workspace& workspace);
