/*
 * The "Polynomial to Roots" driver: coefficients of C into the fixed array,
 * FindRoots with the fixed settings, cleaned roots into a new root set.
 */
#include "engine/root_finder.h"
#include "tui/message.h"

void PolynomialToRoots(const Polynomial& c, RootSet*& rootC) {
  if (PolyIsEmpty(c)) {
    return;
  }
  if (c.first->order < 0) {
    ShowMessage(RootFinderMessage(RootDegreeNotPositive));
    return;
  }
  int n = PolyMaxAbsOrder(c);
  if (n >= MaxCoefficients) {
    ShowMessage("Can't find roots of polynomial with degree > 11");
    return;
  }
  Complex coefficients[MaxCoefficients] = {};
  for (const Term* t = c.first; t != nullptr; t = t->next) {
    coefficients[t->order] = t->coef;
  }
  Complex roots[MaxRoots];
  int count = 0;
  RootFinderError code =
      FindRoots(n, coefficients, RootSearchStart, RootTolerance, RootMaxIterations, roots, count);
  if (code == RootSearchStopped) {
    return;
  }
  RootSetCreate(rootC);
  if (code != RootsFound) {
    ShowMessage(RootFinderMessage(code));
    return;
  }
  for (int i = 0; i < count; ++i) {
    CleanComplex(roots[i]);
    RootSetAdd(rootC, roots[i]);
  }
}
