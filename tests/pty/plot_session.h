/*
 * The keys of one plot in the real program, typed on a PtyTerminal as a
 * person would, each after the program has gone quiet: C = x^2 - 1 entered
 * from the menu, then Alt-G, a Z-plane plot from -2 to 2 (exponent labels,
 * or decimal places when asked). Or, in a run with -x, the frequency
 * response of the 4th-order Butterworth low-pass: A = 1 and B set through
 * Divide, then F2, Frequency Response of A / B on the s-plane, the
 * automatic range.
 */
#pragma once

#include "pty_terminal.h"

struct PlotStart {
  size_t outputBefore = 0;         // output size before the last Enter
  PtyClock::time_point lastEnter;  // when the last Enter was sent
};

// Types everything but the last Enter, then sends it.
PlotStart TypePlotOfXSquaredMinusOne(PtyTerminal& terminal, bool decimalPlaces = false);

PlotStart TypeButterworthResponse(PtyTerminal& terminal);
