/*
 * Exit (item 19, Alt-X): the end of the session.
 */
#pragma once

#include "engine/refusal.h"

#include "shell/workspace.h"

// Ends the command loop after this pass.
Refusal ExitCommand(Workspace& workspace);
