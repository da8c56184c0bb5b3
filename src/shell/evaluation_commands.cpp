/*
 * The extended mode's commands at points: C at a point, C(a*x + b) and the check of RootC against
 * C.
 */
#include "shell/evaluation_commands.h"

#include "tui/message.h"

void EvaluateAtPointCommand(Workspace&) {
  ShowMessage("Not Available Yet");
}

void SubstituteCommand(Workspace&) {
  ShowMessage("Not Available Yet");
}

void CheckRootsCommand(Workspace&) {
  ShowMessage("Not Available Yet");
}
