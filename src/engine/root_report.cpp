/*
 * Each root evaluated on C's row by PolyAt's Horner pass; the close marks
 * compare every pair (the sets hold at most 1000 roots).
 */
#include "engine/root_report.h"

#include <algorithm>

#include "engine/coefficient_row.h"
#include "engine/point_value.h"

bool RootsClose(Complex p, Complex q) {
  // The floor of 1 makes the test absolute inside the unit circle and relative outside it: near
  // modulus 100 roots up to 1e-3 apart count as close.
  long double scale = std::max({1.0L, ComplexAbs(p), ComplexAbs(q)});
  return ComplexAbs(ComplexSub(p, q)) <= CloseRootDistance * scale;
}

// Lines are built aside and moved into checks only once every root has been evaluated, so a
// refusal partway leaves checks as the caller passed it.
Refusal CheckRootSet(const Polynomial& c, const RootSet& set, std::vector<RootCheck>& checks) {
  CoefficientRow row = CoefficientRowOf(c);
  std::vector<RootCheck> lines(set.count);
  for (size_t i = 0; i < lines.size(); ++i) {
    PointValue at;
    Refusal refusal = RowAt(row, set.roots[i], at);
    if (refusal != Refusal::None) {
      return refusal;
    }
    lines[i].root = set.roots[i];
    lines[i].residual = ComplexAbs(at.value);
    lines[i].backwardError = BackwardError(at);
    // The scan ends at the first close neighbour. Only the root's own index is skipped, so a
    // duplicate at another index, at distance 0, marks both.
    for (size_t j = 0; j < lines.size() && !lines[i].close; ++j) {
      lines[i].close = j != i && RootsClose(set.roots[i], set.roots[j]);
    }
  }
  checks = std::move(lines);
  return Refusal::None;
}

long double LargestBackwardError(const std::vector<RootCheck>& checks) {
  long double largest = 0;
  for (const RootCheck& check : checks) {
    largest = std::max(largest, check.backwardError);
  }
  return largest;
}
