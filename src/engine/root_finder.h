/*
 * Roots of polynomials: by Laguerre's method up to degree 11, as the machine
 * was built, and by the Aberth-Ehrlich simultaneous iteration (aberth.h)
 * above it, up to the run's limit when it is raised.
 *
 * FindRoots works on a coefficient array of degree + 1 entries, entry k
 * the coefficient of x^k (missing orders (0, 0)). Negligible leading terms
 * are dropped and roots at zero are taken out exactly first. Up to degree
 * 11 each root is then searched on the deflated array (starting where the
 * previous root was found), polished against the given undeflated array,
 * and divided out; roots come back in the order found, zeros first. Above
 * degree 11 every other root is approximated at once on the given array,
 * with no deflation, and comes back after the zeros in the order of the
 * starting points; the driver (polynomial_to_roots.h) checks such a set
 * (root_check.h) before it is stored.
 *
 * PolynomialToRoots runs FindRoots with the fixed settings below, chosen
 * with degree 11 in view: the start point, the tolerance (relative to |x|),
 * the iteration limit (per root and per polish, not per polynomial), and
 * ZeroTolerance as the absolute test of |P| (complex.h). The simultaneous
 * iteration uses none of them but the leading terms' ZeroTolerance: it stops
 * each root at the rounding level of P and has a sweep limit that grows with
 * the degree.
 */
#pragma once

#include "engine/complex.h"
#include "engine/refusal.h"
#include "engine/root_set.h"
#include "engine/stop_check.h"

// The coefficients of a polynomial of the default limit's degree.
inline constexpr int MaxCoefficients = DefaultMaxDegree + 1;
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
// retry; each step off counts as an iteration. Above degree 11 the
// arguments are checked alike, RootIterationsExceeded means the sweep limit,
// and after a refusal only the roots at zero are counted.
Refusal FindRoots(int n,
                  Complex coefficients[],
                  Complex start,
                  long double tol,
                  int maxIterations,
                  Complex roots[],
                  int& count,
                  StopCheck& stop);
