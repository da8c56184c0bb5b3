/*
 * The geometry of one drawing: the plot area in pixels, derived from the
 * largest coordinates of the open mode, and the data ranges it shows.
 * Columns run from left (L) to right (R), rows from top (T) to bottom (B);
 * the data span dataWidth x dataHeight pixels from (L, T).
 */
#pragma once

struct PlotArea {
  int left = 0, right = 0, top = 0, bottom = 0;
  int dataWidth = 0, dataHeight = 0;
  long double minX = 0, maxX = 0, minY = 0, maxY = 0;
  long double rangeX = 0, rangeY = 0;
};

PlotArea PlotAreaFor(int maxPixelX, int maxPixelY);

// Nearest integer, ties to even; kept within a distance the graphics
// library can clip, so that far-off axes and grid lines stay harmless.
int NearestPixel(long double value);

int ColumnOf(const PlotArea& area, long double x);
int RowOf(const PlotArea& area, long double y);
