/*
 * Polynomials as doubly linked lists of terms.
 *
 * A Polynomial owns a list of heap Terms in strictly ascending order, from
 * `first` (lowest order, prev none) to `last` (highest order, next none),
 * and names its variable by `letter`, a code page 437 byte (PolyInit sets
 * DefaultLetter, alpha). Orders are signed 16-bit; coefficients Complex.
 *
 * Two states differ: empty (first and last none, what PolyFree leaves) and
 * the zero polynomial (one term (0, 0) at order 0, what PolyInit makes).
 * Terms with a zero coefficient may stay in a list until PolyPrune or
 * PolyRemoveTerm takes them out. A Polynomial owns its terms and releases
 * them itself: it is moved, never copied, and only PolyCopy makes a copy.
 * PolyInit and PolyCopy release what their target held first.
 *
 * Terms are allocated and released here alone, and first and last change
 * only through these functions.
 */
#pragma once

#include <cstdint>

#include "engine/complex.h"

inline constexpr unsigned char DefaultLetter = 0xE0;  // alpha in code page 437
inline constexpr int MinOrder = INT16_MIN;
inline constexpr int MaxOrder = INT16_MAX;

struct Term {
  Term* prev;
  Complex coef;
  int16_t order;
  Term* next;
};

struct Polynomial {
  Term* first = nullptr;
  Term* last = nullptr;
  unsigned char letter = DefaultLetter;

  Polynomial() = default;
  // An empty polynomial in the given letter.
  explicit Polynomial(unsigned char variable) : letter(variable) {}
  Polynomial(const Polynomial&) = delete;
  Polynomial& operator=(const Polynomial&) = delete;
  // Moving hands the terms over; the source is left empty, its letter kept.
  Polynomial(Polynomial&& other) noexcept;
  Polynomial& operator=(Polynomial&& other) noexcept;
  ~Polynomial();
};

void PolyInit(Polynomial& p);
void PolyFree(Polynomial& p);
// p must hold at least one term. A new term gets the cleaned c; a merge into
// a later term is cleaned, a merge into the first term is not.
void PolyAddTerm(Polynomial& p, Complex c, int16_t k);
// PolyAddTerm with the same result, seeking the place from cursor (a term of p,
// or none) or from the nearer end; cursor is left on the term that took c.
void PolyAddTermNear(Polynomial& p, Complex c, int16_t k, Term*& cursor);
// p non-empty: its last term of order <= k, none when k is below the first
// order. The walk starts from whichever of cursor (a term of p, or none),
// p.first and p.last lies nearest to k in order, so it passes no more terms
// than that distance.
Term* PolySeek(const Polynomial& p, int k, Term* cursor);
// Removing the only term leaves the zero polynomial; a term not in p is left alone.
void PolyRemoveTerm(Polynomial& p, Term* t);
// PolyRemoveTerm of a term known to be in p, where it stands.
void PolyUnlinkTerm(Polynomial& p, Term* t);
// A term (c, k) as given, after p's last term (p may be empty; k above its orders).
void PolyAppendTerm(Polynomial& p, Complex c, int16_t k);
// Takes p's first `count` terms (all, when it has fewer; p non-empty) off p, as
// a list of their own; p may be left empty.
Polynomial PolyTakeFirstTerms(Polynomial& p, int count);
// Releases from's first term (from non-empty); from may be left empty.
void PolyDropFirstTerm(Polynomial& from);
// Moves from's first term (from non-empty) into to, after `place` (a term of to,
// or none: before to's first term); from may be left empty.
void PolyMoveFirstTerm(Polynomial& from, Polynomial& to, Term* place);
// Removes every term with |coef| < ZeroTolerance (all of them: the zero polynomial).
void PolyPrune(Polynomial& p);
// dst := a new list built with PolyAddTerm from src's terms, with src's letter.
void PolyCopy(Polynomial& dst, const Polynomial& src);
// The largest |order| of p, 0 for an empty p.
int PolyMaxAbsOrder(const Polynomial& p);

bool PolyIsEmpty(const Polynomial& p);
// One term, coefficient exactly (0, 0).
bool PolyIsZero(const Polynomial& p);
bool OrderInRange(int order);
