/*
 * Commands that change how results are presented: the help screen, viewing
 * the screen without the menu, the printer switch, the display order and
 * clearing the screen. The help screen saves the whole 80 x 25 screen in a
 * save area of its own while it is shown.
 */
#include "shell/view_commands.h"

#include "pc/console.h"
#include "pc/keyboard.h"
#include "pc/mouse.h"
#include "present/display.h"
#include "shell/colours.h"
#include "shell/command_table.h"
#include "shell/extended_menu.h"
#include "shell/poly_commands.h"
#include "shell/shared_steps.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

namespace {

constexpr char kEntryHint[] = "Enter two zeros to end any polynomial entry.";
constexpr char kNextPageHint[] = "PgDn: More Functions (F2)";
constexpr char kFirstPageHint[] = "PgUp: the keys.  Any other key leaves the help.";

void DrawHelpFrame() {
  DrawFrame('D', 'S', 1, 1, 80, 25, ItemColour);
  WriteCentred(" Olvar Help Screen ", 2, 2, 78, KeyColour, ItemColour);
}

void DrawHelpPage(bool extendedMode) {
  DrawHelpFrame();
  CurrentAttr = KeyColour;
  WriteKeyList(4, kEntryHint, extendedMode);
  if (extendedMode) {
    MoveCursor(4, 23);
    WriteLine(kNextPageHint);
  }
  CurrentAttr = ScreenColour;
}

// The items of More Functions, each with its marked letter.
void DrawMoreFunctionsPage() {
  DrawHelpFrame();
  CurrentAttr = KeyColour;
  MoveCursor(4, 4);
  WriteLine("F2 More Functions (extended mode, -x): a marked letter chooses at once");
  uint8_t row = 6;
  for (const MenuCommand& item : MoreFunctionsCommands()) {
    MoveCursor(6, row++);
    WriteLine(std::string(1, item.keys[0]) + "  " + item.text);
  }
  MoveCursor(4, 23);
  WriteLine(kFirstPageHint);
  CurrentAttr = ScreenColour;
}

// The scan code of an extended key; 0 for any other key or a click.
uint8_t ReadPageKey() {
  MouseReset();
  for (;;) {
    if (!WaitForKeyOrMouse()) {
      return ReadConsoleKey() == 0 ? static_cast<uint8_t>(ReadConsoleKey()) : 0;
    }
    MouseAction action = MouseReadEvent().action;
    if (action == MouseAction::LeftPress || action == MouseAction::RightPress) {
      return 0;
    }
  }
}

// Two pages: PgDn and PgUp turn them, any other key or a click leaves.
void ShowExtendedHelp() {
  bool second = false;
  while (true) {
    if (second) {
      DrawMoreFunctionsPage();
    } else {
      DrawHelpPage(true);
    }
    uint8_t turn = ReadPageKey();
    if (turn != scan::PgDn && turn != scan::PgUp) {
      return;
    }
    second = turn == scan::PgDn;
    BlockBuffer shownPage = NewBlockBuffer();
    SaveAndClearBlock(*shownPage, 1, 1, 80, 25, KeyColour);
  }
}

}  // namespace

Refusal HelpCommand(Workspace& workspace) {
  BlockBuffer HelpSaveArea = NewBlockBuffer();
  SaveAndClearBlock(*HelpSaveArea, 1, 1, 80, 25, KeyColour);
  if (workspace.ExtendedMode) {
    ShowExtendedHelp();
  } else {
    DrawHelpPage(false);
    WaitForKey();
  }
  RestoreBlock(*HelpSaveArea, 1, 1, 80, 25);
  return Refusal::None;
}

// The key (or click) that ends the view and everything typed ahead of it are consumed.
Refusal ViewScreenCommand(Workspace&) {
  WaitForKey();
  while (KeyWaiting()) {
    ReadConsoleKey();
  }
  return Refusal::None;
}

Refusal TogglePrintingCommand(Workspace& workspace) {
  WriteLine("");
  workspace.PrintingOn = !workspace.PrintingOn;
  WriteLine(workspace.PrintingOn ? "Printing Toggled ON." : "Printing Toggled OFF.");
  return Refusal::None;
}

// The line names the setting that follows.
Refusal ToggleDisplayOrderCommand(Workspace& workspace) {
  WriteLine("");
  WriteLine(workspace.IncreasingOrder ? "Display in Increasing Order = FALSE."
                                      : "Display in Increasing Order = TRUE.");
  workspace.IncreasingOrder = !workspace.IncreasingOrder;
  return Refusal::None;
}

Refusal ClearDisplayCommand(Workspace&) {
  ClearPage(Screen.VideoPage, KeyColour);
  MoveCursor(1, 1);
  return Refusal::None;
}
