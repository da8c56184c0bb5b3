/*
 * Differentiation and integration of a term list in place; p keeps its
 * letter. An order that would leave -32768..32767 refuses with
 * Refusal::OrderOutOfRange and leaves p as it was.
 */
#pragma once

#include "engine/polynomial.h"
#include "engine/refusal.h"
#include "engine/stop_check.h"

// n-th derivative, n >= 1; terms of order 0..n-1 vanish; no pruning. A stop
// (stop_check.h) leaves p as it was, as it does PolyIntegrate's.
[[nodiscard]] Refusal PolyDifferentiate(Polynomial& p, int n, StopCheck& stop);
// n-fold integral without constant, n >= 1, pruned; refused with
// Refusal::MinusOnePower when a term's order lies in -n..-1.
[[nodiscard]] Refusal PolyIntegrate(Polynomial& p, int n, StopCheck& stop);
