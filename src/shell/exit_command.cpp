/*
 * Exit asks the command loop to end; the loop ends after the pass.
 */
#include "shell/exit_command.h"

Refusal ExitCommand(Workspace& workspace) {
  workspace.ExitRequested = true;
  return Refusal::None;
}
