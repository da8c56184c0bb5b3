/*
 * The plot list: a chain of PlotSeries, one per curve, each holding a chain
 * of PlotPoint in drawing order. Whoever builds a list owns it and releases
 * it with FreePlot; the drawing only reads it.
 */
#pragma once

struct PlotPoint {
  long double x = 0;
  long double y = 0;
  PlotPoint* next = nullptr;
};

struct PlotSeries {
  bool markers = false;  // a small dot at every point
  bool thick = false;    // 3-pixel lines
  bool connect = true;   // consecutive points joined by lines
  PlotSeries* next = nullptr;
  PlotPoint* first = nullptr;
};

// A new series with the given flags, no points and no next series.
PlotSeries* PlotSeriesCreate(bool markers, bool thick, bool connect);

// Appends (x, y) after `last` (the series' last point, none for an empty
// series) and returns the new last point.
PlotPoint* PlotSeriesAppend(PlotSeries& series, PlotPoint* last, long double x, long double y);

// Releases every point of every series and every series record.
void FreePlot(PlotSeries* list);
