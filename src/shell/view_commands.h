/*
 * The commands that change how results are presented: the help screen, the
 * view of the screen without the menu, the printer switch, the display
 * order and clearing the screen.
 */
#pragma once

#include "engine/refusal.h"

#include "shell/workspace.h"

Refusal HelpCommand(Workspace& workspace);
Refusal ViewScreenCommand(Workspace& workspace);
Refusal TogglePrintingCommand(Workspace& workspace);
Refusal ToggleDisplayOrderCommand(Workspace& workspace);
Refusal ClearDisplayCommand(Workspace& workspace);
