/*
 * The parts of a drawing laid over the curves: the coordinate axes with the
 * origin dot, and the dotted grid lines with their labels.
 */
#pragma once

#include "plot/graph.h"
#include "plot/plot_area.h"

// Fills in whichever of XTickCount/XTickStep (and the y pair) is derived.
void SetGridSpacing(const PlotArea& area, GridSettings& grid);
void DrawAxes(const PlotArea& area);
void DrawHorizontalGrid(const PlotArea& area, const GridSettings& grid);
void DrawVerticalGrid(const PlotArea& area, const GridSettings& grid);
