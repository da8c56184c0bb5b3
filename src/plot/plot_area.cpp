/*
 * Plot area and point mapping: a point (x, y) lies at column
 * L + nearest(Wd * (x - minX) / rangeX) and row
 * T + nearest(Hd * (maxY - y) / rangeY), so larger y is higher up.
 */
#include "plot/plot_area.h"

#include <cmath>

namespace {

constexpr long double kFarPixel = 30000;

}  // namespace

PlotArea PlotAreaFor(int maxPixelX, int maxPixelY) {
  PlotArea area;
  area.dataWidth = maxPixelX - 60;
  area.right = maxPixelX - 4;
  area.left = area.right - area.dataWidth + 1;
  area.top = 2;
  area.bottom = maxPixelY - 11;
  area.dataHeight = (area.bottom - 4) - area.top + 1;
  return area;
}

int NearestPixel(long double value) {
  if (std::isnan(value)) {
    return static_cast<int>(kFarPixel);
  }
  return static_cast<int>(std::nearbyintl(std::fmax(-kFarPixel, std::fmin(kFarPixel, value))));
}

int ColumnOf(const PlotArea& area, long double x) {
  return area.left + NearestPixel(area.dataWidth * (x - area.minX) / area.rangeX);
}

int RowOf(const PlotArea& area, long double y) {
  return area.top + NearestPixel(area.dataHeight * (area.maxY - y) / area.rangeY);
}
