/*
 * The commands that change how results are presented: the help screen, the
 * view of the screen without the menu, the printer switch, the display
 * order and clearing the screen.
 */
#pragma once

#include "shell/workspace.h"

void HelpCommand(Workspace& workspace);
void ViewScreenCommand(Workspace& workspace);
void TogglePrintingCommand(Workspace& workspace);
void ToggleDisplayOrderCommand(Workspace& workspace);
void ClearDisplayCommand(Workspace& workspace);
