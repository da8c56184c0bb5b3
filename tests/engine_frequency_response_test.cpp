// Frequency response against closed forms: the 4th-order Butterworth low-pass
// on j w, a first-order digital filter on the unit circle, a pole on the
// path, the roots behind the automatic range.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/frequency_response.h"
#include "engine/stop_check.h"
#include "support/term_list.h"

namespace {

constexpr long double kPi = std::numbers::pi_v<long double>;

// 1 / B(s) with B the normalised Butterworth polynomial of order 4, its
// coefficients to 8 digits as a user types them.
struct Butterworth {
  Polynomial one = MakePoly({{1, 0, 0}});
  Polynomial b =
      MakePoly({{1, 0, 0}, {2.6131259L, 0, 1}, {3.4142136L, 0, 2}, {2.6131259L, 0, 3}, {1, 0, 4}});
  TransferFunction h{&one, &b};
  ~Butterworth() {
    PolyFree(one);
    PolyFree(b);
  }
};

// The 8-digit coefficients move |H(j)| by less than 1e-7 dB from -10 log10 2
// and the half-power point by less than 1e-7 from 1.
constexpr long double kButterworthTolerance = 1e-6L;

TEST(FrequencyResponse, ButterworthMagnitudeSlopeAndHalfPowerPoint) {
  StopCheck never;
  Butterworth filter;
  EXPECT_NEAR(EvaluateResponse(filter.h, FrequencyPath::SPlane, 1).decibels, -10 * std::log10(2.0L),
              kButterworthTolerance);
  long double decade = EvaluateResponse(filter.h, FrequencyPath::SPlane, 1000).decibels -
                       EvaluateResponse(filter.h, FrequencyPath::SPlane, 100).decibels;
  EXPECT_NEAR(decade, -80, 1e-3L);
  std::vector<ResponseValue> samples =
      SampleResponse(filter.h, FrequencyPath::SPlane, 0.1L, 10, never);
  ASSERT_EQ(samples.size(), 500u);
  EXPECT_EQ(samples.front().frequency, 0.1L);
  EXPECT_EQ(samples.back().frequency, 10);
  HalfPower points = HalfPowerPoints(filter.h, FrequencyPath::SPlane, samples);
  ASSERT_EQ(points.frequencies.size(), 1u);
  EXPECT_NEAR(points.frequencies[0], 1, kButterworthTolerance);
  EXPECT_NEAR(points.level, -10 * std::log10(2.0L), 1e-6L);  // the maximum is 0 dB at w = 0.1
}

TEST(FrequencyResponse, ButterworthPhaseIsUnwrapped) {
  StopCheck never;
  Butterworth filter;
  // The last sample of each range is the range's end itself.
  std::vector<ResponseValue> toOne =
      SampleResponse(filter.h, FrequencyPath::SPlane, 0.01L, 1, never);
  EXPECT_NEAR(toOne.back().degrees, -180, 1e-5L);
  std::vector<ResponseValue> far =
      SampleResponse(filter.h, FrequencyPath::SPlane, 0.01L, 1e6L, never);
  EXPECT_NEAR(far.back().degrees, -360, 1e-3L);
  for (size_t k = 1; k < far.size(); ++k) {
    ASSERT_LT(far[k].degrees, far[k - 1].degrees) << k;  // falls steadily, no jump of 360
    ASSERT_GT(far[k].degrees - far[k - 1].degrees, -180) << k;
  }
}

// H(z) = 1 / (1 - a z^-1) on z = e^(j theta): |H|^2 = 1 / (1 - 2a cos theta + a^2),
// arg H = -atan2(a sin theta, 1 - a cos theta); half power where cos theta = 0.75.
TEST(FrequencyResponse, FirstOrderDigitalFilterOnTheUnitCircle) {
  StopCheck never;
  const long double a = 0.5L;
  Polynomial one = MakePoly({{1, 0, 0}});
  Polynomial b = MakePoly({{-a, 0, -1}, {1, 0, 0}});
  TransferFunction h{&one, &b};
  std::vector<ResponseValue> samples = SampleResponse(h, FrequencyPath::ZPlane, 0, kPi, never);
  ASSERT_EQ(samples.size(), 500u);
  for (size_t k = 0; k < samples.size(); ++k) {
    long double theta = kPi * k / 499;
    EXPECT_NEAR(samples[k].frequency, theta, 1e-17L);
    long double decibels = -10 * std::log10(1 - 2 * a * std::cos(theta) + a * a);
    long double degrees = -std::atan2(a * std::sin(theta), 1 - a * std::cos(theta)) * 180 / kPi;
    EXPECT_NEAR(samples[k].decibels, decibels, 1e-13L) << k;
    EXPECT_NEAR(samples[k].degrees, degrees, 1e-12L) << k;
  }
  HalfPower points = HalfPowerPoints(h, FrequencyPath::ZPlane, samples);
  ASSERT_EQ(points.frequencies.size(), 1u);
  EXPECT_NEAR(points.frequencies[0], std::acos(0.75L), 1e-15L);
  PolyFree(one);
  PolyFree(b);
}

// A pole at the 251st sample's frequency: that sample has no value, its
// neighbours have; so has a zero of a single polynomial on the path.
TEST(FrequencyResponse, PoleOrZeroOnThePathHasNoValue) {
  StopCheck never;
  Polynomial one = MakePoly({{1, 0, 0}});
  long double w0 =
      SampleResponse({&one, nullptr}, FrequencyPath::SPlane, 0.2L, 20, never)[250].frequency;
  Polynomial b = MakePoly({{w0 * w0, 0, 0}, {1, 0, 2}});  // s^2 + w0^2
  for (TransferFunction h : {TransferFunction{&one, &b}, TransferFunction{&b, nullptr}}) {
    std::vector<ResponseValue> samples = SampleResponse(h, FrequencyPath::SPlane, 0.2L, 20, never);
    for (int k = 0; k < 500; ++k) {
      EXPECT_EQ(std::isnan(samples[k].decibels), k == 250) << k;
      EXPECT_EQ(std::isnan(samples[k].degrees), k == 250) << k;
    }
  }
  PolyFree(one);
  PolyFree(b);
}

TEST(FrequencyResponse, RootsForTheRangeAndTheMarks) {
  StopCheck never;
  struct Case {
    std::vector<TermSpec> terms;
    int maxDegree;
    Refusal refusal;
    size_t roots;
    long double low, high;  // the decade range, 0 for none
  } cases[] = {
      {{{10, 0, 0}, {20.5L, 0, 1}, {1, 0, 2}}, 11, Refusal::None, 2, 0.05L, 200},  // -0.5, -20
      {{{4, 0, -1}, {0, 0, 0}, {1, 0, 1}}, 11, Refusal::None, 2, 0.2L, 20},        // x + 4/x: +-2j
      {{{1, 0, 3}, {-8, 0, 5}}, 11, Refusal::None, 2, 0.1L / std::sqrt(8.0L), 10 / std::sqrt(8.0L)},
      {{{5, 0, 0}}, 11, Refusal::None, 0, 0, 0},
      {{{3, 0, 7}}, 11, Refusal::None, 0, 0, 0},
      {{{1, 0, 0}, {1, 0, 12}}, 11, Refusal::DegreeAboveLimit, 0, 0, 0},
      {{{1, 0, 0}, {1, 0, 12}}, 12, Refusal::None, 12, 0.1L, 10},
  };
  for (const Case& c : cases) {
    Polynomial p = MakePoly(c.terms);
    std::vector<Complex> roots;
    EXPECT_EQ(NonzeroRoots(p, c.maxDegree, never, roots), c.refusal) << Describe(p);
    EXPECT_EQ(roots.size(), c.roots) << Describe(p);
    long double low = 0, high = 0;
    EXPECT_EQ(DecadeRange(roots, low, high), c.roots > 0) << Describe(p);
    EXPECT_NEAR(low, c.low, 1e-15L) << Describe(p);
    EXPECT_NEAR(high, c.high, 1e-12L) << Describe(p);
    PolyFree(p);
  }
}

}  // namespace
