/*
 * The term list steps exactly as first written, each insertion walking from
 * the first term, each removal searching the list, each division step
 * rebuilding the whole remainder: the reference the engine's fast paths must
 * match term for term and bit for bit.
 */
#pragma once

#include "engine/polynomial.h"
#include "engine/refusal.h"

void PlainAddTerm(Polynomial& p, Complex c, int16_t k);
void PlainPrune(Polynomial& p);
void PlainSub(Polynomial& result, const Polynomial& a, const Polynomial& b);
void PlainMul(Polynomial& result, const Polynomial& a, const Polynomial& b);
Refusal PlainDiv(Polynomial& result, const Polynomial& a, const Polynomial& b, int n);
