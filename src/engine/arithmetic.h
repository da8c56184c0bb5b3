/*
 * Polynomial arithmetic on term lists.
 *
 * Operations that build a new result start it with PolyInit (so the result
 * carries letter alpha and, unless pruned, a zero term at order 0), add terms
 * with PolyAddTerm and release the list the result held before once the new
 * one is complete; operands are read to the end first, so the result may be
 * one of the operands (the shell passes C as source and result of PolyScale
 * and PolyShift). PolyDifferentiate and PolyIntegrate change p in place and
 * keep its letter. An empty source of PolyScale, PolyShift or PolyDiv leaves
 * the result unchanged.
 *
 * An operation whose orders would leave -32768..32767 shows "Order out of
 * range" and leaves its result unchanged.
 */
#pragma once

#include "engine/polynomial.h"

// Paired by position, pruned; an empty operand counts as no terms.
void PolyAdd(Polynomial& result, const Polynomial& a, const Polynomial& b);
void PolySub(Polynomial& result, const Polynomial& a, const Polynomial& b);
// Pruned; an empty operand gives the zero polynomial. A stop (stop_check.h)
// leaves result unchanged.
void PolyMul(Polynomial& result, const Polynomial& a, const Polynomial& b);
// Series quotient of a by b: from the low end up to order n for n > 0, from
// the high end down to order n for n < 0 (then pruned). |n| >= 1. A stop
// leaves result unchanged.
void PolyDiv(Polynomial& result, const Polynomial& a, const Polynomial& b, int n);
// c * source, not pruned.
void PolyScale(Polynomial& result, const Polynomial& source, Complex c);
// source * x^k, not pruned.
void PolyShift(Polynomial& result, const Polynomial& source, int k);
// n-th derivative, n >= 1; terms of order 0..n-1 vanish; no pruning. A stop
// (stop_check.h) leaves p as it was, as it does PolyIntegrate's.
void PolyDifferentiate(Polynomial& p, int n);
// n-fold integral without constant, n >= 1, pruned; refused when a term's
// order lies in -n..-1.
void PolyIntegrate(Polynomial& p, int n);
