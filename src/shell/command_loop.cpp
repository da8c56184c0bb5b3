/*
 * The command loop. Each pass shows the main menu on page 0 over whatever
 * the last command left there, then runs the chosen item's command or the
 * hot key's, as the command table pairs them. With a colour adapter, page 1
 * is cleared once before the first pass so that the start-up screen on
 * page 0 stays visible. Each command runs with a fresh stop check and
 * answers how it ended: a refusal it left to the loop is shown as soon as
 * it returns, and a stop (the break key) with "Operation Interrupted" once
 * the pass is recorded. In the extended mode each pass is recorded for Undo
 * (history_commands.h).
 */
#include "shell/command_loop.h"

#include <optional>

#include "engine/stop_check.h"
#include "pc/keyboard.h"
#include "present/refusal_message.h"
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
  // Long operations stop at DOS's break check (Ctrl-Break, Ctrl-C).
  workspace.Stop = StopCheck(KeyboardBreakCheck);
  // In the extended mode the state before the command is both the Undo level
  // and what Esc puts back.
  std::optional<HistoryLevel> before;
  if (workspace.ExtendedMode) {
    before = TakeHistoryLevel(workspace);
  }
  Refusal refusal = Refusal::None;
  if (Choice >= 1) {
    refusal = RunMenuItem(workspace, Choice);
  } else if (Key == 0) {
    refusal = RunHotKey(workspace, Scan);
  }
  // What the command left to show, at once; a stop is told at the end.
  ShowRefusal(refusal, workspace.MaxDegree);
  if (before.has_value()) {
    if (workspace.CommandCancelled) {
      RestoreHistoryLevel(workspace, *before);
    } else {
      RecordCommand(workspace, std::move(*before));
    }
  }
  workspace.CommandCancelled = false;
  if (refusal == Refusal::Stopped) {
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

Refusal RunMenuItem(Workspace& workspace, int choice) {
  std::span<const MenuCommand> items = MainMenuCommands();
  if (choice >= 1 && choice <= static_cast<int>(items.size())) {
    return items[choice - 1].run(workspace);
  }
  return Refusal::None;
}

Refusal RunHotKey(Workspace& workspace, uint8_t scanCode) {
  if (workspace.ExtendedMode && scanCode == scan::F2) {
    return MoreFunctionsCommand(workspace);
  }
  for (const HotKeyCommand& key : HotKeyCommands()) {
    if (key.scan == scanCode) {
      return key.run(workspace);
    }
  }
  return Refusal::None;
}

void CommandLoop(Workspace& workspace) {
  PrepareLoop();
  do {
    RunOnePass(workspace);
  } while (!workspace.ExitRequested);
  ShowCursor();
}
