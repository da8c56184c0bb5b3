/*
 * Value of a polynomial at a complex point.
 *
 * The term list is split at order 0: the non-negative side is evaluated by
 * Horner's rule in z, the negative side in w = 1/z, each gap between
 * consecutive orders bridged by ComplexPower. Nothing is allocated. With
 * negative orders at z = 0 both parts are NaN (w = 1/0 is 0/0 in each part).
 */
#pragma once

#include "engine/polynomial.h"

// result := the sum of coef * z^order over p's terms; an empty p leaves result unwritten.
void PolyEvaluate(Complex& result, const Polynomial& p, Complex z);
