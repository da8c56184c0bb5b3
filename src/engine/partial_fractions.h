/*
 * Partial fractions of a ratio of polynomials:
 *
 *   A / B = K(x) + sum over poles p_i, k = 1..m_i of r_ik / (x - p_i)^k.
 *
 * Negative powers are cleared as in PolyDivRem: both are multiplied by x^s,
 * which leaves the ratio as it is. K is the quotient of that division and R
 * its remainder. The poles are the roots of B (times x^s) from the root
 * finder (root_finder.h), within the run's degree limit; roots within
 * CloseRootDistance of each other (root_report.h) are one pole, at their
 * mean, of multiplicity the size of the group. A simple pole's residue is
 * R(p) / B'(p) (= A(p) / B'(p), as B(p) = 0). For a pole of multiplicity m,
 * g(t) = (t^m R / B)(p + t) = R(p + t) / H(p + t), with H = B / (x - p)^m
 * the leading coefficient of B times the other poles' factors, is expanded
 * as a power series to order m - 1 (both Taylor-shifted to p), and
 * r_k = g_(m-k).
 */
#pragma once

#include <vector>

#include "engine/coefficient_row.h"
#include "engine/complex.h"
#include "engine/polynomial.h"
#include "engine/refusal.h"
#include "engine/stop_check.h"

struct PoleTerms {
  Complex pole = {0, 0};
  std::vector<Complex> residues;  // residues[k - 1] over (x - pole)^k
};

struct PartialFractionResult {
  CoefficientRow quotient;  // K
  std::vector<PoleTerms> poles;
};

// a and b non-empty. A zero b refuses with Refusal::ZeroDivisorB, the root
// finder's refusals (a degree above maxDegree among them) and a stop are
// returned as they come; result is then left as it was.
[[nodiscard]] Refusal PartialFractions(const Polynomial& a,
                                       const Polynomial& b,
                                       int maxDegree,
                                       StopCheck& stop,
                                       PartialFractionResult& result);
