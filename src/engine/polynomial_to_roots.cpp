/*
 * The "Polynomial to Roots" driver: coefficients of C into the fixed array,
 * FindRoots with the fixed settings, cleaned roots into a new root set.
 */
#include "engine/polynomial_to_roots.h"

#include "engine/root_finder.h"

Refusal PolynomialToRoots(const Polynomial& c, RootSetHandle& rootC) {
  if (PolyIsEmpty(c)) {
    return Refusal::None;
  }
  if (c.first->order < 0) {
    return Refusal::RootDegreeNotPositive;
  }
  int n = PolyMaxAbsOrder(c);
  if (n >= MaxCoefficients) {
    return Refusal::DegreeAboveEleven;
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
    return Refusal::Stopped;
  }
  rootC = std::make_unique<RootSet>();
  if (code != RootsFound) {
    return RootFinderRefusal(code);
  }
  for (int i = 0; i < count; ++i) {
    CleanComplex(roots[i]);
    RootSetAdd(rootC.get(), roots[i]);
  }
  return Refusal::None;
}
