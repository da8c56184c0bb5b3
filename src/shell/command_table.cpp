/*
 * The main menu's items and the hot keys, each with the function it runs.
 */
#include "shell/command_table.h"

#include "pc/keyboard.h"
#include "shell/exit_command.h"
#include "shell/file_commands.h"
#include "shell/graph_command.h"
#include "shell/memory_commands.h"
#include "shell/poly_commands.h"
#include "shell/view_commands.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

namespace {

// The row of the first key line. Every other row of the list is counted on from it, so changing it
// moves the whole list, closing line included.
constexpr uint8_t kKeyListRow = 4;

// F2 has no entry in kHotKeyCommands, since it exists only in the extended mode; WriteKeyList
// places this line itself.
constexpr char kExtendedKeyLine[] = "   F2 More Functions";

// The position in the table is the item number less one: Add is item 1, Exit item 19. Each mark
// stands at the column of the character it marks, so the + of Add, at offset 7 of the text, has
// seven characters before it in the mark string. A reworded text therefore needs its marks
// realigned.
constexpr MenuCommand kMenuCommands[] = {
    {"Add [A + B]", "A      +", "A+", AddCommand},
    {"Subtract [A - B]", "S           -", "S-", SubtractCommand},
    {"Multiply [A * B]", "M           *", "M*", MultiplyCommand},
    {"Divide [A / B]", "D         /", "D/", DivideCommand},
    {"Scalar   Multiply [c * C]", " c", "C", ScalarMultiplyCommand},
    {"Variable Multiply [\xE0 * C]", "V                  \xE0", "V\xE0", VariableMultiplyCommand},
    {"Differentiate Polynomial", "  ff", "F", DifferentiateCommand},
    {"Integrate Polynomial", "I", "I", IntegrateCommand},
    {"Roots to Polynomial", "R", "R", RootsToPolynomialCommand},
    {"Polynomial to Roots", "P", "P", PolynomialToRootsCommand},
    {"Enter Polynomial C", "E", "E", EnterPolynomialCommand},
    {"Enter Roots", "         t", "T", EnterRootsCommand},
    {"Look at Polynomial C", "L", "L", LookAtPolynomialCommand},
    {"Q Look at Roots", "Q", "Q", LookAtRootsCommand},
    {"Toggle Display Increasing", "  gg", "G", ToggleDisplayOrderCommand},
    {"U Store Polynomial to Memory", "U", "U", StorePolynomialCommand},
    {"W Store Roots to Memory", "W", "W", StoreRootsCommand},
    {"Z Clear Display Screen", "Z", "Z", ClearDisplayCommand},
    {"Exit", " x", "X", ExitCommand},
};

// The order here is the order on the screen. gapBefore parts the Alt keys from the function keys.
// ExitCommand stands in both tables, so Alt-X and item 19 run the same code.
constexpr HotKeyCommand kHotKeyCommands[] = {
    {scan::AltD, "Alt-D Delete one Stored Polynomial", false, DeletePolynomialCommand},
    {scan::AltG, "Alt-G Graph Complex Polynomial to Screen", false, GraphCommand},
    {scan::AltH, "Alt-H Display Help Screen", false, HelpCommand},
    {scan::AltP, "Alt-P Toggle Print Output", false, TogglePrintingCommand},
    {scan::AltV, "Alt-V View Screen", false, ViewScreenCommand},
    {scan::AltX, "Alt-X Exit", false, ExitCommand},
    {scan::F3, "   F3 Delete All Stored Polynomials", true, DeleteAllPolynomialsCommand},
    {scan::F4, "   F4 Delete All Stored Roots", false, DeleteAllRootsCommand},
    {scan::F5, "   F5 Save Polynomial to File", false, SavePolynomialCommand},
    {scan::F6, "   F6 Save Roots to File", false, SaveRootsCommand},
    {scan::F7, "   F7 Read Polynomial from File", false, ReadPolynomialCommand},
    {scan::F8, "   F8 Read Roots from File", false, ReadRootsCommand},
};

}  // namespace

// The span views a constant with static storage, so a caller may keep it for the whole run.
std::span<const MenuCommand> MainMenuCommands() {
  return kMenuCommands;
}

std::span<const HotKeyCommand> HotKeyCommands() {
  return kHotKeyCommands;
}

// With the present table the Alt keys take rows 4 to 9, the gap is row 10, F3 to F8 take rows 11
// to 16 and the closing line stands on row 18.
void WriteKeyList(uint8_t x, const std::string& closingLine, bool extendedMode) {
  uint8_t row = kKeyListRow;
  bool firstGap = true;
  for (const HotKeyCommand& key : kHotKeyCommands) {
    if (key.gapBefore) {
      // F2 goes into the row that is otherwise left blank, so the lines below it keep their rows
      // in both modes.
      if (extendedMode && firstGap) {
        MoveCursor(x, row);
        WriteLine(kExtendedKeyLine);
      }
      // Cleared in either mode, so a second gap added to the table would stay empty rather than
      // name F2 again.
      firstGap = false;
      ++row;
    }
    MoveCursor(x, row++);
    WriteLine(key.line);
  }
  // row already points past the last key, so the increment before the move leaves one row empty.
  MoveCursor(x, ++row);
  WriteLine(closingLine);
}
