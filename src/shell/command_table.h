/*
 * The one table of the shell's commands: the main menu's items in their
 * order (text, marks, keys) and the hot keys (scan code, the line of the key
 * list), each with the function it runs. The main menu, the dispatch, the
 * start-up screen's key list and the help screen are all built from it, so
 * a new command is one line here.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/refusal.h"
#include "shell/workspace.h"

// What a menu item or hot key runs. It answers how it ended, for the command
// loop to report: a refusal it has not shown (a stop among them), or None.
using CommandFunction = Refusal (*)(Workspace& workspace);

// An item of the main menu: its text, the mark string under it, the characters that choose it.
struct MenuCommand {
  const char* text;
  const char* marks;
  const char* keys;
  CommandFunction run;
};

// A hot key: an extended key taken anywhere the main menu is open. A gap before it leaves an
// empty row above its line in the key list.
struct HotKeyCommand {
  uint8_t scan;
  const char* line;
  bool gapBefore;
  CommandFunction run;
};

// The main menu's items, item 1 first.
std::span<const MenuCommand> MainMenuCommands();

std::span<const HotKeyCommand> HotKeyCommands();

// Writes the hot keys' lines from row 4 at column x, then an empty row and the closing line. In
// the extended mode the list's empty seventh line names F2.
void WriteKeyList(uint8_t x, const std::string& closingLine, bool extendedMode);
