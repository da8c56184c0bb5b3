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
#include "tui/message.h"
#include "tui/screen_draw.h"

void GraphCommand(Workspace& workspace) {
  if (PolyIsEmpty(workspace.C)) {
    ShowMessage("C is Empty.  Nothing to plot.");
    return;
  }
  WriteLine("");
  char kind = BracketAnswer("Magnitude, Phase, or Z-Plane Plot ? [ ]", "MPZ");
  WriteLine("");
  char decimals = BracketAnswer("Decimal Places ? [ ]", "YN");
  WriteLine("");
  WriteLine("Enter two Complex Points describing Plot interval boundries.");
  Complex first{0, 0}, second{0, 0};
  EnterComplex(workspace, first, 60, 20);
  EnterComplex(workspace, second, 60, 20);
  int plotKind = kind == 'M' ? MagnitudePlot : kind == 'P' ? PhasePlot : ZPlanePlot;
  PlotPolynomial(workspace, workspace.C, first, second, plotKind, decimals == 'Y');
}
