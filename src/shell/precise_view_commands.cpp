/*
 * C in the display order; RootC in its own order. An empty register shows
 * its message and no listing.
 */
#include "shell/precise_view_commands.h"

#include "present/extended_display.h"
#include "present/paged_listing.h"
#include "tui/message.h"

Refusal LookAtFullPrecisionCommand(Workspace& workspace) {
  if (PolyIsEmpty(workspace.C)) {
    ShowMessage("Can not Look at Empty PolynomialC.");
    return Refusal::None;
  }
  // The letter is set before the lines are built, since they are made from C itself. This changes
  // the register, but the history ignores C's letter when it compares.
  workspace.C.letter = ResultLetter;
  ShowPagedListing(workspace,
                   "C in Full Precision (order " + std::to_string(PolyMaxAbsOrder(workspace.C)) +
                       ", 21 significant digits)",
                   FullPrecisionTermLines(workspace.C, workspace.IncreasingOrder));
  return Refusal::None;
}

Refusal LookAtRootsFullPrecisionCommand(Workspace& workspace) {
  // The null test must come first, as count is read through the handle. A set with no roots is
  // refused like a missing one.
  if (workspace.RootC == nullptr || workspace.RootC->count == 0) {
    ShowMessage("Can not Look at Roots: RootC is Empty.");
    return Refusal::None;
  }
  ShowPagedListing(workspace,
                   "RootC in Full Precision (" + std::to_string(workspace.RootC->count) +
                       " roots, 21 significant digits)",
                   FullPrecisionRootLines(workspace.RootC.get()));
  return Refusal::None;
}
