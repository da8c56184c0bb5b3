/*
 * The extended mode's text commands: C or RootC typed as text, and C
 * copied out as text to the terminal's clipboard (and the printer while
 * printing is on).
 */
#pragma once

#include "engine/refusal.h"

#include "shell/workspace.h"

// "Enter Polynomial as Text": C := the polynomial typed; Esc cancels.
Refusal EnterPolynomialTextCommand(Workspace& workspace);
// "Enter Roots as Text": RootC := the roots typed, C := their polynomial.
Refusal EnterRootsTextCommand(Workspace& workspace);
// "Copy C as Text": C in the text form, at most 21 significant digits.
Refusal CopyCAsTextCommand(Workspace& workspace);
// "Copy C for numpy": C's coefficients, highest power first; C with a
// negative power is refused.
Refusal CopyCForNumpyCommand(Workspace& workspace);
