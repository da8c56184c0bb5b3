/*
 * Roots above the default limit by the Aberth-Ehrlich
 * simultaneous iteration, as in Bini, "Numerical computation of polynomial
 * zeros by means of Aberth's method" (Numerical Algorithms 13, 1996):
 * every root is approximated at once on the given polynomial, with no
 * deflation.
 *
 * - Starts: for each edge of the upper convex hull of (k, log |a[k]|) (the
 *   Newton polygon), as many points as the edge is long, spread over the
 *   circle whose radius the edge's slope gives.
 * - Sweeps: Gauss-Seidel, each approximation z[i] moving by
 *   1 / (P'/P (z[i]) - sum over j != i of 1 / (z[i] - z[j])) with the others
 *   as already moved; P and P' by scaled_horner.h (the reversed polynomial
 *   where |z| > 1).
 * - Freezing: once |P(z[i])| is within Horner's running rounding bound,
 *   z[i] takes that one more correction and then stays; once all are
 *   frozen, those whose inclusion discs overlap take a few more sweeps.
 * - The sweep limit grows with the degree (AberthSweepLimit).
 */
#pragma once

#include "engine/complex.h"
#include "engine/refusal.h"
#include "engine/stop_check.h"

int AberthSweepLimit(int m);

// a holds m + 1 coefficients, a[0] and a[m] nonzero; roots gets m
// approximations. None once every one is frozen, RootIterationsExceeded
// when the sweep limit comes first, Stopped by the stop check.
Refusal AberthRoots(const Complex a[], int m, Complex roots[], StopCheck& stop);
