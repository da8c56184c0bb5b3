/*
 * The commands that change how results are presented: the help screen, the
 * view of the screen without the menu, the printer switch, the display
 * order and clearing the screen.
 */
#pragma once

void HelpCommand();
void ViewScreenCommand();
void TogglePrintingCommand();
void ToggleDisplayOrderCommand();
void ClearDisplayCommand();
