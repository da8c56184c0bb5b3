/*
 * The driver behind "Polynomial to Roots": C's coefficients into the root
 * finder's array, FindRoots with its fixed settings, above degree 11 the
 * check of the set found (root_check.h), the cleaned roots into a new root
 * set. The caller gives the run's root limit (DefaultMaxDegree unless the
 * run raises it; root_set.h).
 */
#pragma once

#include "engine/polynomial.h"
#include "engine/refusal.h"
#include "engine/root_finder.h"
#include "engine/root_set.h"
#include "engine/stop_check.h"

// FindRoots, or a stand-in that tests plant.
using RootSearch =
    Refusal (*)(int, Complex[], Complex, long double, int, Complex[], int&, StopCheck&);

// c non-empty, rootC none on entry. rootC stays none for negative orders
// (Refusal::RootDegreeNotPositive), a degree above maxDegree
// (Refusal::DegreeAboveLimit) or a stopped search, becomes an empty set
// after any other FindRoots error or a failed check (its refusal returned:
// RootCheckFailed), and otherwise holds the cleaned roots in the order
// found (CleanFoundRoot).
[[nodiscard]] Refusal PolynomialToRoots(const Polynomial& c,
                                        RootSetHandle& rootC,
                                        StopCheck& stop,
                                        int maxDegree = DefaultMaxDegree,
                                        RootSearch search = FindRoots);

// A root found for a polynomial of the degree, as it is stored: cleaned by
// CleanComplex up to degree 11; above it a part is snapped onto its integer
// only where that moves the root by less than ZeroTolerance of its modulus,
// so that a root near zero keeps its digits.
void CleanFoundRoot(Complex& z, int degree);
