/*
 * Graph drawing: a plot list on the graphics screen with its frame, the
 * curves, the axes with the origin dot, a dotted grid with numeric labels,
 * then, after a key, the two range lines on the text screen.
 *
 * The shared plot settings are set by the caller before each drawing: the
 * grid step counts and spacings (a spacing of 0 is derived from its count,
 * a count of 0 from its spacing) and whether labels take the exponent form.
 */
#pragma once

#include <cstdint>

#include "plot/plot_list.h"

extern uint8_t XTickCount;
extern uint8_t YTickCount;
extern long double XTickStep;
extern long double YTickStep;
extern bool ExponentLabels;

// Draws the list, prints it as a picture while PrintingOn is set, waits for
// a key, closes graphics and writes the ranges.
// The list is neither changed nor released.
void DrawPlot(const PlotSeries* list);
