/*
 * The command loop. Each pass shows the main menu on page 0 over whatever
 * the last command left there, then runs the chosen item's command or the
 * hot key's, as the command table pairs them. With a colour adapter, page 1
 * is cleared once before the first pass so that the start-up screen on
 * page 0 stays visible. A command whose computation the break key stopped
 * ends with "Operation Interrupted".
 */
#include "shell/command_loop.h"

#include "engine/stop_check.h"
#include "shell/colours.h"
#include "shell/command_table.h"
#include "shell/poly_commands.h"
#include "shell/registers.h"
#include "tui/menu.h"
#include "tui/message.h"
#include "tui/screen.h"

bool ExitRequested = false;

namespace {

constexpr uint8_t kMainMenuColumn = 60;

void ShowPage(uint8_t page) {
  SelectPage(page);
  VideoPage = ActivePage();
  RecomputeVideoSegment();
}

void PrepareLoop() {
  if (IsColour) {
    ShowPage(1);
  }
  HideCursor();
  ClearPage(VideoPage, ItemColour);
  MoveCursor(1, 1);
  ClearRegisters();
  IncreasingOrder = false;
  ExitRequested = false;
  BuildMainMenu();
  ResetScalar();
}

void RunOnePass() {
  if (IsColour) {
    ShowPage(0);
  }
  ReadCursor();
  uint8_t column = CursorX;
  uint8_t row = CursorY;
  HideCursor();
  char Key = 0;
  uint8_t Scan = 0;
  uint8_t Choice = 0;
  PopUpMenu(MainMenu, kMainMenuColumn, 0, Key, Scan, Choice);
  ShowCursor();
  MoveCursor(column, row);
  C.letter = ResultLetter;
  ClearStop();
  if (Choice >= 1) {
    RunMenuItem(Choice);
  } else if (Key == 0) {
    RunHotKey(Scan);
  }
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

void ExitCommand() {
  ExitRequested = true;
}

void RunMenuItem(int choice) {
  std::span<const MenuCommand> items = MainMenuCommands();
  if (choice >= 1 && choice <= static_cast<int>(items.size())) {
    items[choice - 1].run();
  }
}

void RunHotKey(uint8_t scanCode) {
  for (const HotKeyCommand& key : HotKeyCommands()) {
    if (key.scan == scanCode) {
      key.run();
      return;
    }
  }
}

void CommandLoop() {
  PrepareLoop();
  do {
    RunOnePass();
  } while (!ExitRequested);
  ShowCursor();
}
