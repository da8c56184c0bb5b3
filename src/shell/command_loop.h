/*
 * The command loop: the main menu "Olvar Functions" (pop-up slot 1) again
 * and again, and the dispatch of its items and of the hot keys to the
 * commands. ExitRequested ends the loop.
 */
#pragma once

#include <cstdint>

#include "shell/workspace.h"

inline constexpr int MainMenu = 1;

// Runs passes until workspace.ExitRequested.
void CommandLoop(Workspace& workspace);

// Fills slot 1 with the title and the 19 items.
void BuildMainMenu();

// Runs the command of main-menu item 1..19; other numbers do nothing.
void RunMenuItem(Workspace& workspace, int choice);

// Runs the command of a hot key's scan code (F2: More Functions, in the
// extended mode); other codes do nothing.
void RunHotKey(Workspace& workspace, uint8_t scan);
