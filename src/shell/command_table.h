/*
 * The one table of the shell's commands: the main menu's items in their
 * order (text, marks, keys) and the hot keys (scan code, the line of the key
 * list). The main menu, the dispatch, the start-up screen's key list and the
 * help screen are all built from it.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>

enum class Command {
  Add,
  Subtract,
  Multiply,
  Divide,
  ScalarMultiply,
  VariableMultiply,
  Differentiate,
  Integrate,
  RootsToPolynomial,
  PolynomialToRoots,
  EnterPolynomial,
  EnterRoots,
  LookAtPolynomial,
  LookAtRoots,
  ToggleDisplayOrder,
  StorePolynomial,
  StoreRoots,
  ClearDisplay,
  Exit,
  DeletePolynomial,
  Graph,
  Help,
  TogglePrinting,
  ViewScreen,
  DeleteAllPolynomials,
  DeleteAllRoots,
  SavePolynomial,
  SaveRoots,
  ReadPolynomial,
  ReadRoots,
};

// An item of the main menu: its text, the mark string under it, the characters that choose it.
struct MenuCommand {
  const char* text;
  const char* marks;
  const char* keys;
  Command command;
};

// A hot key: an extended key taken anywhere the main menu is open. A gap before it leaves an
// empty row above its line in the key list.
struct HotKeyCommand {
  uint8_t scan;
  const char* line;
  bool gapBefore;
  Command command;
};

// The main menu's items, item 1 first.
std::span<const MenuCommand> MainMenuCommands();

std::span<const HotKeyCommand> HotKeyCommands();

// Writes the hot keys' lines from row 4 at column x, then an empty row and the closing line.
void WriteKeyList(uint8_t x, const std::string& closingLine);
