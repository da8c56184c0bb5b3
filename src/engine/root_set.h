/*
 * Root sets: complex roots in the order found or entered, up to the run's
 * root limit: the default limit DefaultMaxDegree, or up to HighestMaxDegree
 * when the run raises it (--max-degree; the shell's RunOptions). The callers
 * that fill a set (root entry, the root file reader, PolynomialToRoots) are
 * given the limit and keep to it.
 *
 * A set lives on the heap and is held by a RootSetHandle; none means no
 * roots at all, a set with count 0 exists but is empty. roots[0]
 * to roots[count - 1] hold the roots (the first to the count-th); the slots
 * after them stay (0, 0). Duplicates are kept. Each set has one holder:
 * handles are moved, never copied; readers take a plain pointer. A new
 * empty set is std::make_unique<RootSet>().
 */
#pragma once

#include <cstdint>
#include <memory>

#include "engine/complex.h"
#include "engine/polynomial.h"
#include "engine/refusal.h"
#include "engine/stop_check.h"

// The highest degree the system finds roots for, and so the most roots a
// set holds: the default limit, and the most a run may raise it to.
inline constexpr int DefaultMaxDegree = 11;
inline constexpr int HighestMaxDegree = 1000;

struct RootSet {
  Complex roots[HighestMaxDegree];
  uint16_t count;
};

// The one holder of a set; none means no roots at all.
using RootSetHandle = std::unique_ptr<RootSet>;

// Appends z; a set of HighestMaxDegree roots is left as it is.
void RootSetAdd(RootSet* handle, Complex z);
// result (empty) := the product of (x - r) over the set's roots, pruned after
// every multiplication, in the set's order up to 11 roots and in Leja order
// (leja_order.h) above; a set of count 0 leaves result as it was. The
// refusal of a product, if one refused.
[[nodiscard]] Refusal RootsToPolynomial(const RootSet* set, Polynomial& result, StopCheck& stop);
