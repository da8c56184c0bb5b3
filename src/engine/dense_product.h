/*
 * The product of two term lists as a convolution over their span of orders,
 * the same list PolyMul's term walk builds, bit for bit.
 *
 * The walk adds p * q for each term p of a, for each term q of b, to the
 * list PolyInit makes, then prunes. So each order k of the product is the
 * sum of its products taken in the order of a's terms, and PolyAddTerm
 * decides how each arrives: the first at k is cleaned (a new term), later
 * ones merge cleaned, except into the list's first term, which merges
 * uncleaned. The first term is settled by the first product (the lowest
 * orders of a and b): the lower of its order and the placeholder's order 0,
 * which holds (0, 0) from the start.
 *
 * Rule for choosing it: the convolution costs one step per order of the
 * indexed operand's span for each term of the other, plus one per order of
 * the product's span. It is chosen when that is at most four times the
 * number of term pairs (the denser operand indexed); otherwise, for few
 * terms spread over a wide range of orders, PolyMul walks the term lists.
 */
#pragma once

#include "engine/polynomial.h"
#include "engine/refusal.h"
#include "engine/stop_check.h"

// a and b non-empty.
bool DenseProductPays(const Polynomial& a, const Polynomial& b);

// result := the pruned product of a and b (non-empty, orders of the product
// in range), on up to `threads` threads when it is long enough to pay. A
// stop leaves result unchanged and answers Refusal::Stopped.
[[nodiscard]] Refusal DenseProduct(Polynomial& result,
                                   const Polynomial& a,
                                   const Polynomial& b,
                                   StopCheck& stop,
                                   int threads);
