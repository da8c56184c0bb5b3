// The session fuzzer's bound on a session's work, shared with the replay
// tool (tests/replay).
#pragma once

#include "engine/polynomial.h"
#include "shell/workspace.h"

// Products cost the product of their operands' lengths: a session that
// holds more terms than this in its registers and memories together ends
// before its next key, so that one input stays well under a second.
constexpr int kMaxHeldTerms = 1024;

// Whether the registers and memories of workspace hold at most
// kMaxHeldTerms terms (counting stops just past it).
inline bool WithinWork(const Workspace& workspace) {
  int terms = 0;
  auto count = [&terms](const Polynomial& p) {
    for (const Term* t = p.first; t != nullptr && terms <= kMaxHeldTerms; t = t->next) {
      terms++;
    }
  };
  count(workspace.A);
  count(workspace.B);
  count(workspace.C);
  for (int i = 1; i <= kMemoryCount; i++) {
    count(workspace.P[i]);
  }
  return terms <= kMaxHeldTerms;
}
