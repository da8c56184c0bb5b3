/*
 * The full-precision views of C and RootC.
 */
#pragma once

#include "shell/workspace.h"

void LookAtFullPrecisionCommand(Workspace& workspace);
void LookAtRootsFullPrecisionCommand(Workspace& workspace);
