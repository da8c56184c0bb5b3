/*
 * Exit (item 19, Alt-X): the end of the session.
 */
#pragma once

#include "shell/workspace.h"

// Ends the command loop after this pass.
void ExitCommand(Workspace& workspace);
