/*
 * The menu More Functions. It is filled when F2 opens it and freed when it
 * closes, as the source menus are, so the slot holds nothing between uses.
 */
#include "shell/extended_menu.h"

#include "shell/colours.h"
#include "shell/division_commands.h"
#include "shell/evaluation_commands.h"
#include "shell/frequency_command.h"
#include "shell/history_commands.h"
#include "shell/precise_view_commands.h"
#include "shell/text_commands.h"
#include "tui/menu.h"

namespace {

// New items go at the end.
constexpr MenuCommand kItems[] = {
    {"Evaluate C at z", "E", "E", EvaluateAtPointCommand},
    {"Quotient and Remainder [A / B]", "Q", "Q", QuotientRemainderCommand},
    {"Substitute [C(a*x + b)]", "S", "S", SubstituteCommand},
    {"Partial Fractions [A / B]", "P", "P", PartialFractionsCommand},
    {"Check Roots", "C", "C", CheckRootsCommand},
    {"Undo", "U", "U", UndoCommand},
    {"Redo", "  d", "D", RedoCommand},
    {"Look at C (Full Precision)", "L", "L", LookAtFullPrecisionCommand},
    {"Look at Roots (Full Precision)", "        R", "R", LookAtRootsFullPrecisionCommand},
    {"Frequency Response", "F", "F", FrequencyResponseCommand},
    {"Enter Polynomial as Text", "                    T", "T", EnterPolynomialTextCommand},
    {"Enter Roots as Text", "       o", "O", EnterRootsTextCommand},
    {"Copy C as Text", "   y", "Y", CopyCAsTextCommand},
    {"Copy C for numpy", "           n", "N", CopyCForNumpyCommand},
};

}  // namespace

// Gives other code the same table the menu is filled from, so a list built from it follows the
// menu's order.
std::span<const MenuCommand> MoreFunctionsCommands() {
  return kItems;
}

// Items are added in table order, which ties the menu's item numbers to positions in kItems.
// Filling on every call relies on the slot having been freed by the call before.
Refusal MoreFunctionsCommand(Workspace& workspace) {
  Menus[kMoreFunctionsMenu].Title = "More Functions";
  for (const MenuCommand& item : kItems) {
    AddMenuItem(kMoreFunctionsMenu, item.text, item.marks, ItemColour, KeyColour, item.keys);
  }
  // Choice starts at 0, which is no item's number. Key and Scan only receive what the menu hands
  // back and are not used afterwards.
  char Key = 0;
  uint8_t Scan = 0;
  uint8_t Choice = 0;
  PopUpMenu(kMoreFunctionsMenu, 0, 0, Key, Scan, Choice);
  // The slot is freed before the command runs, so it is empty for as long as the command works,
  // however that ends.
  FreeMenu(kMoreFunctionsMenu);
  // Item numbers count from 1 and the array from 0: choice 14 runs kItems[13], the copy for numpy.
  // Without the lower bound, 0 would index before the array.
  if (Choice >= 1 && Choice <= std::size(kItems)) {
    return kItems[Choice - 1].run(workspace);
  }
  return Refusal::None;
}
