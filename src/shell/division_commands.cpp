/*
 * The extended mode's division commands: quotient and remainder, partial fractions.
 */
#include "shell/division_commands.h"

#include "tui/message.h"

void QuotientRemainderCommand(Workspace&) {
  ShowMessage("Not Available Yet");
}

void PartialFractionsCommand(Workspace&) {
  ShowMessage("Not Available Yet");
}
