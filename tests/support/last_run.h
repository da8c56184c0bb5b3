/*
 * Whole-program runs for tests that read the registers afterwards: each run
 * gets a freshly constructed workspace, kept until the next run.
 */
#pragma once

#include "shell/startup.h"
#include "shell/workspace.h"

// The workspace of the last run (a fresh one before the first).
inline Workspace& LastRun() {
  static Workspace workspace;
  return workspace;
}

// RunOlvar on a fresh workspace with the options, which LastRun() then
// answers.
inline int RunOlvarAfresh(const RunOptions& options = {}) {
  LastRun() = Workspace(options);
  return RunOlvar(LastRun());
}
