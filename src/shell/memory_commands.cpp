/*
 * Storing C and RootC in the memories and deleting memories. Storing a
 * polynomial copies it (C keeps its own); storing roots hands RootC's set to
 * the memory and leaves RootC none. A full memory is replaced only after the
 * user answers Y to the overwrite question.
 */
#include "shell/memory_commands.h"

#include <utility>

#include "engine/polynomial.h"
#include "engine/root_set.h"
#include "shell/shared_steps.h"
#include "shell/source_menus.h"
#include "tui/message.h"
#include "tui/number_text.h"
#include "tui/screen_draw.h"

namespace {

// Reads keys (not shown) until Y or N; true for Y.
bool ConfirmOverwrite(const std::string& question) {
  // Letters in either case work, since ReadAnswerKey upper-cases them. An extended key arrives as
  // 0 and, like Esc, only makes the loop read on.
  WriteLine(question);
  char answer;
  do {
    answer = ReadAnswerKey();
  } while (answer != 'Y' && answer != 'N');
  return answer == 'Y';
}

std::string MemoryNumberText(int n) {
  return IntToText(static_cast<int16_t>(n), 2);
}

}  // namespace

// n must be 1..9, and p must not be P[n] itself, because the old polynomial is freed before p is
// copied. After N the memory stays as it was and nothing more is written.
void StorePolynomialInMemory(Workspace& workspace,
                             int n,
                             const Polynomial& p,
                             const std::string& name) {
  WriteLine("");
  if (PolyIsEmpty(workspace.P[n])) {
    PolyCopy(workspace.P[n], p);
    WriteLine("P[" + MemoryNumberText(n) + "] now equals " + name + ".");
    return;
  }
  if (ConfirmOverwrite("That storage location contains a polynomial. Overwrite [Y/N]?")) {
    PolyFree(workspace.P[n]);
    PolyCopy(workspace.P[n], p);
    WriteLine("Old P [" + MemoryNumberText(n) + "] Deleted.  " + name + " is in its place.");
  }
}

Refusal StorePolynomialCommand(Workspace& workspace) {
  WriteLine("");
  if (PolyIsEmpty(workspace.C)) {
    ShowMessage("C is Empty.  Can not store an empty polynomial.");
    return Refusal::None;
  }
  int n = AskMemoryNumber(workspace, "P [  ] = C", 5, PromptWrite::Line, RulesOf(workspace));
  // AskMemoryNumber asks again for numbers outside 1..9, so 0 means only that the field was left.
  if (n == 0) {
    workspace.CommandCancelled = true;
    return Refusal::None;
  }
  StorePolynomialInMemory(workspace, n, workspace.C, "C");
  return Refusal::None;
}

Refusal StoreRootsCommand(Workspace& workspace) {
  WriteLine("");
  // Only a missing set is refused; a set that holds no roots can still be stored.
  if (workspace.RootC == nullptr) {
    ShowMessage("RootC is Empty.  Can not store an empty set of roots.");
    return Refusal::None;
  }
  // Column 5 is the right-hand blank between the brackets of the prompt, where the two-digit field
  // ends.
  int n = AskMemoryNumber(workspace, "R [  ] = RootC", 5, PromptWrite::Line, RulesOf(workspace));
  if (n == 0) {
    workspace.CommandCancelled = true;
    return Refusal::None;
  }
  WriteLine("");
  if (workspace.R[n] == nullptr) {
    // The move leaves RootC null, so the same roots cannot be stored a second time without
    // recalling or finding them again.
    workspace.R[n] = std::move(workspace.RootC);
    WriteLine("R [" + MemoryNumberText(n) + "] now equals RootC.");
    return Refusal::None;
  }
  // After N both R[n] and RootC keep their sets. After Y the move assignment releases the old set
  // of R[n] by itself.
  if (ConfirmOverwrite("That storage location contains roots.  Overwrite [Y/N]?")) {
    workspace.R[n] = std::move(workspace.RootC);
    WriteLine("Old R [" + MemoryNumberText(n) + "] Deleted.  RootC is in its place.");
  }
  return Refusal::None;
}

Refusal DeletePolynomialCommand(Workspace& workspace) {
  WriteLine("");
  // PromptWrite::Text leaves the cursor on the prompt's row, so the empty WriteLine further down
  // ends that row before the result is written. Column 18 is again the right-hand blank between
  // the brackets.
  int n = AskMemoryNumber(workspace, "Delete which P [  ] ?", 18, PromptWrite::Text,
                          RulesOf(workspace));
  if (n == 0) {
    workspace.CommandCancelled = true;
    return Refusal::None;
  }
  if (PolyIsEmpty(workspace.P[n])) {
    ShowMessage("That storage location is already empty.");
    return Refusal::None;
  }
  PolyFree(workspace.P[n]);
  WriteLine("");
  WriteLine("P [" + MemoryNumberText(n) + "] Deleted.");
  return Refusal::None;
}

// Clears slots 1..9 without asking first; the registers A, B and C are not touched.
Refusal DeleteAllPolynomialsCommand(Workspace& workspace) {
  for (int i = 1; i <= kMemoryCount; i++) {
    PolyFree(workspace.P[i]);
  }
  WriteLine("");
  WriteLine("All Complex Polynomials P [i], i = 1.." + MemoryNumberText(kMemoryCount) +
            " Deleted from Storage.");
  return Refusal::None;
}

Refusal DeleteAllRootsCommand(Workspace& workspace) {
  for (int i = 1; i <= kMemoryCount; i++) {
    // Resetting a handle that is already null does nothing, so empty memories need no test. RootC
    // keeps its set.
    workspace.R[i].reset();
  }
  WriteLine("");
  WriteLine("All Complex Roots R [i], i = 1.." + MemoryNumberText(kMemoryCount) +
            " Deleted from Storage.");
  return Refusal::None;
}
