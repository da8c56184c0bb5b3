/*
 * Graph drawing: a plot list on the graphics screen with its frame, the
 * curves, the axes with the origin dot, a dotted grid with numeric labels,
 * then, after a key, the two range lines on the text screen.
 */
#pragma once

#include <cstdint>

#include "plot/plot_list.h"
#include "tui/output_settings.h"

// The grid of one drawing: the step counts and spacings (a spacing of 0 is
// derived from its count, a count of 0 from its spacing) and whether labels
// take the exponent form.
struct GridSettings {
  uint8_t XTickCount = 8;
  uint8_t YTickCount = 7;
  long double XTickStep = 0;
  long double YTickStep = 0;
  bool ExponentLabels = false;
};

// Draws the list, prints it as a picture while output.PrintingOn is set, waits for
// a key, closes graphics and writes the ranges.
void DrawPlot(OutputSettings& output, const PlotList& list, GridSettings grid);
