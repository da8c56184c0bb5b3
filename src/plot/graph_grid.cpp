/*
 * Axes and grid. The axes stand where x = 0 and y = 0 fall under the point
 * mapping, when that lies past the near edge of the plot area. Grid lines
 * belong to multiples k of the spacing, walked from zero outward in one
 * direction, then from -1 in the other, until a line falls outside the area
 * or |k| exceeds the tick count; each label shows the value that the point
 * mapping puts on the line's pixel.
 */
#include "plot/graph_grid.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "pc/graphics.h"
#include "pc/graphics_draw.h"
#include "pc/graphics_text.h"

#include "tui/number_text.h"

namespace {

uint8_t CountFor(long double range, long double step) {
  long double count = std::nearbyintl(range / step);
  return static_cast<uint8_t>(std::isnan(count) ? 0 : std::clamp<long double>(count, 0, 255));
}

// The next k of the walk, or false when the walk ends.
bool NextTick(int& k, bool lineDrawn, int tickCount) {
  if (lineDrawn) {
    k = k >= 0 ? k + 1 : k - 1;
  } else if (k > 0) {
    k = -1;
  } else {
    return false;
  }
  return std::abs(k) <= tickCount;
}

}  // namespace

void SetGridSpacing(const PlotArea& area, GridSettings& grid) {
  if (grid.XTickCount == 0) {
    grid.XTickCount = CountFor(area.rangeX, grid.XTickStep);
  } else {
    grid.XTickStep = area.rangeX / grid.XTickCount;
  }
  if (grid.YTickCount == 0) {
    grid.YTickCount = CountFor(area.rangeY, grid.YTickStep);
  } else {
    grid.YTickStep = area.rangeY / grid.YTickCount;
  }
}

void DrawAxes(const PlotArea& area) {
  SetLineStyle(SolidLn, 0, NormWidth);
  int column = ColumnOf(area, 0);
  int row = RowOf(area, 0);
  if (column > area.left) {
    Line(column, area.top, column, area.bottom);
  }
  if (row > area.top) {
    Line(area.left, row, area.right, row);
  }
  if (column > area.left && row > area.top) {
    FillEllipse(column, row, 3, 3);
  }
}

void DrawHorizontalGrid(const PlotArea& area, const GridSettings& grid) {
  SetTextJustify(RightText, CenterText);
  int k = 0;
  bool drawn = true;
  do {
    int row = RowOf(area, -k * grid.YTickStep);
    drawn = row >= area.top - 1 && row <= area.bottom;
    if (drawn) {
      Line(area.left + 1, row, area.right - 1, row);
      long double value = area.maxY - area.rangeY * (row - area.top) / area.dataHeight;
      OutTextXY(area.left - 3, row,
                grid.ExponentLabels ? RealToText(value, 10, 0) : RealToText(value, 10, 4));
    }
  } while (NextTick(k, drawn, grid.YTickCount));
}

void DrawVerticalGrid(const PlotArea& area, const GridSettings& grid) {
  SetTextJustify(RightText, TopText);
  int k = 0;
  bool drawn = true;
  do {
    int column = ColumnOf(area, k * grid.XTickStep);
    drawn = column >= area.left && column <= area.right + 1;
    if (drawn) {
      Line(column, area.top + 1, column, area.bottom - 1);
      long double value = area.minX + area.rangeX * (column - area.left) / area.dataWidth;
      OutTextXY(column + 5, area.bottom + 1,
                grid.ExponentLabels ? RealToText(value, 7, 0) : RealToText(value, 7, 1));
    }
  } while (NextTick(k, drawn, grid.XTickCount));
}
