/*
 * The series division on term lists with a fixed number of steps: the
 * reference the array division must match on long lists.
 */
#pragma once

#include "engine/polynomial.h"
#include "engine/refusal.h"

// PolyDiv's quotient, its repeated steps ending after maxSteps.
[[nodiscard]] Refusal ListDiv(Polynomial& result,
                              const Polynomial& a,
                              const Polynomial& b,
                              int n,
                              int maxSteps);
