/*
 * Layout on the 640 x 480 screen, rows in pixels: the title line at 1, the
 * magnitude panel from 14 to 212, the marks of zeros and poles at 220, the
 * phase title at 226, the phase panel from 238 to 436, the frequency labels
 * at 440 and the axis name and note at 462. Texts stand at least 20 rows
 * apart, so that each keeps a row of its own on a terminal of 24 text rows.
 * Columns: the panels span 57 to 635, the value labels end at 54.
 *
 * A panel maps its values with the plot area's point mapping (plot_area.h):
 * x is log10 w or theta / pi, y dB or degrees, the y range widened to whole
 * grid steps.
 */
#include "plot/frequency_graph.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "pc/console.h"
#include "pc/graphics.h"
#include "pc/graphics_draw.h"
#include "pc/graphics_printer.h"
#include "pc/graphics_text.h"
#include "plot/plot_area.h"
#include "plot/start_graphics.h"
#include "present/display.h"

namespace {

constexpr int kLeft = 57, kRight = 635;
constexpr int kTitleRow = 1;
constexpr int kMagnitudeTop = 14, kMagnitudeBottom = 212;
constexpr int kMarkRow = 220;
constexpr int kPhaseTitleRow = 226;
constexpr int kPhaseTop = 238, kPhaseBottom = 436;
constexpr int kFrequencyLabelRow = 440;
constexpr int kCaptionRow = 462;
constexpr int kMaxGridSteps = 5;
constexpr int kMinorTick = 4;
constexpr int kMarkSize = 3;
constexpr int kMaxHalfPowerTexts = 6;
constexpr int kMaxDecadeLabels = 12;
constexpr long double kFlatSpan = 1e-6L;  // dB or degrees

std::string Compact(long double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6LG", value);
  return text;
}

std::string Fixed(long double value, int decimals) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*Lf", decimals, value);
  return std::string(text) == "-0" ? "0" : text;
}

long double AxisValue(FrequencyPath path, long double f) {
  return path == FrequencyPath::SPlane ? std::log10(f) : AxisFrequency(path, f);
}

// The smallest round step (1, 2 or 5 times a power of ten; for a phase of
// 90 degrees or more, 45 times a power of two) that spans low..high in at
// most kMaxGridSteps whole steps.
long double GridStep(long double low, long double high, bool degrees) {
  auto fits = [&](long double step) {
    return std::ceil(high / step) - std::floor(low / step) <= kMaxGridSteps;
  };
  if (degrees && high - low >= 90) {
    long double step = 45;
    while (!fits(step)) {
      step *= 2;
    }
    return step;
  }
  long double decade = std::pow(10.0L, std::floor(std::log10((high - low) / kMaxGridSteps)));
  for (long double step = decade;; step *= 10) {
    for (long double factor : {1.0L, 2.0L, 5.0L}) {
      if (fits(step * factor)) {
        return step * factor;
      }
    }
  }
}

struct Panel {
  PlotArea area;
  long double step = 1;
  int decimals = 0;
};

Panel PanelFor(const FrequencyPicture& picture, bool phase, int top, int bottom) {
  long double low = HUGE_VALL, high = -HUGE_VALL;
  for (const ResponseValue& sample : picture.samples) {
    long double y = phase ? sample.degrees : sample.decibels;
    if (std::isfinite(y)) {
      low = std::min(low, y);
      high = std::max(high, y);
    }
  }
  if (low > high) {  // no sample with a value
    low = high = 0;
  }
  if (high - low < kFlatSpan) {  // drawn as flat, in the middle of +-1
    low -= 1;
    high += 1;
  }
  Panel panel;
  panel.step = GridStep(low, high, phase);
  panel.decimals = std::max(0, static_cast<int>(-std::floor(std::log10(panel.step))));
  PlotArea& area = panel.area;
  area.left = kLeft;
  area.right = kRight;
  area.top = top;
  area.bottom = bottom;
  area.dataWidth = kRight - kLeft;
  area.dataHeight = bottom - top;
  area.minX = AxisValue(picture.path, picture.low);
  area.maxX = AxisValue(picture.path, picture.high);
  area.minY = std::floor(low / panel.step) * panel.step;
  area.maxY = std::ceil(high / panel.step) * panel.step;
  area.rangeX = area.maxX - area.minX;
  area.rangeY = area.maxY - area.minY;
  return panel;
}

void DrawCurve(const FrequencyPicture& picture, const Panel& panel, bool phase) {
  SetLineStyle(SolidLn, 0, NormWidth);
  bool joined = false;
  for (const ResponseValue& sample : picture.samples) {
    long double y = phase ? sample.degrees : sample.decibels;
    if (!std::isfinite(y)) {
      joined = false;
      continue;
    }
    int column = ColumnOf(panel.area, AxisValue(picture.path, sample.frequency));
    int row = RowOf(panel.area, y);
    joined ? LineTo(column, row) : MoveTo(column, row);
    joined = true;
  }
}

void DrawValueGrid(const Panel& panel) {
  const PlotArea& area = panel.area;
  SetTextJustify(RightText, CenterText);
  int steps = static_cast<int>(std::lround(area.rangeY / panel.step));
  for (int k = 0; k <= steps; ++k) {
    long double value = area.minY + k * panel.step;
    int row = RowOf(area, value);
    SetLineStyle(DottedLn, 0, NormWidth);
    Line(area.left + 1, row, area.right - 1, row);
    OutTextXY(area.left - 3, row, Fixed(value, panel.decimals));
  }
}

// The frequency lines of the axis: each decade of w (minor ticks at 2..9
// times it), or each tenth of pi. A range that holds fewer than two decades
// gets labelled lines at 2..9 times a decade too, or else at its two ends.
struct AxisLine {
  long double value;  // on the axis
  bool labelled;
};

// m * 10^decade on the log axis, for the decades that reach into the area.
template <typename Visit>
void ForEachMinorValue(const PlotArea& area, Visit visit) {
  int last = static_cast<int>(std::floor(area.maxX));
  for (int decade = static_cast<int>(std::floor(area.minX)); decade <= last; ++decade) {
    for (int m = 2; m <= 9; ++m) {
      long double value = decade + std::log10(static_cast<long double>(m));
      if (value > area.minX && value < area.maxX) {
        visit(value);
      }
    }
  }
}

std::vector<AxisLine> AxisLines(const FrequencyPicture& picture, const PlotArea& area) {
  std::vector<AxisLine> lines;
  if (picture.path == FrequencyPath::ZPlane) {
    for (int k = 0; k <= 10; ++k) {
      lines.push_back({k / 10.0L, true});
    }
    return lines;
  }
  int first = static_cast<int>(std::ceil(area.minX - 1e-12L));
  int last = static_cast<int>(std::floor(area.maxX + 1e-12L));
  int every = std::max(1, (last - first + kMaxDecadeLabels - 1) / kMaxDecadeLabels);
  for (int decade = first; decade <= last; ++decade) {
    lines.push_back({static_cast<long double>(decade), (decade - first) % every == 0});
  }
  if (lines.size() < 2) {
    ForEachMinorValue(area, [&](long double value) { lines.push_back({value, true}); });
  }
  if (lines.size() < 2) {
    lines = {{area.minX, true}, {area.maxX, true}};
  }
  return lines;
}

std::string AxisLabel(FrequencyPath path, long double value) {
  if (path == FrequencyPath::ZPlane) {
    return Fixed(value, value == 0 || value == 1 ? 0 : 1);
  }
  return Compact(std::pow(10.0L, value));
}

void DrawMinorTicks(const PlotArea& area) {
  if (area.rangeX > kMaxDecadeLabels) {
    return;
  }
  SetLineStyle(SolidLn, 0, NormWidth);
  ForEachMinorValue(area, [&](long double value) {
    int column = ColumnOf(area, value);
    Line(column, area.bottom - kMinorTick, column, area.bottom);
  });
}

// Centred below its line, or ending at the screen's right edge.
void WriteAxisLabel(int column, const std::string& text) {
  int room = GetMaxX() - column;
  SetTextJustify(TextWidth(text) / 2 > room ? RightText : CenterText, TopText);
  OutTextXY(TextWidth(text) / 2 > room ? GetMaxX() + 1 : column, kFrequencyLabelRow, text);
}

void DrawFrequencyGrid(const FrequencyPicture& picture,
                       const Panel& magnitude,
                       const Panel& phase) {
  for (const AxisLine& line : AxisLines(picture, phase.area)) {
    int column = ColumnOf(phase.area, line.value);
    SetLineStyle(DottedLn, 0, NormWidth);
    for (const Panel* panel : {&magnitude, &phase}) {
      Line(column, panel->area.top + 1, column, panel->area.bottom - 1);
    }
    if (line.labelled) {
      WriteAxisLabel(column, AxisLabel(picture.path, line.value));
    }
  }
  if (picture.path == FrequencyPath::SPlane) {
    DrawMinorTicks(magnitude.area);
    DrawMinorTicks(phase.area);
  }
}

void DrawZeroMark(int column) {
  SetLineStyle(SolidLn, 0, NormWidth);
  int r = kMarkSize, s = 1;
  MoveTo(column - s, kMarkRow - r);
  for (auto [dx, dy] :
       {std::pair{s, -r}, {r, -s}, {r, s}, {s, r}, {-s, r}, {-r, s}, {-r, -s}, {-s, -r}}) {
    LineTo(column + dx, kMarkRow + dy);
  }
}

void DrawPoleMark(int column) {
  SetLineStyle(SolidLn, 0, NormWidth);
  Line(column - kMarkSize, kMarkRow - kMarkSize, column + kMarkSize, kMarkRow + kMarkSize);
  Line(column - kMarkSize, kMarkRow + kMarkSize, column + kMarkSize, kMarkRow - kMarkSize);
}

void DrawRootMarks(const FrequencyPicture& picture, const PlotArea& area) {
  for (long double f : picture.zeros) {
    DrawZeroMark(ColumnOf(area, AxisValue(picture.path, f)));
  }
  for (long double f : picture.poles) {
    DrawPoleMark(ColumnOf(area, AxisValue(picture.path, f)));
  }
  if (!picture.zeros.empty() || !picture.poles.empty()) {
    SetTextJustify(RightText, TopText);
    OutTextXY(kRight, kPhaseTitleRow, "O ZERO   X POLE");
  }
}

// A dot where the magnitude meets the half-power level, a line down to the
// axis, and the frequencies in the title line.
void DrawHalfPowerPoints(const FrequencyPicture& picture, const Panel& magnitude) {
  const PlotArea& area = magnitude.area;
  int row = RowOf(area, picture.halfPower.level);
  std::string text;
  int written = 0;
  for (long double f : picture.halfPower.frequencies) {
    int column = ColumnOf(area, AxisValue(picture.path, f));
    SetLineStyle(SolidLn, 0, NormWidth);
    FillEllipse(column, row, 2, 2);
    Line(column, row, column, area.bottom);
    if (++written <= kMaxHalfPowerTexts) {
      text += (text.empty() ? "" : "  ") + Compact(AxisFrequency(picture.path, f));
    }
  }
  if (written > kMaxHalfPowerTexts) {
    text += " ...";
  }
  if (written > 0) {
    SetTextJustify(RightText, TopText);
    OutTextXY(
        kRight, kTitleRow,
        (picture.path == FrequencyPath::SPlane ? "-3 DB AT OMEGA = " : "-3 DB AT THETA / PI = ") +
            text);
  }
}

void DrawTexts(const FrequencyPicture& picture) {
  SetTextJustify(LeftText, TopText);
  OutTextXY(kLeft, kTitleRow, std::string("MAGNITUDE (DB) OF ") + picture.name);
  OutTextXY(kLeft, kPhaseTitleRow, "PHASE (DEGREES)");
  if (!picture.note.empty()) {
    OutTextXY(kLeft, kCaptionRow, picture.note);
  }
  SetTextJustify(RightText, TopText);
  OutTextXY(kRight, kCaptionRow,
            picture.path == FrequencyPath::SPlane ? "OMEGA (RAD/S)" : "THETA / PI");
}

}  // namespace

void DrawFrequencyScreen(const FrequencyPicture& picture) {
  Panel magnitude = PanelFor(picture, false, kMagnitudeTop, kMagnitudeBottom);
  Panel phase = PanelFor(picture, true, kPhaseTop, kPhaseBottom);
  SetTextStyle(SmallFont, HorizDir, 4);
  SetLineStyle(SolidLn, 0, NormWidth);
  for (const Panel* panel : {&magnitude, &phase}) {
    Rectangle(panel->area.left - 1, panel->area.top - 1, panel->area.right + 1,
              panel->area.bottom + 1);
  }
  DrawValueGrid(magnitude);
  DrawValueGrid(phase);
  DrawFrequencyGrid(picture, magnitude, phase);
  DrawCurve(picture, magnitude, false);
  DrawCurve(picture, phase, true);
  DrawRootMarks(picture, magnitude.area);
  DrawHalfPowerPoints(picture, magnitude);
  DrawTexts(picture);
}

void DrawFrequencyGraph(OutputSettings& output, const FrequencyPicture& picture) {
  StartGraphics();
  DrawFrequencyScreen(picture);
  bool printed = !output.PrintingOn || PrintGraphicsScreen();
  WaitForKeyOrClick();
  CloseGraph();
  if (!printed) {
    PrinterFault(output);
  }
}
