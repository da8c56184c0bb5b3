/*
 * The parts of a drawing laid over the curves: the coordinate axes with the
 * origin dot, and the dotted grid lines with their labels.
 */
#pragma once

#include <cstdint>

#include "plot/plot_area.h"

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

// Fills in whichever of XTickCount/XTickStep (and the y pair) is derived.
void SetGridSpacing(const PlotArea& area, GridSettings& grid);
void DrawAxes(const PlotArea& area);
void DrawHorizontalGrid(const PlotArea& area, const GridSettings& grid);
void DrawVerticalGrid(const PlotArea& area, const GridSettings& grid);
