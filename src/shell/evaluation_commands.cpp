/*
 * The points are asked for in the complex-number dialog, each after a line
 * that names it.
 */
#include "shell/evaluation_commands.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/point_value.h"
#include "engine/refusal.h"
#include "engine/root_report.h"
#include "engine/taylor_shift.h"
#include "present/entry.h"
#include "present/extended_display.h"
#include "shell/poly_commands.h"
#include "tui/message.h"
#include "tui/screen_draw.h"

namespace {

// z starts at 0 so that it holds a defined value before the dialog works on it.
Complex AskPoint(Workspace& workspace, const std::string& line) {
  WriteLine("");
  WriteLine(line);
  Complex z = {0, 0};
  EnterComplex(workspace, z, 0, 0);
  return z;
}

// Numbers are padded to three places: index 0 gives "  1", index 11 gives " 12". The min keeps the
// unsigned subtraction from wrapping once a number has more than three digits; such a number is
// written unpadded. The star refers to the note that CheckRootsCommand writes under the table.
std::string CheckLine(size_t index, const RootCheck& check) {
  std::string number = std::to_string(index + 1);
  std::string line = std::string(3 - std::min<size_t>(number.size(), 3), ' ') + number + " " +
                     ComplexDisplayText(check.root) + "  " + ErrorText(check.residual) + "  " +
                     ErrorText(check.backwardError);
  return check.close ? line + " *" : line;
}

}  // namespace

// The message has already told the user why nothing happens, so the command answers None and the
// loop does not report it again.
Refusal EvaluateAtPointCommand(Workspace& workspace) {
  if (PolyIsEmpty(workspace.C)) {
    ShowMessage("Can not Evaluate Empty PolynomialC.");
    return Refusal::None;
  }
  Complex z = AskPoint(workspace, "Evaluate C at z:");
  PointValue at;
  // One call yields both the value and the slope. For C = x^2 and z = 3 they are 9 and 6.
  Refusal refusal = PolyAt(workspace.C, z, at);
  if (refusal != Refusal::None) {
    return refusal;
  }
  WriteLine("");
  ShowTextLine(workspace, "z     = " + ComplexDisplayText(z));
  ShowTextLine(workspace, "C(z)  = " + ComplexDisplayText(at.value));
  ShowTextLine(workspace, "C'(z) = " + ComplexDisplayText(at.slope));
  return Refusal::None;
}

// a scales x and b shifts it: with C = x^2, a = 2 and b = 1 the new C is 4x^2 + 4x + 1.
Refusal SubstituteCommand(Workspace& workspace) {
  if (PolyIsEmpty(workspace.C)) {
    ShowMessage("Can not Substitute into Empty PolynomialC.");
    return Refusal::None;
  }
  Complex a = AskPoint(workspace, "C := C(a*x + b).  a:");
  Complex b = AskPoint(workspace, "b:");
  // The substitution reads C while it builds the result, so it writes to a local. C is replaced
  // only after success and survives a refusal or a stop.
  Polynomial result;
  Refusal refusal = PolySubstitute(result, workspace.C, a, b, workspace.Stop);
  if (refusal != Refusal::None) {
    return refusal;
  }
  workspace.C = std::move(result);
  ShowC(workspace);
  return Refusal::None;
}

Refusal CheckRootsCommand(Workspace& workspace) {
  if (PolyIsEmpty(workspace.C)) {
    ShowMessage("Can not Check Roots against Empty PolynomialC.");
    return Refusal::None;
  }
  // The null test must come first, since the count is read through the pointer. Both a missing and
  // an empty root set end here, so the code below has at least one root to check.
  if (workspace.RootC == nullptr || workspace.RootC->count == 0) {
    ShowMessage("Can not Check Roots: RootC is Empty.");
    return Refusal::None;
  }
  std::vector<RootCheck> checks;
  Refusal refusal = CheckRootSet(workspace.C, *workspace.RootC, checks);
  if (refusal != Refusal::None) {
    return refusal;
  }
  WriteLine("");
  // The heading is spaced by hand to match the fields CheckLine joins; a change to either needs
  // the other adjusted.
  ShowTextLine(workspace,
               "  # Root r                                       |C(r)|     Backward Error");
  // Remembers whether a row got a star, so the note explaining it appears only when there is one
  // to explain.
  bool anyClose = false;
  for (size_t i = 0; i < checks.size(); ++i) {
    ShowTextLine(workspace, CheckLine(i, checks[i]));
    anyClose = anyClose || checks[i].close;
  }
  // The maximum is taken over the full set of checks, starred rows included.
  ShowTextLine(workspace, "Largest Backward Error = " + ErrorText(LargestBackwardError(checks)));
  // The note builds its figure from CloseRootDistance, so the text follows the constant. By the
  // rule it prints, a root with |r| = 5 has a limit of five times that distance, and one with |r|
  // = 0.2 the distance itself.
  if (anyClose) {
    ShowTextLine(workspace, "* within " + ErrorText(CloseRootDistance) +
                                " * max(1, |r|) of another root: ill-conditioned");
  }
  return Refusal::None;
}
