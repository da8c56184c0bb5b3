/*
 * Polynomial arithmetic on term lists: sums, products, scaling, shifting.
 *
 * Operations that build a new result start it with PolyInit (so the result
 * carries letter alpha and, unless pruned, a zero term at order 0), add terms
 * with PolyAddTerm and release the list the result held before once the new
 * one is complete; operands are read to the end first, so the result may be
 * one of the operands (the shell passes C as source and result of PolyScale
 * and PolyShift). An empty source of PolyScale or PolyShift leaves the result
 * unchanged.
 *
 * An operation whose orders would leave -32768..32767 refuses with
 * Refusal::OrderOutOfRange and leaves its result unchanged.
 */
#pragma once

#include "engine/polynomial.h"
#include "engine/refusal.h"
#include "engine/stop_check.h"

// Paired by position, pruned; an empty operand counts as no terms.
void PolyAdd(Polynomial& result, const Polynomial& a, const Polynomial& b);
void PolySub(Polynomial& result, const Polynomial& a, const Polynomial& b);
// Pruned; an empty operand gives the zero polynomial. A stop (stop_check.h)
// leaves result unchanged. A long product runs on up to `threads` threads
// (0: all the machine's; dense_product.h); the result is the same for every
// count.
[[nodiscard]] Refusal PolyMul(Polynomial& result,
                              const Polynomial& a,
                              const Polynomial& b,
                              StopCheck& stop,
                              int threads = 1);
// c * source, not pruned.
void PolyScale(Polynomial& result, const Polynomial& source, Complex c);
// source * x^k, not pruned.
[[nodiscard]] Refusal PolyShift(Polynomial& result, const Polynomial& source, int k);
