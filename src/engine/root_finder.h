/*
 * Roots of polynomials by Laguerre's method, of degree up to 11 as the
 * machine was built and up to the run's limit when it is raised.
 *
 * FindRoots works on a coefficient array of degree + 1 entries, entry k
 * the coefficient of x^k (missing orders (0, 0)). Roots at zero are taken
 * out exactly first; then each root is searched on the deflated array
 * (starting where the previous root was found), polished against the given
 * undeflated array, and divided out. Roots come back in the order found,
 * zeros first. The one allocation is the copy of the given array.
 *
 * PolynomialToRoots (polynomial_to_roots.h) runs FindRoots with the fixed
 * settings below. They were chosen with degree 11 in view and are kept as
 * they are above it: the start point, the tolerance (relative to |x|, so
 * it does not depend on the degree), the iteration limit (per root and per
 * polish, not per polynomial; the corpus of degrees 12 to 64 needs no
 * more), and ZeroTolerance as the absolute test of |P| (complex.h).
 */
#pragma once

#include "engine/complex.h"
#include "engine/refusal.h"
#include "engine/root_set.h"

// The coefficients of a polynomial of the original highest degree.
inline constexpr int MaxCoefficients = MaxRoots + 1;
inline constexpr Complex RootSearchStart = {-1.0L, -1.0L};
inline constexpr long double RootTolerance = 1.001e-12L;
inline constexpr int RootMaxIterations = 2222;

// n is the degree, coefficients has n + 1 entries and is worked on in
// place, roots has room for n. Returns None when every root was found, or
// the refusal: RootDegreeNotPositive, RootToleranceNotPositive,
// RootIterationsNegative (the arguments, the last one failing named),
// RootIterationsExceeded, or Stopped by the stop check (stop_check.h). On
// return roots[0] to roots[count - 1] hold the roots found, also after a
// refusal.
// Where the Laguerre denominator vanishes and P is not negligible, the search
// steps off the point by (1 + |x|) 1e-3 in a direction that turns with each
// retry; each step off counts as an iteration.
Refusal FindRoots(int n,
                  Complex coefficients[],
                  Complex start,
                  long double tol,
                  int maxIterations,
                  Complex roots[],
                  int& count);
