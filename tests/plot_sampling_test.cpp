// Plot sampling: the paths of the three plot kinds, the refusal of too short
// an interval, PhaseAngle, and a whole plot of C against a reference picture.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "engine/polynomial.h"
#include "pc/graphics.h"
#include "pc/graphics_text.h"
#include "pc/png_writer.h"
#include "plot/graph.h"
#include "plot/sampling.h"
#include "support/png_picture.h"
#include "support/session.h"

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// p from (re, im, order) triples.
Polynomial Poly(const std::vector<std::vector<long double>>& terms) {
  Polynomial p;
  PolyInit(p);
  for (const auto& t : terms) {
    PolyAddTerm(p, Complex{t[0], t[1]}, static_cast<int16_t>(t[2]));
  }
  PolyPrune(p);
  return p;
}

std::vector<PlotPoint> Samples(const Polynomial& p, Complex z1, Complex z2, int kind) {
  PlotList list = PlotSamples(p, z1, z2, kind);
  if (list.empty()) {
    return {};
  }
  EXPECT_EQ(list.size(), 1u);
  EXPECT_FALSE(list[0].markers);
  EXPECT_FALSE(list[0].thick);
  EXPECT_TRUE(list[0].connect);
  return list[0].points;
}

TEST(PlotSampling, TooSmallAnIntervalForEveryKind) {
  OutputSettings output;
  Polynomial p = Poly({{1, 0, 1}});
  for (int kind : {MagnitudePlot, PhasePlot, ZPlanePlot}) {
    EXPECT_TRUE(Samples(p, {1, 2}, {1, 2}, kind).empty()) << kind;
  }
  // A phase plot whose points differ by a positive real number: angle 0.
  EXPECT_TRUE(Samples(p, {1, 2}, {4, 2}, PhasePlot).empty());
  // Z-plane with differing real parts only: the imaginary path has length 0.
  EXPECT_TRUE(Samples(p, {1, 2}, {4, 2}, ZPlanePlot).empty());

  StartSession({});
  SessionEnd end = RunSession([&] { PlotPolynomial(output, p, {1, 2}, {1, 2}, ZPlanePlot, true); });
  EXPECT_EQ(end.how, SessionEnd::How::ScriptEnded);  // the message box waits
  EXPECT_NE(ScreenRow(24).find("  Too small an interval to plot. "), std::string::npos);
  EXPECT_FALSE(GraphicsMode);
  PolyFree(p);
}

TEST(PlotSampling, ZPlaneOnTheRealAxisStepsByFourThousandths) {
  Polynomial p = Poly({{1, 0, 1}});  // w = z
  std::vector<PlotPoint> points = Samples(p, {1, 0}, {3, 0}, ZPlanePlot);
  ASSERT_EQ(points.size(), 501u);
  for (int k = 0; k <= 500; ++k) {
    ASSERT_NEAR(points[k].x, 1 + 0.004L * k, 1e-15L) << k;
    ASSERT_EQ(points[k].y, 0) << k;
  }
  EXPECT_NEAR(points[500].x, 3, 1e-16L);
  // Backwards along the axis.
  points = Samples(p, {3, 0}, {1, 0}, ZPlanePlot);
  EXPECT_NEAR(points[250].x, 2, 1e-15L);
  PolyFree(p);
}

TEST(PlotSampling, ZPlaneIgnoresTheRealParts) {
  Polynomial p = Poly({{1, 0, 1}});
  std::vector<PlotPoint> points = Samples(p, {1, 1}, {5, 3}, ZPlanePlot);
  ASSERT_EQ(points.size(), 501u);
  for (int k = 0; k <= 500; ++k) {
    ASSERT_EQ(points[k].x, 0) << k;
    ASSERT_NEAR(points[k].y, 1 + 0.004L * k, 1e-15L) << k;
  }
  PolyFree(p);
}

TEST(PlotSampling, MagnitudePathRunsAtFortyFiveDegrees) {
  // w = z + 1 tells the direction: |1 + s + js| along 45 degrees.
  Polynomial p = Poly({{1, 0, 0}, {1, 0, 1}});
  const long double part = 0.01L / std::sqrt(2.0L);
  std::vector<PlotPoint> points = Samples(p, {0, 0}, {3, 4}, MagnitudePlot);
  ASSERT_EQ(points.size(), 501u);
  for (int k : {0, 1, 250, 500}) {
    long double s = part * k;
    EXPECT_NEAR(points[k].x, 0.01L * k, 1e-15L) << k;
    EXPECT_NEAR(points[k].y, std::hypot(1 + s, s), 1e-15L) << k;
  }
  EXPECT_NEAR(points[500].x, std::hypot(3.5355339059327376L, 3.5355339059327376L), 1e-14L);
  // |z2| < |z1|: the path runs along -(1 + j) from z1.
  points = Samples(p, {3, 4}, {0, 0}, MagnitudePlot);
  long double re = 3 - part * 100, im = 4 - part * 100;
  EXPECT_NEAR(points[100].x, std::hypot(re, im), 1e-15L);
  EXPECT_NEAR(points[100].y, std::hypot(re + 1, im), 1e-15L);
  PolyFree(p);
}

TEST(PlotSampling, PhasePathAndValues) {
  // z1 = 0, z2 = j: theta = (pi/2) / 500, t = tan(theta); the step is
  // 2t + j t/2 since the phase grows; the point is (|z|, phase of z).
  Polynomial p = Poly({{1, 0, 1}});
  std::vector<PlotPoint> points = Samples(p, {0, 0}, {0, 1}, PhasePlot);
  ASSERT_EQ(points.size(), 501u);
  long double t = std::tan(kPi / 2 / 500);
  EXPECT_NEAR(points[10].x, std::hypot(20 * t, 5 * t), 1e-15L);
  EXPECT_NEAR(points[10].y, std::atan(0.25L), 1e-15L);
  EXPECT_EQ(points[0].y, 0);
  // z1 = j, z2 = 0: the phase falls, so the step is -2t - j t/2 with
  // t = tan(pi / 1000) from the angle -pi/2 of z2 - z1.
  points = Samples(p, {0, 1}, {0, 0}, PhasePlot);
  ASSERT_EQ(points.size(), 501u);
  t = std::tan(kPi / 1000);
  EXPECT_NEAR(points[100].x, std::hypot(200 * t, 1 - 50 * t), 1e-15L);
  EXPECT_NEAR(points[100].y, std::atan2(1 - 50 * t, -200 * t), 1e-15L);
  PolyFree(p);
}

TEST(PlotSampling, PhaseAngleTable) {
  struct Case {
    Complex z;
    long double angle;
  };
  for (const Case& c : std::vector<Case>{{{-1, 0}, -kPi},
                                         {{-1, -1}, -3 * kPi / 4},
                                         {{-1, 1}, 3 * kPi / 4},
                                         {{0, 0}, 0},
                                         {{0, -2}, -kPi / 2},
                                         {{0, 2}, kPi / 2},
                                         {{1, 1}, kPi / 4},
                                         {{1e-16L, -1e-16L}, 0},
                                         {{1, 1e-16L}, 0}}) {
    EXPECT_NEAR(PhaseAngle(c.z), c.angle, 1e-18L) << c.z.re << " " << c.z.im;
  }
}

TEST(PlotSampling, PlotDrawsTheGridOfEightAndSevenStepsWithExponentLabels) {
  OutputSettings output;
  Polynomial p = Poly({{-1, 0, 0}, {1, 0, 2}});  // x^2 - 1
  StartSession({CharKey(' ')});
  SessionEnd end = RunSession([&] {
    PlotPolynomial(output, p, {-2, 0}, {2, 0}, ZPlanePlot, false);
  });
  ASSERT_EQ(end.how, SessionEnd::How::Returned);
  EXPECT_TRUE(LabelsInExponentForm());
  // x from -1 to 3 in steps of 4/8: lines at -1 .. 3; y from -1 to 1 in
  // steps of 2/7: lines at -6/7 .. 6/7.
  int xLabels = 0, yLabels = 0;
  for (const GraphicsText& label : GraphicsTexts) {
    (label.vertical == TopText ? xLabels : yLabels)++;
  }
  EXPECT_EQ(xLabels, 9);
  EXPECT_EQ(yLabels, 7);
  EXPECT_EQ(Trimmed(ScreenRow(1)),
            "MaxX:  3.00000000000000E+0000          MaxY:  1.00000000000000E+0000");
  EXPECT_EQ(Trimmed(ScreenRow(2)),
            "MinX: -1.00000000000000E+0000          MinY: -1.00000000000000E+0000");
  PolyFree(p);
}

// A whole magnitude plot with fixed labels against tests/data. With
// OLVAR_WRITE_REFERENCE set the picture is written there instead.
TEST(PlotSampling, MagnitudePlotMatchesTheReferencePicture) {
  OutputSettings output;
  Polynomial p = Poly({{-1, 0, 0}, {0, 2, 1}, {1, 0, 3}});  // x^3 + 2j x - 1
  StartSession({CharKey(' ')});
  SessionEnd end = RunSession([&] {
    PlotPolynomial(output, p, {-1, -1}, {1, 1.5L}, MagnitudePlot, true);
  });
  ASSERT_EQ(end.how, SessionEnd::How::Returned);
  PolyFree(p);
  const char* data = std::getenv("OLVAR_TEST_DATA");
  ASSERT_NE(data, nullptr);
  std::string path = std::string(data) + "/plot_magnitude.png";
  if (std::getenv("OLVAR_WRITE_REFERENCE") != nullptr) {
    ASSERT_TRUE(WriteGraphicsPng(path));
  }
  PictureComparison picture = CompareWithFramebuffer(path);
  ASSERT_EQ(picture.error, "");
  EXPECT_EQ(picture.differing, 0);
  if (picture.differing != 0) {
    WriteGraphicsPng(testing::TempDir() + "plot_magnitude_actual.png");
  }
}

}  // namespace
