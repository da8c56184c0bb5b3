/*
 * The full-precision views of C and RootC.
 */
#include "shell/precise_view_commands.h"

#include "tui/message.h"

void LookAtFullPrecisionCommand(Workspace&) {
  ShowMessage("Not Available Yet");
}

void LookAtRootsFullPrecisionCommand(Workspace&) {
  ShowMessage("Not Available Yet");
}
