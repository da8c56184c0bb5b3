/*
 * The full-precision views of C and RootC: every term or root with 21
 * significant digits, a page at a time (present/paged_listing.h).
 */
#pragma once

#include "shell/workspace.h"

void LookAtFullPrecisionCommand(Workspace& workspace);
void LookAtRootsFullPrecisionCommand(Workspace& workspace);
