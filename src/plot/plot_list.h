/*
 * The plot list: a chain of PlotSeries, one per curve, each holding a chain
 * of PlotPoint in drawing order, linked forward only. Each link owns what it
 * points to, so a PlotList (the first series) owns the whole list: it is
 * released when its owner lets it go, or by FreePlot. The drawing only
 * reads it.
 */
#pragma once

#include <memory>

struct PlotPoint {
  long double x = 0;
  long double y = 0;
  std::unique_ptr<PlotPoint> next;
};

struct PlotSeries {
  bool markers = false;  // a small dot at every point
  bool thick = false;    // 3-pixel lines
  bool connect = true;   // consecutive points joined by lines
  std::unique_ptr<PlotSeries> next;
  std::unique_ptr<PlotPoint> first;

  PlotSeries() = default;
  PlotSeries(const PlotSeries&) = delete;
  PlotSeries& operator=(const PlotSeries&) = delete;
  // Releases the points, then the following series, one link at a time.
  ~PlotSeries();
};

using PlotList = std::unique_ptr<PlotSeries>;

// A new series with the given flags, no points and no next series.
PlotList PlotSeriesCreate(bool markers, bool thick, bool connect);

// Appends (x, y) after `last` (the series' last point, none for an empty
// series) and returns the new last point.
PlotPoint* PlotSeriesAppend(PlotSeries& series, PlotPoint* last, long double x, long double y);

// Releases every point of every series and every series record, series by series.
void FreePlot(PlotList list);
