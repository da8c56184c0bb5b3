/*
 * The command loop. Each pass shows the main menu on page 0 over whatever
 * the last command left there, then runs the chosen item's command or the
 * hot key's. With a colour adapter, page 1 is cleared once before the first
 * pass so that the start-up screen on page 0 stays visible. A command whose
 * computation the break key stopped ends with "Operation Interrupted".
 */
#include "shell/command_loop.h"

#include "engine/stop_check.h"
#include "pc/keyboard.h"
#include "shell/colours.h"
#include "shell/commands.h"
#include "shell/poly_commands.h"
#include "shell/registers.h"
#include "tui/menu.h"
#include "tui/screen.h"

bool ExitRequested = false;

namespace {

constexpr uint8_t kMainMenuColumn = 60;

struct MainMenuItem {
  const char* text;
  const char* marks;
  const char* keys;
};

constexpr MainMenuItem kMainMenuItems[] = {
    {"Add [A + B]", "A      +", "A+"},
    {"Subtract [A - B]", "S           -", "S-"},
    {"Multiply [A * B]", "M           *", "M*"},
    {"Divide [A / B]", "D         /", "D/"},
    {"Scalar   Multiply [c * C]", " c", "C"},
    {"Variable Multiply [\xE0 * C]", "V                  \xE0", "V\xE0"},
    {"Differentiate Polynomial", "  ff", "F"},
    {"Integrate Polynomial", "I", "I"},
    {"Roots to Polynomial", "R", "R"},
    {"Polynomial to Roots", "P", "P"},
    {"Enter Polynomial C", "E", "E"},
    {"Enter Roots", "         t", "T"},
    {"Look at Polynomial C", "L", "L"},
    {"Q Look at Roots", "Q", "Q"},
    {"Toggle Display Increasing", "  gg", "G"},
    {"U Store Polynomial to Memory", "U", "U"},
    {"W Store Roots to Memory", "W", "W"},
    {"Z Clear Display Screen", "Z", "Z"},
    {"Exit", " x", "X"},
};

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
  for (const MainMenuItem& item : kMainMenuItems) {
    AddMenuItem(MainMenu, item.text, item.marks, ItemColour, KeyColour, item.keys);
  }
}

void RunMenuItem(int choice) {
  switch (choice) {
    case 1:
      AddCommand();
      break;
    case 2:
      SubtractCommand();
      break;
    case 3:
      MultiplyCommand();
      break;
    case 4:
      DivideCommand();
      break;
    case 5:
      ScalarMultiplyCommand();
      break;
    case 6:
      VariableMultiplyCommand();
      break;
    case 7:
      DifferentiateCommand();
      break;
    case 8:
      IntegrateCommand();
      break;
    case 9:
      RootsToPolynomialCommand();
      break;
    case 10:
      PolynomialToRootsCommand();
      break;
    case 11:
      EnterPolynomialCommand();
      break;
    case 12:
      EnterRootsCommand();
      break;
    case 13:
      LookAtPolynomialCommand();
      break;
    case 14:
      LookAtRootsCommand();
      break;
    case 15:
      ToggleDisplayOrderCommand();
      break;
    case 16:
      StorePolynomialCommand();
      break;
    case 17:
      StoreRootsCommand();
      break;
    case 18:
      ClearDisplayCommand();
      break;
    case 19:
      ExitRequested = true;
      break;
    default:
      break;
  }
}

void RunHotKey(uint8_t scanCode) {
  switch (scanCode) {
    case scan::AltD:
      DeletePolynomialCommand();
      break;
    case scan::AltG:
      GraphCommand();
      break;
    case scan::AltH:
      HelpCommand();
      break;
    case scan::AltP:
      TogglePrintingCommand();
      break;
    case scan::AltV:
      ViewScreenCommand();
      break;
    case scan::AltX:
      ExitRequested = true;
      break;
    case scan::F3:
      DeleteAllPolynomialsCommand();
      break;
    case scan::F4:
      DeleteAllRootsCommand();
      break;
    case scan::F5:
      SavePolynomialCommand();
      break;
    case scan::F6:
      SaveRootsCommand();
      break;
    case scan::F7:
      ReadPolynomialCommand();
      break;
    case scan::F8:
      ReadRootsCommand();
      break;
    default:
      break;
  }
}

void CommandLoop() {
  PrepareLoop();
  do {
    RunOnePass();
  } while (!ExitRequested);
  ShowCursor();
}
