/*
 * The extended mode's commands at points: the value and slope of C at a
 * point z, the substitution C := C(a*x + b), and the check of RootC against
 * C.
 */
#pragma once

#include "engine/refusal.h"

#include "shell/workspace.h"

Refusal EvaluateAtPointCommand(Workspace& workspace);
Refusal SubstituteCommand(Workspace& workspace);
Refusal CheckRootsCommand(Workspace& workspace);
