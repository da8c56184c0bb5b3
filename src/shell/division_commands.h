/*
 * The extended mode's division commands on A and B, chosen with the source
 * menus as Divide does: quotient and remainder (C := Q, R offered to a
 * memory) and the partial fractions of A / B (a listing; no register
 * changes but A and B).
 */
#pragma once

#include "engine/refusal.h"

#include "shell/workspace.h"

Refusal QuotientRemainderCommand(Workspace& workspace);
Refusal PartialFractionsCommand(Workspace& workspace);
