/*
 * The extended mode's division commands: quotient and remainder, partial fractions.
 */
#pragma once

#include "shell/workspace.h"

void QuotientRemainderCommand(Workspace& workspace);
void PartialFractionsCommand(Workspace& workspace);
