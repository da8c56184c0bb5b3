/*
 * The graph command (Alt-G).
 */
#pragma once

#include "shell/workspace.h"

void GraphCommand(Workspace& workspace);
