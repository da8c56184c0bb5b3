/*
 * Undo and Redo of the registers and memories (register_history.h), and
 * the step the command loop takes around every command in the extended
 * mode: a command that changed any register or memory pushes the state
 * from before it as an Undo level and clears Redo.
 */
#pragma once

#include "engine/refusal.h"

#include "shell/register_history.h"
#include "shell/workspace.h"

HistoryLevel TakeHistoryLevel(const Workspace& workspace);

// After a command: records before as an Undo level when the registers or
// memories now differ from it (not after Undo or Redo themselves).
void RecordCommand(Workspace& workspace, HistoryLevel before);
// The workspace's registers and memories become level's (taken whole).
void RestoreHistoryLevel(Workspace& workspace, HistoryLevel& level);

Refusal UndoCommand(Workspace& workspace);
Refusal RedoCommand(Workspace& workspace);
