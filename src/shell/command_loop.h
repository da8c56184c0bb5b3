/*
 * The command loop: the main menu "Olvar Functions" (pop-up slot 1) again
 * and again, and the dispatch of its items and of the hot keys to the
 * commands. ExitRequested ends the loop.
 */
#pragma once

#include <cstdint>

inline constexpr int MainMenu = 1;

extern bool ExitRequested;

void CommandLoop();

// Fills slot 1 with the title and the 19 items.
void BuildMainMenu();

// Ends the command loop after this pass.
void ExitCommand();

// Runs the command of main-menu item 1..19; other numbers do nothing.
void RunMenuItem(int choice);

// Runs the command of a hot key's scan code; other codes do nothing.
void RunHotKey(uint8_t scan);
