/*
 * The file commands (F5 to F8). Their state (DataPath, LastSavePath,
 * DataFile) is the workspace's.
 */
#pragma once

#include "shell/workspace.h"

inline constexpr char kDataFileName[] = "Olvar.Dat";

// DataPath to Olvar.Dat in the current directory of C:, and no last save.
void SetDefaultDataPath(Workspace& workspace);
void SavePolynomialCommand(Workspace& workspace);
void SaveRootsCommand(Workspace& workspace);
void ReadPolynomialCommand(Workspace& workspace);
void ReadRootsCommand(Workspace& workspace);
