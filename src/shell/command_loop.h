/*
 * The command loop: the main menu "Olvar Functions" (pop-up slot 1) again
 * and again, and the dispatch of its items and of the hot keys to the
 * commands. ExitRequested ends the loop.
 */
#pragma once

#include <cstdint>

#include "engine/refusal.h"
#include "shell/workspace.h"

inline constexpr int MainMenu = 1;

// Runs passes until workspace.ExitRequested.
void CommandLoop(Workspace& workspace);

// Fills slot 1 with the title and the 19 items.
void BuildMainMenu();

// Runs the command of main-menu item 1..19 and answers its refusal; other
// numbers do nothing.
Refusal RunMenuItem(Workspace& workspace, int choice);

// Runs the command of a hot key's scan code (F2: More Functions, in the
// extended mode) and answers its refusal; other codes do nothing.
Refusal RunHotKey(Workspace& workspace, uint8_t scan);
