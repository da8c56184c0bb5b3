/*
 * Roots of polynomials of degree up to 11 by Laguerre's method.
 *
 * FindRoots works on a coefficient array of MaxCoefficients entries, entry k
 * the coefficient of x^k (missing orders (0, 0)). Roots at zero are taken
 * out exactly first; then each root is searched on the deflated array
 * (starting where the previous root was found), polished against the given
 * undeflated array, and divided out. Roots come back in the order found,
 * zeros first. Nothing is allocated.
 *
 * PolynomialToRoots (polynomial_to_roots.h) runs FindRoots with the fixed
 * settings below.
 */
#pragma once

#include "engine/complex.h"
#include "engine/refusal.h"
#include "engine/root_set.h"

inline constexpr int MaxCoefficients = 12;
inline constexpr Complex RootSearchStart = {-1.0L, -1.0L};
inline constexpr long double RootTolerance = 1.001e-12L;
inline constexpr int RootMaxIterations = 2222;

enum RootFinderError {
  RootsFound = 0,
  RootIterationsExceeded = 1,
  RootDegreeNotPositive = 2,
  RootToleranceNotPositive = 3,
  RootIterationsNegative = 4,
  RootSearchStopped = 5,  // by the stop check (stop_check.h); no message of its own
};

// n <= 11 is the degree; coefficients are worked on in place. On return
// roots[0] to roots[count - 1] hold the roots found, also after a failure.
// Where the Laguerre denominator vanishes and P is not negligible, the search
// steps off the point by (1 + |x|) 1e-3 in a direction that turns with each
// retry; each step off counts as an iteration.
RootFinderError FindRoots(int n,
                          Complex coefficients[MaxCoefficients],
                          Complex start,
                          long double tol,
                          int maxIterations,
                          Complex roots[MaxRoots],
                          int& count);

// The refusal a code stands for (Refusal::None for RootsFound).
Refusal RootFinderRefusal(RootFinderError code);
