/*
 * The graph command (Alt-G): asks the plot kind and whether labels show
 * decimal places, takes the two complex points of the interval and hands C
 * to plot sampling. An empty C is refused before the questions.
 */
#include "shell/graph_command.h"

#include "engine/polynomial.h"
#include "plot/sampling.h"
#include "present/entry.h"
#include "shell/shared_steps.h"
#include "shell/source_menus.h"
#include "tui/message.h"
#include "tui/screen_draw.h"

namespace {

constexpr char kEscape = 27;

}  // namespace

Refusal GraphCommand(Workspace& workspace) {
  if (PolyIsEmpty(workspace.C)) {
    ShowMessage("C is Empty.  Nothing to plot.");
    return Refusal::None;
  }
  // In the extended mode Esc at any question ends the command.
  const std::string escape = workspace.ExtendedMode ? "\x1b" : "";
  WriteLine("");
  char kind = BracketAnswer("Magnitude, Phase, or Z-Plane Plot ? [ ]", "MPZ" + escape);
  WriteLine("");
  char decimals = kind == kEscape ? kEscape : BracketAnswer("Decimal Places ? [ ]", "YN" + escape);
  WriteLine("");
  Complex first{0, 0}, second{0, 0};
  if (decimals != kEscape) {
    WriteLine("Enter two Complex Points describing Plot interval boundries.");
  }
  FieldRules rules = RulesOf(workspace);
  if (decimals == kEscape || !EnterComplex(workspace, first, 60, 20, rules) ||
      !EnterComplex(workspace, second, 60, 20, rules)) {
    workspace.CommandCancelled = true;
    return Refusal::None;
  }
  int plotKind = kind == 'M' ? MagnitudePlot : kind == 'P' ? PhasePlot : ZPlanePlot;
  PlotPolynomial(workspace, workspace.C, first, second, plotKind, decimals == 'Y');
  return Refusal::None;
}
