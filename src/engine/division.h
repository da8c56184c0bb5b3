/*
 * Series division of term lists.
 *
 * An empty operand leaves the result unchanged; a divisor without a nonzero
 * coefficient refuses with Refusal::DivisionByZero, a quotient order beyond
 * -32768..32767 with Refusal::OrderOutOfRange, both leaving the result as it
 * was.
 */
#pragma once

#include "engine/polynomial.h"
#include "engine/refusal.h"
#include "engine/stop_check.h"

// Steps in a row whose quotient order comes no nearer to n before a
// division gives up (Refusal::DivisionStalled).
inline constexpr int kStallSteps = 1000;

// Series quotient of a by b: from the low end up to order n for n > 0, from
// the high end down to order n for n < 0 (then pruned). |n| >= 1. A stop
// (stop_check.h) leaves result unchanged. When kStallSteps steps in a row
// bring the quotient order no nearer to n, the division ends there as at
// n, result holds that quotient, and the answer is Refusal::DivisionStalled
// with the order in *stalledAt (when given). A long divisor's steps run on
// up to `threads` threads (0: all the machine's); the result is the same
// for every count.
[[nodiscard]] Refusal PolyDiv(Polynomial& result,
                              const Polynomial& a,
                              const Polynomial& b,
                              int n,
                              StopCheck& stop,
                              int* stalledAt = nullptr,
                              int threads = 1);
