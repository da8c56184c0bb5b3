/*
 * Graph drawing: a plot list on the graphics screen with its frame, the
 * curves, the axes with the origin dot, a dotted grid with numeric labels,
 * then, after a key, the two range lines on the text screen.
 */
#pragma once

#include "plot/graph_grid.h"
#include "plot/plot_list.h"
#include "tui/output_settings.h"

// Draws the list, prints it as a picture while output.PrintingOn is set, waits for
// a key, closes graphics and writes the ranges.
void DrawPlot(OutputSettings& output, const PlotList& list, GridSettings grid);
