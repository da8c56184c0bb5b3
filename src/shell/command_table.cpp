/*
 * The main menu's items and the hot keys, each with the command it runs.
 */
#include "shell/command_table.h"

#include "pc/keyboard.h"
#include "tui/screen.h"
#include "tui/screen_draw.h"

namespace {

constexpr uint8_t kKeyListRow = 4;

constexpr MenuCommand kMenuCommands[] = {
    {"Add [A + B]", "A      +", "A+", Command::Add},
    {"Subtract [A - B]", "S           -", "S-", Command::Subtract},
    {"Multiply [A * B]", "M           *", "M*", Command::Multiply},
    {"Divide [A / B]", "D         /", "D/", Command::Divide},
    {"Scalar   Multiply [c * C]", " c", "C", Command::ScalarMultiply},
    {"Variable Multiply [\xE0 * C]", "V                  \xE0", "V\xE0", Command::VariableMultiply},
    {"Differentiate Polynomial", "  ff", "F", Command::Differentiate},
    {"Integrate Polynomial", "I", "I", Command::Integrate},
    {"Roots to Polynomial", "R", "R", Command::RootsToPolynomial},
    {"Polynomial to Roots", "P", "P", Command::PolynomialToRoots},
    {"Enter Polynomial C", "E", "E", Command::EnterPolynomial},
    {"Enter Roots", "         t", "T", Command::EnterRoots},
    {"Look at Polynomial C", "L", "L", Command::LookAtPolynomial},
    {"Q Look at Roots", "Q", "Q", Command::LookAtRoots},
    {"Toggle Display Increasing", "  gg", "G", Command::ToggleDisplayOrder},
    {"U Store Polynomial to Memory", "U", "U", Command::StorePolynomial},
    {"W Store Roots to Memory", "W", "W", Command::StoreRoots},
    {"Z Clear Display Screen", "Z", "Z", Command::ClearDisplay},
    {"Exit", " x", "X", Command::Exit},
};

constexpr HotKeyCommand kHotKeyCommands[] = {
    {scan::AltD, "Alt-D Delete one Stored Polynomial", false, Command::DeletePolynomial},
    {scan::AltG, "Alt-G Graph Complex Polynomial to Screen", false, Command::Graph},
    {scan::AltH, "Alt-H Display Help Screen", false, Command::Help},
    {scan::AltP, "Alt-P Toggle Print Output", false, Command::TogglePrinting},
    {scan::AltV, "Alt-V View Screen", false, Command::ViewScreen},
    {scan::AltX, "Alt-X Exit", false, Command::Exit},
    {scan::F3, "   F3 Delete All Stored Polynomials", true, Command::DeleteAllPolynomials},
    {scan::F4, "   F4 Delete All Stored Roots", false, Command::DeleteAllRoots},
    {scan::F5, "   F5 Save Polynomial to File", false, Command::SavePolynomial},
    {scan::F6, "   F6 Save Roots to File", false, Command::SaveRoots},
    {scan::F7, "   F7 Read Polynomial from File", false, Command::ReadPolynomial},
    {scan::F8, "   F8 Read Roots from File", false, Command::ReadRoots},
};

}  // namespace

std::span<const MenuCommand> MainMenuCommands() {
  return kMenuCommands;
}

std::span<const HotKeyCommand> HotKeyCommands() {
  return kHotKeyCommands;
}

void WriteKeyList(uint8_t x, const std::string& closingLine) {
  uint8_t row = kKeyListRow;
  for (const HotKeyCommand& key : kHotKeyCommands) {
    if (key.gapBefore) {
      ++row;
    }
    MoveCursor(x, row++);
    WriteLine(key.line);
  }
  MoveCursor(x, ++row);
  WriteLine(closingLine);
}
