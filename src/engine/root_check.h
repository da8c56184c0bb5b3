/*
 * The check a root set found above the default limit passes
 * before it is stored. For P of degree m (a holds m + 1 coefficients, a[0]
 * and a[m] nonzero) and approximations z[0..count - 1]:
 *
 * - count is m;
 * - each backward error |P(z)| / sum |a[k]| |z|^k is at most
 *   RootCheckBackwardErrorUnits m unit roundoffs (2^-64);
 * - no root of P is counted twice. The disc of radius
 *   m (|P(z)| + e) / |P'(z)| around z, e Horner's rounding bound, holds a
 *   root of P. Discs that overlap, and groups whose enclosing circles
 *   overlap, form clusters; a lone disc passes, and a cluster passes when the
 *   winding number of P along its enclosing circle (the argument principle,
 *   sampled until each step turns P by less than an eighth of a turn) is at
 *   least the number of its approximations. The regions are disjoint and the
 *   counts add up to m, so every region holds exactly as many roots as
 *   approximations: each root of P is found once.
 */
#pragma once

#include "engine/complex.h"
#include "engine/refusal.h"
#include "engine/stop_check.h"

inline constexpr int RootCheckBackwardErrorUnits = 16;

// None when the set passes, RootCheckFailed when not, Stopped by the stop
// check.
Refusal CheckRoots(const Complex a[], int m, const Complex z[], int count, StopCheck& stop);

// The same for a set found from the n + 1 coefficients given to FindRoots:
// its leading terms below ZeroTolerance dropped, as the search drops them,
// and its roots at zero, which must be in the set exactly, taken out.
Refusal CheckFoundRoots(int n,
                        const Complex given[],
                        const Complex roots[],
                        int count,
                        StopCheck& stop);
