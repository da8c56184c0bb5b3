/*
 * Swapping a freshly built list into a result: the result takes the new list
 * and the list it held before, if any, is released. Used by the operations
 * that build their result beside their operands.
 */
#pragma once

#include "engine/polynomial.h"

// fresh is moved into result (fresh is left empty); result's old terms are
// released.
void ReplaceResult(Polynomial& result, Polynomial& fresh);
