/*
 * Building and releasing plot lists: heap records, one owner, linked forward
 * only.
 */
#include "plot/plot_list.h"

PlotSeries* PlotSeriesCreate(bool markers, bool thick, bool connect) {
  PlotSeries* series = new PlotSeries;
  series->markers = markers;
  series->thick = thick;
  series->connect = connect;
  return series;
}

PlotPoint* PlotSeriesAppend(PlotSeries& series, PlotPoint* last, long double x, long double y) {
  PlotPoint* point = new PlotPoint{x, y, nullptr};
  if (last == nullptr) {
    series.first = point;
  } else {
    last->next = point;
  }
  return point;
}

void FreePlot(PlotSeries* list) {
  while (list != nullptr) {
    PlotSeries* nextSeries = list->next;
    for (PlotPoint* point = list->first; point != nullptr;) {
      PlotPoint* nextPoint = point->next;
      delete point;
      point = nextPoint;
    }
    delete list;
    list = nextSeries;
  }
}
