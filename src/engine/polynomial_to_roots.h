/*
 * The driver behind "Polynomial to Roots": C's coefficients into the root
 * finder's array, FindRoots with its fixed settings, the cleaned roots into
 * a new root set.
 */
#pragma once

#include "engine/polynomial.h"
#include "engine/refusal.h"
#include "engine/root_set.h"

// c non-empty, rootC none on entry. rootC stays none for negative orders
// (Refusal::RootDegreeNotPositive), a degree above 11
// (Refusal::DegreeAboveEleven) or a stopped search, becomes an empty set
// after any other FindRoots error (its refusal returned), and otherwise
// holds the cleaned roots in the order found.
[[nodiscard]] Refusal PolynomialToRoots(const Polynomial& c, RootSetHandle& rootC);
