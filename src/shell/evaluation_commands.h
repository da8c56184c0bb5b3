/*
 * The extended mode's commands at points: the value and slope of C at a
 * point z, the substitution C := C(a*x + b), and the check of RootC against
 * C.
 */
#pragma once

#include "shell/workspace.h"

void EvaluateAtPointCommand(Workspace& workspace);
void SubstituteCommand(Workspace& workspace);
void CheckRootsCommand(Workspace& workspace);
