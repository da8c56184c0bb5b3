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
#include "shell/file_commands.h"
#include "shell/graph_command.h"
#include "shell/memory_commands.h"
#include "shell/poly_commands.h"
#include "shell/registers.h"
#include "shell/view_commands.h"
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

void RunCommand(Command command) {
  switch (command) {
    case Command::Add:
      AddCommand();
      break;
    case Command::Subtract:
      SubtractCommand();
      break;
    case Command::Multiply:
      MultiplyCommand();
      break;
    case Command::Divide:
      DivideCommand();
      break;
    case Command::ScalarMultiply:
      ScalarMultiplyCommand();
      break;
    case Command::VariableMultiply:
      VariableMultiplyCommand();
      break;
    case Command::Differentiate:
      DifferentiateCommand();
      break;
    case Command::Integrate:
      IntegrateCommand();
      break;
    case Command::RootsToPolynomial:
      RootsToPolynomialCommand();
      break;
    case Command::PolynomialToRoots:
      PolynomialToRootsCommand();
      break;
    case Command::EnterPolynomial:
      EnterPolynomialCommand();
      break;
    case Command::EnterRoots:
      EnterRootsCommand();
      break;
    case Command::LookAtPolynomial:
      LookAtPolynomialCommand();
      break;
    case Command::LookAtRoots:
      LookAtRootsCommand();
      break;
    case Command::ToggleDisplayOrder:
      ToggleDisplayOrderCommand();
      break;
    case Command::StorePolynomial:
      StorePolynomialCommand();
      break;
    case Command::StoreRoots:
      StoreRootsCommand();
      break;
    case Command::ClearDisplay:
      ClearDisplayCommand();
      break;
    case Command::Exit:
      ExitRequested = true;
      break;
    case Command::DeletePolynomial:
      DeletePolynomialCommand();
      break;
    case Command::Graph:
      GraphCommand();
      break;
    case Command::Help:
      HelpCommand();
      break;
    case Command::TogglePrinting:
      TogglePrintingCommand();
      break;
    case Command::ViewScreen:
      ViewScreenCommand();
      break;
    case Command::DeleteAllPolynomials:
      DeleteAllPolynomialsCommand();
      break;
    case Command::DeleteAllRoots:
      DeleteAllRootsCommand();
      break;
    case Command::SavePolynomial:
      SavePolynomialCommand();
      break;
    case Command::SaveRoots:
      SaveRootsCommand();
      break;
    case Command::ReadPolynomial:
      ReadPolynomialCommand();
      break;
    case Command::ReadRoots:
      ReadRootsCommand();
      break;
  }
}

void RunMenuItem(int choice) {
  std::span<const MenuCommand> items = MainMenuCommands();
  if (choice >= 1 && choice <= static_cast<int>(items.size())) {
    RunCommand(items[choice - 1].command);
  }
}

void RunHotKey(uint8_t scanCode) {
  for (const HotKeyCommand& key : HotKeyCommands()) {
    if (key.scan == scanCode) {
      RunCommand(key.command);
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
