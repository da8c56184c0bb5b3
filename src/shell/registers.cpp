/*
 * Storage of the registers and memories, and their set-up before the first
 * pass of the command loop: every polynomial empty, every root handle none.
 */
#include "shell/registers.h"

Polynomial A;
Polynomial B;
Polynomial C;
RootSetHandle RootC;
Polynomial P[MemoryCount + 1];
RootSetHandle R[MemoryCount + 1];

// Anything still held (from an earlier run in the same process) is released.
void ClearRegisters() {
  PolyFree(A);
  PolyFree(B);
  PolyFree(C);
  RootC.reset();
  for (int i = 1; i <= MemoryCount; i++) {
    PolyFree(P[i]);
    R[i].reset();
  }
}
