/*
 * The sum and difference of PolyAdd and PolySub before their pruning: the
 * terms of two lists paired by position, shared with the division, which
 * runs the same arrivals on the part of its remainder a step touches.
 */
#pragma once

#include "engine/polynomial.h"

// Adds to sum, position by position, p's term then q's (negated when
// subtracting), or their sum (difference) when the two orders are equal;
// then the rest of the longer list. Unpaired equal orders meet in
// PolyAddTerm's merge.
void AddPairedTerms(Polynomial& sum, const Term* p, const Term* q, bool subtract);
