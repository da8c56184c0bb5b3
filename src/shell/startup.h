/*
 * The program's start: the subsystems' own start-ups, the shell's colours,
 * the start-up screen with its banner and hot-key list, then the command
 * loop.
 */
#pragma once

// Runs the whole program; answers the exit code (0 after Exit or Alt-X).
int RunOlvar();

// The start-ups of the other subsystems, in their fixed order.
void InitSubsystems();

// Banner on rows 1 and 2, then the hot-key list from row 4.
void WriteStartScreen();
