/*
 * Commands that change how results are presented: the help screen, viewing
 * the screen without the menu, the printer switch, the display order and
 * clearing the screen. The help screen saves the whole 80 x 25 screen in a
 * save area of its own while it is shown.
 */
#include "shell/view_commands.h"

#include "pc/console.h"
#include "present/display.h"
#include "shell/colours.h"
#include "shell/command_table.h"
#include "shell/poly_commands.h"
#include "shell/shared_steps.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

namespace {

constexpr char kEntryHint[] = "Enter two zeros to end any polynomial entry.";

}  // namespace

void HelpCommand(Workspace&) {
  BlockBuffer HelpSaveArea = NewBlockBuffer();
  SaveAndClearBlock(*HelpSaveArea, 1, 1, 80, 25, KeyColour);
  DrawFrame('D', 'S', 1, 1, 80, 25, ItemColour);
  WriteCentred(" Olvar Help Screen ", 2, 2, 78, KeyColour, ItemColour);
  CurrentAttr = KeyColour;
  WriteKeyList(4, kEntryHint);
  CurrentAttr = ScreenColour;
  WaitForKey();
  RestoreBlock(*HelpSaveArea, 1, 1, 80, 25);
}

// The key (or click) that ends the view and everything typed ahead of it are consumed.
void ViewScreenCommand(Workspace&) {
  WaitForKey();
  while (KeyWaiting()) {
    ReadConsoleKey();
  }
}

void TogglePrintingCommand(Workspace& workspace) {
  WriteLine("");
  workspace.PrintingOn = !workspace.PrintingOn;
  WriteLine(workspace.PrintingOn ? "Printing Toggled ON." : "Printing Toggled OFF.");
}

// The line names the setting that follows.
void ToggleDisplayOrderCommand(Workspace& workspace) {
  WriteLine("");
  WriteLine(workspace.IncreasingOrder ? "Display in Increasing Order = FALSE."
                                      : "Display in Increasing Order = TRUE.");
  workspace.IncreasingOrder = !workspace.IncreasingOrder;
}

void ClearDisplayCommand(Workspace&) {
  ClearPage(Screen.VideoPage, KeyColour);
  MoveCursor(1, 1);
}
