/*
 * The plot list: one PlotSeries per curve, each holding its points in
 * drawing order. The drawing only reads it.
 */
#pragma once

#include <vector>

struct PlotPoint {
  long double x = 0;
  long double y = 0;
};

struct PlotSeries {
  bool markers = false;  // a small dot at every point
  bool thick = false;    // 3-pixel lines
  bool connect = true;   // consecutive points joined by lines
  std::vector<PlotPoint> points;
};

using PlotList = std::vector<PlotSeries>;
