/*
 * Undo and Redo of the registers and memories.
 */
#include "shell/history_commands.h"

#include "tui/message.h"

void UndoCommand(Workspace&) {
  ShowMessage("Not Available Yet");
}

void RedoCommand(Workspace&) {
  ShowMessage("Not Available Yet");
}
