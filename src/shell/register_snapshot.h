/*
 * A copy of every register and memory of a workspace, taken before a
 * command of the extended mode and put back when Esc cancels it. Root sets
 * are copied here only, to be handed back whole.
 */
#pragma once

#include <array>

#include "shell/workspace.h"

struct RegisterSnapshot {
  Polynomial A;
  Polynomial B;
  Polynomial C;
  RootSetHandle RootC;
  std::array<Polynomial, kMemoryCount + 1> P;
  std::array<RootSetHandle, kMemoryCount + 1> R;
};

RegisterSnapshot TakeSnapshot(const Workspace& workspace);
// The workspace's registers and memories become the snapshot's.
void RestoreSnapshot(Workspace& workspace, RegisterSnapshot& snapshot);
