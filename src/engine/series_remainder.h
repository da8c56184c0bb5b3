/*
 * The working remainder of a series division, held by order, and the
 * subtraction of one step: remainder := PolySub(remainder, multiple).
 *
 * PolySub pairs terms by position: at each position the remainder's term
 * and the multiple's, their difference when the orders agree, else the
 * remainder's and then the negated multiple's, each added as PolyAddTerm
 * adds it to the list PolyInit makes; then it prunes. So an order where
 * only one of the two has a term takes that term alone, cleaned (at order
 * 0, merged into the placeholder; uncleaned while that is the first term);
 * where both have one, their positions tell which comes first, and the
 * list's first term at that moment whether the merge is cleaned. The first
 * term is settled once both first terms have arrived: the lowest of them
 * and order 0.
 *
 * Between steps every term of the remainder is clean, at least
 * ZeroTolerance in size and unchanged by arriving alone, except possibly
 * its first term and its term at order 0. A step therefore visits only the
 * multiple's orders, those two terms and the positions it compares, not the
 * whole remainder: a step costs the multiple's length.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/polynomial.h"

struct MultipleTerm {
  int order;
  Complex coef;
};

struct SeriesRemainder {
  std::unique_ptr<Complex[]> coef;  // by order - MinOrder, read only where present
  std::vector<uint64_t> present;    // one bit per order
  int count = 0;                    // terms
  int first = 0;                    // the orders of the first and last terms
  int last = 0;
  bool pruned = false;  // a step has pruned it (a copy is not pruned)
};

// r := the terms of p (non-empty) as they stand.
void RemainderFromList(SeriesRemainder& r, const Polynomial& p);
bool RemainderIsZero(const SeriesRemainder& r);
Complex RemainderCoef(const SeriesRemainder& r, int order);
// r := PolySub(r, multiple); multiple's orders ascending, non-empty.
void RemainderSubtract(SeriesRemainder& r, const std::vector<MultipleTerm>& multiple);

class StepTeam;

// A multiple with a term at every order low .. low + count - 1: term j is
// t * divisor[j] cleaned, but for the terms given at `given` (-1: none).
struct ScaledDivisor {
  int low;
  int count;
  const Complex* divisor;
  Complex t;
  int given[2];
  Complex givenCoef[2];
};

// RemainderSubtract of that multiple (r pruned), its orders shared out
// among the team's threads, each order computed in one of them.
void RemainderSubtractOnTeam(SeriesRemainder& r, const ScaledDivisor& multiple, StepTeam& team);
