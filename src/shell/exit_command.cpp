/*
 * Exit asks the command loop to end; the loop ends after the pass.
 */
#include "shell/exit_command.h"

void ExitCommand(Workspace& workspace) {
  workspace.ExitRequested = true;
}
