/*
 * The Leja order of points: the largest in modulus first, then each next the
 * one whose product of distances to those taken is largest (Leja 1957; for
 * multiplying out roots, Calvetti and Reichel, "On the evaluation of
 * polynomial coefficients", Numerical Algorithms 33, 2003). The partial
 * products of (x - z) in this order stay small, so their rounding does not
 * swamp the coefficients of the whole product.
 */
#pragma once

#include <vector>

#include "engine/complex.h"

// A permutation of 0..n - 1; ties go to the first point, and points that
// coincide with one taken come after the others, in their order.
std::vector<int> LejaOrder(const Complex z[], int n);
