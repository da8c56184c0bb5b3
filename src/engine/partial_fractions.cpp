/*
 * Poles grouped greedily: each root not yet in a group opens one and takes
 * every later root close to it. A group's mean is then refined by Newton's
 * method on B^(m-1), where a pole of multiplicity m is a simple root: the
 * root finder leaves a multiple root only to about the m-th root of its
 * tolerance.
 */
#include "engine/partial_fractions.h"

#include <algorithm>

#include "engine/point_value.h"
#include "engine/remainder_division.h"
#include "engine/root_finder.h"
#include "engine/root_report.h"
#include "engine/root_set.h"
#include "engine/taylor_shift.h"

namespace {

struct PoleGroup {
  Complex pole;
  int multiplicity;
};

// The row as coefficients of orders 0 .. its highest (its lowest order >= 0).
std::vector<Complex> DenseFromZero(const CoefficientRow& row) {
  std::vector<Complex> dense(static_cast<size_t>(std::max(RowHighest(row) + 1, 0)), {0, 0});
  for (size_t k = 0; k < row.coef.size(); ++k) {
    dense[static_cast<size_t>(row.lowest) + k] = row.coef[k];
  }
  return dense;
}

std::vector<PoleGroup> GroupRoots(const std::vector<Complex>& roots) {
  std::vector<bool> taken(roots.size(), false);
  std::vector<PoleGroup> groups;
  for (size_t i = 0; i < roots.size(); ++i) {
    if (taken[i]) {
      continue;
    }
    Complex sum = {0, 0};
    int count = 0;
    for (size_t j = i; j < roots.size(); ++j) {
      if (!taken[j] && RootsClose(roots[i], roots[j])) {
        taken[j] = true;
        sum = ComplexAdd(sum, roots[j]);
        ++count;
      }
    }
    groups.push_back({ComplexScaleReal(sum, 1.0L / static_cast<long double>(count)), count});
  }
  return groups;
}

// The coefficients of the n-th derivative of coef (orders from 0).
std::vector<Complex> Derivative(const std::vector<Complex>& coef, int n) {
  std::vector<Complex> d;
  for (size_t j = static_cast<size_t>(n); j < coef.size(); ++j) {
    long double factor = 1;
    for (int i = 0; i < n; ++i) {
      factor *= static_cast<long double>(j - static_cast<size_t>(i));
    }
    d.push_back(ComplexScaleReal(coef[j], factor));
  }
  return d;
}

constexpr int kNewtonSteps = 30;

// Newton's method on B^(m-1) from p, while the steps shrink.
Complex RefinePole(const std::vector<Complex>& denominator, Complex p, int m) {
  CoefficientRow row{0, Derivative(denominator, m - 1)};
  long double lastStep = INFINITY;
  for (int i = 0; i < kNewtonSteps; ++i) {
    PointValue at;
    (void)RowAt(row, p, at);
    if (ComplexAbs(at.slope) == 0) {
      break;
    }
    Complex step = ComplexDiv(at.value, at.slope);
    long double size = ComplexAbs(step);
    if (!(size < lastStep)) {
      break;
    }
    p = ComplexSub(p, step);
    lastStep = size;
  }
  return p;
}

// lead times the product of (x - p)^m over the groups but the one at skip.
std::vector<Complex> OtherFactors(const std::vector<PoleGroup>& groups, size_t skip, Complex lead) {
  std::vector<Complex> h = {lead};
  for (size_t g = 0; g < groups.size(); ++g) {
    for (int k = 0; g != skip && k < groups[g].multiplicity; ++k) {
      h.push_back({0, 0});
      for (size_t i = h.size() - 1; i > 0; --i) {
        h[i] = ComplexSub(h[i - 1], ComplexMul(groups[g].pole, h[i]));
      }
      h[0] = ComplexMul({-groups[g].pole.re, -groups[g].pole.im}, h[0]);
    }
  }
  return h;
}

// The first n Taylor coefficients at p of the polynomial coef (orders from 0).
std::vector<Complex> TaylorAt(std::vector<Complex> coef, Complex p, size_t n, StopCheck& stop) {
  TaylorShift(coef, p, stop);
  coef.resize(n, {0, 0});
  return coef;
}

// The residues of a pole of multiplicity m > 1 from the series of R / H at it.
std::vector<Complex> MultipleResidues(const std::vector<Complex>& remainder,
                                      const std::vector<Complex>& others,
                                      Complex p,
                                      int m,
                                      StopCheck& stop) {
  size_t n = static_cast<size_t>(m);
  std::vector<Complex> r = TaylorAt(remainder, p, n, stop);
  std::vector<Complex> h = TaylorAt(others, p, n, stop);
  std::vector<Complex> g(n);
  for (size_t k = 0; k < n; ++k) {
    Complex sum = r[k];
    for (size_t j = 1; j <= k; ++j) {
      sum = ComplexSub(sum, ComplexMul(h[j], g[k - j]));
    }
    g[k] = ComplexDiv(sum, h[0]);
  }
  std::vector<Complex> residues(n);
  for (size_t k = 1; k <= n; ++k) {
    residues[k - 1] = g[n - k];
  }
  return residues;
}

}  // namespace

Refusal PartialFractions(const Polynomial& a,
                         const Polynomial& b,
                         int maxDegree,
                         StopCheck& stop,
                         PartialFractionResult& result) {
  CoefficientRow rowA = CoefficientRowOf(a);
  CoefficientRow rowB = CoefficientRowOf(b);
  if (RowIsZero(rowB)) {
    return Refusal::ZeroDivisorB;
  }
  int s = ClearingPower(rowA, rowB);
  CoefficientRow shiftedB = RowShifted(rowB, s);
  PartialFractionResult found;
  CoefficientRow remainder;
  if (!RowDivRem(RowShifted(rowA, s), shiftedB, found.quotient, remainder, stop)) {
    return Refusal::Stopped;
  }
  int n = RowHighest(shiftedB);
  if (n > std::min(maxDegree, HighestMaxDegree)) {
    return Refusal::DegreeAboveLimit;
  }
  std::vector<Complex> denominator = DenseFromZero(shiftedB);
  std::vector<Complex> roots(static_cast<size_t>(n));
  if (n > 0) {
    std::vector<Complex> work = denominator;
    int count = 0;
    Refusal refusal = FindRoots(n, work.data(), RootSearchStart, RootTolerance, RootMaxIterations,
                                roots.data(), count, stop);
    if (refusal != Refusal::None) {
      return refusal;
    }
  }
  std::vector<Complex> rest = DenseFromZero(remainder);
  std::vector<PoleGroup> groups = GroupRoots(roots);
  for (PoleGroup& group : groups) {
    group.pole = RefinePole(denominator, group.pole, group.multiplicity);
  }
  for (size_t g = 0; g < groups.size(); ++g) {
    PoleTerms terms{groups[g].pole, {}};
    if (groups[g].multiplicity == 1) {
      PointValue top;
      PointValue bottom;
      (void)RowAt(remainder, terms.pole, top);
      (void)RowAt(shiftedB, terms.pole, bottom);
      terms.residues = {ComplexDiv(top.value, bottom.slope)};
    } else {
      terms.residues = MultipleResidues(rest, OtherFactors(groups, g, denominator.back()),
                                        terms.pole, groups[g].multiplicity, stop);
    }
    found.poles.push_back(std::move(terms));
  }
  if (stop.Stopped()) {  // a Taylor shift above was cut short
    return Refusal::Stopped;
  }
  result = std::move(found);
  return Refusal::None;
}
