/*
 * Undo and Redo of the registers and memories.
 */
#pragma once

#include "shell/workspace.h"

void UndoCommand(Workspace& workspace);
void RedoCommand(Workspace& workspace);
