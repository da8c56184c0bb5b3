/*
 * DrawPlot: frame, ranges, curves, grid spacing, axes, grid and labels on
 * the graphics screen; while printing is on, the finished screen printed
 * as a picture; a key; then the range lines on the text screen. A picture
 * that could not be printed is reported once back on the text screen,
 * before the range lines, which the error box would otherwise blank.
 *
 * Points whose x or y is not finite (a pole of the sampled function) take
 * no part in the ranges and are not drawn; a connected curve is broken
 * there instead of joined across them.
 */
#include "plot/graph.h"

#include <cmath>
#include <string>

#include "pc/console.h"
#include "pc/graphics.h"
#include "pc/graphics_draw.h"
#include "pc/graphics_printer.h"
#include "pc/graphics_text.h"
#include "plot/graph_grid.h"
#include "plot/plot_area.h"
#include "plot/start_graphics.h"
#include "present/display.h"
#include "tui/number_text.h"

namespace {

constexpr long double kStartMinimum = 1.7e38L;
constexpr long double kStartMaximum = -2.9e-39L;

bool IsDrawable(const PlotPoint& point) {
  return std::isfinite(point.x) && std::isfinite(point.y);
}

bool HasDrawablePoint(const PlotList& list) {
  for (const PlotSeries& series : list) {
    for (const PlotPoint& point : series.points) {
      if (IsDrawable(point)) {
        return true;
      }
    }
  }
  return false;
}

// A range of zero width becomes +-1 around its value, or +-|value|/10.
void WidenEmptyRange(long double& low, long double& high) {
  if (high - low == 0) {
    long double half = low == 0 ? 1 : std::fabs(low) / 10;
    low -= half;
    high += half;
  }
}

void FindRanges(const PlotList& list, PlotArea& area) {
  area.minX = area.minY = kStartMinimum;
  area.maxX = area.maxY = kStartMaximum;
  for (const PlotSeries& series : list) {
    for (const PlotPoint& point : series.points) {
      if (IsDrawable(point)) {
        area.minX = std::fmin(area.minX, point.x);
        area.maxX = std::fmax(area.maxX, point.x);
        area.minY = std::fmin(area.minY, point.y);
        area.maxY = std::fmax(area.maxY, point.y);
      }
    }
  }
  // Zero joins a range that starts a little above it; one that starts below
  // zero holds it already and keeps its minimum, so no point falls outside.
  if (area.minX > 0 && area.minX < std::fabs(area.maxX) / 10) {
    area.minX = 0;
  }
  if (area.minY > 0 && area.minY < std::fabs(area.maxY) / 10) {
    area.minY = 0;
  }
  WidenEmptyRange(area.minX, area.maxX);
  WidenEmptyRange(area.minY, area.maxY);
  area.rangeX = area.maxX - area.minX;
  area.rangeY = area.maxY - area.minY;
}

void DrawSeries(const PlotSeries& series, const PlotArea& area, int maxColour) {
  SetLineStyle(SolidLn, 0, series.thick ? ThickWidth : NormWidth);
  bool joined = false;  // whether the next point is joined to the one before
  for (const PlotPoint& point : series.points) {
    if (!IsDrawable(point)) {
      joined = false;
      continue;
    }
    int x = ColumnOf(area, point.x), y = RowOf(area, point.y);
    if (series.connect) {
      joined ? LineTo(x, y) : MoveTo(x, y);
      joined = true;
    }
    if (series.markers) {
      FillEllipse(x, y, 1, 1);
      MoveTo(x, y);
    } else if (!series.connect) {
      PutPixel(x, y, maxColour);
    }
  }
}

void WaitForEnterLine() {
  for (char c = ReadConsoleKey(); c != '\r'; c = ReadConsoleKey()) {
    if (c == 0) {
      ReadConsoleKey();
    }
  }
}

void WriteRangeLines(const PlotArea& area) {
  ConsoleWriteLine("MaxX: " + RealToText(area.maxX, 23, 0) +
                   "          MaxY: " + RealToText(area.maxY, 23, 0));
  ConsoleWriteLine("MinX: " + RealToText(area.minX, 23, 0) +
                   "          MinY: " + RealToText(area.minY, 23, 0));
}

}  // namespace

void DrawPlot(OutputSettings& output, const PlotList& list, GridSettings grid) {
  if (list.empty() || list.front().points.empty() || !HasDrawablePoint(list)) {
    ConsoleWriteLine("Error -- no data to plot");
    WaitForEnterLine();
    return;
  }
  StartGraphics();
  int maxColour = GetMaxColor();
  PlotArea area = PlotAreaFor(GetMaxX(), GetMaxY());
  SetLineStyle(SolidLn, 0, NormWidth);
  Rectangle(area.left - 1, area.top - 1, area.right, area.bottom + 1);
  FindRanges(list, area);
  for (const PlotSeries& series : list) {
    DrawSeries(series, area, maxColour);
  }
  SetGridSpacing(area, grid);
  DrawAxes(area);
  SetLineStyle(DottedLn, 0, NormWidth);
  SetTextStyle(SmallFont, HorizDir, 4);
  DrawHorizontalGrid(area, grid);
  DrawVerticalGrid(area, grid);
  bool printed = !output.PrintingOn || PrintGraphicsScreen();
  WaitForKeyOrClick();
  CloseGraph();
  if (!printed) {
    PrinterFault(output);
  }
  WriteRangeLines(area);
}
