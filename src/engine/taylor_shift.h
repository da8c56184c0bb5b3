/*
 * Substitution x -> a x + b in a polynomial of non-negative orders.
 *
 * C(a x + b) = D(a x) with D(y) = C(y + b): the Taylor shift by b (repeated
 * synthetic division, Horner's scheme of the shift, n (n + 1) / 2 complex
 * multiply-adds for degree n), then the coefficient of order k times a^k.
 */
#pragma once

#include <vector>

#include "engine/complex.h"
#include "engine/polynomial.h"
#include "engine/refusal.h"
#include "engine/stop_check.h"

// coef[k] of order k; in place, coef := the coefficients of C(x + b). A
// stop (stop_check.h) answers false, the coefficients then half-shifted.
bool TaylorShift(std::vector<Complex>& coef, Complex b, StopCheck& stop);

// result := c(a x + b) in c's letter (pruned). Negative orders refuse with
// Refusal::SubstituteNegativePower, a = 0 with Refusal::SubstituteZeroScale,
// a stop with Refusal::Stopped; each leaves result as it was.
[[nodiscard]] Refusal PolySubstitute(Polynomial& result,
                                     const Polynomial& c,
                                     Complex a,
                                     Complex b,
                                     StopCheck& stop);
