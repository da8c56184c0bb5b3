/*
 * The command loop. Each pass shows the main menu on page 0 over whatever
 * the last command left there, then runs the chosen item's command or the
 * hot key's, as the command table pairs them. With a colour adapter, page 1
 * is cleared once before the first pass so that the start-up screen on
 * page 0 stays visible. A command whose computation the break key stopped
 * ends with "Operation Interrupted". In the extended mode each pass is
 * recorded for Undo (history_commands.h).
 */
#include "shell/command_loop.h"

#include <optional>

#include "engine/stop_check.h"
#include "pc/keyboard.h"
#include "shell/colours.h"
#include "shell/command_table.h"
#include "shell/extended_menu.h"
#include "shell/history_commands.h"
#include "tui/menu.h"
#include "tui/message.h"
#include "tui/screen.h"

namespace {

constexpr uint8_t kMainMenuColumn = 60;

void PrepareLoop() {
  if (Screen.IsColour) {
    SelectPage(1);
    SelectShownPage();
  }
  HideCursor();
  ClearPage(Screen.VideoPage, ItemColour);
  MoveCursor(1, 1);
  BuildMainMenu();
}

void RunOnePass(Workspace& workspace) {
  if (Screen.IsColour) {
    SelectPage(0);
    SelectShownPage();
  }
  ReadCursor();
  uint8_t column = Screen.CursorX;
  uint8_t row = Screen.CursorY;
  HideCursor();
  char Key = 0;
  uint8_t Scan = 0;
  uint8_t Choice = 0;
  PopUpMenu(MainMenu, kMainMenuColumn, 0, Key, Scan, Choice);
  ShowCursor();
  MoveCursor(column, row);
  workspace.C.letter = ResultLetter;
  ClearStop();
  // In the extended mode the state before the command is both the Undo level
  // and what Esc puts back.
  std::optional<HistoryLevel> before;
  if (workspace.ExtendedMode) {
    before = TakeHistoryLevel(workspace);
  }
  if (Choice >= 1) {
    RunMenuItem(workspace, Choice);
  } else if (Key == 0) {
    RunHotKey(workspace, Scan);
  }
  if (before.has_value()) {
    if (workspace.CommandCancelled) {
      RestoreHistoryLevel(workspace, *before);
    } else {
      RecordCommand(workspace, std::move(*before));
    }
  }
  workspace.CommandCancelled = false;
  if (OperationStopped()) {
    ClearStop();
    ShowMessage("Operation Interrupted");
  }
}

}  // namespace

void BuildMainMenu() {
  Menus[MainMenu].Title = "Olvar Functions";
  for (const MenuCommand& item : MainMenuCommands()) {
    AddMenuItem(MainMenu, item.text, item.marks, ItemColour, KeyColour, item.keys);
  }
}

void RunMenuItem(Workspace& workspace, int choice) {
  std::span<const MenuCommand> items = MainMenuCommands();
  if (choice >= 1 && choice <= static_cast<int>(items.size())) {
    items[choice - 1].run(workspace);
  }
}

void RunHotKey(Workspace& workspace, uint8_t scanCode) {
  if (workspace.ExtendedMode && scanCode == scan::F2) {
    MoreFunctionsCommand(workspace);
    return;
  }
  for (const HotKeyCommand& key : HotKeyCommands()) {
    if (key.scan == scanCode) {
      key.run(workspace);
      return;
    }
  }
}

void CommandLoop(Workspace& workspace) {
  PrepareLoop();
  do {
    RunOnePass(workspace);
  } while (!workspace.ExitRequested);
  ShowCursor();
}
