/*
 * The baseline of roots_corpus: FindRoots's steps written out in one file,
 * with their own complex arithmetic, so that the engine's time can be held
 * against what the same operations cost when the optimiser sees them all.
 */
#pragma once

#include "engine/root_finder.h"

// The same search, in the same order of operations, as FindRoots.
Refusal BaselineFindRoots(int n,
                          Complex coefficients[MaxCoefficients],
                          Complex start,
                          long double tol,
                          int maxIterations,
                          Complex roots[DefaultMaxDegree],
                          int& count);
