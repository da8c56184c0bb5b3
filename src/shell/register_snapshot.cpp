/*
 * Copies the registers and memories of a workspace into a snapshot and moves them back on request.
 * Taking one leaves the workspace untouched, while restoring empties the snapshot, so each serves
 * for one restore. Slot 0 of the memories is passed over both ways.
 */
#include "shell/register_snapshot.h"

#include <utility>

namespace {

// Term for term, bit for bit.
Polynomial Copied(const Polynomial& p) {
  Polynomial copy(p.letter);
  for (const Term* t = p.first; t != nullptr; t = t->next) {
    PolyAppendTerm(copy, t->coef, t->order);
  }
  return copy;
}

// Copies the whole RootSet into a new one, so workspace and snapshot never share a set; null stays
// null.
RootSetHandle Copied(const RootSetHandle& set) {
  return set == nullptr ? nullptr : std::make_unique<RootSet>(*set);
}

}  // namespace

RegisterSnapshot TakeSnapshot(const Workspace& workspace) {
  RegisterSnapshot snapshot;
  snapshot.A = Copied(workspace.A);
  snapshot.B = Copied(workspace.B);
  snapshot.C = Copied(workspace.C);
  snapshot.RootC = Copied(workspace.RootC);
  for (int i = 1; i <= kMemoryCount; ++i) {
    snapshot.P[i] = Copied(workspace.P[i]);
    snapshot.R[i] = Copied(workspace.R[i]);
  }
  return snapshot;
}

void RestoreSnapshot(Workspace& workspace, RegisterSnapshot& snapshot) {
  workspace.A = std::move(snapshot.A);
  workspace.B = std::move(snapshot.B);
  workspace.C = std::move(snapshot.C);
  workspace.RootC = std::move(snapshot.RootC);
  for (int i = 1; i <= kMemoryCount; ++i) {
    workspace.P[i] = std::move(snapshot.P[i]);
    workspace.R[i] = std::move(snapshot.R[i]);
  }
}
