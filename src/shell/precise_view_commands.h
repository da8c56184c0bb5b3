/*
 * The full-precision views of C and RootC: every term or root with 21
 * significant digits, a page at a time (present/paged_listing.h).
 */
#pragma once

#include "engine/refusal.h"

#include "shell/workspace.h"

Refusal LookAtFullPrecisionCommand(Workspace& workspace);
Refusal LookAtRootsFullPrecisionCommand(Workspace& workspace);
