/*
 * The extended mode's menu "More Functions", opened by F2 in a run with -x:
 * its items in their order, each with the function it runs, in the main
 * menu's form (text, marks, keys). The menu, its dispatch and the help
 * screen's second page are built from the table. Once released, an item
 * keeps its place and its letter, so recorded scripts stay valid: new items
 * go at the end.
 */
#pragma once

#include "engine/refusal.h"

#include <span>

#include "shell/command_table.h"
#include "shell/workspace.h"

inline constexpr int kMoreFunctionsMenu = 2;

// The items, item 1 first.
std::span<const MenuCommand> MoreFunctionsCommands();

// Shows the menu and runs the chosen item's command, answering its refusal;
// Esc runs nothing.
Refusal MoreFunctionsCommand(Workspace& workspace);
