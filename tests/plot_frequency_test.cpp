// Frequency response plots: the automatic range and its notes, the marks,
// a constant, a gap in the curve, the texts on the picture, and the
// Butterworth picture against tests/data.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/polynomial.h"
#include "engine/stop_check.h"
#include "pc/graphics.h"
#include "pc/png_writer.h"
#include "plot/frequency_graph.h"
#include "plot/frequency_plot.h"
#include "support/png_picture.h"
#include "support/session.h"

namespace {

Polynomial Poly(const std::vector<std::vector<long double>>& terms) {
  Polynomial p;
  PolyInit(p);
  for (const auto& t : terms) {
    PolyAddTerm(p, Complex{t[0], t[1]}, static_cast<int16_t>(t[2]));
  }
  return p;
}

Polynomial ButterworthDenominator() {
  return Poly({{1, 0, 0}, {2.6131259L, 0, 1}, {3.4142136L, 0, 2}, {2.6131259L, 0, 3}, {1, 0, 4}});
}

FrequencyRequest Request(const Polynomial& numerator, const Polynomial* denominator) {
  FrequencyRequest request;
  request.h = {&numerator, denominator};
  request.name = denominator != nullptr ? "A/B" : "C";
  return request;
}

// Whether some text on the graphics screen is exactly `text`.
bool PictureHasText(const std::string& text) {
  for (const GraphicsText& label : GraphicsTexts) {
    if (label.text == text) {
      return true;
    }
  }
  return false;
}

// Draws the picture on the scripted host, the framebuffer kept after the key.
void Draw(const FrequencyPicture& picture) {
  OutputSettings output;
  StartSession({CharKey(' ')});
  SessionEnd end = RunSession([&] { DrawFrequencyGraph(output, picture); });
  ASSERT_EQ(end.how, SessionEnd::How::Returned);
  ASSERT_FALSE(GraphicsMode);
}

TEST(FrequencyPlot, AutomaticRangeFromTheRootsOrTheDefaultWithANote) {
  StopCheck never;
  Polynomial a = Poly({{2, 0, 0}, {1, 0, 1}});                 // s + 2
  Polynomial b = Poly({{5, 0, 0}, {50.1L, 0, 1}, {1, 0, 2}});  // (s + 0.1)(s + 50)
  Polynomial constant = Poly({{5, 0, 0}});
  Polynomial high = Poly({{1, 0, 0}, {1, 0, 12}});
  struct Case {
    FrequencyRequest request;
    long double low, high;
    size_t zeros, poles;
    std::string note;
  } cases[] = {
      {Request(a, &b), 0.01L, 500, 1, 2, ""},
      {Request(b, nullptr), 0.01L, 500, 2, 0, ""},
      {Request(constant, nullptr), 0.01L, 100, 0, 0, "NO ROOTS: RANGE 0.01 TO 100"},
      {Request(high, nullptr), 0.01L, 100, 0, 0, "DEGREE ABOVE THE LIMIT: RANGE 0.01 TO 100"},
      {Request(a, &high), 0.01L, 100, 0, 0, "DEGREE ABOVE THE LIMIT: RANGE 0.01 TO 100"},
  };
  for (const Case& c : cases) {
    FrequencyPicture picture = PlanFrequencyPicture(c.request, never);
    EXPECT_NEAR(picture.low, c.low, 1e-15L) << c.note;
    EXPECT_NEAR(picture.high, c.high, 1e-12L) << c.note;
    EXPECT_EQ(picture.zeros.size(), c.zeros) << c.note;
    EXPECT_EQ(picture.poles.size(), c.poles) << c.note;
    EXPECT_EQ(picture.note, c.note);
    EXPECT_EQ(picture.samples.size(), 500u);
  }
  // A range given keeps only the marks inside it.
  FrequencyRequest given = Request(a, &b);
  given.automatic = false;
  given.low = 1;
  given.high = 10;
  FrequencyPicture picture = PlanFrequencyPicture(given, never);
  EXPECT_EQ(picture.low, 1);
  EXPECT_EQ(picture.high, 10);
  EXPECT_EQ(picture.zeros, std::vector<long double>{2});
  EXPECT_TRUE(picture.poles.empty());
  EXPECT_EQ(picture.note, "");
}

TEST(FrequencyPlot, ZPlaneMarksTheAnglesOfTheUpperHalf) {
  // z^2 - z + 1 has its roots at e^(+-j pi/3); z + 0.5 at pi.
  StopCheck never;
  Polynomial a = Poly({{0.5L, 0, 0}, {1, 0, 1}});
  Polynomial b = Poly({{1, 0, 0}, {-1, 0, 1}, {1, 0, 2}});
  FrequencyRequest request = Request(a, &b);
  request.path = FrequencyPath::ZPlane;
  FrequencyPicture picture = PlanFrequencyPicture(request, never);
  EXPECT_EQ(picture.low, 0);
  EXPECT_NEAR(picture.high, 3.14159265358979323846L, 1e-18L);
  ASSERT_EQ(picture.zeros.size(), 1u);
  EXPECT_NEAR(picture.zeros[0], 3.14159265358979323846L, 1e-15L);
  ASSERT_EQ(picture.poles.size(), 1u);
  EXPECT_NEAR(picture.poles[0], 3.14159265358979323846L / 3, 1e-15L);
}

TEST(FrequencyPlot, AConstantIsAFlatLineWithoutHalfPowerPoints) {
  StopCheck never;
  Polynomial c = Poly({{-5, 0, 0}});
  FrequencyPicture picture = PlanFrequencyPicture(Request(c, nullptr), never);
  for (const ResponseValue& sample : picture.samples) {
    ASSERT_NEAR(sample.decibels, 20 * std::log10(5.0L), 1e-15L);
    ASSERT_NEAR(sample.degrees, 180, 1e-15L);
  }
  EXPECT_TRUE(picture.halfPower.frequencies.empty());
  Draw(picture);
  EXPECT_TRUE(PictureHasText("NO ROOTS: RANGE 0.01 TO 100"));
  EXPECT_TRUE(PictureHasText("MAGNITUDE (DB) OF C"));
  EXPECT_TRUE(PictureHasText("0.01"));
  EXPECT_TRUE(PictureHasText("100"));
  EXPECT_EQ(Trimmed(ScreenRow(1)), "");  // the text lines come after the drawing
}

// A sample without a value breaks the curve: with the magnitude flat at
// 0.25 dB (between the grid lines), the curve's row is lit on both sides of
// sample 250 and dark in its column.
TEST(FrequencyPlot, ASampleWithoutValueIsAGapInTheCurve) {
  StopCheck never;
  Polynomial one = Poly({{1, 0, 0}});
  FrequencyRequest request = Request(one, nullptr);
  request.automatic = false;
  request.low = 0.2L;
  request.high = 20;
  FrequencyPicture picture = PlanFrequencyPicture(request, never);
  for (ResponseValue& sample : picture.samples) {
    sample.decibels = 0.25L;
  }
  picture.samples[250].decibels = NAN;
  Draw(picture);
  // Columns 57..635 for log10 w from log10 0.2 to log10 20; rows 14..212
  // for -1..1.5 dB.
  int column = 57 + static_cast<int>(std::nearbyintl(578 * 250 / 499.0L));
  int row = 14 + static_cast<int>(std::nearbyintl(198 * (1.5L - 0.25L) / 2.5L));
  auto lit = [&](int x) { return GraphicsPixels[row * kGraphicsWidth + x] != 0; };
  EXPECT_TRUE(lit(column - 3));
  EXPECT_TRUE(lit(column + 3));
  EXPECT_FALSE(lit(column));
}

// The Butterworth low-pass, A = 1 over B, on its automatic range 0.1..10,
// against tests/data. With OLVAR_WRITE_REFERENCE set the picture is written
// there instead.
TEST(FrequencyPlot, ButterworthPictureMatchesTheReference) {
  StopCheck never;
  Polynomial one = Poly({{1, 0, 0}});
  Polynomial b = ButterworthDenominator();
  FrequencyPicture picture = PlanFrequencyPicture(Request(one, &b), never);
  ASSERT_EQ(picture.halfPower.frequencies.size(), 1u);
  Draw(picture);
  EXPECT_TRUE(PictureHasText("-3 DB AT OMEGA = 1"));
  EXPECT_TRUE(PictureHasText("O ZERO   X POLE"));
  const char* data = std::getenv("OLVAR_TEST_DATA");
  ASSERT_NE(data, nullptr);
  std::string path = std::string(data) + "/frequency_butterworth.png";
  if (std::getenv("OLVAR_WRITE_REFERENCE") != nullptr) {
    ASSERT_TRUE(WriteGraphicsPng(path));
  }
  PictureComparison comparison = CompareWithFramebuffer(path);
  ASSERT_EQ(comparison.error, "");
  EXPECT_EQ(comparison.differing, 0);
  if (comparison.differing != 0) {
    WriteGraphicsPng(testing::TempDir() + "frequency_butterworth_actual.png");
  }
}

}  // namespace
