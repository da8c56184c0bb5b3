/*
 * The registers and memories the user works on.
 *
 * A and B are the operands of the two-operand commands, C the result of
 * every polynomial command and RootC the working root set; P[1..9] and
 * R[1..9] are the memories (slot 0 of each array is never used). Every
 * polynomial here owns its own term list: transfers are deep copies
 * (PolyCopy) and the source keeps its polynomial. A root set has exactly one
 * holder, RootC or one R[i]; storing and recalling move the handle and leave
 * the giver none. A polynomial releases its old terms itself when it is
 * replaced; whoever replaces a root set releases the old one first.
 */
#pragma once

#include "engine/polynomial.h"
#include "engine/root_set.h"

inline constexpr int MemoryCount = 9;

extern Polynomial A;
extern Polynomial B;
extern Polynomial C;
extern RootSetHandle RootC;
extern Polynomial P[MemoryCount + 1];
extern RootSetHandle R[MemoryCount + 1];

// The letter C is shown in: Γ in code page 437.
inline constexpr unsigned char ResultLetter = 226;

// Empties every register and memory, releasing what an earlier run in the
// same process left.
void ClearRegisters();
