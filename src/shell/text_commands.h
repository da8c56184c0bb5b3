/*
 * The extended mode's text commands: C or RootC typed as text, and C
 * copied out as text to the terminal's clipboard (and the printer while
 * printing is on).
 */
#pragma once

#include "shell/workspace.h"

// "Enter Polynomial as Text": C := the polynomial typed; Esc cancels.
void EnterPolynomialTextCommand(Workspace& workspace);
// "Enter Roots as Text": RootC := the roots typed, C := their polynomial.
void EnterRootsTextCommand(Workspace& workspace);
// "Copy C as Text": C in the text form, at most 21 significant digits.
void CopyCAsTextCommand(Workspace& workspace);
// "Copy C for numpy": C's coefficients, highest power first; C with a
// negative power is refused.
void CopyCForNumpyCommand(Workspace& workspace);
