/*
 * The program's start: the subsystems' own start-ups, the shell's colours,
 * the start-up screen with its banner and hot-key list, then the command
 * loop.
 */
#pragma once

#include "shell/run_options.h"
#include "shell/workspace.h"

// Runs the whole program on a fresh workspace with the run's options;
// answers the exit code (0 after Exit or Alt-X).
int RunOlvar(const RunOptions& options = {});
// The same on the given workspace, which holds what the run leaves.
int RunOlvar(Workspace& workspace);

// The start-ups of the other subsystems, in their fixed order.
void InitSubsystems();

// Banner on rows 1 and 2, then the hot-key list from row 4 (with F2 in the
// extended mode).
void WriteStartScreen(bool extendedMode);
