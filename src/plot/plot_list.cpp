/*
 * Building and releasing plot lists. The chains are unlinked one record at
 * a time, so that no release recurses along a chain of 501 points.
 */
#include "plot/plot_list.h"

PlotSeries::~PlotSeries() {
  while (first) {
    first = std::move(first->next);
  }
  while (next) {
    next = std::move(next->next);
  }
}

PlotList PlotSeriesCreate(bool markers, bool thick, bool connect) {
  PlotList series = std::make_unique<PlotSeries>();
  series->markers = markers;
  series->thick = thick;
  series->connect = connect;
  return series;
}

PlotPoint* PlotSeriesAppend(PlotSeries& series, PlotPoint* last, long double x, long double y) {
  std::unique_ptr<PlotPoint>& link = last == nullptr ? series.first : last->next;
  link = std::make_unique<PlotPoint>(PlotPoint{x, y, nullptr});
  return link.get();
}

void FreePlot(PlotList list) {
  while (list) {
    list = std::move(list->next);
  }
}
