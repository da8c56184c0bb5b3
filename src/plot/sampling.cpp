/*
 * PlotPolynomial and PhaseAngle. The step and the small quantity q that
 * decides whether the path is long enough are chosen by plot kind; the
 * series of 501 points is built, drawn and released in one call.
 */
#include "plot/sampling.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/evaluate.h"
#include "plot/graph.h"
#include "tui/message.h"

namespace {

// Steps, not points: the sampling loop runs from 0 to kSteps inclusive, so a curve has 501 points.
constexpr int kSteps = 500;
constexpr long double kSmall = 1e-15L;
constexpr long double kPi = std::numbers::pi_v<long double>;
constexpr long double kHalfPi = kPi / 2;

struct PathStep {
  Complex step;
  long double q;
};

// A step of (s, s) has length s * sqrt(2), so dividing by sqrt(2) makes each step 1/500 of the
// distance between the ends. For ends 5 apart, s is about 0.00707 and the step length 0.01. The
// sign follows which end has the larger magnitude.
PathStep MagnitudeStep(Complex z1, Complex z2) {
  long double s = ComplexAbs(ComplexSub(z2, z1)) / kSteps / std::sqrt(2.0L);
  bool outward = ComplexAbs(z2) - ComplexAbs(z1) >= 0;
  return {outward ? Complex{s, s} : Complex{-s, -s}, s};
}

PathStep PhaseStep(Complex z1, Complex z2) {
  long double theta = std::fabs(PhaseAngle(ComplexSub(z2, z1))) / kSteps;
  long double c = std::cos(theta), n = std::sin(theta);
  long double t = n / c;
  if (std::fabs(c) < kSmall) {
    t = (c < 0) == (n < 0) ? kHalfPi : -kHalfPi;
  }
  bool forward = PhaseAngle(z2) - PhaseAngle(z1) >= 0;
  return {forward ? Complex{2 * t, t / 2} : Complex{-2 * t, -t / 2}, theta};
}

// Moves z1 and z2 onto the imaginary axis unless both are real.
PathStep ZPlaneStep(Complex& z1, Complex& z2) {
  if (z1.im == 0 && z2.im == 0) {
    long double delta = z2.re - z1.re, s = std::fabs(delta) / kSteps;
    return {Complex{delta >= 0 ? s : -s, 0}, s};
  }
  // z1 refers to the caller's variable, which is also where sampling starts, so clearing it here
  // puts the whole path on the axis.
  z1.re = 0;
  z2.re = 0;
  long double delta = z2.im - z1.im, s = std::fabs(delta) / kSteps;
  return {Complex{0, delta >= 0 ? s : -s}, s};
}

struct Sample {
  long double x, y;
};

Sample SamplePoint(int kind, Complex z, Complex w) {
  switch (kind) {
    case MagnitudePlot:
      return {ComplexAbs(z), ComplexAbs(w)};
    case PhasePlot:
      return {ComplexAbs(z), PhaseAngle(w)};
    // Must stay paired with the last case in PlotSamples: any other kind walks an axis and plots w
    // itself.
    default:
      return {w.re, w.im};
  }
}

PlotList SampleSeries(const Polynomial& p, Complex z, Complex step, int kind) {
  PlotList list(1);  // one connected series
  std::vector<PlotPoint>& points = list.front().points;
  points.reserve(kSteps + 1);
  for (int k = 0; k <= kSteps; ++k) {
    Complex w{0, 0};
    PolyEvaluate(w, p, z);
    Sample point = SamplePoint(kind, z, w);
    points.push_back({point.x, point.y});
    z = ComplexAdd(z, step);
  }
  return list;
}

}  // namespace

long double PhaseAngle(Complex z) {
  long double angle;
  // Keeps the divisions below away from a vanishing real part; a value near zero in both parts
  // gets angle 0.
  if (std::fabs(z.re) < kSmall) {
    angle = std::fabs(z.im) < kSmall ? 0 : z.im >= 0 ? kHalfPi : -kHalfPi;
  } else if (z.re > 0) {
    angle = std::atan(z.im / z.re);
  } else {
    // atan covers only the right half plane, so the left half is shifted by pi: -1+1i gives -pi/4
    // + pi = 3pi/4, while -1+0i gives -pi.
    angle = std::atan(z.im / z.re) + (z.im > 0 ? kPi : -kPi);
  }
  return std::fabs(angle) < kSmall ? 0 : angle;
}

PlotList PlotSamples(const Polynomial& p, Complex z1, Complex z2, int kind) {
  PathStep path = kind == MagnitudePlot ? MagnitudeStep(z1, z2)
                  : kind == PhasePlot   ? PhaseStep(z1, z2)
                                        : ZPlaneStep(z1, z2);
  // Equal ends give q = 0 for every kind; the empty list tells the caller that nothing was
  // sampled.
  if (path.q < kSmall) {
    return {};
  }
  return SampleSeries(p, z1, path.step, kind);
}

void PlotPolynomial(OutputSettings& output,
                    const Polynomial& p,
                    Complex z1,
                    Complex z2,
                    int kind,
                    bool fixedLabels) {
  PlotList series = PlotSamples(p, z1, z2, kind);
  if (series.empty()) {
    ShowMessage("Too small an interval to plot.");
    return;
  }
  // The zero spacings are filled in by SetGridSpacing as range / count.
  DrawPlot(output, series,
           {.XTickCount = 8,
            .YTickCount = 7,
            .XTickStep = 0,
            .YTickStep = 0,
            .ExponentLabels = !fixedLabels});
}
