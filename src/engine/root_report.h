/*
 * How far a root set can be trusted against a polynomial: for each root r
 * the residual |C(r)|, the relative backward error |C(r)| / sum |a_k| |r|^k
 * (the smallest relative change of the coefficients that makes r an exact
 * root), and whether another root of the set lies within CloseRootDistance
 * (relative to max(1, |r|)): such roots are ill-conditioned, and the root
 * finder's error there grows as the m-th root of the rounding for a root of
 * multiplicity m.
 */
#pragma once

#include <vector>

#include "engine/complex.h"
#include "engine/polynomial.h"
#include "engine/refusal.h"
#include "engine/root_set.h"

inline constexpr long double CloseRootDistance = 1.0e-5L;

// |p - q| <= CloseRootDistance max(1, |p|, |q|).
bool RootsClose(Complex p, Complex q);

struct RootCheck {
  Complex root = {0, 0};
  long double residual = 0;
  long double backwardError = 0;
  bool close = false;
};

// One line per root of set, in its order; c non-empty. A root at 0 of a c
// with negative orders refuses with Refusal::NegativePowerAtZero, checks
// left empty.
[[nodiscard]] Refusal CheckRootSet(const Polynomial& c,
                                   const RootSet& set,
                                   std::vector<RootCheck>& checks);

// The largest backward error of the checks; 0 for none.
long double LargestBackwardError(const std::vector<RootCheck>& checks);
