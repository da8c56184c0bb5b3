/*
 * The graph command (Alt-G).
 */
#pragma once

#include "engine/refusal.h"

#include "shell/workspace.h"

Refusal GraphCommand(Workspace& workspace);
