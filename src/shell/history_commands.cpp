/*
 * Levels are deep copies (PolyCopy, root lists); comparing one with the
 * workspace compares letters, orders and coefficients exactly, but C's
 * letter, which the command loop sets at every pass.
 */
#include "shell/history_commands.h"

#include <memory>

#include "engine/root_set.h"
#include "tui/message.h"
#include "tui/screen_draw.h"

// The loops here run to kMemoryCount, but a level's arrays are sized by kHistoryMemories; were the
// two to differ, they would index past the arrays or leave memories out.
static_assert(kHistoryMemories == kMemoryCount, "a level holds every memory");

namespace {

size_t PolyBytes(const Polynomial& p) {
  size_t terms = 0;
  for (const Term* t = p.first; t != nullptr; t = t->next) {
    ++terms;
  }
  return terms * sizeof(Term);
}

// A null handle gives nullopt and a set with no roots gives an empty vector, so the two stay
// distinct through Undo.
RootList RootsOf(const RootSetHandle& set) {
  if (set == nullptr) {
    return std::nullopt;
  }
  return std::vector<Complex>(set->roots, set->roots + set->count);
}

// The way back from RootsOf: an empty list gives a set of count 0, not a null handle.
RootSetHandle SetOf(const RootList& roots) {
  if (!roots) {
    return nullptr;
  }
  RootSetHandle set = std::make_unique<RootSet>();
  for (Complex z : *roots) {
    RootSetAdd(set.get(), z);
  }
  return set;
}

size_t RootBytes(const RootList& roots) {
  return roots ? roots->size() * sizeof(Complex) : 0;
}

// Adds the copied terms to bytes rather than setting it, so one counter can run over a whole
// level. An empty source adds nothing.
void CopyPoly(Polynomial& to, const Polynomial& from, size_t& bytes) {
  if (PolyIsEmpty(from)) {
    PolyFree(to);
    // The letter is kept even without terms, because SamePoly compares it and would otherwise
    // report a change.
    to.letter = from.letter;
    return;
  }
  // Term for term, bit for bit: PolyCopy would clean a term that was merged
  // into the first term uncleaned and is no longer first.
  Polynomial copy(from.letter);
  for (const Term* t = from.first; t != nullptr; t = t->next) {
    PolyAppendTerm(copy, t->coef, t->order);
  }
  to = std::move(copy);
  bytes += PolyBytes(from);
}

bool SameComplex(Complex a, Complex b) {
  return a.re == b.re && a.im == b.im;
}

// Walks both lists in step, so the same terms in another sequence count as different.
bool SameTerms(const Polynomial& a, const Polynomial& b) {
  const Term* s = a.first;
  const Term* t = b.first;
  for (; s != nullptr && t != nullptr; s = s->next, t = t->next) {
    if (s->order != t->order || !SameComplex(s->coef, t->coef)) {
      return false;
    }
  }
  // Both lists must end together; one that is only the beginning of the other is not the same.
  return s == nullptr && t == nullptr;
}

bool SamePoly(const Polynomial& a, const Polynomial& b) {
  return a.letter == b.letter && SameTerms(a, b);
}

bool SameRoots(const RootList& list, const RootSetHandle& set) {
  if (!list || set == nullptr) {
    return !list && set == nullptr;
  }
  if (list->size() != set->count) {
    return false;
  }
  for (size_t i = 0; i < list->size(); ++i) {
    if (!SameComplex((*list)[i], set->roots[i])) {
      return false;
    }
  }
  return true;
}

// Stops comparing at the first difference. Slot 0 of the memories is skipped, as it is in the
// copy.
bool Unchanged(const HistoryLevel& snapshot, const Workspace& workspace) {
  bool same = SamePoly(snapshot.A, workspace.A) && SamePoly(snapshot.B, workspace.B) &&
              SameTerms(snapshot.C, workspace.C) && SameRoots(snapshot.RootC, workspace.RootC);
  for (int i = 1; same && i <= kMemoryCount; ++i) {
    same = SamePoly(snapshot.P[i], workspace.P[i]) && SameRoots(snapshot.R[i], workspace.R[i]);
  }
  return same;
}

// Uses the level up: its polynomials are moved out and only its root lists remain, so the caller
// must not restore from it again.
void Restore(Workspace& workspace, HistoryLevel& snapshot) {
  workspace.A = std::move(snapshot.A);
  workspace.B = std::move(snapshot.B);
  workspace.C = std::move(snapshot.C);
  workspace.RootC = SetOf(snapshot.RootC);
  for (int i = 1; i <= kMemoryCount; ++i) {
    workspace.P[i] = std::move(snapshot.P[i]);
    workspace.R[i] = SetOf(snapshot.R[i]);
  }
}

size_t StoredBytes(const RegisterHistory& history) {
  size_t bytes = 0;
  for (const HistoryLevel& s : history.undo) {
    bytes += s.bytes;
  }
  for (const HistoryLevel& s : history.redo) {
    bytes += s.bytes;
  }
  return bytes;
}

// The bounds of register_history.h: the oldest levels go first.
void KeepBounds(RegisterHistory& history) {
  while (history.undo.size() > kHistoryMaxLevels) {
    history.undo.pop_front();
  }
  while (history.redo.size() > kHistoryMaxLevels) {
    history.redo.pop_front();
  }
  // The bytes of both stacks count together. With Undo levels of 30, 25 and 20 MiB and a Redo
  // level of 10, the sum of 85 exceeds 64, so the 30 goes and 55 remains. A single level larger
  // than the limit is dropped too, which leaves both stacks empty.
  while (!(history.undo.empty() && history.redo.empty()) && StoredBytes(history) > kHistoryBytes) {
    if (!history.undo.empty()) {
      history.undo.pop_front();
    } else {
      history.redo.pop_front();
    }
  }
}

// Moves the newest level of from into the workspace, the present state onto to.
void Step(Workspace& workspace, std::deque<HistoryLevel>& from, std::deque<HistoryLevel>& to) {
  // The present state is copied first, because Restore overwrites it. Callers check that from is
  // not empty, as back() needs a level.
  HistoryLevel present = TakeHistoryLevel(workspace);
  Restore(workspace, from.back());
  from.pop_back();
  to.push_back(std::move(present));
  // Without this, the RecordCommand that follows would see the registers changed, push a level of
  // its own and clear Redo.
  workspace.History.restoring = true;
  KeepBounds(workspace.History);
}

}  // namespace

// The level's bytes grow with each polynomial and root list copied; StoredBytes later sums these
// figures instead of walking the terms again.
HistoryLevel TakeHistoryLevel(const Workspace& workspace) {
  HistoryLevel snapshot;
  CopyPoly(snapshot.A, workspace.A, snapshot.bytes);
  CopyPoly(snapshot.B, workspace.B, snapshot.bytes);
  CopyPoly(snapshot.C, workspace.C, snapshot.bytes);
  snapshot.RootC = RootsOf(workspace.RootC);
  snapshot.bytes += RootBytes(snapshot.RootC);
  for (int i = 1; i <= kMemoryCount; ++i) {
    CopyPoly(snapshot.P[i], workspace.P[i], snapshot.bytes);
    snapshot.R[i] = RootsOf(workspace.R[i]);
    snapshot.bytes += RootBytes(snapshot.R[i]);
  }
  return snapshot;
}

// Unlike Step, this touches neither the stacks nor the restoring flag, so a later RecordCommand
// still compares as usual.
void RestoreHistoryLevel(Workspace& workspace, HistoryLevel& level) {
  Restore(workspace, level);
}

void RecordCommand(Workspace& workspace, HistoryLevel before) {
  RegisterHistory& history = workspace.History;
  if (history.restoring) {
    // The flag serves for one command only; left set, it would keep the next real change out of
    // the history.
    history.restoring = false;
    return;
  }
  if (Unchanged(before, workspace)) {
    // A command that changed nothing, such as a view, leaves Redo usable.
    return;
  }
  history.undo.push_back(std::move(before));
  // Redo levels lead on from a state that this new change has replaced.
  history.redo.clear();
  KeepBounds(history);
}

Refusal UndoCommand(Workspace& workspace) {
  // Returning before Step leaves restoring unset, so no later command is skipped by mistake.
  if (workspace.History.undo.empty()) {
    ShowMessage("Nothing to Undo");
    return Refusal::None;
  }
  Step(workspace, workspace.History.undo, workspace.History.redo);
  WriteLine("");
  WriteLine("Undo: the registers and memories are as before the last change.");
  return Refusal::None;
}

Refusal RedoCommand(Workspace& workspace) {
  if (workspace.History.redo.empty()) {
    ShowMessage("Nothing to Redo");
    return Refusal::None;
  }
  // The same step as in Undo with the stacks exchanged, so the state before Redo becomes the
  // newest Undo level.
  Step(workspace, workspace.History.redo, workspace.History.undo);
  WriteLine("");
  WriteLine("Redo: the change taken back by Undo is made again.");
  return Refusal::None;
}
