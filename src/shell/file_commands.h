/*
 * The file commands (F5 to F8). Their state (DataPath, LastSavePath,
 * DataFile) is the workspace's.
 */
#pragma once

#include "engine/refusal.h"

#include "shell/workspace.h"

inline constexpr char kDataFileName[] = "Olvar.Dat";

// DataPath to Olvar.Dat in the current directory of C:, and no last save.
void SetDefaultDataPath(Workspace& workspace);
Refusal SavePolynomialCommand(Workspace& workspace);
Refusal SaveRootsCommand(Workspace& workspace);
Refusal ReadPolynomialCommand(Workspace& workspace);
Refusal ReadRootsCommand(Workspace& workspace);
